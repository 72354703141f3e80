/*
 * Checks the diver's air and health in PlayerHealth by advancing game time and raising the events
 * the component listens to. Air is kept as a deadline, so what is left is that deadline minus the
 * current time, and refills and pauses show up as a later deadline. Surfacing and diving are
 * announced directly through the water view's event, with no camera involved. The dive flag
 * decides whether surfacings are limited and counted or refill freely.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "DiverRig.h"
#include "game/diver/ChangePlayerView.h"

namespace {

class Oxygen : public ::testing::Test {
 protected:
  DiverRig rig;
  // Built from the rig, so it has to be declared after it.
  PlayerHealth* health = rig.AddHealth();

  // With the flag set, surfacings count towards the limit of five and stop filling at 10 s. The
  // test for the time outside a dive clears it again.
  void SetUp() override { rig.gm->onHunting = true; }

  float Air() const { return DiverRig::Air(*health); }
  void Surface() { ChangePlayerView::isUpperWater(true); }
  void Dive() { ChangePlayerView::isUpperWater(false); }
  // The manager's flag is changed before the event, so that listeners find both in agreement.
  void Pause(bool p) {
    rig.gm->isPaused = p;
    GameManager::onPause(p);
  }
  int Count(const std::string& title) const { return rig.CountPopups(title); }
};

TEST_F(Oxygen, TheAirRunsDownUnderWaterAndTheTankIsTheOxygenParameter) {
  EXPECT_FLOAT_EQ(health->timeToWater, 30);
  rig.te.Advance(10);
  EXPECT_NEAR(Air(), 20, 0.05);
}

struct PauseCase {
  const char* name;
  std::vector<bool> events;  // pause events, 3 s apart, after 10 s of diving
  float expectedAir;
};

class OxygenPause : public Oxygen, public ::testing::WithParamInterface<PauseCase> {};

// Only time spent running costs air. For pause, resume, pause, the middle 3 s are lost and the
// outer two are given back. The last resume ends a pause still open, and after a lone resume it
// must change nothing.
TEST_P(OxygenPause, OnlyARealPauseKeepsTheAir) {
  rig.te.Advance(10);
  const float before = Air();
  for (bool p : GetParam().events) {
    Pause(p);
    rig.te.Advance(3);
  }
  Pause(false);
  EXPECT_NEAR(Air(), before - GetParam().expectedAir, 0.1) << GetParam().name;
}

// expectedAir is the air lost while the events played (3 s each step).
INSTANTIATE_TEST_SUITE_P(Cases, OxygenPause,
                         ::testing::Values(PauseCase{"pause, resume", {true}, 0},
                                           PauseCase{"a second pause charges nothing", {true, true}, 0},
                                           PauseCase{"a resume without a pause gives no stale tank", {false}, 3},
                                           PauseCase{"two pauses with a run between", {true, false, true}, 3}));

TEST_F(Oxygen, FiveSurfacingsRefillPerCycleAndTheSixthSaysSo) {
  // Surfacing adds a second of air per second, so the first two visits lift 6 s to 10 s and the
  // rest stay at that limit. The sixth then falls from 10 to about 8.
  rig.te.Advance(24);  // 6 s left
  for (int i = 0; i < 5; ++i) {
    Surface();
    rig.te.Advance(2);
    Dive();
  }
  EXPECT_EQ(health->oxygenRefillCount, 5);
  EXPECT_EQ(Count("I can't top up"), 0);
  const float before = Air();
  Surface();
  rig.te.Advance(2);
  EXPECT_EQ(Count("I can't top up"), 1);
  EXPECT_NEAR(Air(), before - 2, 0.1) << "a refused surfacing gives nothing and the air keeps falling";
  EXPECT_FALSE(health->isDead) << "no drowning at the surface";

  // A new dive cycle counts afresh.
  rig.profile().SetCurrentLevelCycle(rig.profile().CurrentLevelCycle() + 1);
  // The diver is still up from the refused visit, so going under first makes the next call a new
  // surfacing.
  Dive();
  Surface();
  EXPECT_EQ(health->oxygenRefillCount, 1);
}

TEST_F(Oxygen, TheSurfaceTopsUpToTenSecondsAndNeverTakesAirAway) {
  struct Case {
    float airAtSurfacing, secondsUp, expected;
  };
  // 4 s plus 3 s up gives 7, while 8 plus 5 would be 13 and stops at 10. With 25 s, already over
  // the limit, nothing is added and one second passes, leaving 24. Three cases stay within the
  // five refills of a cycle; more than five would be refused.
  for (const Case c : {Case{4, 3, 7}, Case{8, 5, 10}, Case{25, 1, 24}}) {
    health->ResetUpTimeWater();
    rig.te.Advance(30 - c.airAtSurfacing);
    Surface();
    rig.te.Advance(c.secondsUp);
    EXPECT_NEAR(Air(), c.expected, 0.15) << "surfacing with " << c.airAtSurfacing << " s";
    Dive();
  }
}

TEST_F(Oxygen, OutsideADiveTheSurfaceRefillsFastToAFullTankWithoutCounting) {
  // The first lake after start-up is loaded without the dive cycle: its surfacings refill freely.
  rig.gm->onHunting = false;
  rig.te.Advance(20);
  // Seven visits are more than the five a dive allows, so a limit still in force would show here.
  for (int i = 0; i < 7; ++i) {
    Surface();
    rig.te.Step();
    Dive();
  }
  EXPECT_EQ(health->oxygenRefillCount, 0);
  Surface();
  const float before = Air();
  rig.te.Advance(1);
  EXPECT_NEAR(Air(), before + 9, 0.4) << "9 s of air per second";
  rig.te.Advance(5);
  EXPECT_NEAR(Air(), 30, 0.05) << "up to a full tank";
}

TEST_F(Oxygen, TheLowAirWarningShowsOncePerTankUnderWaterOnly) {
  rig.te.Advance(26);  // 4 s left
  // With 3 s left the warning has been shown, and the further half second must not repeat it.
  rig.te.Advance(1);
  EXPECT_EQ(Count("Running out of air"), 1);
  rig.te.Advance(0.5);
  EXPECT_EQ(Count("Running out of air"), 1);
  health->ResetUpTimeWater();
  rig.te.Advance(26.5);
  EXPECT_EQ(Count("Running out of air"), 2) << "a full tank arms it again";
}

TEST_F(Oxygen, TheDeadlineUnderWaterDepletesOnceAndStopsTheClock) {
  int effects = 0, depleted = 0;
  auto a = PlayerHealth::OxygenDeathEffectsStarted.Subscribe([&] { ++effects; });
  auto b = PlayerHealth::OxygenDepleted.Subscribe([&] { ++depleted; });
  rig.te.Advance(28);
  EXPECT_EQ(effects, 1) << "the effects start 2.5 s before the end";
  EXPECT_EQ(depleted, 0);
  rig.te.Advance(3);
  EXPECT_EQ(depleted, 1);
  EXPECT_TRUE(health->isDead);
  EXPECT_TRUE(health->StopTimer);
  EXPECT_TRUE(health->isOxygenDeathSequenceActive);
  // No drowning sequence exists in this fixture to complete the death, so the state stays active
  // and the extra time shows that neither event is raised again.
  rig.te.Advance(2);
  EXPECT_EQ(depleted, 1);
  EXPECT_EQ(effects, 1);
}

TEST_F(Oxygen, CompletingTheDrowningCountsOneDeathAndReportsIt) {
  int deaths = 0;
  auto s = PlayerHealth::PlayerDeath.Subscribe([&] { ++deaths; });
  // The call is made three times: before the tank is empty, where it does nothing, then twice
  // after the deadline, where only the first counts.
  health->CompleteOxygenDeathSequence();
  EXPECT_EQ(deaths, 0) << "nothing to complete before the tank is empty";
  rig.te.Advance(31);
  health->CompleteOxygenDeathSequence();
  health->CompleteOxygenDeathSequence();
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(rig.profile().DeathCount(), 1);
}

TEST_F(Oxygen, BitesTruncateAndEveryBiteAtZeroKills) {
  int killed = 0;
  auto s = PlayerHealth::PlayerKilled.Subscribe([&] { ++killed; });
  PassportPtr person = rig.items.es->person;
  EXPECT_EQ(person->eqSer.healthAmount, 100);
  // The damage is cut to a whole number before it is taken off: 7.9 becomes 7 and leaves 93.
  // Cutting the result instead would give 92.
  health->GetHit(7.9f);
  EXPECT_EQ(person->eqSer.healthAmount, 93);
  health->GetHit(93);
  EXPECT_EQ(killed, 1) << "exactly 0 kills";
  health->GetHit(1);
  EXPECT_EQ(killed, 2);
  const float air = Air();
  rig.te.Advance(1);
  EXPECT_NEAR(Air(), air - 1, 0.1) << "a bite leaves the air alone";
}

TEST_F(Oxygen, TheFirstFourTutorialStepsStopTheClockUntilTheFishingPond) {
  for (HelpState s : {HelpState::WaitFireButton, HelpState::FirePressed, HelpState::LookToFish, HelpState::ShowLookToFishHelp}) {
    health->ResetUpTimeWater();
    DiverWorldEvents::onHelpStateChanged(s);
    const float air = Air();
    // The deadline itself is not moved, so the computed air still drops by 2 while StopTimer keeps
    // it from having any effect.
    rig.te.Advance(2);
    EXPECT_TRUE(health->StopTimer);
    EXPECT_NEAR(DiverRig::Air(*health), air - 2, 0.1) << "the deadline stands, but nothing drowns the diver";
  }
  DiverWorldEvents::onHelpStateChanged(HelpState::ShowFishingPond);
  EXPECT_FALSE(health->StopTimer);
  EXPECT_NEAR(Air(), 30, 0.05);
}

TEST_F(Oxygen, EveryRecomputeOfTheParametersFillsTheTankAlsoMidDive) {
  rig.te.Advance(20);
  // Changing the parameter alone is not enough: the tank takes the new size, and is filled, when
  // UpdateParams runs.
  rig.SetParam(EquipmentParams::oxygen, 50);
  PlayerParams::UpdateParams();
  EXPECT_FLOAT_EQ(health->timeToWater, 50);
  EXPECT_NEAR(Air(), 50, 0.05);
}

TEST_F(Oxygen, AirSupplyIsRaisedOnceInTheComponentsLife) {
  int raised = 0;
  auto s = PlayerHealth::AirSupply.Subscribe([&] { ++raised; });
  rig.te.Advance(15);
  Surface();
  rig.te.Step();
  Dive();
  // The second round repeats the first with a full tank. The count stays at 1, so a refill does
  // not arm this event again, unlike the low-air warning.
  health->ResetUpTimeWater();
  rig.te.Advance(15);
  Surface();
  rig.te.Step();
  EXPECT_EQ(raised, 1);
}

}  // namespace
