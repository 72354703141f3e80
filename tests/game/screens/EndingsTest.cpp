/*
 * Opens the two death splashes and the victory screen against a prepared profile and catalogue,
 * then checks the texts, buttons, gold and analytics that result. A typical case first writes its
 * inputs (air, gold, caught kinds, level cycle), then shows a view, reads its widgets and hides
 * all views so that the next case opens afresh. The profile outlives the cases inside one test, so
 * each loop either resets what it depends on or counts on it adding up. The shop reason is shared
 * static state, which the splash button writes and the test clears beforehand.
 */
#include <gtest/gtest.h>

#include "ScreensStage.h"
#include "engine/ui/Image.h"
#include "game/screens/endings/SplashDeathView.h"
#include "game/screens/endings/VictoryView.h"
#include "game/screens/shop/FishingPondUI.h"
#include "game/shell/localization/LocalizationManager.h"

namespace screens_test {
namespace {

class Endings : public ScreensStage {
 protected:
  SplashDeathView& oxygen() { return *screens_.splashOxygen; }
  SplashDeathView& killed() { return *screens_.splashKilled; }
  VictoryView& victory() { return *screens_.victory; }
  void SetAir(float seconds) { catalogue_.playerParams->playersParam[EquipmentParams::oxygen] = seconds; }
  /// Lake 40 with three kinds on rings 0, 1 and 2; the kind on ring 2 has a second record on ring 0.
  void SmallLake() {
    // The records are added out of ring order (1, 0, 2), so a list that merely kept the order of
    // insertion would name the wrong next kind. Each one starts as a copy of the Carp1 record, and
    // SetLake comes last, once the lake has its kinds.
    auto& res = catalogue_.equipmentSystem->loaderEquipment->eqRes;
    auto kind = [&](EquipmentType t, float ring) {
      auto p = std::make_shared<EquipmentPassport>(*record(EquipmentType::Carp1));
      p->equipmentType = t;
      p->SetParam(EquipmentParams::locationId, 40);
      p->SetParam(EquipmentParams::radiusId, ring);
      res.push_back(p);
    };
    kind(EquipmentType::Cobia, 1);
    kind(EquipmentType::Carp1, 0);
    kind(EquipmentType::Lionfish, 2);
    profile().SetLake(40);
  }
  // Works on a copy of the kill counts and writes it back, so kinds caught earlier stay caught.
  // Catching the same kind again leaves its count at 1.
  void Catch(EquipmentType t) {
    auto k = profile().FishesKilledType();
    k[t] = 1;
    profile().SetFishesKilledType(k);
  }
};

TEST_F(Endings, TheSplashNamesItsCauseAndShowsTheAirInWholeSeconds) {
  // The halves pin the rounding to the even neighbour: 12.5 gives 12 while 13.5 gives 14. Air
  // below zero shows as 0.
  const struct {
    float air;
    const char* shown;
  } cases[] = {{12.5f, "12"}, {13.5f, "14"}, {-3, "0"}, {40, "40"}};
  for (const auto& c : cases) {
    SetAir(c.air);
    views_->ShowView(EquipViewTypes::SplashOxygenRanOut);
    EXPECT_EQ(TextOf(oxygen().currentOxygenSecondsText), c.shown) << c.air;
    views_->HideAllView();
  }
  EXPECT_EQ(TextOf(oxygen().deathTitleText), Screens::L("SPLASH_DEATH_TITLE_OXYGEN"));
  views_->ShowView(EquipViewTypes::SplashYouWereKilled);
  EXPECT_EQ(TextOf(killed().deathTitleText), Screens::L("SPLASH_DEATH_TITLE_KILLED"));
  // The killed splash opened last, but the text expected here is that of an oxygen opening. The
  // count below is the four oxygen cases plus that one killed splash.
  EXPECT_EQ(ReportedText("SPLASH_PROGRESS_SHOWN", "death_type"), "SplashOxygenRanOut");
  EXPECT_EQ(Reported("SPLASH_PROGRESS_SHOWN"), 5);
}

// The lake's kinds in ring order, one per kind: caught of total, the bar, the one-left note and
// the first kind not caught yet.
TEST_F(Endings, TheSplashShowsTheLakesProgressAndTheNextKindToCatch) {
  SmallLake();
  // Catches carry over from row to row, so each row must contain the one before it. The note needs
  // exactly one kind left: 3 - 2 = 1 in the second row, none left in the third.
  const struct {
    std::vector<EquipmentType> caught;
    const char* progress;
    float fill;
    bool oneLeft;
    EquipmentType next;
  } cases[] = {
      {{EquipmentType::Cobia}, "1 / 3", 1 / 3.0f, false, EquipmentType::Carp1},
      {{EquipmentType::Cobia, EquipmentType::Carp1}, "2 / 3", 2 / 3.0f, true, EquipmentType::Lionfish},
      {{EquipmentType::Cobia, EquipmentType::Carp1, EquipmentType::Lionfish}, "3 / 3", 1, false, EquipmentType::None},
  };
  for (const auto& c : cases) {
    for (EquipmentType t : c.caught) Catch(t);
    views_->ShowView(EquipViewTypes::SplashOxygenRanOut);
    EXPECT_EQ(TextOf(oxygen().progressText), c.progress);
    EXPECT_NEAR(oxygen().progressFillImage->fillAmount(), c.fill, 1e-4);
    EXPECT_EQ(TextOf(oxygen().remainingToOpenText), c.oneLeft ? Screens::L("SPLASH_ONE_FISH_LEFT") : "");
    EXPECT_EQ(oxygen().nextTargetBlock->activeSelf(), c.next != EquipmentType::None);
    // With everything caught the next kind is None, which has no title to compare.
    if (c.next != EquipmentType::None) {
      EXPECT_EQ(TextOf(oxygen().nextTargetNameText), record(c.next)->GetTitle());
    }
    views_->HideAllView();
  }
}

// After a drowning the splash says how much gold the recommended air item still needs, or
// lights the button when it can be bought; a predator's splash never hints.
TEST_F(Endings, TheOxygenSplashHintsAtTheGoldMissingForMoreAir) {
  profile().SetTutorialCompleted(true);
  SetAir(60);
  // One air item on sale, at 500 gold.
  for (const PassportPtr& p : Screens::Catalogue())
    if (p->equipmentCategory == EquipmentCategory::Masks || p->equipmentCategory == EquipmentCategory::Aqualungs) p->hideInShop = true;
  // Must follow the loop, which hides this item as well.
  record(EquipmentType::Aqualung3)->hideInShop = false;
  record(EquipmentType::Aqualung3)->goldPrice = 500;
  // The hint is the price less the gold: 500 - 320 = 180. Exactly 500 is already enough, so the
  // hint is empty and the button lights.
  const struct {
    int gold;
    const char* missing;
    bool lit;
  } cases[] = {{320, "180", false}, {499, "1", false}, {500, nullptr, true}, {600, nullptr, true}};
  for (const auto& c : cases) {
    SetMoney(c.gold);
    views_->ShowView(EquipViewTypes::SplashOxygenRanOut);
    const std::string expected = c.missing ? LocalizationTextFormatter::Format("SPLASH_NOT_ENOUGH_GOLD", {{"amount", c.missing}}) : "";
    EXPECT_EQ(TextOf(oxygen().upgradeOxygenHintText), expected) << c.gold;
    EXPECT_EQ(oxygen().highlighted(), c.lit) << c.gold;
    views_->HideAllView();
    // Same gold and same item on sale, so only the cause of death can account for the missing
    // hint.
    views_->ShowView(EquipViewTypes::SplashYouWereKilled);
    EXPECT_EQ(TextOf(killed().upgradeOxygenHintText), "");
    EXPECT_FALSE(killed().highlighted());
    views_->HideAllView();
  }
}

TEST_F(Endings, TheMoreAirButtonSetsTheShopReasonOfItsSplash) {
  for (SplashDeathView* splash : {&oxygen(), &killed()}) {
    // Drops the reason left by the previous splash, so the check below can only pass on what this
    // click sets.
    ShopOpenContext::Clear();
    views_->ShowView(splash->equipViewType);
    Click(splash->upgradeOxygenButton.get());
    EXPECT_EQ(ShopOpenContext::Reason(), splash == &oxygen() ? ShopOpenContext::OpenReason::DeathOxygen
                                                             : ShopOpenContext::OpenReason::DeathKilled);
    EXPECT_FALSE(Open(splash->equipViewType)) << "without a dive cycle the splash only closes";
  }
}

// The reward is the roll, or twice the last catch value when that is more.
TEST_F(Endings, TheVictoryRewardIsTheRollOrTwiceTheLastCatch) {
  // Twice the catch wins only when larger: 2 x 40 = 80 loses to a roll of 90 but beats 60. A
  // fractional double becomes whole gold, 2 x 40.6 = 81.2 paying 81.
  const struct {
    int roll;
    float lastCatch;
    int reward;
  } cases[] = {{90, 40, 90}, {60, 40, 80}, {149, 120, 240}, {50, 200, 400}, {100, 40.6f, 100}, {70, 40.6f, 81}};
  for (const auto& c : cases) EXPECT_EQ(VictoryView::RollReward(c.roll, c.lastCatch), c.reward) << c.roll << " " << c.lastCatch;
}

// The reward is paid once, by either button; without a token and without an advertisement, or
// with the advertisement closed before its end, the doubled button pays the plain reward rather
// than losing it.
TEST_F(Endings, TheVictoryRewardIsPaidOnce) {
  const struct {
    const char* name;
    bool x2;
    int skipTokens;
    bool adReady;
    bool adWatched;
    int factor;
    int tokensAfter;
  } cases[] = {
      {"claim", false, 0, false, true, 1, 0},
      {"x2 with a token", true, 1, false, true, 2, 0},
      {"x2 after an advertisement", true, 0, true, true, 2, 0},
      {"x2 with nothing to watch", true, 0, false, true, 1, 0},
      {"x2 with the advertisement closed early", true, 0, true, false, 1, 0},
  };
  // The doubled button is hidden in cycle 1, and every case expects to see it.
  profile().SetCurrentLevelCycle(2);
  for (const auto& c : cases) {
    SetMoney(0);
    profile().SetSkipAds(c.skipTokens);
    fakeAds_->ready = c.adReady;
    fakeAds_->rewards = c.adWatched;
    te_.Advance(2);  // past the doubled payout's cool-down
    views_->ShowView(EquipViewTypes::Victory);
    EXPECT_TRUE(victory().btnX2Claim->gameObject()->activeSelf());
    // Read from the open view, because the expected gold is a multiple of whatever reward this
    // opening holds.
    const int reward = victory().lastGoldValue;
    ASSERT_GT(reward, 0);
    if (c.x2) victory().btnClaimX2();
    else victory().BtnClaim();
    te_.Step(1);
    EXPECT_EQ(profile().Gold(), reward * c.factor) << c.name;
    EXPECT_EQ(profile().SkipAds(), c.tokensAfter) << c.name;
    EXPECT_FALSE(Open(EquipViewTypes::Victory)) << c.name;
    // Both payout paths are called directly on the closed view, since a late tap or a late
    // advertisement callback must add nothing.
    victory().BtnClaim();
    victory().AddGoldAfterRewarded();
    EXPECT_EQ(profile().Gold(), reward * c.factor) << c.name << ": nothing more to take";
  }
}

TEST_F(Endings, TheDoubledButtonShowsFromTheSecondCycleAndTheFirstVictoryCountsZero) {
  profile().SetCurrentLevelCycle(1);
  views_->ShowView(EquipViewTypes::Victory);
  EXPECT_FALSE(victory().btnX2Claim->gameObject()->activeSelf());
  // Scans from the front, so it finds the earliest victory event, or null if none was reported.
  // The pointer refers into the event buffer and is used before the next view is shown, which may
  // add events.
  const auto* first = [&]() -> const FAnalytics::BufferedEvent* {
    for (const auto& e : analytics_->events_stack)
      if (e.name == "SHOW_VICTORY") return &e;
    return nullptr;
  }();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(std::get<std::int32_t>(first->value), 0);
  views_->HideAllView();
  profile().SetCurrentLevelCycle(2);
  views_->ShowView(EquipViewTypes::Victory);
  EXPECT_TRUE(victory().btnX2Claim->gameObject()->activeSelf());
  EXPECT_EQ(TextOf(victory().btnX2ClaimText), Screens::L("claim") + " " + std::to_string(2 * victory().lastGoldValue));
  // Two openings make a count of 2, while the first event carried 0: the event reports the
  // victories before the current one.
  EXPECT_EQ(profile().victoryCnt(), 2);
}

}  // namespace
}  // namespace screens_test
