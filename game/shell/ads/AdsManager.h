#pragma once
#include <functional>
#include <map>
#include <memory>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "game/shell/ads/IAds.h"
#include "game/shell/platform/PlatformSDKs.h"

class Text;
class GameObject;
class Button;

/// The game's advertising manager: starts the provider, keeps one interstitial and one rewarded
/// advertisement loaded, paces interstitials, honours the player's ad-free period, silences the
/// game before each advertisement, counts the shows and announces them.
class AdsManager : public Component {
 public:
  static AdsManager* instance() { return s_instance.get(); }
  /// True when an advertisement is about to be shown, false when it closes or fails.
  static inline Event<bool> AdsShowing;

  static constexpr const char* kInterstitialShowKey = "USER_ADS_INTERSTITIAL_SHOW";
  static constexpr const char* kRewardedShowKey = "USER_ADS_REWARDED_SHOW";

  IAds* provider = nullptr;
  float time0 = 0;
  float admobTime = 20;
  DateTime noAdsDate;
  DateTime AdsLastShowTime;
  bool IsInterstitialLoading = false;
  bool InterstitialFailedToLoad = false;
  bool debugMode = false;
  bool isInit = false;
  bool isGetGlobalAds = false;
  bool canShowAd = false;
  /// The provider component each platform with advertisements uses; the entry of the build's
  /// platform is added to the manager's object when it is created.
  std::map<CurrentPlatform, std::function<IAds*(GameObject&)>> providers;
  // The countdown overlay before an interstitial (only used on portals that ask for it).
  Ref<Text> adsWaiterTxt;
  Ref<GameObject> adsWaiterPanel;
  Ref<GameObject> adsWaiterCloseBtn;

  /// May an interstitial be shown now; asks for one to be loaded when none is.
  bool isInterstitialReady();
  void ShowInterstitial(bool showWaiter);
  bool isRewardedReady();
  /// Shows a rewarded advertisement. Exactly one of the two runs, once: `callback` when this
  /// show's reward is earned, `onDismissed` when the show ends without it (closed early, failed to
  /// display, or nothing loaded to show), so whoever waits on the show can always go on.
  void ShowRewarded(std::function<void()> callback, std::function<void()> onDismissed = nullptr);
  void ShowBanner(bool isShow);
  void StopSound();

  void InitializationFinished();
  void OnDataRecieved();
  void RequestInterstitial();

  AdsManager();

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  bool wantsFrameCalls() const override { return false; }

 private:
  Routine InitializeDelay();
  Routine AdsWaiter();
  Routine CloseFallback();
  Routine RetryInterstitial();
  Routine RequestRewardedWithDelay();
  void GetNoAdsDate();
  void OnInterstitialClosed();
  void OnInterstitialFailed();
  void OnRewardedFailed();
  void OnRewardedClosed();
  void OnRewardedEarned();
  /// The show in progress ended without its reward.
  void DismissPendingShow();
  /// A no-ads date that blocks interstitials: one at least a day ahead of now.
  static bool BlocksInterstitials(const DateTime& noAds, const DateTime& now);
  /// Reads the profile's no-ads date again; one that blocks turns interstitials off for the run.
  void CheckNoAdsPeriod();
  void WaiterText(const std::string& text);

  static inline Ref<AdsManager> s_instance;
  SubscriptionSet subs_;
  /// The outcomes of the one rewarded show in progress; both are dropped once either has run.
  std::function<void()> pendingReward_;
  std::function<void()> pendingDismissed_;
};
