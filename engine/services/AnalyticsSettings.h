#pragma once
#include <string>

/// The analytics and attribution settings of the build, read from "Services/analytics.json":
/// the services' API keys (never logged, never written to a record) and how the local stand-ins
/// of the services behave.
struct AnalyticsSettings {
  /// The first analytics service's API key, a UUID in its text form.
  std::string analyticsApiKey;
  /// The attribution service's API key.
  std::string attributionApiKey;
  /// What the second analytics service's dependency check answers, by status name.
  std::string dependencyStatus = "Available";
  /// How long the dependency check takes, in seconds of real time; 0 answers at the end of the frame.
  double dependencyCheckSeconds = 0;
  /// Whether the attribution service is part of the build.
  bool attributionAvailable = true;

  /// Reads the settings file; a missing or broken file logs an error and leaves the defaults.
  static AnalyticsSettings Load(const std::string& resourcePath = "Services/analytics.json");
};
