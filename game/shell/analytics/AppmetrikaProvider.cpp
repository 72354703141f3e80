/*
 * Passes the game's analytics calls to the metrics service. The currency, level and score methods
 * pack their arguments into parameters and go through Report, which turns them into JSON text and
 * sends nothing until Init has succeeded. Ad revenue takes its own path, without that check. Awake
 * has to run before Init, which activates the service with the key chosen there.
 */
#include "game/shell/analytics/AppmetrikaProvider.h"

#include <cctype>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "engine/core/Debug.h"
#include "engine/scene/Engine.h"
#include "engine/services/LocalMetricsService.h"
#include "game/shell/analytics/AnalyticsFloat.h"

MetricsService& AppmetrikaProvider::Sdk() { return Engine::current()->GetSystem<LocalMetricsService>(); }

void AppmetrikaProvider::Awake() {
  // A key already set on the component wins over the one in the settings.
  if (ApiKey.empty()) ApiKey = Engine::current()->GetSystem<LocalMetricsService>().settings().analyticsApiKey;
}

std::string AppmetrikaProvider::ToJson(const AnalyticsParameters& parameters) {
  // The ordered variant keeps insertion order; the plain json type would sort the keys by name.
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  for (const auto& [name, value] : parameters) {
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, std::monostate>) {
            j[name] = nullptr;
          } else if constexpr (std::is_same_v<T, float>) {
            // Widening the float directly would print extra digits, 0.1f as 0.10000000149011612.
            j[name] = FloatAsWritten(v);
          } else {
            j[name] = v;
          }
        },
        value);
  }
  // An indent of -1 gives one compact line. With the replace handler, invalid UTF-8 in a text
  // becomes the replacement character; the default handler would throw, and Report does not catch.
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

AdRevenueType AppmetrikaProvider::AdTypeOf(std::string_view adFormat) {
  std::string lower(adFormat);
  // The cast to unsigned char matters because tolower is undefined for negative values other than
  // EOF.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower == "rewarded") return AdRevenueType::Rewarded;
  if (lower == "banner") return AdRevenueType::Banner;
  if (lower == "interstitial") return AdRevenueType::Interstitial;
  // Only whole names match: "REWARDED" gives Rewarded, while "rewarded_video" ends up here.
  return AdRevenueType::Other;
}

void AppmetrikaProvider::Init() {
  // Repeated calls do nothing after a success; if activation threw, the flag is still false and
  // another call tries again.
  if (appMetricaInitialized) return;
  try {
    MetricsConfig config;
    config.apiKey = ApiKey;
    config.crashReporting = false;
    config.firstActivationAsUpdate = false;
    Sdk().Activate(config);
    // Has to be set before the notice: FAnalytics asks IsReady inside its listener and sends the
    // held-back events from there, which Report would otherwise drop.
    appMetricaInitialized = true;
    OnInitialized.Invoke();
    Debug::Log("AppMetrica initialized successfully.");
  } catch (const std::exception& e) {
    Debug::LogError(std::string("AppMetrica initialization failed: ") + e.what());
  }
}

void AppmetrikaProvider::Report(const std::string& eventName, const AnalyticsParameters& parameters) {
  if (!appMetricaInitialized) return;
  Sdk().ReportEvent(eventName, ToJson(parameters));
}

void AppmetrikaProvider::AnalyticsEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
  Report(eventName, parameters);
}

void AppmetrikaProvider::SpendVirtualCurrency(const std::string& virtualCurrencyName, int val) {
  AnalyticsParameters p;
  p.Set("VirtualCurrencyName", virtualCurrencyName);
  p.Set("Value", std::int32_t{val});
  Report("SpendVirtualCurrency", p);
}

void AppmetrikaProvider::EarnVirtualCurrency(const std::string& virtualCurrencyName, int val) {
  AnalyticsParameters p;
  p.Set("VirtualCurrencyName", virtualCurrencyName);
  p.Set("Value", std::int32_t{val});
  Report("EarnVirtualCurrency", p);
}

void AppmetrikaProvider::LevelUp(int level) {
  AnalyticsParameters p;
  p.Set("Level", std::int32_t{level});
  Report("LevelUp", p);
}

void AppmetrikaProvider::PostScore(const std::string& fishType, int level, int score) {
  AnalyticsParameters p;
  p.Set("FishType", fishType);
  p.Set("Level", std::int32_t{level});
  p.Set("Score", std::int32_t{score});
  Report("PostScore", p);
}

void AppmetrikaProvider::OnAdRevenuePaidEvent(const AdInfo& adInfo) {
  // Revenue is handed over whatever the provider's state: the service itself decides whether it
  // can take it.
  AdRevenue r;
  r.amount = adInfo.revenue;
  // The amount is passed on unconverted, so the revenue figure is taken to be in dollars already.
  r.currency = "USD";
  r.adNetwork = adInfo.networkName;
  r.adPlacementId = adInfo.placement;
  r.adUnitName = adInfo.creativeId;
  r.adType = AdTypeOf(adInfo.adFormat);
  Sdk().ReportAdRevenue(r);
  // Asks the service to send its buffer now, with the revenue just reported.
  Sdk().SendEventsBuffer();
}
