#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/services/AnalyticsProvider.h"
#include "engine/services/EventLogService.h"

/// The analytics provider over the second analytics service. It is ready only once the
/// service's dependency check has answered that everything is available; a failed check is
/// remembered in the preferences and the provider is never started again on this install.
class FirebaseProvider : public Component, public IAnalytics {
 public:
  /// The preference mark of a failed dependency check.
  static constexpr const char* kDependenciesFailKey = "firebase_dependencies_fail";
  /// Raised after the shared notice, once the provider is ready.
  static inline Event<> OnInitialized;

  DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;
  bool firebaseInitialized = false;

  /// The event's parameters as the service's typed ones, in their order: texts, integers and
  /// floating point numbers; no value, flags and anything else are left out.
  static std::vector<EventParameter> ToParameters(const AnalyticsParameters& parameters);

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
  bool IsReady() const override { return firebaseInitialized; }
  std::string_view TypeName() const override { return "FirebaseProvider"; }

 private:
  EventLogService& Sdk();
  void OnDependencies(DependencyStatus status);
  void Log(const std::string& name, const std::vector<EventParameter>& parameters);
};
