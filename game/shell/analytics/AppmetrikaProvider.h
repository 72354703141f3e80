#pragma once
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/services/AnalyticsProvider.h"
#include "engine/services/MetricsService.h"

/// The analytics provider over the first analytics service: ready within Init, events go out as
/// a name with one compact JSON object of their parameters, revenue as the service's own report.
class AppmetrikaProvider : public Component, public IAnalytics {
 public:
  /// The service's API key, a setting of the build; read from the analytics settings when empty.
  std::string ApiKey;
  bool appMetricaInitialized = false;

  /// The parameters as one compact JSON object text: keys in their order, integers and floating
  /// point numbers as numbers, texts as strings, flags as true or false, no value as null.
  static std::string ToJson(const AnalyticsParameters& parameters);
  /// The service's ad type of a mediation ad format, ignoring case.
  static AdRevenueType AdTypeOf(std::string_view adFormat);

  void Awake() override;
  bool wantsFrameCalls() const override { return false; }

  void Init() override;
  void AnalyticsEvent(const std::string& eventName, const AnalyticsParameters& parameters) override;
  void SpendVirtualCurrency(const std::string& virtualCurrencyName, int val) override;
  void EarnVirtualCurrency(const std::string& virtualCurrencyName, int val) override;
  void LevelUp(int level) override;
  void OnLevelStarted(int) override {}
  void OnLevelFinished(int, const AnalyticsLocationFigures&) override {}
  void PostScore(const std::string& fishType, int level, int score) override;
  void OnAdRevenuePaidEvent(const AdInfo& adInfo) override;
  void VirtualCurrencyPayment(const std::string&, const std::string&, const std::string&, int, int) override {}
  bool IsReady() const override { return appMetricaInitialized; }
  std::string_view TypeName() const override { return "AppmetrikaProvider"; }

 private:
  MetricsService& Sdk();
  void Report(const std::string& eventName, const AnalyticsParameters& parameters);
};
