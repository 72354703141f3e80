#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Engine.h"
#include "engine/services/AdMediation.h"
#include "engine/services/LocalMetricsService.h"
#include "engine/testing/TestEngine.h"
#include "game/shell/ads/AdsManager.h"
#include "game/shell/ads/ApplovinMAX.h"
#include "game/shell/analytics/AppmetrikaProvider.h"
#include "game/shell/analytics/FAnalytics.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/localization/LocalizationManager.h"
#include "game/shell/platform/PlatformSDKs.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/audio/SoundManager.h"
#include "game/shell/ShellFixture.h"

namespace {
/// The platform layer with a fresh profile and the advertising manager on the local mediation,
/// nine seconds into the run: provider started at 5 s, initialised at 6 s, both units filled at 8 s.
struct AdsRun {
  AdsRun() {
    showingSub_ = AdsManager::AdsShowing.Subscribe([this](bool s) { showing_.push_back(s); });
    sdk_ = ShellFixture::AddPlatformLayer();
    ads_ = GameObject::Create("Ads")->AddComponent<AdsManager>();
    sdk_->Init();
    te_.Advance(9);
  }
  AdMediation& Mediation() { return te_.engine().GetSystem<AdMediation>(); }

  std::vector<bool> showing_;
  TestEngine te_;
  Subscription showingSub_;
  PlatformSDKs* sdk_ = nullptr;
  AdsManager* ads_ = nullptr;
};

class AdsFixture : public ::testing::Test, protected AdsRun {};
}  // namespace

TEST(Ads, InterstitialPacingAfterEachKindOfShow) {
  struct Case {
    const char* what;
    bool rewarded;
    double durationSeconds;
    double allowedFrom;  // seconds after the show call
    std::vector<bool> showing;
  };
  const Case cases[] = {
      {"interstitial closed after 5 s", false, 5, 26, {true, false}},  // 21 s after the close
      {"interstitial never closed", false, 1e6, 40, {true}},           // 40 s after the show call
      {"rewarded before any interstitial", true, 8, 20, {true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AdsRun run;
    AdsManager& ads = *run.ads_;
    ASSERT_TRUE(ads.isInterstitialReady());  // the profile is in, nothing blocks the first one
    run.Mediation().settings().interstitial.durationSeconds = c.durationSeconds;
    run.showing_.clear();  // a load asked for before the service was up has failed on its own
    if (c.rewarded) {
      ads.ShowRewarded([] {});
    } else {
      ads.ShowInterstitial(false);
    }
    ads.RequestInterstitial();  // so that one is loaded by the time the pacing allows it
    run.te_.Advance(c.allowedFrom - 0.5);
    EXPECT_FALSE(ads.isInterstitialReady());
    run.te_.Advance(1);
    EXPECT_TRUE(ads.isInterstitialReady());
    EXPECT_EQ(run.showing_, c.showing);
  }
}

TEST(Ads, InterstitialShowsAreCountedAcrossRunsAndReported) {
  AdsRun run;
  ShellFixture::AddMetricsHub();
  run.te_.Step();
  PlayerPrefs::SetInt(AdsManager::kInterstitialShowKey, 4);  // four shows in earlier runs
  run.ads_->ShowInterstitial(false);
  EXPECT_EQ(PlayerPrefs::GetInt(AdsManager::kInterstitialShowKey), 5);
  run.te_.Advance(30);
  ASSERT_TRUE(run.ads_->isInterstitialReady());
  run.ads_->ShowInterstitial(false);
  EXPECT_EQ(PlayerPrefs::GetInt(AdsManager::kInterstitialShowKey), 6);

  std::vector<int> reported;
  for (const auto& j : ShellFixture::MetricsEvents())
    if (j["name"] == "SHOW_INTERSTITIAL") reported.push_back(j["parameters"]["count"].get<int>());
  EXPECT_EQ(reported, (std::vector<int>{5, 6}));
}

TEST(AdsProvider, MediationNoticesBecomeTheGamesEvents) {
  TestEngine te;
  AdMediation& m = te.engine().GetSystem<AdMediation>();
  auto* provider = GameObject::Create("Ads")->AddComponent<ApplovinMAX>();
  std::vector<std::string> heard;
  SubscriptionSet subs;
  subs += IAds::InitializationFinished.Subscribe([&] { heard.push_back("initialised"); });
  subs += IAds::RewardedVideoRewarded.Subscribe([&] { heard.push_back("rewarded"); });
  subs += IAds::RewardedFailed.Subscribe([&] { heard.push_back("rewarded failed"); });
  subs += IAds::InterstitialOpened.Subscribe([&] { heard.push_back("interstitial opened"); });
  subs += IAds::InterstitialClosed.Subscribe([&] { heard.push_back("interstitial closed"); });
  std::vector<std::string> revenue;
  subs += ApplovinMAX::OnAdRevenueEvent.Subscribe([&](const AdInfo& info) { revenue.push_back(info.adFormat); });

  provider->Init();
  te.Advance(m.settings().initSeconds + m.settings().rewarded.fillAfterSeconds + 0.5);
  ASSERT_TRUE(provider->isInitialized());
  ASSERT_TRUE(provider->isRewardedReady());  // both units are loaded once the service is up
  ASSERT_TRUE(provider->isInterstitialReady());

  // Closed after the reward was earned: the reward, then the close as a failure.
  provider->ShowRewarded();
  te.Advance(m.settings().rewarded.durationSeconds + 0.5);
  provider->ShowInterstitial();
  te.Advance(m.settings().interstitial.durationSeconds + 0.5);
  EXPECT_EQ(heard, (std::vector<std::string>{"initialised", "rewarded", "rewarded failed", "interstitial opened",
                                             "interstitial closed"}));
  EXPECT_EQ(revenue, (std::vector<std::string>{"rewarded", "interstitial"}));

  // Every format's revenue goes on once; a notice without information raises nothing.
  revenue.clear();
  for (const char* format : {"interstitial", "REWARDED", "banner"}) {
    AdInfo info;
    info.adFormat = format;
    m.OnAdRevenuePaid.Invoke("unit", &info);
  }
  m.OnAdRevenuePaid.Invoke("unit", nullptr);
  EXPECT_EQ(revenue, (std::vector<std::string>{"interstitial", "REWARDED", "banner"}));
}

TEST_F(AdsFixture, RewardCallbacksBelongToTheirOwnShow) {
  int first = 0, second = 0;
  ASSERT_TRUE(ads_->isRewardedReady());
  ads_->ShowRewarded([&] { ++first; });
  te_.Advance(9);
  EXPECT_EQ(first, 1);
  te_.Advance(21);  // the next rewarded advertisement is requested 20 s after the show and fills
  ASSERT_TRUE(ads_->isRewardedReady());
  ads_->ShowRewarded([&] { ++second; });
  te_.Advance(9);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(PlayerPrefs::GetInt(AdsManager::kRewardedShowKey), 2);
}

TEST_F(AdsFixture, RewardedClosedEarlyOrNotReadyPaysNothing) {
  int paid = 0;
  Mediation().settings().rewarded.outcome = AdMediation::Outcome::ClosedEarly;
  ads_->ShowRewarded([&] { ++paid; });
  te_.Advance(9);
  EXPECT_EQ(paid, 0);
  ASSERT_FALSE(ads_->isRewardedReady());

  // Nothing loaded: the music still stops, a popup says so, a load is asked for at once (the
  // retries come only 20 s after the show and the close) and the callback is dropped.
  SoundManager* sound = GameObject::Create("SoundManager")->AddComponent<SoundManager>();
  SoundManager::PlayMusic("Island/Happy");
  ASSERT_TRUE(sound->music());
  GameObject::Create("Localization")->AddComponent<LocalizationManager>()->SetLocale(SystemLanguage::English);
  PopupManager* popups = GameObject::Create("Popups")->AddComponent<PopupManager>();
  popups->_isWaiting = true;  // another popup is on screen, so the request waits in the queue
  {
    BuildScope scope;
    auto* gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
    gm->popupManager = popups;
    gm->SetEnabled(false);  // only its references are wanted, not the start-up
  }
  Mediation().settings().rewarded.outcome = AdMediation::Outcome::Rewarded;
  ads_->ShowRewarded([&] { ++paid; });
  EXPECT_FALSE(sound->music());
  ASSERT_EQ(popups->_popUpQueue.size(), 1u);
  const PopUpInfo& info = popups->_popUpQueue.front();
  EXPECT_EQ(info.PopupType(), PopupType::Simple);
  EXPECT_EQ(info.Title(), "No Ads");
  EXPECT_EQ(info.Body(), "Ad is not ready");
  ASSERT_EQ(info.ButtonsActions().size(), 1u);
  EXPECT_EQ(info.ButtonsActions()[0].Name(), "Close");
  EXPECT_TRUE(info.ButtonsActions()[0].isActive());
  EXPECT_FALSE(info.ButtonsActions()[0].Action());
  te_.Advance(Mediation().settings().rewarded.fillAfterSeconds + 0.5);
  EXPECT_TRUE(ads_->isRewardedReady());
  te_.Advance(30);
  EXPECT_EQ(paid, 0);
}

// Whoever waits on a rewarded show hears exactly one outcome, once: the reward when the
// advertisement was watched to its end, the dismissal in every other case.
TEST(Ads, EveryRewardedShowEndsInItsRewardOrItsDismissalOnce) {
  enum class End { Watched, ClosedByPlayer, ClosedEarlySetting, Completed, DisplayFailed, NoProvider };
  const struct {
    const char* what;
    End end;
    int rewards;
  } cases[] = {
      {"watched to the end", End::Watched, 1},
      {"closed by the player after two seconds", End::ClosedByPlayer, 0},
      {"closed early by the service", End::ClosedEarlySetting, 0},
      {"ended without a reward", End::Completed, 0},
      {"failed to display", End::DisplayFailed, 0},
      {"no provider to show it", End::NoProvider, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    AdsRun run;
    auto& unit = run.Mediation().settings().rewarded;
    if (c.end == End::ClosedEarlySetting) unit.outcome = AdMediation::Outcome::ClosedEarly;
    if (c.end == End::Completed) unit.outcome = AdMediation::Outcome::Completed;
    if (c.end == End::DisplayFailed) unit.outcome = AdMediation::Outcome::Failed;
    if (c.end == End::NoProvider) run.ads_->provider = nullptr;
    int rewards = 0, dismissals = 0;
    run.ads_->ShowRewarded([&] { ++rewards; }, [&] { ++dismissals; });
    if (c.end == End::ClosedByPlayer) {
      run.te_.Advance(2);
      ASSERT_TRUE(run.Mediation().isShowing());
      EXPECT_EQ(rewards + dismissals, 0) << "nothing is decided while the advertisement plays";
      run.Mediation().CloseShowing();
    }
    run.te_.Advance(60);  // the show's end, the next fill and its retries
    EXPECT_EQ(rewards, c.rewards);
    EXPECT_EQ(dismissals, 1 - c.rewards);
    if (c.end != End::NoProvider) {
      EXPECT_EQ(run.showing_.back(), false) << "the game is told the advertisement is gone";
    }
  }
}

TEST(Ads, ANoAdsDateADayOrMoreAheadBlocksInterstitialsForTheRun) {
  struct Case {
    const char* what;
    double hoursAhead;
    bool boughtDuringRun;  // else already in the profile when it arrives
    bool blocked;
  };
  const Case cases[] = {
      {"12 hours ahead at the start", 12, false, false},
      {"2 days ahead at the start", 48, false, true},
      {"a minute short of a day at the start", 24 - 1 / 60.0, false, false},
      {"a minute over a day at the start", 24 + 1 / 60.0, false, true},
      {"12 hours ahead, bought during the run", 12, true, false},
      {"2 days ahead, bought during the run", 48, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AdsRun run;
    AdsManager& ads = *run.ads_;
    PlayerInfo* p = run.sdk_->playerInfo();
    p->SetNoAdsDateTime(DateTime::Now().AddHours(c.hoursAhead));
    if (!c.boughtDuringRun) PlatformSDKs::OnDataRecieved.Invoke();
    run.te_.Step();
    EXPECT_EQ(ads.isInterstitialReady(), !c.blocked);
    EXPECT_TRUE(ads.isRewardedReady());  // rewarded advertisements are the player's choice
    // Once blocked, the rest of the run stays without interstitials, whatever the date says now.
    p->SetNoAdsDateTime(DateTime::Now().AddSeconds(-1));
    EXPECT_EQ(ads.isInterstitialReady(), !c.blocked);
  }
}
