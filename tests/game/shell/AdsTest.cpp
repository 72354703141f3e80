#include <gtest/gtest.h>

#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Engine.h"
#include "engine/services/AdMediation.h"
#include "engine/testing/TestEngine.h"
#include "game/shell/AdsManager.h"
#include "game/shell/PlatformSDKs.h"

namespace {
/// The platform layer with a fresh profile and the advertising manager on the local mediation.
class AdsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    showingSub_ = AdsManager::AdsShowing.Subscribe([this](bool s) { showing_.push_back(s); });
    sdk_ = GameObject::Create("PlatformSDKs")->AddComponent<PlatformSDKs>();
    ads_ = GameObject::Create("Ads")->AddComponent<AdsManager>();
    sdk_->Init();
    te_.Advance(9);  // provider started at 5 s, initialised at 6 s, both units filled at 8 s
  }
  AdMediation& Mediation() { return te_.engine().GetSystem<AdMediation>(); }

  std::vector<bool> showing_;
  TestEngine te_;
  Subscription showingSub_;
  PlatformSDKs* sdk_ = nullptr;
  AdsManager* ads_ = nullptr;
};
}  // namespace

TEST_F(AdsFixture, InterstitialPacingAfterShowAndClose) {
  ASSERT_TRUE(ads_->isInit);
  ASSERT_TRUE(ads_->isInterstitialReady());
  showing_.clear();  // a load asked for before the service was up has failed on its own
  ads_->ShowInterstitial(false);
  EXPECT_EQ(PlayerPrefs::GetInt(AdsManager::kInterstitialShowKey), 1);
  EXPECT_FALSE(ads_->isInterstitialReady());  // on screen, and the pacing holds
  te_.Advance(5.1);                           // the advertisement closes after its 5 s
  EXPECT_EQ(showing_, (std::vector<bool>{true, false}));
  te_.Advance(19.5);
  EXPECT_FALSE(ads_->isInterstitialReady());  // 21 s after the close
  te_.Advance(2);
  EXPECT_TRUE(ads_->isInterstitialReady());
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
  EXPECT_FALSE(ads_->isRewardedReady());
  ads_->ShowRewarded([&] { ++paid; });  // nothing loaded: a popup says so, the callback is dropped
  te_.Advance(30);
  EXPECT_EQ(paid, 0);
}

TEST_F(AdsFixture, AdFreePeriodCountsFromTheMomentItIsSet) {
  PlayerInfo* p = sdk_->playerInfo();
  ASSERT_TRUE(ads_->isInterstitialReady());
  p->SetNoAdsDateTime(DateTime::Now().AddHours(2));
  EXPECT_FALSE(ads_->isInterstitialReady());
  p->SetNoAdsDateTime(DateTime::Now().AddDays(365 * 10));
  EXPECT_FALSE(ads_->isInterstitialReady());
  EXPECT_TRUE(ads_->isRewardedReady());  // rewarded advertisements are the player's choice
  p->SetNoAdsDateTime(DateTime::Now().AddSeconds(-1));
  EXPECT_TRUE(ads_->isInterstitialReady());
}
