#pragma once
#include <string>
#include <string_view>

#include "engine/scene/Engine.h"
#include "engine/services/AnalyticsSettings.h"
#include "engine/services/AttributionService.h"
#include "engine/services/LocalAnalyticsSink.h"

/// The install-attribution service of this build. Whether it is part of the build is a setting;
/// its instance needs a key of 32 upper-case letters and digits; its connect and impression
/// reports are recorded as lines of "analytics/attribution.jsonl".
class LocalAttribution : public EngineSystem, public AttributionService {
 public:
  /// The name under which the game finds the service's class.
  static constexpr std::string_view kClassName = "LocalAttribution";

  LocalAttribution() : settings_(AnalyticsSettings::Load()), sink_("attribution.jsonl") {}

  AnalyticsSettings& settings() { return settings_; }
  const LocalAnalyticsSink& sink() const { return sink_; }

  /// Whether a class of that name is in the build.
  bool FindClass(std::string_view className) const;
  /// The service's instance for the key; throws ServiceError for a missing service or a bad key.
  AttributionService& GetInstance(const std::string& apiKey);

  void SetAppStoreType(AppStoreType type) override { storeType_ = type; }
  void Connect() override;
  void EventAdImpressionFromMediationJson(const std::string& json) override;

 private:
  AnalyticsSettings settings_;
  LocalAnalyticsSink sink_;
  AppStoreType storeType_ = AppStoreType::unspecified;
};
