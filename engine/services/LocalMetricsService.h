#pragma once
#include "engine/scene/Engine.h"
#include "engine/services/AnalyticsSettings.h"
#include "engine/services/LocalAnalyticsSink.h"
#include "engine/services/MetricsService.h"

/// The first analytics service of this build: it takes what the real service would and records
/// each event and revenue report as one line of "analytics/metrics.jsonl" in the data folder.
/// Like the real service it refuses a key that is not a UUID and drops reports made before it
/// was started.
class LocalMetricsService : public EngineSystem, public MetricsService {
 public:
  LocalMetricsService() : settings_(AnalyticsSettings::Load()), sink_("metrics.jsonl") {}

  /// The settings the service was built with; tests change them before the game starts it.
  AnalyticsSettings& settings() { return settings_; }
  const LocalAnalyticsSink& sink() const { return sink_; }
  bool activated() const { return activated_; }

  void Activate(const MetricsConfig& config) override;
  void ReportEvent(const std::string& eventName, const std::string& jsonValue) override;
  void ReportAdRevenue(const AdRevenue& revenue) override;
  void SendEventsBuffer() override {}

 private:
  AnalyticsSettings settings_;
  LocalAnalyticsSink sink_;
  bool activated_ = false;
};
