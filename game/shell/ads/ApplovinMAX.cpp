/*
 * Translates between the mediation service and the provider interface: calls on IAds become
 * service calls with the stored unit ids, and the service's callbacks go out as the static IAds
 * events. Awake copies the key and ids and OnEnable subscribes; Init has to follow both, because
 * its answer arrives through a subscription. That answer also starts the first load of each kind.
 */
#include "game/shell/ads/ApplovinMAX.h"

#include "engine/core/Debug.h"

namespace {
// The types are deduced from both the event and the arguments. These agree for a bool but not for
// a string reference, so callers passing a string name the type explicitly.
template <class... A>
void RaiseIfHeard(Event<A...>& e, A... args) {
  if (!e.empty()) e.Invoke(args...);
}
}  // namespace

AdMediation& ApplovinMAX::Sdk() { return Engine::current()->GetSystem<AdMediation>(); }

void ApplovinMAX::Awake() {
  const auto& s = Sdk().settings();
  SDK_KEY = s.sdkKey;
  InterstitialAdUnitId = s.interstitialAdUnitId;
  RewardedAdUnitId = s.rewardedAdUnitId;
  BannerAdUnitId = s.bannerAdUnitId;
}

void ApplovinMAX::OnEnable() {
  AdMediation& sdk = Sdk();
  subs_ += sdk.OnSdkInitialized.Subscribe([this] {
    Debug::Log("AppLovin MAX SDK initialized successfully.");
    RaiseIfHeard(IAds::InitializationFinished);
    isInit = true;
    RequestInterstitial();
    RequestRewarded();
  });
  subs_ += sdk.OnInterstitialLoaded.Subscribe([](const std::string&) { RaiseIfHeard(IAds::IsInterstitialLoading, true); });
  subs_ += sdk.OnInterstitialLoadFailed.Subscribe(
      [](const std::string& unit) { RaiseIfHeard<const std::string&>(IAds::InterstitialFailed, unit); });
  subs_ += sdk.OnInterstitialDisplayFailed.Subscribe([](const std::string& unit, const AdInfo&) {
    RaiseIfHeard<const std::string&>(IAds::InterstitialFailed, unit);
  });
  subs_ += sdk.OnInterstitialDisplayed.Subscribe(
      [](const std::string&, const AdInfo&) { RaiseIfHeard(IAds::InterstitialOpened); });
  subs_ += sdk.OnInterstitialHidden.Subscribe(
      [](const std::string&, const AdInfo&) { RaiseIfHeard(IAds::InterstitialClosed); });
  // A failed load, a failed display and a hidden ad raise the same notice, which alone does not
  // tell them apart.
  subs_ += sdk.OnRewardedLoadFailed.Subscribe([](const std::string&) { RaiseIfHeard(IAds::RewardedFailed); });
  subs_ += sdk.OnRewardedDisplayFailed.Subscribe(
      [](const std::string&, const AdInfo&) { RaiseIfHeard(IAds::RewardedFailed); });
  subs_ += sdk.OnRewardedHidden.Subscribe([](const std::string&, const AdInfo&) { RaiseIfHeard(IAds::RewardedFailed); });
  subs_ += sdk.OnRewardedReceivedReward.Subscribe(
      [](const std::string&, const AdInfo&) { RaiseIfHeard(IAds::RewardedVideoRewarded); });
  // The service hands over a pointer but the event takes a reference, so a report without
  // information is dropped.
  subs_ += sdk.OnAdRevenuePaid.Subscribe([](const std::string&, const AdInfo* info) {
    if (info) OnAdRevenueEvent.Invoke(*info);
  });
}

// The initialisation handler captures this, and a later OnEnable subscribes again, so the old
// subscriptions have to go here.
void ApplovinMAX::OnDisable() { subs_.Reset(); }

void ApplovinMAX::Init() {
  Sdk().SetSdkKey(SDK_KEY);
  Sdk().InitializeSdk();
}
void ApplovinMAX::ShowRewarded() { Sdk().ShowRewardedAd(RewardedAdUnitId); }
bool ApplovinMAX::isInterstitialReady() { return Sdk().IsInterstitialReady(InterstitialAdUnitId); }
bool ApplovinMAX::isRewardedReady() { return Sdk().IsRewardedAdReady(RewardedAdUnitId); }
void ApplovinMAX::RequestInterstitial() { Sdk().LoadInterstitial(InterstitialAdUnitId); }
void ApplovinMAX::RequestRewarded() { Sdk().LoadRewardedAd(RewardedAdUnitId); }
void ApplovinMAX::ShowInterstitial() { Sdk().ShowInterstitial(InterstitialAdUnitId); }
void ApplovinMAX::ShowBanner(bool) {
  // The game never creates a banner; the call is kept for the interface.
}
