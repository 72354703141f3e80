/*
 * Runs the air clock in PlayerHealth together with the drowning sequence and checks that an empty
 * tank leads to one counted death and a restored game speed. The clock starts the effects shortly
 * before the deadline and reports the empty tank, and the sequence then completes the death.
 * Freezes, refills, a new dive and a missing clock are put between these steps. The camera effects
 * and the bubble emitter are tested on their own, without the diver.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DiverRig.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "game/diver/DrowningEffects.h"
#include "game/diver/OxygenDeathController.h"

namespace {

class Drowning : public ::testing::Test {
 protected:
  DiverRig rig;
  PlayerHealth* health = nullptr;
  DiverInputs* inputs = nullptr;
  OxygenDeathController* sequence = nullptr;
  // One list takes all three events, so a test can check their order as well as their number.
  std::vector<std::string> journal;
  SubscriptionSet subs;

  // The dive flag, the input and the clock are set on the manager before the sequence is created.
  // The sequence itself is handed no references here.
  void SetUp() override {
    rig.gm->onHunting = true;
    inputs = GameObject::Create("Diver")->AddComponent<DiverInputs>();
    rig.gm->_input = inputs;
    health = rig.AddHealth();
    subs += PlayerHealth::OxygenDeathEffectsStarted.Subscribe([this] { journal.push_back("effects"); });
    subs += PlayerHealth::OxygenDepleted.Subscribe([this] { journal.push_back("depleted"); });
    subs += PlayerHealth::PlayerDeath.Subscribe([this] { journal.push_back("death"); });
    sequence = GameObject::Create("Drowning")->AddComponent<OxygenDeathController>();
  }
  int Deaths() const { return static_cast<int>(std::count(journal.begin(), journal.end(), "death")); }
};

TEST_F(Drowning, TheLastSecondsOfAirEndInOneCountedDeathAndRestoreTheGameSpeed) {
  // The tank holds 30 s and the effects begin 2.5 s before its end, so at 28 s the sequence has
  // been playing for about half a second.
  rig.te.Advance(28);
  ASSERT_EQ(sequence->_sequenceState, OxygenDeathController::SequenceState::Playing);
  rig.te.Advance(1);
  EXPECT_LT(Time::timeScale(), 1) << "slow motion while drowning";
  EXPECT_LT(inputs->moveControl(), 1);
  rig.te.Advance(3);
  EXPECT_EQ(journal, (std::vector<std::string>{"effects", "depleted", "death"}));
  EXPECT_EQ(sequence->_sequenceState, OxygenDeathController::SequenceState::Finished);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_TRUE(inputs->blockActions()) << "the controls stay locked until the next full tank";
  EXPECT_EQ(rig.profile().DeathCount(), 1);
}

struct HandshakeCase {
  const char* name;
  // With a tank of 30 s, a freeze at 28.5 meets a sequence that is already playing, while one at
  // 25 comes before the effects have begun.
  float frozeAt;       // seconds into the dive at which the clock freezes (boss fight or pause)
  float frozenFor;     // how long it stays frozen
  bool byPause;
};

class DrowningHandshake : public Drowning, public ::testing::WithParamInterface<HandshakeCase> {};

// However the clock and the sequence meet the empty tank, the dive ends in exactly one death.
TEST_P(DrowningHandshake, EveryOrderingCountsExactlyOneDeath) {
  const HandshakeCase& c = GetParam();
  rig.te.Advance(c.frozeAt);
  if (c.byPause) {
    // The flag and the event go together, and the flag is changed first so that listeners already
    // find the new state.
    rig.gm->isPaused = true;
    GameManager::onPause(true);
  } else {
    DiverWorldEvents::isBossFightCallback(true);
  }
  rig.te.Advance(c.frozenFor);
  if (c.byPause) {
    rig.gm->isPaused = false;
    GameManager::onPause(false);
  } else {
    DiverWorldEvents::isBossFightCallback(false);
  }
  // The longest wait is in the case without a freeze: 10 s are used and 20 s of air remain, so 25
  // s covers the deadline and the sequence after it.
  rig.te.Advance(25);
  // The event and the saved count are checked separately, since a death could be announced once
  // yet recorded twice.
  EXPECT_EQ(Deaths(), 1) << c.name;
  EXPECT_EQ(rig.profile().DeathCount(), 1) << c.name;
  EXPECT_FLOAT_EQ(Time::timeScale(), 1) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, DrowningHandshake,
                         ::testing::Values(HandshakeCase{"boss fight during the last seconds", 28.5f, 4, false},
                                           HandshakeCase{"boss fight across the deadline from 5 s out", 25, 10, false},
                                           HandshakeCase{"pause during the last seconds", 28.5f, 4, true},
                                           HandshakeCase{"no freeze", 10, 0, false}));

TEST_F(Drowning, AFullTankOrANewDiveStopsTheSequenceAndGivesEverythingBack) {
  // The first pass stops the sequence with a full tank, the second with the event of a new dive.
  for (int way = 0; way < 2; ++way) {
    // Each pass needs its own 30 s of air, so that 29 s later the sequence is playing again.
    health->ResetUpTimeWater();
    rig.te.Advance(29);
    ASSERT_EQ(sequence->_sequenceState, OxygenDeathController::SequenceState::Playing);
    if (way == 0)
      health->ResetUpTimeWater();
    else
      DiverWorldEvents::onHunting(true);
    EXPECT_EQ(sequence->_sequenceState, OxygenDeathController::SequenceState::Idle);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_FLOAT_EQ(inputs->moveControl(), 1);
    EXPECT_FALSE(inputs->blockActions());
  }
  EXPECT_EQ(Deaths(), 0);
}

TEST_F(Drowning, ASecondStartWhilePlayingIsIgnored) {
  rig.te.Advance(28.5);
  // About one second of the sequence has run by now. A restart would set this time back to zero,
  // so an unchanged value proves that the call was ignored.
  const float elapsed = sequence->_elapsedUnscaledTime;
  ASSERT_GT(elapsed, 0);
  sequence->StartDeathSequence();
  EXPECT_FLOAT_EQ(sequence->_elapsedUnscaledTime, elapsed);
}

TEST_F(Drowning, WithoutAClockTheSequenceRunsForItsDuration) {
  // Both references are cleared, so that neither the sequence nor the manager can supply a clock.
  // The sequence then has to end by its own duration, which lies between 1 s and 2.3 s.
  sequence->playerHealth = nullptr;
  rig.gm->playerHealth = nullptr;
  sequence->StartDeathSequence();
  rig.te.Advance(1.0);
  EXPECT_EQ(sequence->_sequenceState, OxygenDeathController::SequenceState::Playing);
  rig.te.Advance(1.3);
  EXPECT_EQ(sequence->_sequenceState, OxygenDeathController::SequenceState::Finished);
}

TEST(DrowningCamera, ResetAfterAShakenFrameLeavesTheCameraWhereOtherMoversPutIt) {
  TestEngine te;
  GameObject* rigObject = GameObject::Create("CameraTarget");
  rigObject->transform()->SetLocalPosition({1, 2, 3});
  rigObject->transform()->SetLocalEulerAngles({10, 20, 0});
  auto* effects = GameObject::Create("Effects")->AddComponent<CameraEffectsController>();
  effects->cameraTarget = rigObject->transform();
  auto* fade = GameObject::Create("Fade")->AddComponent<Image>();
  effects->fadeToBlackImage = fade;
  effects->Begin();
  for (int i = 0; i < 20; ++i) {
    // Progress rises by 0.05 a pass and reaches 1 on the twentieth, where the overlay must be
    // fully black.
    effects->SetProgress(0.05f * static_cast<float>(i + 1), 1.0f / 30);
    te.Step();
  }
  EXPECT_FLOAT_EQ(fade->color().a, 1) << "full black at the end";
  EXPECT_GT(Vector3::Distance(rigObject->transform()->localEulerAngles(), {10, 20, 0}), 1) << "shaken and tilted";
  // Another mover turns the rig meanwhile; the effect's own part comes off cleanly.
  rigObject->transform()->SetLocalPosition(rigObject->transform()->localPosition() + Vector3(0, 5, 0));
  // The reset takes off only the offset that the effect added: (1, 2, 3) plus the other mover's
  // (0, 5, 0) leaves (1, 7, 3). Putting back a saved start position would lose that move.
  effects->ResetState();
  EXPECT_NEAR(Vector3::Distance(rigObject->transform()->localPosition(), {1, 7, 3}), 0, 1e-4);
  const Vector3 e = rigObject->transform()->localEulerAngles();
  EXPECT_NEAR(e.x, 10, 1e-3);
  EXPECT_NEAR(e.y, 20, 1e-3);
  EXPECT_FALSE(fade->gameObject()->activeSelf()) << "the overlay is switched off at alpha 0";
}

TEST(DrowningBubbles, BurstsGoRoundTheEmitters) {
  TestEngine te;
  auto* emitter = GameObject::Create("Bubbles")->AddComponent<BubbleEmitter>();
  std::vector<ParticleSystem*> systems;
  for (int i = 0; i < 3; ++i) {
    systems.push_back(GameObject::Create("B" + std::to_string(i))->AddComponent<ParticleSystem>());
    emitter->bubbles.push_back(systems.back());
  }
  std::vector<int> order;
  for (int i = 0; i < 4; ++i) {
    // The index is read before the burst, so it names the emitter about to be used. With three
    // emitters the fourth burst is back at 0.
    order.push_back(emitter->_nextBubbleIndex);
    emitter->Emit();
  }
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 0}));
}

}  // namespace
