/*
 * Turns the game's analytics calls into typed events for the event log service, but only after
 * that service has confirmed its dependencies. Init asks for the check, and OnDependencies takes
 * the answer later and either opens the gate or records the failure in the preferences. The event
 * methods with a body here build a parameter list and end in Log, which drops the event while
 * firebaseInitialized is false; nothing is queued for later.
 */
#include "game/shell/analytics/FirebaseProvider.h"

#include <type_traits>

#include "engine/core/Debug.h"
#include "engine/core/Ref.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Engine.h"
#include "engine/services/LocalEventLogService.h"
#include "game/shell/analytics/AnalyticsFloat.h"

EventLogService& FirebaseProvider::Sdk() { return Engine::current()->GetSystem<LocalEventLogService>(); }

std::vector<EventParameter> FirebaseProvider::ToParameters(const AnalyticsParameters& parameters) {
  std::vector<EventParameter> out;
  for (const auto& [name, value] : parameters) {
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          // The branch is chosen at compile time for each alternative of the variant. An
          // alternative that matches none adds nothing, so the result can be shorter than the
          // input.
          if constexpr (std::is_same_v<T, std::string>) {
            out.push_back({name, v});
          } else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>) {
            // Both integer widths go out as 64 bits: an int32 of 7 and an int64 of 7 give the same
            // parameter.
            out.push_back({name, std::int64_t{v}});
          } else if constexpr (std::is_same_v<T, float>) {
            out.push_back({name, FloatAsWritten(v)});
          } else if constexpr (std::is_same_v<T, double>) {
            out.push_back({name, v});
          }
        },
        value);
  }
  return out;
}

void FirebaseProvider::Init() {
  // HasKey asks whether the mark exists, not what it holds. After one failed check each later Init
  // returns here without asking the service again.
  if (firebaseInitialized || PlayerPrefs::HasKey(kDependenciesFailKey)) return;
  // The answer may come after this provider is gone.
  Ref<FirebaseProvider> self(this);
  Sdk().CheckAndFixDependenciesAsync([self](DependencyStatus status) {
    if (FirebaseProvider* p = self.get()) p->OnDependencies(status);
  });
}

void FirebaseProvider::OnDependencies(DependencyStatus status) {
  if (status != DependencyStatus::Available) {
    dependencyStatus = status;
    Debug::LogError("Could not resolve all Firebase dependencies: " + std::string(ToString(status)));
    // Goes with the store's next flush, like every other mark.
    PlayerPrefs::SetInt(kDependenciesFailKey, 1);
    return;
  }
  dependencyStatus = status;
  Sdk().SetAnalyticsCollectionEnabled(true);
  // The flag must be up before the two notices: a listener that logs from its handler goes through
  // Log, which would still drop the event otherwise.
  firebaseInitialized = true;
  IAnalytics::OnInitialized.Invoke();
  FirebaseProvider::OnInitialized.Invoke();
}

void FirebaseProvider::Log(const std::string& name, const std::vector<EventParameter>& parameters) {
  if (!firebaseInitialized) return;
  Sdk().LogEvent(name, parameters);
}

void FirebaseProvider::AnalyticsEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
  Log(eventName, ToParameters(parameters));
}

void FirebaseProvider::SpendVirtualCurrency(const std::string& virtualCurrencyName, int val) {
  Log(EventLogNames::kEventSpendVirtualCurrency, {{EventLogNames::kParameterValue, std::int64_t{val}},
                                                  {EventLogNames::kParameterVirtualCurrencyName, virtualCurrencyName}});
}

void FirebaseProvider::EarnVirtualCurrency(const std::string& virtualCurrencyName, int val) {
  Log(EventLogNames::kEventEarnVirtualCurrency, {{EventLogNames::kParameterValue, std::int64_t{val}},
                                                 {EventLogNames::kParameterVirtualCurrencyName, virtualCurrencyName}});
}

void FirebaseProvider::LevelUp(int level) {
  Log(EventLogNames::kEventLevelUp, {{EventLogNames::kParameterLevel, std::int64_t{level}}});
}

void FirebaseProvider::PostScore(const std::string& fishType, int level, int score) {
  Log(EventLogNames::kEventPostScore, {{EventLogNames::kParameterCharacter, fishType},
                                       {EventLogNames::kParameterLevel, std::int64_t{level}},
                                       {EventLogNames::kParameterScore, std::int64_t{score}}});
}

void FirebaseProvider::OnAdRevenuePaidEvent(const AdInfo& adInfo) {
  // The list is built here directly, so the revenue does not pass through the conversions of
  // ToParameters.
  Log("ad_impression", {{"ad_platform", std::string("AppLovin")},
                        {"ad_source", adInfo.networkName},
                        {"ad_unit_name", adInfo.adUnitId},
                        {"ad_format", adInfo.adFormat},
                        {"currency", std::string("USD")},
                        {"value", adInfo.revenue}});
}
