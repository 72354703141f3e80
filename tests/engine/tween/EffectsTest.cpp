/*
 * Steps shake and punch tweens frame by frame on a transform and measures how far they stray from
 * the start. The table test runs each kind to its end on a new engine, while the other two look at
 * a single shake's axes and range, and at one that loops until it is killed.
 */
#include <gtest/gtest.h>

#include "engine/testing/TestEngine.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

// Shakes and punches: they move while they run and always land back on the start.

TEST(TweenEffects, ShakesAndPunchesEndExactlyAtTheirStart) {
  struct Case {
    const char* name;
    std::function<Tween(Transform*)> make;
    std::function<Vector3(Transform*)> read;
  };
  const auto position = [](Transform* t) { return t->localPosition(); };
  const auto scale = [](Transform* t) { return t->localScale(); };
  const Case cases[] = {
      {"position shake with fade-out",
       [](Transform* t) { return Tweens::ShakePosition(t, 0.5f, Vector3{10, 0, 0}, 10, 90, false, true); },
       position},
      {"position shake without fade-out",
       [](Transform* t) { return Tweens::ShakePosition(t, 0.5f, Vector3{10, 0, 0}, 10, 0, false, false); },
       position},
      {"scale shake", [](Transform* t) { return Tweens::ShakeScale(t, 0.5f, Vector3{0.2f, 0.2f, 0}, 10, 90); },
       scale},
      {"position punch", [](Transform* t) { return Tweens::PunchPosition(t, {0, 2, 0}, 0.6f, 8, 0.5f); },
       position},
      {"scale punch", [](Transform* t) { return Tweens::PunchScale(t, {0.3f, 0.3f, 0.3f}, 0.4f); }, scale},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestEngine te;
    Transform* t = GameObject::Create("text")->transform();
    // Position and scale start away from 0 and 1, so an effect that ends on a default value
    // instead of the stored start fails.
    t->SetLocalPosition({3, 4, 5});
    t->SetLocalScale({1.5f, 1.5f, 1.5f});
    const Vector3 start = c.read(t);
    Tween tw = c.make(t);
    float farthest = 0;
    // The frame step is 1/30 s, so the longest case, 0.6 s, needs about 18 steps. The limit of 30
    // keeps a tween that does not end from hanging the test.
    for (int i = 0; i < 30 && tw.IsActive(); ++i) {
      te.Step();
      farthest = std::max(farthest, Vector3::Distance(c.read(t), start));
    }
    EXPECT_FALSE(tw.IsActive());
    // Without this, a tween that does nothing would pass the end checks below.
    EXPECT_GT(farthest, 0.05f);
    const Vector3 end = c.read(t);
    EXPECT_FLOAT_EQ(end.x, start.x);
    EXPECT_FLOAT_EQ(end.y, start.y);
    EXPECT_FLOAT_EQ(end.z, start.z);
  }
}

TEST(TweenEffects, ShakeMovesOnlyAlongAxesWithStrengthAndWithinIt) {
  TestEngine te;
  Transform* t = GameObject::Create("label")->transform();
  Tweens::ShakePosition(t, 1, Vector3{10, 0, 0}, 10, 90, true, false);
  bool bothSides[2] = {false, false};
  // One step more than the 30 that fill the 1 s shake, so the resting position after the end is
  // held to the same limits.
  for (int i = 0; i < 31; ++i) {
    te.Step();
    const Vector3 p = t->localPosition();
    EXPECT_EQ(p.y, 0);
    EXPECT_EQ(p.z, 0);
    EXPECT_LE(std::abs(p.x), 10.0f);
    EXPECT_EQ(p.x, std::round(p.x));  // snapping
    // With no fade-out the swings stay wide, and going past 2 both ways shows that the shake
    // crosses its start rather than leaning to one side.
    if (p.x > 2) bothSides[0] = true;
    if (p.x < -2) bothSides[1] = true;
  }
  EXPECT_TRUE(bothSides[0] && bothSides[1]);
}

TEST(TweenEffects, EndlessShakeLoopsUntilKilled) {
  TestEngine te;
  Transform* t = GameObject::Create("label")->transform();
  Tween shake = Tweens::ShakePosition(t, 0.5f, Vector3{10, 0, 0}, 10, 0, false, false).SetLoops(-1);
  // 3.2 s holds six whole loops of 0.5 s and part of a seventh.
  te.Advance(3.2);
  EXPECT_TRUE(shake.IsPlaying());
  EXPECT_GE(shake.CompletedLoops(), 6);
  shake.Kill();
  EXPECT_FALSE(Tweens::IsTweening(t));
}
