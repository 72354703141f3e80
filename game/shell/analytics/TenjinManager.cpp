/*
 * Starts the attribution service at most once per engine run and passes paid ad impressions to it
 * as JSON. Awake stores the key, then Start, or whichever revenue report comes first, goes through
 * EnsureInitialized, which keeps the running service in TenjinState. Failures of the service end
 * as log warnings or empty values, so callers need no error handling of their own for them.
 */
#include "game/shell/analytics/TenjinManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/scene/Engine.h"
#include "engine/services/AdMediation.h"
#include "engine/services/LocalAttribution.h"
#include "engine/services/ServiceError.h"

namespace {
/// What the service's statics hold, kept per engine so that a new run starts from nothing.
struct TenjinState : EngineSystem {
  // Set only while a start is under way or has succeeded; a non-null value makes EnsureInitialized
  // return at once.
  AttributionService* instance = nullptr;
  /// The key of the manager in the scene; the settings' key when there is none.
  std::string apiKey;
  // Tells a key stored by Awake, even an empty one, from no manager at all.
  bool apiKeySet = false;
};

TenjinState& State() { return Engine::current()->GetSystem<TenjinState>(); }
LocalAttribution& Sdk() { return Engine::current()->GetSystem<LocalAttribution>(); }

// A ServiceError names its own type for the log; any other exception is reported under the general
// word.
std::string FailureType(const std::exception& e) {
  if (const auto* s = dynamic_cast<const ServiceError*>(&e)) return s->type();
  return "Exception";
}
}  // namespace

std::string TenjinAppLovinAdRevenueData::ToJson() const {
  // The ordered variant keeps the order of insertion, where the library's default object would
  // sort the keys by name.
  nlohmann::ordered_json j;
  j["revenue"] = revenue;
  j["ad_revenue_currency"] = ad_revenue_currency;
  j["country"] = country;
  j["network_name"] = network_name;
  j["ad_unit_id"] = ad_unit_id;
  j["format"] = format;
  j["placement"] = placement;
  j["network_placement"] = network_placement;
  j["creative_id"] = creative_id;
  j["revenue_precision"] = revenue_precision;
  // An indent of -1 gives one line. The replace handler swaps invalid UTF-8 for the replacement
  // character, where the default handler would throw and lose the whole report.
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

AttributionService* TenjinManager::tenjinInstance() { return State().instance; }

void TenjinManager::Awake() {
  if (ApiKey.empty()) ApiKey = Sdk().settings().attributionApiKey;
  TenjinState& s = State();
  s.apiKey = ApiKey;
  s.apiKeySet = true;
}

void TenjinManager::OnDestroy() {
  // Only the key is withdrawn. A service that has already started stays in the state and goes on
  // taking reports.
  if (Engine* e = Engine::current())
    if (auto* s = e->FindSystem<TenjinState>()) s->apiKeySet = false;
}

void TenjinManager::Start() { EnsureInitialized(); }

bool TenjinManager::IsAndroidTenjinAvailable() {
  try {
    return Sdk().FindClass(AndroidTenjinClass);
  } catch (const std::exception&) {
    return false;
  }
}

AttributionService* TenjinManager::EnsureInitialized() {
  TenjinState& s = State();
  if (s.instance) return s.instance;
  if (!IsAndroidTenjinAvailable()) {
    Debug::LogWarning("Tenjin disabled: its Android class " + std::string(AndroidTenjinClass) +
                      " was not found in the final build.");
    return nullptr;
  }
  try {
    // A report can arrive with no manager in the scene; the settings' key then serves. The key
    // matters only for the first successful start, since later calls return the stored instance.
    const std::string& key = s.apiKeySet ? s.apiKey : Sdk().settings().attributionApiKey;
    AttributionService& instance = Sdk().GetInstance(key);
    s.instance = &instance;
    instance.SetAppStoreType(AppStoreType::googleplay);
    instance.Connect();
    return s.instance;
  } catch (const std::exception& e) {
    Debug::LogWarning("Tenjin initialization skipped: " + FailureType(e) + ": " + e.what());
    // The pointer was stored before Connect, so it has to be cleared when a step after that
    // throws. Otherwise the next call would hand out a half-started service instead of trying
    // again.
    s.instance = nullptr;
    return nullptr;
  }
}

void TenjinManager::ReportAdRevenue(const AdInfo* adInfo) {
  if (!adInfo) return;
  AttributionService* instance = EnsureInitialized();
  if (!instance) return;
  try {
    instance->EventAdImpressionFromMediationJson(BuildAppLovinImpressionJson(*adInfo));
  } catch (const std::exception& e) {
    // A failed report is not repeated, and the service stays started for the next one.
    Debug::LogWarning("Tenjin ad revenue forwarding failed: " + FailureType(e) + ": " + e.what());
  }
}

std::string TenjinManager::SafeCountryCode() {
  try {
    return Engine::current()->GetSystem<AdMediation>().CountryCode();
  } catch (const std::exception&) {
    return {};
  }
}

std::string TenjinManager::BuildAppLovinImpressionJson(const AdInfo& adInfo) {
  TenjinAppLovinAdRevenueData d;
  d.revenue = adInfo.revenue;
  d.country = SafeCountryCode();
  d.network_name = adInfo.networkName;
  d.ad_unit_id = adInfo.adUnitId;
  d.format = adInfo.adFormat;
  d.placement = adInfo.placement;
  d.network_placement = adInfo.networkPlacement;
  d.creative_id = adInfo.creativeId;
  d.revenue_precision = adInfo.revenuePrecision;
  return d.ToJson();
}
