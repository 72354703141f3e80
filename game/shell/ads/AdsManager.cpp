/*
 * Decides when interstitial and rewarded advertisements may run and passes the work to a platform
 * provider behind IAds. Awake picks the provider, Start initializes it after a delay, and OnEnable
 * routes the provider's static events to the handlers that end a show and load the next
 * advertisement. Interstitials depend on canShowAd, which follows the player's ad-free date, and
 * on the time since AdsLastShowTime. A rewarded show keeps its two callbacks in pendingReward_ and
 * pendingDismissed_ until an outcome arrives. AdsShowing tells the rest of the game when a show
 * begins and ends.
 */
#include "game/shell/ads/AdsManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/TextFormat.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Text.h"
#include "game/shell/ads/ApplovinMAX.h"
#include "game/shell/analytics/FAnalytics.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/localization/LocalizationManager.h"
#include "game/shell/platform/PlatformSDKs.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/audio/SoundManager.h"

namespace {
bool IsPlatform(CurrentPlatform p) { return PlatformSDKs::currentPlatform == p; }
bool InList(const std::vector<CurrentPlatform>& list) {
  return std::find(list.begin(), list.end(), PlatformSDKs::currentPlatform) != list.end();
}
void Report(const char* name, const char* param = "", AnalyticsValue value = {}) {
  if (auto* a = FAnalytics::Instance()) a->LogEvent(name, param, std::move(value));
}
std::string L(const char* key) {
  auto* lm = LocalizationManager::Instance();
  return lm ? lm->GetLocalizedValue(key) : std::string();
}
}  // namespace

// Android is the one platform registered here. A platform without an entry leaves provider null;
// Start then skips initialization and the requests do nothing.
AdsManager::AdsManager() {
  providers[CurrentPlatform::Android] = [](GameObject& go) -> IAds* { return go.AddComponent<ApplovinMAX>(); };
}

void AdsManager::Awake() {
  if (s_instance && s_instance.get() != this) {
    Destroy(gameObject());
    return;
  }
  s_instance = this;
  DontDestroyOnLoad(gameObject());
  if (auto it = providers.find(PlatformSDKs::currentPlatform); it != providers.end() && it->second)
    provider = it->second(*gameObject());
}

void AdsManager::Start() {
  if (s_instance.get() == this && provider) StartRoutine(InitializeDelay());
}

void AdsManager::OnDestroy() {
  if (s_instance.get() == this) s_instance.reset();
}

void AdsManager::OnEnable() {
  subs_ += IAds::InitializationFinished.Subscribe([this] { InitializationFinished(); });
  subs_ += IAds::IsInterstitialLoading.Subscribe([this](bool loading) {
    if (debugMode && loading != IsInterstitialLoading) Debug::Log(Format("IsInterstitialLoading {0}", loading));
    IsInterstitialLoading = loading;
  });
  subs_ += IAds::InterstitialReady.Subscribe([this] {
    IsInterstitialLoading = false;
    InterstitialFailedToLoad = false;
  });
  subs_ += IAds::InterstitialClosed.Subscribe([this] { OnInterstitialClosed(); });
  subs_ += IAds::InterstitialFailed.Subscribe([this](const std::string&) { OnInterstitialFailed(); });
  subs_ += IAds::RewardedFailed.Subscribe([this] { OnRewardedFailed(); });
  subs_ += IAds::RewardedClosed.Subscribe([this] { OnRewardedClosed(); });
  subs_ += IAds::RewardedVideoRewarded.Subscribe([this] { OnRewardedEarned(); });
  subs_ += PlatformSDKs::OnDataRecieved.Subscribe([this] { OnDataRecieved(); });
}

void AdsManager::OnDisable() { subs_.Reset(); }

Routine AdsManager::InitializeDelay() {
  canShowAd = isGetGlobalAds;
  if (Application::isWebPlayer()) {
    provider->Init();
    co_await EndOfFrame();
  } else {
    co_await Seconds(5);
    provider->Init();
    co_await Seconds(5);
  }
  // A provider that has not reported by now is treated as initialized, so the first requests still
  // go out. The isInit test in InitializationFinished keeps a late report from repeating them.
  if (!isInit) InitializationFinished();
}

void AdsManager::InitializationFinished() {
  if (isInit) return;
  Debug::Log("Initialization finished AdsManager.");
  Report("ADS_INIT");
  RequestInterstitial();
  if (!isRewardedReady()) StartRoutine(RequestRewardedWithDelay());
  isInit = true;
}

void AdsManager::OnDataRecieved() {
  GetNoAdsDate();
  RequestInterstitial();
  if (!isRewardedReady()) StartRoutine(RequestRewardedWithDelay());
}

void AdsManager::GetNoAdsDate() {
  auto* sdk = PlatformSDKs::Instance();
  const DateTime now = DateTime::Now();
  // Without a profile the date is set one second in the past, which counts as no ad-free period.
  noAdsDate = sdk && sdk->playerInfo() ? sdk->playerInfo()->NoAdsDateTime() : now.AddSeconds(-1);
  if (InList(PlatformSDKs::noAds())) {
    noAdsDate = now.AddDays(1);
    canShowAd = false;
  } else {
    canShowAd = !BlocksInterstitials(noAdsDate, now);
  }
  // The last show is put ten minutes back and the required gap set to 0, so the first interstitial
  // does not have to wait.
  AdsLastShowTime = now.AddMinutes(-10);
  time0 = 0;
  isGetGlobalAds = true;
  if (debugMode) {
    Debug::Log("canShowAd");
    Debug::Log(Format("Request ads on start NoAdsDateTime: {0} canShowAd: {1}", noAdsDate.ToInvariantString(), canShowAd));
  }
}

bool AdsManager::BlocksInterstitials(const DateTime& noAds, const DateTime& now) {
  // Only an ad-free period reaching a day or more beyond now stops interstitials; a shorter
  // remainder lets them through.
  return !(noAds < now.AddDays(1));
}

void AdsManager::CheckNoAdsPeriod() {
  auto* sdk = PlatformSDKs::Instance();
  if (!canShowAd || !sdk || !sdk->playerInfo()) return;
  // An ad-free period bought during the run counts at once, and like one read at the start it
  // holds for the rest of the run.
  if (BlocksInterstitials(sdk->playerInfo()->NoAdsDateTime(), DateTime::Now())) canShowAd = false;
}

void AdsManager::RequestInterstitial() {
  if (debugMode) {
    Debug::Log(Format("Requesting interstitial IsInterstitialLoading: {0} InterstitialFailedToLoad: {1}...",
                      IsInterstitialLoading, InterstitialFailedToLoad));
  }
  // Asks only when nothing is loaded, so callers may repeat the request freely.
  if (provider && !provider->isInterstitialReady()) {
    if (debugMode) Debug::Log("Requesting interstitial...");
    provider->RequestInterstitial();
  }
}

// Tests the ad-free rule, then the gap since the last show, then the provider. When only the
// provider is not ready, the call also requests an interstitial, so asking again later can
// succeed.
bool AdsManager::isInterstitialReady() {
  const double elapsed = DateTime::Now().SecondsSince(AdsLastShowTime);
  if (debugMode) Debug::Log(Format("is ready {0} >= {1} {2} == 1", elapsed, time0, canShowAd));
  CheckNoAdsPeriod();
  if (!canShowAd) return false;
  if (elapsed < time0) return false;
  if (!provider || !provider->isInterstitialReady()) {
    RequestInterstitial();
    return false;
  }
  if (debugMode) Debug::Log("isInterstitialReady() true");
  return true;
}

// Starts the show without testing the ad-free rule, the gap or the provider's readiness; those
// tests are in isInterstitialReady, to be asked beforehand.
void AdsManager::ShowInterstitial(bool showWaiter) {
  if (debugMode) Debug::Log("Show interstitial");
  SoundManager::StopMusic();
  SoundManager::StopAllPausableSounds();
  // Set 20 seconds ahead, so the elapsed time starts at -20: with a gap of 60, the next
  // interstitial is allowed 80 seconds from here unless a close resets the time.
  AdsLastShowTime = DateTime::Now().AddSeconds(20);
  const int count = PlayerPrefs::GetInt(kInterstitialShowKey, 0) + 1;
  PlayerPrefs::SetInt(kInterstitialShowKey, count);
  Report("SHOW_INTERSTITIAL", "count", count);
  IsInterstitialLoading = false;
  // The gap is 0 until the first interstitial; from here on admobTime applies.
  time0 = admobTime;
  if (!IsPlatform(CurrentPlatform::GameDistribution)) AdsShowing.Invoke(true);
  // With the waiter, the provider is called by AdsWaiter after its countdown, so it must not be
  // called here too.
  if (IsPlatform(CurrentPlatform::Yandex) && showWaiter) {
    StartRoutine(AdsWaiter());
  } else if (provider) {
    provider->ShowInterstitial();
  }
  if (!IsPlatform(CurrentPlatform::Yandex) && !InList(PlatformSDKs::noInApps())) StartRoutine(CloseFallback());
}

// Counts down on the waiter panel for three half-second steps, 1.5 seconds in all, then starts the
// advertisement. The close button stays hidden until a second after that, and the panel itself is
// taken away by OnInterstitialClosed.
Routine AdsManager::AdsWaiter() {
  if (auto* p = adsWaiterPanel.get()) p->SetActive(true);
  if (auto* b = adsWaiterCloseBtn.get()) b->SetActive(false);
  for (const char* n : {" 3...", " 2...", " 1..."}) {
    WaiterText(L("Ad_will_appear_in") + n);
    co_await Seconds(0.5);
  }
  if (provider) provider->ShowInterstitial();
  co_await Seconds(1);
  WaiterText(L("Close_ad_waiter"));
  if (auto* b = adsWaiterCloseBtn.get()) b->SetActive(true);
}

void AdsManager::WaiterText(const std::string& text) {
  if (auto* t = adsWaiterTxt.get()) t->SetText(text);
}

// Runs the closing steps 30 seconds after the show began, so listeners of AdsShowing get their
// false even if the provider reports no close.
Routine AdsManager::CloseFallback() {
  co_await Seconds(30);
  OnInterstitialClosed();
}

void AdsManager::OnInterstitialClosed() {
  AdsShowing.Invoke(false);
  if (auto* p = adsWaiterPanel.get()) p->SetActive(false);
  // Replaces the time set at the start of the show, so the gap is counted from the close. The
  // elapsed time is now about -1, which makes the readiness test below fail on the gap and leads
  // to a request for the next interstitial.
  AdsLastShowTime = DateTime::Now().AddSeconds(1);
  if (!isInterstitialReady()) RequestInterstitial();
}

void AdsManager::OnInterstitialFailed() {
  AdsShowing.Invoke(false);
  // The flag stays up until the retry ten seconds later, or until InterstitialReady clears it
  // sooner.
  InterstitialFailedToLoad = true;
  StartRoutine(RetryInterstitial());
}

Routine AdsManager::RetryInterstitial() {
  co_await Seconds(10);
  InterstitialFailedToLoad = false;
  RequestInterstitial();
}

// Having no provider counts as not ready, which sends ShowRewarded to its popup.
bool AdsManager::isRewardedReady() { return provider && provider->isRewardedReady(); }

// At most one of the two callbacks runs: callback when the reward is earned, onDismissed when the
// show ends unpaid, is replaced by another show, or cannot start because nothing is loaded.
void AdsManager::ShowRewarded(std::function<void()> callback, std::function<void()> onDismissed) {
  SoundManager::StopMusic();
  SoundManager::StopAllPausableSounds();
  if (provider && provider->isRewardedReady()) {
    // A show still waiting for its outcome is over once another one starts.
    DismissPendingShow();
    // Stored before the provider is called, since an outcome reported inside ShowRewarded already
    // needs them.
    pendingReward_ = std::move(callback);
    pendingDismissed_ = std::move(onDismissed);
    AdsLastShowTime = DateTime::Now().AddSeconds(20);
    // Announced before the provider is asked: a show that fails at once reports its end inside
    // the call, and the game must not be left believing an advertisement is on screen.
    if (!IsPlatform(CurrentPlatform::GameDistribution)) AdsShowing.Invoke(true);
    provider->ShowRewarded();
    const int count = PlayerPrefs::GetInt(kRewardedShowKey, 0) + 1;
    PlayerPrefs::SetInt(kRewardedShowKey, count);
    Report("USER_ADS_REWARDED_SHOW", "count", count);
    // The next rewarded advertisement is requested 20 seconds from now, whatever the outcome of
    // this one.
    StartRoutine(RequestRewardedWithDelay());
    return;
  }
  if (auto* gm = GameManager::Instance(); gm && gm->popupManager) {
    gm->popupManager->Add(PopupManager::Build(PopupType::Simple)
                              .AddTitle(L("No Ads"))
                              .AddBody(L("Ad is not ready"))
                              .AddButton(L("Close"), nullptr, true));
  }
  if (provider) provider->RequestRewarded();
  // No show was started, so the caller hears at once that no reward is coming.
  if (onDismissed) onDismissed();
}

void AdsManager::OnRewardedEarned() {
  // The reward belongs to the show that is on screen; it is paid once.
  auto reward = std::move(pendingReward_);
  // Both slots are emptied before the reward runs: a reward that starts another show stores new
  // callbacks, and clearing afterwards would erase them. Dropping pendingDismissed_ also keeps the
  // close that follows from reporting the paid show as dismissed.
  pendingReward_ = nullptr;
  pendingDismissed_ = nullptr;
  if (reward) reward();
}

// Ends a pending show unpaid. The callback is moved out and the slots cleared before it runs, so
// it may start a new show, and a second call finds nothing to report.
void AdsManager::DismissPendingShow() {
  auto dismissed = std::move(pendingDismissed_);
  pendingReward_ = nullptr;
  pendingDismissed_ = nullptr;
  if (dismissed) dismissed();
}

void AdsManager::OnRewardedFailed() {
  AdsShowing.Invoke(false);
  // A close without the reward arrives here like a failure: the show is over unpaid. A reward
  // earned before the close has already taken the show.
  DismissPendingShow();
  StartRoutine(RequestRewardedWithDelay());
}

// After an earned reward both slots are empty and only AdsShowing is raised. No reload is started
// here because ShowRewarded has already scheduled one.
void AdsManager::OnRewardedClosed() {
  AdsShowing.Invoke(false);
  DismissPendingShow();
}

// The provider is looked at again after the wait, and the 20 seconds keep a failing load from
// being repeated at once.
Routine AdsManager::RequestRewardedWithDelay() {
  co_await Seconds(20);
  if (provider) provider->RequestRewarded();
}

void AdsManager::ShowBanner(bool isShow) {
  if (provider) provider->ShowBanner(isShow);
}

void AdsManager::StopSound() {
  SoundManager::StopMusic();
  SoundManager::StopAllPausableSounds();
}
