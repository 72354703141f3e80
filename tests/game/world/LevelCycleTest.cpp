/*
 * Tests what happens between two dives: a death raises the cycle, opens an entry view, and closing
 * views then leads through a configured flow until the shop or the lakes map starts the next dive.
 * Tests set the flows first, call Begin to load a lake, invoke a death event and hide views as a
 * player would. Closing a view takes effect on a later frame, which is why most hides are followed
 * by a step. The later fixtures add fish to a lake so that clearing it brings a victory, and
 * killing some kinds in the first lake pays gold.
 */
#include <algorithm>

#include "WorldStage.h"

namespace world_test {
namespace {

using V = EquipViewTypes;

class DiveCycle : public WorldStage {
 protected:
  /// Starts a profile at `cycle` completed dives with the lake loaded, as start-up does.
  void Begin(int cycle, int lake = 2) {
    NewProfile();
    StartViews();
    profile().SetCurrentLevelCycle(cycle);
    level_->LoadLevel(lake);
    te_.Step(2);
  }
  /// The views the player goes through after a death, closing each as soon as it shows.
  std::vector<V> CloseViewsInTurn() {
    std::vector<V> seen;
    // The limit of twelve views stops a flow that keeps reopening something. The loop normally
    // ends when a close opens nothing more, which after the shop means that a dive has begun.
    for (int i = 0; i < 12 && !OpenViews().empty(); ++i) {
      const V v = OpenViews().back();
      seen.push_back(v);
      views_->HideView(v);
      // The next view opens in the frame after the close; without this step the list would look
      // empty and the loop would end too soon.
      te_.Step(1);
    }
    return seen;
  }
};

// One death and the views it should lead through. The expected list begins with the splash for the
// cause of death, which is not part of the configured flow.
struct FlowCase {
  const char* name;
  int cycleBefore;
  bool killed;
  std::vector<LevelCycleFlow> flows;
  std::vector<V> defaultFlow;
  std::vector<V> expected;
};

// GoogleTest calls this to print a parameter in its messages; without it a failing case would show
// up as raw bytes.
void PrintTo(const FlowCase& c, std::ostream* os) { *os << c.name; }

class DiveCycleFlows : public DiveCycle, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(DiveCycleFlows, EachDeathLeadsThroughTheFlowOfItsCycleAndTheShopStartsTheNextDive) {
  const FlowCase& c = GetParam();
  cycle_->flows = c.flows;
  cycle_->defaultFlow = c.defaultFlow;
  Begin(c.cycleBefore);
  (c.killed ? playerKilled_ : playerDeath_).Invoke();
  // The cycle goes up before the flow is looked up, so a profile at cycle 0 uses the record for
  // cycle 1 at its first death.
  EXPECT_EQ(profile().CurrentLevelCycle(), c.cycleBefore + 1);
  EXPECT_FALSE(gm_->onHunting);
  EXPECT_EQ(ShopOpenContext::Reason(),
            c.killed ? ShopOpenContext::OpenReason::DeathKilled : ShopOpenContext::OpenReason::DeathOxygen);
  EXPECT_EQ(CloseViewsInTurn(), c.expected);
  // The shop's close started the next dive in the same lake.
  EXPECT_TRUE(gm_->onHunting);
  EXPECT_EQ(profile().Lake(), 2);
  EXPECT_EQ(ShopOpenContext::Reason(), ShopOpenContext::OpenReason::None);
  // Both events carry the same number, because the cycle rises at the death and not again when the
  // next dive starts.
  EXPECT_EQ(Counted("GO_"), (Journal{"GO_ISLAND " + std::to_string(c.cycleBefore + 1),
                                     "GO_HUNTING " + std::to_string(c.cycleBefore + 1)}));
}

// In the third case the cycle goes from 1 to 2 and two records match; the second one gives Quest
// and Shop. In the last case the only record for cycle 2 ends with Upgrade, so it is dropped and
// the default flow runs instead.
INSTANTIATE_TEST_SUITE_P(
    Cycles, DiveCycleFlows,
    ::testing::Values(
        FlowCase{"FirstDeathUsesTheFlowOfCycle1", 0, false,
                 {{1, {V::FishingPond, V::Upgrade, V::Shop}}, {2, {V::Quest, V::Shop}}}, {V::Shop},
                 {V::SplashOxygenRanOut, V::FishingPond, V::Upgrade, V::Shop}},
        FlowCase{"ACycleWithoutARecordUsesTheDefaultFlow", 4, true, {{1, {V::FishingPond, V::Shop}}},
                 {V::Quest, V::Shop}, {V::SplashYouWereKilled, V::Quest, V::Shop}},
        FlowCase{"ALaterRecordForTheSameCycleWins", 1, false, {{2, {V::Upgrade, V::Shop}}, {2, {V::Quest, V::Shop}}},
                 {V::Shop}, {V::SplashOxygenRanOut, V::Quest, V::Shop}},
        FlowCase{"AFlowNotEndingWithTheShopIsRefused", 1, false, {{2, {V::FishingPond, V::Upgrade}}},
                 {V::Upgrade, V::Shop}, {V::SplashOxygenRanOut, V::Upgrade, V::Shop}}),
    [](const ::testing::TestParamInfo<FlowCase>& i) { return std::string(i.param.name); });

// Both flows are checked at start-up, so the messages appear although no death has happened and
// cycle 3 is not reached.
TEST_F(DiveCycle, ARefusedFlowIsNamedInTheLog) {
  cycle_->flows = {{3, {V::FishingPond}}};
  cycle_->defaultFlow = {V::Quest};
  Begin(0);
  EXPECT_TRUE(te_.log().Contains("The flow of cycle 3 does not end with the shop and is not used"));
  EXPECT_TRUE(te_.log().Contains("The default flow does not end with the shop; the shop alone is used instead"));
}

TEST_F(DiveCycle, ClosingAViewTheFlowDoesNotExpectChangesNothing) {
  cycle_->defaultFlow = {V::FishingPond, V::Shop};
  Begin(0);
  playerDeath_.Invoke();
  views_->HideView(V::SplashOxygenRanOut);
  te_.Step(1);
  ASSERT_TRUE(Open(V::FishingPond));
  // The shop opened by an island zone closes while the flow waits for the selling view.
  te_.Advance(1);
  // A full second has passed since the last accepted request, so the half-second limit on requests
  // cannot be what turns this close down; the flow must notice that it is the wrong view.
  views_->ShowView(V::Shop);
  views_->HideView(V::Shop);
  te_.Step(1);
  EXPECT_FALSE(gm_->onHunting);
  EXPECT_EQ(OpenViews(), std::vector{V::FishingPond});
}

TEST_F(DiveCycle, TwoViewsClosingInOneFrameAdvanceTheFlowOnce) {
  cycle_->defaultFlow = {V::FishingPond, V::Upgrade, V::Shop};
  Begin(0);
  playerDeath_.Invoke();
  views_->ShowView(V::Quest);
  views_->HideView(V::SplashOxygenRanOut);
  views_->HideView(V::Quest);
  te_.Step(1);
  // Had both closes counted, the flow would have moved past the selling view and Upgrade would be
  // open here.
  EXPECT_EQ(OpenViews(), std::vector{V::FishingPond});
}

TEST_F(DiveCycle, TheExpectedViewClosedRightAfterItOpenedStillAdvances) {
  cycle_->defaultFlow = {V::FishingPond, V::Shop};
  Begin(0);
  playerDeath_.Invoke();
  views_->HideView(V::SplashOxygenRanOut);
  te_.Step(1);
  // Well inside the half second after the last accepted request.
  views_->HideView(V::FishingPond);
  te_.Step(1);
  EXPECT_TRUE(Open(V::Shop));
}

TEST_F(DiveCycle, ViewRequestsBeforeTheFirstDeathAreIgnored) {
  cycle_->defaultFlow = {V::FishingPond, V::Shop};
  Begin(0);
  WorldScreenEvents::FishingPondFireNextStep.Invoke(V::FishingPond);
  te_.Step(2);
  EXPECT_TRUE(OpenViews().empty());
  // During the start-up dive only an entry view's close starts a flow; a shop opened and closed
  // there neither starts one nor loads the lake a second time.
  views_->ShowView(V::Shop);
  views_->HideView(V::Shop);
  te_.Step(3);
  EXPECT_TRUE(OpenViews().empty());
  // This entry is written when a standing lake is taken down, so a count of zero shows that the
  // lake was not reloaded.
  EXPECT_EQ(std::count(calls_.begin(), calls_.end(), "resetPosition"), 0);
}

TEST_F(DiveCycle, APredatorBiteAndTheDrowningAfterItCountOneDeath) {
  cycle_->defaultFlow = {V::Shop};
  Begin(3);
  // The second event arrives when the dive is already over. It must neither raise the cycle to 5
  // nor replace the first splash with the oxygen one.
  playerKilled_.Invoke();
  playerDeath_.Invoke();
  EXPECT_EQ(profile().CurrentLevelCycle(), 4);
  EXPECT_EQ(OpenViews(), std::vector{V::SplashYouWereKilled});
  EXPECT_EQ(Counted("GO_ISLAND"), Journal{"GO_ISLAND 4"});
}

TEST_F(DiveCycle, RetryHidesEverythingWithoutAStepAndTheNextDeathStartsItsFlowAnew) {
  cycle_->defaultFlow = {V::FishingPond, V::Upgrade, V::Shop};
  Begin(0, 5);
  playerDeath_.Invoke();
  views_->HideView(V::SplashOxygenRanOut);
  te_.Step(1);
  ASSERT_TRUE(Open(V::FishingPond));
  // The retry happens in the middle of the flow, with Upgrade and Shop still to come. The next
  // death must begin again at the selling view instead of resuming there.
  cycle_->RetryCurrentLocation();
  te_.Step(2);
  EXPECT_TRUE(OpenViews().empty());
  EXPECT_TRUE(gm_->onHunting);
  EXPECT_EQ(profile().Lake(), 5);
  playerDeath_.Invoke();
  EXPECT_EQ(CloseViewsInTurn(), (std::vector{V::SplashOxygenRanOut, V::FishingPond, V::Upgrade, V::Shop}));
}

TEST_F(DiveCycle, TheSplashUpgradeButtonOpensTheFirstStepAtOnce) {
  cycle_->defaultFlow = {V::Upgrade, V::Shop};
  Begin(0);
  cycle_->GoHunting(2);
  // The call is refused in two situations: while a dive is running, and, after a death, for a view
  // other than the entry view that is showing.
  EXPECT_FALSE(cycle_->TryOpenNextStepFromEntryView(V::SplashOxygenRanOut)) << "a dive runs";
  playerDeath_.Invoke();
  EXPECT_FALSE(cycle_->TryOpenNextStepFromEntryView(V::Shop));
  ASSERT_TRUE(cycle_->TryOpenNextStepFromEntryView(V::SplashOxygenRanOut));
  // No frame has passed yet, so the step was opened by the call itself. The splash is gone as
  // well, and its closing must not count as a second request in the next frame.
  EXPECT_EQ(OpenViews(), std::vector{V::Upgrade});
  te_.Step(1);
  EXPECT_EQ(OpenViews(), std::vector{V::Upgrade}) << "the splash's own hide requested no step";
  views_->HideView(V::Upgrade);
  te_.Step(1);
  EXPECT_TRUE(Open(V::Shop));
}

class LakeVictory : public DiveCycle {
 protected:
  // Kind i of a lake has the number 200 + lake * 10 + i, so lake 3 uses 230 to 233 for four kinds.
  // More than ten kinds would run into the numbers of the next lake. The third argument spreads
  // the kinds over the values 0 to 2.
  void Lake(int lake, int kinds) {
    for (int i = 0; i < kinds; ++i) AddFish(static_cast<EquipmentType>(200 + lake * 10 + i), lake, i % 3);
    // A record of another lake and a record without its ring do not count.
    AddFish(static_cast<EquipmentType>(900), lake + 1);
  }
  // Uses the same numbering as Lake, so change the two together, along with the milestone test
  // that kills kinds one at a time.
  void KillAll(int lake, int kinds) {
    for (int i = 0; i < kinds; ++i) Kill(static_cast<EquipmentType>(200 + lake * 10 + i));
  }
};

TEST_F(LakeVictory, AClearedLakeShowsVictoryOnceThenItsFlowEndsOnTheMap) {
  cycle_->defaultFlow = {V::FishingPond, V::Shop};
  Lake(3, 4);
  Begin(0, 3);
  KillAll(3, 4);
  profile().SetExperience(10);
  playerDeath_.Invoke();
  EXPECT_EQ(ShopOpenContext::Reason(), ShopOpenContext::OpenReason::None);
  EXPECT_EQ(profile().isVictoryShown(), std::vector{3});
  // Lake 3 looks up entry 4, one past its own number, and the experience is raised to just above
  // that threshold.
  const float threshold = profile().levelRange()[4];
  EXPECT_EQ(profile().Experience(), static_cast<int>(threshold) + 1);
  // Victory takes the place of the splash as the entry view, and the lakes map is added after the
  // shop, so closing the shop does not start a dive.
  EXPECT_EQ(CloseViewsInTurn(), (std::vector{V::Victory, V::FishingPond, V::Shop, V::Lakes}));
  EXPECT_FALSE(gm_->onHunting) << "the next dive starts from the map";
  WorldScreenEvents::OpenLocation.Invoke(nullptr);
  EXPECT_TRUE(gm_->onHunting);
  EXPECT_EQ(profile().Lake(), 0);
  // The same lake again: no second victory, no second raise.
  cycle_->GoHunting(3);
  profile().SetExperience(5);
  playerDeath_.Invoke();
  EXPECT_EQ(OpenViews(), std::vector{V::SplashOxygenRanOut});
  EXPECT_EQ(profile().Experience(), 5);
}

TEST_F(LakeVictory, AVictoryLeftBeforeTheMapDoesNotComeBackAtTheNextDeath) {
  cycle_->defaultFlow = {V::FishingPond, V::Shop};
  Lake(1, 2);
  Begin(0, 1);
  KillAll(1, 2);
  playerDeath_.Invoke();
  ASSERT_TRUE(Open(V::Victory));
  // The victory is left without closing it or reaching the map. The death below must give the
  // ordinary splash, since the lake's victory has already been shown.
  cycle_->RetryCurrentLocation();
  playerDeath_.Invoke();
  EXPECT_EQ(OpenViews(), std::vector{V::SplashOxygenRanOut});
}

TEST_F(LakeVictory, ALakePastTheUserLevelsIsWonWithoutAnExperienceRaise) {
  cycle_->defaultFlow = {V::Shop};
  // The last index of the level table is used as the lake. With five entries that is lake 4, whose
  // threshold would be entry 5, outside the table.
  const int lake = static_cast<int>(PlayerInfo().levelRange().size()) - 1;
  Lake(lake, 1);
  Begin(0, lake);
  KillAll(lake, 1);
  profile().SetExperience(7);
  playerDeath_.Invoke();
  EXPECT_TRUE(Open(V::Victory));
  EXPECT_EQ(profile().Experience(), 7);
  EXPECT_TRUE(te_.log().ContainsSubstring("has no user level to raise the experience to"));
}

// The kill count is a running total for the lake, not the number of kinds killed in this dive.
struct Death {
  int killedBefore;  // kinds of the lake killed so far
  int gold;          // paid at this death
  int stars;         // of the popup, 0 for none
};
struct MilestoneCase {
  const char* name;
  int lake;
  std::vector<Death> deaths;
};

void PrintTo(const MilestoneCase& c, std::ostream* os) { *os << c.name; }

class LakeMilestones : public LakeVictory, public ::testing::WithParamInterface<MilestoneCase> {};

TEST_P(LakeMilestones, TheFirstLakePaysItsMilestonesOncePerDeathAndOnlyThere) {
  const MilestoneCase& c = GetParam();
  cycle_->defaultFlow = {V::Shop};
  Lake(c.lake, 8);
  Begin(0, c.lake);
  int killed = 0;
  for (const Death& d : c.deaths) {
    // The counter is kept between deaths, so going from 2 to 3 kills just the kind with index 2.
    for (; killed < d.killedBefore; ++killed) Kill(static_cast<EquipmentType>(200 + c.lake * 10 + killed));
    const int gold = profile().Gold();
    const std::size_t popups = popup_->opened.size();
    playerDeath_.Invoke();
    EXPECT_EQ(profile().Gold() - gold, d.gold) << "after " << d.killedBefore << " kinds";
    // The test has to stop here on a mismatch, because back() on an empty list is undefined.
    ASSERT_EQ(popup_->opened.size(), popups + (d.stars ? 1 : 0));
    if (d.stars) {
      EXPECT_EQ(popup_->opened.back().StarsCount(), d.stars);
      EXPECT_EQ(popup_->opened.back().ButtonsActions().size(), 2u);
      popup_->Close();
    }
    views_->HideAllView();
    te_.Advance(1);
    // A new dive must be running before the loop comes round, or the next death event would be
    // ignored.
    cycle_->GoHunting(c.lake);
  }
}

// The third kind pays 30 with one star and the fifth pays 50 with two. With six kinds dead at the
// first death, 30 is paid then, 50 at the following death and nothing at the third.
INSTANTIATE_TEST_SUITE_P(
    FirstLake, LakeMilestones,
    ::testing::Values(MilestoneCase{"ThirdThenFifthKind", 0, {{2, 0, 0}, {3, 30, 1}, {4, 0, 0}, {5, 50, 2}, {8, 0, 0}}},
                      MilestoneCase{"BothReachedAtOnceArePaidOneDeathApart", 0, {{6, 30, 1}, {6, 50, 2}, {6, 0, 0}}},
                      MilestoneCase{"OtherLakesPayNone", 4, {{5, 0, 0}}}),
    [](const ::testing::TestParamInfo<MilestoneCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace world_test
