#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Engine.h"
#include "engine/services/AdMediation.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/shell/ads/AdPlaceholder.h"

namespace {

/// The local advertising service, up and with both units filled, and the placeholder over it.
class AdPlaceholderFixture : public ::testing::Test {
 protected:
  // The order matters: settings first, then start-up, then the loads, which need a running
  // service. Each wait runs 0.1 s past the delay it covers.
  void SetUp() override {
    AdMediation& m = Mediation();
    m.settings().interstitial = {1, false, AdMediation::Outcome::Completed, 5, 0.005};
    m.settings().rewarded = {1, false, AdMediation::Outcome::Rewarded, 8, 0.01};
    rewardSub_ = m.OnRewardedReceivedReward.Subscribe([this](const std::string&, const AdInfo&) { ++rewards_; });
    m.InitializeSdk();
    te_.Advance(m.settings().initSeconds + 0.1);
    m.LoadInterstitial(m.settings().interstitialAdUnitId);
    m.LoadRewardedAd(m.settings().rewardedAdUnitId);
    te_.Advance(1.1);
    placeholder_ = AdPlaceholder::Create();
    te_.Step();
  }
  AdMediation& Mediation() { return te_.engine().GetSystem<AdMediation>(); }
  std::string Countdown() const { return placeholder_->countdown->text(); }

  int rewards_ = 0;
  // Declared before rewardSub_, so the subscription is destroyed while the engine still exists.
  TestEngine te_;
  Subscription rewardSub_;
  AdPlaceholder* placeholder_ = nullptr;
};

}  // namespace

TEST_F(AdPlaceholderFixture, CoversTheScreenAndCountsDownUntilTheAdvertisementEnds) {
  ASSERT_TRUE(Mediation().IsInterstitialReady(Mediation().settings().interstitialAdUnitId));
  EXPECT_FALSE(placeholder_->isShown());
  EXPECT_GT(placeholder_->GetComponent<Canvas>()->sortingOrder(), 5000);  // over the tips popup too

  Mediation().ShowInterstitial(Mediation().settings().interstitialAdUnitId);
  EXPECT_TRUE(placeholder_->isShown());
  EXPECT_EQ(placeholder_->title->text(), "Advertisement");
  EXPECT_EQ(Countdown(), "5");

  // The countdown rounds up: 5 - 2.05 leaves 2.95 and shows 3, and after 4.55 s the remaining 0.45
  // still shows 1.
  te_.Advance(2.05);
  EXPECT_EQ(Countdown(), "3");
  te_.Advance(2.5);
  EXPECT_EQ(Countdown(), "1");
  EXPECT_TRUE(placeholder_->isShown());

  // This brings the total to 5.15 s, just past the 5 s show.
  te_.Advance(0.6);
  EXPECT_FALSE(Mediation().isShowing());
  EXPECT_FALSE(placeholder_->isShown());
}

TEST_F(AdPlaceholderFixture, CloseButtonEndsTheAdvertisementAndAnEarlyCloseForfeitsTheReward) {
  AdMediation& m = Mediation();
  m.ShowRewardedAd(m.settings().rewardedAdUnitId);
  ASSERT_TRUE(placeholder_->isShown());
  // Of 8 s, 4.9 are left, shown as 5.
  te_.Advance(3.1);
  EXPECT_EQ(Countdown(), "5");

  placeholder_->closeButton->Press();
  EXPECT_FALSE(m.isShowing());
  EXPECT_FALSE(placeholder_->isShown());
  // Runs well past the full 8 s, so a reward merely delayed by the early close would be caught.
  te_.Advance(10);
  EXPECT_EQ(rewards_, 0);

  // Watched to the end, the next one pays.
  m.LoadRewardedAd(m.settings().rewardedAdUnitId);
  te_.Advance(1.1);
  m.ShowRewardedAd(m.settings().rewardedAdUnitId);
  EXPECT_TRUE(placeholder_->isShown());
  te_.Advance(8.1);
  EXPECT_FALSE(placeholder_->isShown());
  EXPECT_EQ(rewards_, 1);
}
