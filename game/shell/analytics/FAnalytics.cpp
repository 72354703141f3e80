#include "game/shell/analytics/FAnalytics.h"

#include <type_traits>

#include "engine/core/Debug.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Time.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/shell/ads/ApplovinMAX.h"
#include "game/shell/platform/PlatformSDKs.h"
#include "game/shell/profile/PlayerInfo.h"
#include "game/shell/analytics/TenjinManager.h"

namespace {

std::string ValueText(const AnalyticsValue& val) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return {};
        } else {
          return Format("{0}", v);
        }
      },
      val);
}

AnalyticsLocationFigures Figures(const LocationMoney& m) {
  return {m.location, m.spentGold, m.spentPearl, m.earn, m.duration};
}

LocationMoney* EntryOf(std::vector<LocationMoney>& list, int location) {
  for (auto& m : list)
    if (m.location == location) return &m;
  return nullptr;
}

}  // namespace

std::string FAnalytics::FirstTimeKey(std::string_view val_name, std::string_view param_name,
                                     const AnalyticsValue& val) {
  return Format("{0}_{1}_{2}", val_name, param_name, ValueText(val));
}

void FAnalytics::Awake() {
  if (s_instance && s_instance.get() != this) {
    Destroy(gameObject());
    return;
  }
  s_instance = this;
  providers = GetComponents<IAnalytics>();
  states_.clear();
  for (IAnalytics* p : providers) states_.push_back({p, false});
  DontDestroyOnLoad(gameObject());
}

void FAnalytics::OnEnable() {
  if (s_instance.get() != this) return;
  listeners_ += PlatformSDKs::OnDataRecieved.Subscribe([this] { OnDataRecieved(); });
  listeners_ += ApplovinMAX::OnAdRevenueEvent.Subscribe([this](const AdInfo& info) { OnAdsRevenue(info); });
  // A hub made after the profile arrived would otherwise never add the player's parameters.
  if (const PlatformSDKs* sdk = PlatformSDKs::Instance(); sdk && sdk->isPlayerDataRecieved) isDataRecieved = true;
}

void FAnalytics::OnDisable() { listeners_.Reset(); }

void FAnalytics::Start() {
  if (s_instance.get() != this) return;
  // Every listener is in place before the first Init, since a provider may be ready within it.
  for (std::size_t i = 0; i < states_.size(); ++i)
    providerListeners_ += IAnalytics::OnInitialized.Subscribe([this, i] { OnProviderInitialized(i); });
  for (IAnalytics* p : providers) p->Init();
}

void FAnalytics::OnDestroy() {
  providerListeners_.Reset();
  listeners_.Reset();
  if (s_instance.get() == this || !s_instance) s_instance.reset();
}

void FAnalytics::OnProviderInitialized(std::size_t index) {
  isAnalyticInitialized = true;
  ProviderState& state = states_[index];
  // The notice is shared by all providers: each listener acts only for its own provider, and
  // only once, so a provider gets the held-back events exactly once and nobody gets them twice.
  if (state.caughtUp || !state.provider->IsReady()) return;
  Debug::Log("Analytics provider initialized successfully " + std::string(state.provider->TypeName()));
  state.caughtUp = true;
  for (const BufferedEvent& e : events_stack) Send(*state.provider, e);
  if (AllCaughtUp()) events_stack.clear();
}

bool FAnalytics::AllCaughtUp() const {
  for (const auto& s : states_)
    if (!s.caughtUp) return false;
  return true;
}

PlayerInfo* FAnalytics::Profile() const {
  const PlatformSDKs* sdk = PlatformSDKs::Instance();
  return sdk && sdk->isPlayerDataRecieved ? sdk->playerInfo() : nullptr;
}

void FAnalytics::Send(IAnalytics& provider, const BufferedEvent& e) {
  AnalyticsParameters map;
  if (std::holds_alternative<std::int32_t>(e.value) || std::holds_alternative<std::string>(e.value))
    map.Set(e.paramName, e.value);
  if (isDataRecieved) {
    if (PlayerInfo* p = Profile())
      for (const auto& [name, value] : p->GetPlayerParameters()) map.Set(name, value);
  }
  provider.AnalyticsEvent(e.name, map);
}

void FAnalytics::LogEvent(std::string_view val_name, std::string_view param_name, AnalyticsValue val,
                          bool isOnlyFirstTime) {
  if (isOnlyFirstTime) {
    const std::string key = FirstTimeKey(val_name, param_name, val);
    if (PlayerPrefs::HasKey(key)) return;
    // The mark goes with the store's next flush; it is set even for an event that is only held back.
    PlayerPrefs::SetInt(key, 0);
  }
  BufferedEvent e{std::string(val_name), std::string(param_name), std::move(val)};
  // The player's parameters are added when an event is sent, so a held-back event carries them
  // as they are when its provider gets it; one sent before the profile is in goes without them.
  if (!isAnalyticInitialized) {
    events_stack.push_back(std::move(e));
    return;
  }
  for (const ProviderState& s : states_)
    if (s.caughtUp) Send(*s.provider, e);
  // A provider that is still starting gets the event when it is ready.
  if (!AllCaughtUp()) events_stack.push_back(std::move(e));
}

void FAnalytics::OnDataRecieved() { isDataRecieved = true; }

void FAnalytics::EarnVirtualCurrency(const std::string& virtualCurrencyName, int val) {
  if (!isAnalyticInitialized) return;
  for (IAnalytics* p : providers) p->EarnVirtualCurrency(virtualCurrencyName, val);
}

void FAnalytics::SpendVirtualCurrency(const std::string& virtualCurrencyName, int val) {
  if (!isAnalyticInitialized) return;
  for (IAnalytics* p : providers) p->SpendVirtualCurrency(virtualCurrencyName, val);
}

void FAnalytics::LevelUp(int val) {
  if (!isAnalyticInitialized) return;
  for (IAnalytics* p : providers) p->LevelUp(val);
}

void FAnalytics::PostScore(const std::string& fishType, int level, int score) {
  if (!isAnalyticInitialized) return;
  for (IAnalytics* p : providers) p->PostScore(fishType, level, score);
}

void FAnalytics::VirtualCurrencyPayment(const std::string& purchaseId, const std::string& purchaseType,
                                        const std::string& purchaseCurrency, int purchasePrice) {
  if (!isAnalyticInitialized) return;
  for (IAnalytics* p : providers) p->VirtualCurrencyPayment(purchaseId, purchaseType, purchaseCurrency, purchasePrice, 1);
}

void FAnalytics::OnAdsRevenue(const AdInfo& adInfo) {
  // Each provider decides for itself whether it can report revenue yet.
  for (IAnalytics* p : providers) p->OnAdRevenuePaidEvent(adInfo);
  TenjinManager::ReportAdRevenue(adInfo);
}

void FAnalytics::OnLocationStarted(int locationId) {
  PlayerInfo* profile = Profile();
  if (!profile) return;
  if (EntryOf(profile->LocationMonies(), locationId)) return;
  if (locationId > 0) {
    if (LocationMoney* previous = EntryOf(profile->LocationMonies(), locationId - 1)) {
      // Only a start seen in this run has a start time; an entry from an earlier run keeps its time.
      if (locationStartRecorded_) previous->duration += Time::time() - locationStartTime;
      const AnalyticsLocationFigures figures = Figures(*previous);
      profile->SetLocationMonies(profile->LocationMonies());
      if (isAnalyticInitialized)
        for (IAnalytics* p : providers) p->OnLevelFinished(locationId, figures);
    }
  }
  // The new entry goes with the next save of the profile.
  profile->LocationMonies().emplace_back(locationId, 0, 0, 0, 0.f);
  locationStartTime = Time::time();
  locationStartRecorded_ = true;
  if (isAnalyticInitialized)
    for (IAnalytics* p : providers) p->OnLevelStarted(locationId);
}

void FAnalytics::OnBuyItem(int goldPrice) { OnUpgradeSpeargun(goldPrice, 0); }

void FAnalytics::OnUpgradeSpeargun(int gold, int pearl) {
  PlayerInfo* profile = Profile();
  if (!profile) return;
  LocationMoney* entry = EntryOf(profile->LocationMonies(), profile->Lake());
  if (!entry) return;
  entry->spentGold += gold;
  entry->spentPearl += pearl;
  profile->SetLocationMonies(profile->LocationMonies());
}

void FAnalytics::OnSellFishSum(float sum) {
  const int amount = static_cast<int>(sum);
  if (PlayerInfo* profile = Profile()) {
    if (LocationMoney* entry = EntryOf(profile->LocationMonies(), profile->Lake())) {
      entry->earn += amount;
      profile->SetLocationMonies(profile->LocationMonies());
    }
  }
  EarnVirtualCurrency("GOLD", amount);
}
