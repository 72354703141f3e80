/*
 * Checks how particles are born, move and die, and when a system counts as playing or emitting.
 * Tests set up a system through MakeSystem, then move time on with Advance and compare counts.
 * Playing and emitting are separate states: a stopped system no longer emits but still plays while
 * particles are alive.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Engine.h"
#include "engine/testing/TestEngine.h"

namespace {
// The settings are written after AddComponent but inside the BuildScope, which lasts until the
// return. Callers then find the system already playing, or not, as playOnAwake says.
ParticleSystem* MakeSystem(bool playOnAwake, float rate, float lifetime) {
  BuildScope scope;
  auto* p = GameObject::Create("bubbles")->AddComponent<ParticleSystem>();
  p->main().playOnAwake = playOnAwake;
  p->main().startLifetime = lifetime;
  p->main().loop = true;
  p->emission().rateOverTime = rate;
  return p;
}
}  // namespace

TEST(ParticleSystem, EmittedParticlesDieAfterTheirLifetime) {
  TestEngine te;  // 1/30 s frames
  ParticleSystem* p = MakeSystem(false, 0, 1.0f);
  p->Emit(12);
  EXPECT_EQ(p->particleCount(), 12);
  EXPECT_FALSE(p->isPlaying()) << "Emit does not start the system";
  // 0.9 s is short of the 1 s lifetime and the next 0.2 s goes past it, leaving about three frames
  // of margin on either side.
  te.Advance(0.9);
  EXPECT_EQ(p->particleCount(), 12);
  te.Advance(0.2);
  EXPECT_EQ(p->particleCount(), 0);
}

TEST(ParticleSystem, PlayingEmitsAtItsRateAndMoves) {
  TestEngine te;
  ParticleSystem* p = MakeSystem(true, 30, 10.0f);
  p->main().startSpeed = 2;
  // With angle 0 the particles leave straight along forward, so the whole speed shows in z.
  p->shape().angle = 0;
  EXPECT_TRUE(p->isPlaying());
  te.Advance(1.0);
  // 30 a second for 1 s, give or take one at the frame edges. The 10 s lifetime keeps deaths out
  // of the count.
  EXPECT_NEAR(p->particleCount(), 30, 1);
  const auto& first = p->particles().front();
  // The oldest particle comes from the first frame and has moved for the remaining 29/30 s: 2 *
  // 0.967 = 1.93.
  EXPECT_NEAR(first.position.z, 2.0f * (1.0f - 1.0f / 30), 0.1f) << "the oldest moved along forward at start speed";
}

TEST(ParticleSystem, StopBehaviours) {
  struct Case {
    ParticleSystemStopBehavior behavior;
    int countAfterStop;
    bool playingAfterStop;
  };
  for (const Case c : {Case{ParticleSystemStopBehavior::StopEmitting, 10, true},
                       Case{ParticleSystemStopBehavior::StopEmittingAndClear, 0, false}}) {
    TestEngine te;
    // The rate is 0, so the only particles are the ten emitted by hand.
    ParticleSystem* p = MakeSystem(true, 0, 1.0f);
    p->Emit(10);
    p->Stop(true, c.behavior);
    EXPECT_EQ(p->particleCount(), c.countAfterStop);
    EXPECT_EQ(p->isPlaying(), c.playingAfterStop);
    EXPECT_FALSE(p->isEmitting());
    te.Advance(1.1);
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_FALSE(p->isPlaying()) << "a stopped system ends when its last particle dies";
  }
}

TEST(ParticleSystem, PlayAndClearReachChildrenOnlyWhenAsked) {
  TestEngine te;
  ParticleSystem* parent = MakeSystem(false, 0, 5);
  ParticleSystem* child;
  {
    BuildScope scope;
    child = GameObject::Create("child", parent->transform())->AddComponent<ParticleSystem>();
    child->main().playOnAwake = false;
  }
  parent->Play(false);
  EXPECT_FALSE(child->isPlaying());
  parent->Play(true);
  EXPECT_TRUE(child->isPlaying());
  child->Emit(3);
  parent->Emit(3);
  // Both systems hold three particles here, so the child's count shows whether the call reached
  // it.
  parent->Clear(false);
  EXPECT_EQ(child->particleCount(), 3);
  parent->Clear(true);
  EXPECT_EQ(child->particleCount(), 0);
}

TEST(ParticleSystem, NonLoopingSystemStopsAfterItsDuration) {
  TestEngine te;
  ParticleSystem* p = MakeSystem(true, 10, 0.5f);
  p->main().loop = false;
  p->main().duration = 1.0f;
  // Emission ends at 1.0 s and the last particles live 0.5 s more, to about 1.5 s. The second step
  // reaches 1.65 s, when none is left.
  te.Advance(1.05);
  EXPECT_FALSE(p->isEmitting());
  te.Advance(0.6);
  EXPECT_FALSE(p->isPlaying());
  EXPECT_EQ(p->particleCount(), 0);
}

TEST(ParticleSystem, CapsAtMaxParticles) {
  TestEngine te;
  ParticleSystem* p = MakeSystem(false, 0, 5);
  p->main().maxParticles = 7;
  // Asks for more than the cap; the count stops at 7.
  p->Emit(20);
  EXPECT_EQ(p->particleCount(), 7);
}
