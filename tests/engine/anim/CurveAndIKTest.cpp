/*
 * Checks curve evaluation and the two-bone arm solver against numbers worked out beforehand. The
 * arm tests build a fresh straight arm with MakeArm, solve it through TwoBoneIK::Apply or the
 * constraint component, and measure the resulting world positions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/TwoBoneIK.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestEngine.h"

namespace {

TEST(AnimationCurveEvaluate, ShapesAndWraps) {
  AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
  AnimationCurve line = AnimationCurve::Linear(0, 2, 2, 4);
  AnimationCurve looped = AnimationCurve::Linear(0, 0, 1, 1);
  looped.postWrapMode = WrapMode::Loop;
  AnimationCurve bounced = AnimationCurve::Linear(0, 0, 1, 1);
  bounced.postWrapMode = WrapMode::PingPong;
  const float inf = std::numeric_limits<float>::infinity();
  // Infinite tangents make the segment a step: it holds 0 up to time 1 and jumps to 5 there.
  AnimationCurve step{Keyframe(0, 0, 0, inf), Keyframe(1, 5, inf, 0)};
  struct Case {
    const AnimationCurve* curve;
    float t, value;
  };
  // Ease follows 3t^2 - 2t^3, so 0.25 gives 0.1875 - 0.03125 = 0.15625. Past the last key Loop
  // turns 1.25 into 0.25 and PingPong into 0.75, while ease and line hold their end values.
  const std::vector<Case> cases = {
      {&ease, 0.25f, 0.15625f}, {&ease, 0.5f, 0.5f},  {&ease, -1, 0},        {&ease, 3, 1},
      {&line, 1, 3},            {&line, 5, 4},       {&looped, 1.25f, 0.25f}, {&bounced, 1.25f, 0.75f},
      {&step, 0.9f, 0},         {&step, 1, 5},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(cases[i].curve->Evaluate(cases[i].t), cases[i].value, 1e-5f);
  }
  EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
}

TEST(AnimationCurveEvaluate, KeysStayInTimeOrder) {
  AnimationCurve c;
  c.AddKey(1, 10);
  c.AddKey(0, 0);
  // AddKey answers with the key's index in time order, here 1, between the keys at 0 and 1.
  EXPECT_EQ(c.AddKey(0.5f, 3), 1);
  EXPECT_EQ(c.AddKey(0.5f, 4), 1) << "same time replaces";
  ASSERT_EQ(c.length(), 3);
  EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 4);
}

struct Arm {
  Transform *shoulder, *elbow, *wrist;
};
// A straight arm along +X: upper arm 0.3 m, forearm 0.25 m.
Arm MakeArm() {
  GameObject* s = GameObject::Create("RightUpperArm");
  GameObject* e = GameObject::Create("RightLowerArm", s->transform());
  GameObject* w = GameObject::Create("RightHand", e->transform());
  e->transform()->SetLocalPosition({0.3f, 0, 0});
  w->transform()->SetLocalPosition({0.25f, 0, 0});
  return {s->transform(), e->transform(), w->transform()};
}

TEST(TwoBoneIKSolve, WristReachesReachableTargets) {
  // Every target lies between 0.05 and 0.55 from the shoulder, the difference and the sum of the
  // two bone lengths; the last, at about 0.12, folds the arm tightly.
  const std::vector<Vector3> targets = {
      {0.4f, 0.1f, 0}, {0, 0.5f, 0}, {0.2f, -0.2f, 0.3f}, {-0.3f, 0, 0.2f}, {0.1f, 0.05f, 0.05f},
  };
  for (const Vector3& target : targets) {
    SCOPED_TRACE(testing::Message() << target.x << "," << target.y << "," << target.z);
    TestEngine te;
    Arm arm = MakeArm();
    const Vector3 hint(0, 0, -1);
    TwoBoneIK::Apply(arm.shoulder, arm.elbow, arm.wrist, target, &hint);
    EXPECT_LT(Vector3::Distance(arm.wrist->position(), target), 1e-3f);
    EXPECT_NEAR(Vector3::Distance(arm.shoulder->position(), arm.elbow->position()), 0.3f, 1e-4f) << "bones keep length";
    // A second solve from the bent pose stays on target instead of drifting.
    TwoBoneIK::Apply(arm.shoulder, arm.elbow, arm.wrist, target, &hint);
    EXPECT_LT(Vector3::Distance(arm.wrist->position(), target), 1e-3f);
  }
}

TEST(TwoBoneIKSolve, ElbowBendsTowardTheHint) {
  for (float side : {-1.0f, 1.0f}) {
    TestEngine te;
    Arm arm = MakeArm();
    const Vector3 hint(0.2f, 0, side);
    TwoBoneIK::Apply(arm.shoulder, arm.elbow, arm.wrist, {0.4f, 0, 0}, &hint);
    // With the wrist 0.4 away the elbow stands about 0.19 off the line from shoulder to wrist.
    // Multiplying by side makes that positive in both cases when it bends the hinted way.
    EXPECT_GT(arm.elbow->position().z * side, 0.05f) << side;
  }
}

TEST(TwoBoneIKSolve, OutOfReachPointsTheStraightArmAtTheTarget) {
  TestEngine te;
  Arm arm = MakeArm();
  const Vector3 target(0, 2, 0);
  // The hint may be null. The target is 2 away and the arm reaches 0.3 + 0.25 = 0.55 at most, so
  // only the direction can match.
  TwoBoneIK::Apply(arm.shoulder, arm.elbow, arm.wrist, target, nullptr);
  const Vector3 reach = arm.wrist->position() - arm.shoulder->position();
  EXPECT_NEAR(reach.magnitude(), 0.55f, 1e-3f);
  EXPECT_LT(Vector3::Angle(reach, target), 0.5f);
}

TEST(TwoBoneIKSolve, ConstraintFollowsItsTargetAfterAnimation) {
  TestEngine te;
  Arm arm = MakeArm();
  GameObject* grip = GameObject::Create("Grip");
  grip->transform()->SetPosition({0.3f, 0.2f, 0.1f});
  auto* ik = arm.shoulder->gameObject()->AddComponent<TwoBoneIKConstraint>();
  ik->root = arm.shoulder;
  ik->mid = arm.elbow;
  ik->tip = arm.wrist;
  ik->target = grip->transform();
  // The constraint solves as part of the frame, so a moved grip is followed only after the next
  // Step.
  te.Step();
  EXPECT_LT(Vector3::Distance(arm.wrist->position(), grip->transform()->position()), 1e-3f);
  grip->transform()->SetPosition({0.1f, -0.3f, 0.2f});
  te.Step();
  EXPECT_LT(Vector3::Distance(arm.wrist->position(), grip->transform()->position()), 1e-3f);
}

}  // namespace
