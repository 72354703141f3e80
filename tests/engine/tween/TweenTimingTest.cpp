/*
 * Drives single tweens through known amounts of time and compares their values with hand-computed
 * ones. The cases cover loops, delays, scaled and unscaled clocks, update types, and the moment a
 * start value is read. Others jump, rewind or restart a tween through its handle, and count
 * callbacks to show that each fires as often as it should. Most waits run slightly past the
 * nominal end, so a last partial frame does not matter.
 */
#include <gtest/gtest.h>

#include "engine/testing/TestEngine.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

// Timing of single tweens: loops, delays, clocks, lazy start values, completion.

TEST(TweenLoops, EachLoopTypeEndsWhereItsRuleSays) {
  struct Case {
    const char* name;
    LoopType type;
    int loops;
    float midSecondLoop;  // value half way through the second loop
    float end;
  };
  // From 0 to 10 over 1 s, linear.
  const Case cases[] = {
      {"restart", LoopType::Restart, 2, 5, 10},
      {"yoyo", LoopType::Yoyo, 2, 5, 0},
      {"yoyo odd", LoopType::Yoyo, 3, 5, 10},
      {"incremental", LoopType::Incremental, 2, 15, 20},
  };
  // At 1.5 s Restart is half way up again and Yoyo half way down, both at 5, while Incremental
  // adds its second run to the first: 10 + 5. Yoyo ends at 0 after an even number of loops and at
  // 10 after an odd one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    float value = 0;
    int steps = 0;
    bool completed = false;
    TestEngine te;
    Tweens::To([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1)
        .SetEase(Ease::Linear)
        .SetLoops(c.loops, c.type)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { completed = true; });
    te.Advance(1.5);
    // One frame changes the value by about 0.33, so a frame lost or gained exceeds this tolerance.
    EXPECT_NEAR(value, c.midSecondLoop, 0.2f);
    // Brings the total to 0.2 s past the last loop. With three loops that is 1.5 + 1.7 = 3.2 s.
    te.Advance(c.loops - 1.5 + 0.2);
    EXPECT_TRUE(completed);
    // The last loop counts as a step too, alongside OnComplete.
    EXPECT_EQ(steps, c.loops);
    EXPECT_FLOAT_EQ(value, c.end);
  }
}

TEST(TweenLoops, EndlessIncrementalRotationKeepsTurning) {
  TestEngine te;
  Transform* t = GameObject::Create("spinner")->transform();
  Tween spin = Tweens::LocalRotate(t, {0, 0, 360}, 8, RotateMode::LocalAxisAdd)
                   .SetEase(Ease::Linear)
                   .SetLoops(-1, LoopType::Incremental);
  te.Advance(8 * 2 + 2);  // two whole turns and a quarter
  // The spin covers 45 degrees a second, so 18 s give 810 degrees, which read back as 90.
  EXPECT_NEAR(t->localEulerAngles().z, 90, 1.0f);
  EXPECT_TRUE(spin.IsPlaying());
  EXPECT_EQ(spin.CompletedLoops(), 2);
}

TEST(TweenTiming, DelayHoldsTheStartAndOnStartWaitsForIt) {
  TestEngine te;
  Transform* t = GameObject::Create("box")->transform();
  bool started = false;
  Tweens::LocalMoveX(t, 10, 1).SetDelay(0.5f).SetEase(Ease::Linear).OnStart([&] { started = true; });
  // Still inside the 0.5 s delay, so neither the callback nor the position may have changed.
  te.Advance(0.45);
  EXPECT_FALSE(started);
  EXPECT_EQ(t->localPosition().x, 0);
  te.Advance(0.55);  // half way through the tween proper
  EXPECT_TRUE(started);
  EXPECT_NEAR(t->localPosition().x, 5, 0.5f);
}

TEST(TweenTiming, UnscaledTweensRunWhileTheGameIsFrozen) {
  TestEngine te;
  float scaled = 0, unscaled = 0;
  // The two tweens differ only in SetUpdate(true), which puts the second on unscaled time.
  Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1);
  Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1).SetUpdate(true);
  Time::SetTimeScale(0);
  te.Advance(1.2);
  EXPECT_EQ(scaled, 0);
  EXPECT_FLOAT_EQ(unscaled, 1);
  Time::SetTimeScale(1);
  te.Advance(1.2);
  // The frozen time did not count against the scaled tween, which needs its full second after the
  // scale returns to 1.
  EXPECT_FLOAT_EQ(scaled, 1);
}

TEST(TweenTiming, IntTweenReadsItsStartAtItsFirstStep) {
  int gold = 1000;
  TestEngine te;
  Tweens::To([&] { return gold; }, [&](int v) { gold = v; }, 1500, 2).SetEase(Ease::Linear);
  // Between creation and the first step the counter is written elsewhere.
  gold = 1300;
  te.Advance(1);
  // Half way from 1300 to 1500. A start read at creation would give 1250.
  EXPECT_NEAR(gold, 1400, 5);
  te.Advance(1.1);
  EXPECT_EQ(gold, 1500);
}

TEST(TweenTiming, RelativeAndFromTweensMeasureFromTheCurrentValue) {
  TestEngine te;
  Transform* a = GameObject::Create("a")->transform();
  Transform* b = GameObject::Create("b")->transform();
  a->SetLocalPosition({0, 2, 0});
  b->SetLocalPosition({0, 2, 0});
  // Relative turns the end value into an offset: 2 - 0.3 = 1.7. From swaps the ends, so b runs
  // from 7 back to the 2 it had.
  Tweens::LocalMoveY(a, -0.3f, 1).SetRelative();
  Tweens::LocalMoveY(b, 7, 1).From();
  EXPECT_FLOAT_EQ(b->localPosition().y, 7);  // a From tween shows its start at once
  te.Advance(1.1);
  EXPECT_FLOAT_EQ(a->localPosition().y, 1.7f);
  EXPECT_FLOAT_EQ(b->localPosition().y, 2);
}

TEST(TweenTiming, CompleteJumpsToTheEndAndFiresOnCompleteOnce) {
  TestEngine te;
  Transform* t = GameObject::Create("box")->transform();
  int completed = 0, killed = 0;
  Tween tw = Tweens::Scale(t, 2, 5).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
  te.Step();
  tw.Complete();
  EXPECT_EQ(t->localScale(), Vector3(2, 2, 2));
  // The first Complete also ended the tween, so this call finds nothing to finish and the callback
  // count stays at 1.
  tw.Complete();
  // Longer than the tween's 5 s, so one left running would complete a second time.
  te.Advance(6);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(killed, 1);
  EXPECT_FALSE(tw.IsActive());
}

TEST(TweenTiming, CompleteByTargetFinishesOnlyThatTargetsTweens) {
  TestEngine te;
  Transform* a = GameObject::Create("a")->transform();
  Transform* b = GameObject::Create("b")->transform();
  int completed = 0;
  // One tween runs on unscaled time and the other on scaled time, to show that completing by
  // target reaches both.
  Tweens::Scale(a, 2, 5).SetUpdate(true).OnComplete([&] { ++completed; });
  Tweens::LocalMoveX(a, 3, 5).OnComplete([&] { ++completed; });
  Tweens::Scale(b, 2, 5);
  EXPECT_EQ(Tweens::Complete(a), 2);
  EXPECT_EQ(completed, 2);
  EXPECT_EQ(a->localScale(), Vector3(2, 2, 2));
  EXPECT_EQ(a->localPosition().x, 3);
  EXPECT_TRUE(Tweens::IsTweening(b));
  EXPECT_FALSE(Tweens::IsTweening(a));
}

TEST(TweenTiming, RewindAndRestartReplayAKeptTween) {
  TestEngine te;
  float v = 0;
  int starts = 0;
  // Without SetAutoKill(false) the tween would be gone on completion, and there would be nothing
  // to rewind.
  Tween tw =
      Tweens::To([&] { return v; }, [&](float x) { v = x; }, 4.0f, 1).SetAutoKill(false).OnStart([&] { ++starts; });
  te.Advance(1.1);
  EXPECT_TRUE(tw.IsComplete());
  EXPECT_TRUE(tw.IsActive());
  tw.Rewind();
  // Rewind writes the start value back at once, without waiting for a step.
  EXPECT_EQ(v, 0);
  te.Advance(0.5);
  EXPECT_EQ(v, 0);  // rewound tweens stay paused
  tw.Restart();
  te.Advance(1.1);
  EXPECT_FLOAT_EQ(v, 4);
  // OnStart belongs to the first start, and neither Rewind nor Restart makes it fire again.
  EXPECT_EQ(starts, 1);
}

TEST(TweenTiming, TweensMadeWhileTweensAdvanceWaitForTheNextStep) {
  TestEngine te;
  float first = 0, second = 0;
  Tween made;
  // At 0.01 s this tween is shorter than one frame, so it completes in the first step and creates
  // the second tween while the engine is still advancing tweens.
  Tweens::To([&] { return first; }, [&](float v) { first = v; }, 1.0f, 0.01f).OnComplete([&] {
    made = Tweens::To([&] { return second; }, [&](float v) { second = v; }, 1.0f, 1).SetEase(Ease::Linear);
  });
  te.Step();
  EXPECT_EQ(first, 1);
  EXPECT_TRUE(made.IsActive());
  EXPECT_EQ(second, 0);
  te.Step();
  // Exactly one frame of progress: the step that created the tween gave it none.
  EXPECT_NEAR(second, 1.0f / 30, 1e-4);
}

TEST(TweenTiming, EachUpdateTypeAdvancesInItsOwnPlace) {
  struct Case {
    UpdateType type;
    bool byFrames;  // moves with ordinary frames
  };
  const Case cases[] = {
      {UpdateType::Normal, true}, {UpdateType::Late, true}, {UpdateType::Fixed, true}, {UpdateType::Manual, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    TestEngine te;
    float v = 0;
    Tween tw = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.5f).SetUpdate(c.type);
    te.Advance(0.7);
    EXPECT_EQ(v == 1, c.byFrames);
    if (!c.byFrames) {
      // Manual tweens ignore the engine's frames. One update of 0.6 s outlasts the 0.5 s tween and
      // finishes it.
      Tweens::ManualUpdate(0.6f, 0.6f);
      EXPECT_EQ(v, 1);
    }
    EXPECT_FALSE(tw.IsActive());
  }
}

TEST(TweenTiming, DelayedCallIgnoresTheTimeScale) {
  TestEngine te;
  bool called = false;
  // Nothing here asks for unscaled time, so the call must use it by default. It is due at 0.5 s,
  // between the checks at 0.4 and 0.6 s.
  Tweens::DelayedCall(0.5f, [&] { called = true; });
  Time::SetTimeScale(0);
  te.Advance(0.4);
  EXPECT_FALSE(called);
  te.Advance(0.2);
  EXPECT_TRUE(called);
}
