/*
 * Checks the gold paid for rewarded advertisements: the roll that sizes an offer, the menu button
 * and the timed banner. The roll test reseeds Random before each call, and the others move the
 * clock by hand through te_. The button tests depend on static counters in PlayerInfo, while the
 * banner tests wire up a bare banner and wait for its own timer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/screens/menu/MenusStage.h"
#include "game/screens/store/RewardedCoins.h"

using namespace menus_test;

namespace {

TEST(RewardedRoll, TwiceTheCatchWinsWhenItIsMore) {
  for (int seed = 1; seed <= 200; ++seed) {
    Random::InitState(seed);
    // Twice zero beats no roll, so this is the bare roll for the seed.
    const int base = RewardedGoldRoll(0);
    EXPECT_TRUE(base >= 50 && base <= 149) << base;
    Random::InitState(seed);
    EXPECT_EQ(RewardedGoldRoll(400), 800) << "800 beats any roll";
    Random::InitState(seed);
    // Twice 30.4 is 60.8, cut to 60: a roll of 55 loses to it, a roll of 120 stands.
    EXPECT_EQ(RewardedGoldRoll(30.4f), std::max(base, 60));
  }
}

class Rewarded : public MenusStage {
 protected:
  RewardedMenu* button() { return menus_.menu->content->GetComponentInChildren<RewardedMenu>(true); }
  void SetUp() override {
    MenusStage::SetUp();
    // These are static and outlive a test, so rewards taken in one would otherwise count in the
    // next.
    PlayerInfo::RewardedCnt = 0;
    PlayerInfo::RewardedDelay = 0;
  }
};

TEST_F(Rewarded, MenuButtonOffersTwiceTheDefaultCatchAndPaysItAfterTheAdvertisement) {
  ReadyAds();
  profile().SetGold(0);
  views_->ShowView(EquipViewTypes::Menu);
  RewardedMenu* b = button();
  ASSERT_TRUE(b);
  EXPECT_EQ(b->moneyCount->text(), "+400") << "no catch sold yet: 200 doubled";
  Click(b->content.get());
  EXPECT_EQ(profile().Gold(), 0) << "paid only once the reward is earned";
  EXPECT_EQ(profile().playerInfoSave.RewardedBannerCnt, 1);
  te_.Advance(12);
  EXPECT_EQ(profile().Gold(), 400);
  EXPECT_EQ(Events("REWARDED_PRESSED").size(), 1u);
}

TEST_F(Rewarded, TwoRewardsInOneFramePayOnce) {
  views_->ShowView(EquipViewTypes::Menu);
  profile().SetGold(0);
  button()->AddCoins();
  // No time passes between the two calls, so the second must not raise 400 to 800.
  button()->AddCoins();
  EXPECT_EQ(profile().Gold(), 400);
}

TEST_F(Rewarded, ThirdRewardHidesTheButtonForFiveMinutes) {
  views_->ShowView(EquipViewTypes::Menu);
  for (int i = 0; i < 3; ++i) {
    button()->AddCoins();
    // Moves to a later frame so that the next reward counts. It also runs after the third one, so
    // the checks below come 201.1 and 302.1 seconds after it, on either side of 300.
    te_.Advance(1.1);
  }
  EXPECT_FALSE(button()->content->activeSelf());
  te_.Advance(200);
  button()->Prepare();
  EXPECT_FALSE(button()->content->activeSelf()) << "still within the five minutes";
  te_.Advance(101);
  button()->Prepare();
  EXPECT_TRUE(button()->content->activeSelf());
}

class RewardedBannerRun : public MenusStage {
 protected:
  RewardedBanner* Make() {
    GameObject* go = GameObject::Create("Banner");
    auto* b = go->AddComponent<RewardedBanner>();
    b->rectTransform = go->AddComponent<RectTransform>();
    b->moneyCount = GameObject::Create("Count", go->transform())->AddComponent<Text>();
    b->btnRewarded = go;
    b->isInit = true;
    return b;
  }
};

TEST_F(RewardedBannerRun, ShowsOnATimerOnceTheTutorialIsDone) {
  profile().playerInfoSave.TutorialCompleted = true;
  profile().playerInfoSave.CurrentLevelCycle = 1;
  profile().SetExperience(6000);  // level 3
  RewardedBanner* b = Make();
  te_.Step(1);
  const double t = b->lastRewardedShow;
  // lastRewardedShow lies ahead of the clock here and holds the time of the first showing. The
  // test lands 0.05 seconds after it, and the later checks fall at 15.05 and 25.05.
  te_.Advance(t - Time::timeAsDouble() + 0.05);
  ASSERT_TRUE(b->isRewardedShow);
  EXPECT_EQ(b->rewardedCnt % 3, 0) << "the roll times the user level";
  te_.Advance(15);
  EXPECT_FALSE(b->isRewardedShow) << "a showing lasts 15 seconds";
  te_.Advance(10);
  EXPECT_TRUE(b->isRewardedShow) << "the next one starts 25 seconds after the last";
  profile().SetGold(0);
  const int offer = b->rewardedCnt;
  b->AddCoins();
  EXPECT_EQ(profile().Gold(), offer);
  EXPECT_FALSE(b->isRewardedShow);
}

TEST_F(RewardedBannerRun, NeverShowsBeforeTheTutorialIsDone) {
  profile().playerInfoSave.TutorialCompleted = false;
  profile().playerInfoSave.CurrentLevelCycle = 3;
  RewardedBanner* b = Make();
  te_.Advance(120);
  EXPECT_FALSE(b->isRewardedShow);
}

}  // namespace
