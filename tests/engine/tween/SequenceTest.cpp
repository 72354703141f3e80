/*
 * Builds timelines out of tweens, intervals and callbacks, then advances the engine and compares
 * positions or a journal of callback names with the expected order. Append places an item at the
 * end, Join beside the last one, Insert at a given time, and Prepend at the front, shifting the
 * rest. A sequence takes over the tweens added to it, so these must be unstarted and free, and
 * from then on they follow the sequence's time, loops, ease and end.
 */
#include <gtest/gtest.h>

#include "engine/testing/TestEngine.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

using Journal = std::vector<std::string>;

TEST(Sequence, CallbacksFireInTimeOrderOncePerLoopOnUnscaledTime) {
  Journal j;
  TestEngine te;
  Transform* t = GameObject::Create("panel")->transform();
  ::Sequence s = Tweens::Sequence();
  // One loop has open at 0 s, quarter at 0.25 s, moved and hold at 0.5 s, and close at 1 s. Items
  // that share a time keep the order in which they were added.
  s.AppendCallback([&] { j.push_back("open"); })
      .Append(Tweens::LocalMoveX(t, 10, 0.5f).OnComplete([&] { j.push_back("moved"); }))
      .AppendCallback([&] { j.push_back("hold"); })
      .AppendInterval(0.5f)
      .AppendCallback([&] { j.push_back("close"); })
      .InsertCallback(0.25f, [&] { j.push_back("quarter"); })
      .SetLoops(2)
      .SetUpdate(true)
      .OnStepComplete([&] { j.push_back("loop"); })
      .OnComplete([&] { j.push_back("done"); });
  // The duration counts both loops: 0.5 s of movement and 0.5 s of interval, twice. Callbacks take
  // no time.
  EXPECT_FLOAT_EQ(s.Duration(), 2);
  Time::SetTimeScale(0);
  // Far longer frames than the timeline's gaps: order must still be time order.
  te.engine().SetFrameSeconds(0.4);
  // The frames end at 0.4, 0.8, 1.2 s and so on. The third crosses the loop's end at 1 s, so it
  // has to fire close, loop and the next open in that order.
  te.Advance(2.4);
  const Journal once = {"open", "quarter", "moved", "hold", "close", "loop"};
  Journal expected = once;
  expected.insert(expected.end(), once.begin(), once.end());
  expected.push_back("done");
  EXPECT_EQ(j, expected);
  EXPECT_FLOAT_EQ(t->localPosition().x, 10);
  EXPECT_FALSE(s.IsActive());
}

TEST(Sequence, NestedTweensStartFromWhereTheLastOneLeft) {
  TestEngine te;
  Transform* t = GameObject::Create("pulse")->transform();
  ::Sequence s = Tweens::Sequence();
  s.Append(Tweens::LocalMoveX(t, 4, 1).SetEase(Ease::Linear))
      .Append(Tweens::LocalMoveX(t, 0, 1).SetEase(Ease::Linear))
      .Join(Tweens::Scale(t, 3, 1).SetEase(Ease::Linear));
  te.Advance(1.5);
  // Half way through the second move x is between 4 and 0. Had that move read its start when it
  // was created, it would run from 0 to 0. One frame moves x by about 0.13, just inside the
  // tolerance.
  EXPECT_NEAR(t->localPosition().x, 2, 0.15f);
  EXPECT_NEAR(t->localScale().x, 2, 0.15f);
  te.Advance(0.6);
  EXPECT_FLOAT_EQ(t->localPosition().x, 0);
  EXPECT_FLOAT_EQ(t->localScale().x, 3);
}

TEST(Sequence, RestartLoopsPutNestedTweensBackAndYoyoPlaysThemBackward) {
  struct Case {
    LoopType type;
    float midSecondLoop;
    float end;
  };
  // Timeline: x 0 -> 1 over 1 s, then x 1 -> 3 over 1 s.
  const Case cases[] = {{LoopType::Restart, 1, 3}, {LoopType::Yoyo, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    TestEngine te;
    Transform* t = GameObject::Create("box")->transform();
    ::Sequence s = Tweens::Sequence();
    s.Append(Tweens::LocalMoveX(t, 1, 1).SetEase(Ease::Linear))
        .Append(Tweens::LocalMoveX(t, 3, 1).SetEase(Ease::Linear))
        .SetLoops(2, c.type);
    // One loop lasts 2 s, so this is the middle of the second. Restart has replayed 0 to 1 and
    // Yoyo has gone back from 3 to 1. Both show 1 here, and the end value is what tells them
    // apart.
    te.Advance(2 + 1);
    EXPECT_NEAR(t->localPosition().x, c.midSecondLoop, 0.1f);
    te.Advance(1.2);
    EXPECT_FLOAT_EQ(t->localPosition().x, c.end);
  }
}

TEST(Sequence, PrependAndIntervalsMoveWhatIsAlreadyThere) {
  Journal j;
  TestEngine te;
  ::Sequence s = Tweens::Sequence();
  // The callback b starts at 0 s. The interval moves it to 0.5 s, and the prepended tween moves it
  // to 1 s and the interval to 0.5 s. The last callback lands at 0 s and shifts nothing.
  s.AppendCallback([&] { j.push_back("b"); })
      .PrependInterval(0.5f)
      .Prepend(Tweens::Float(0, 1, 0.5f, [&](float) {}).OnComplete([&] { j.push_back("a"); }))
      .PrependCallback([&] { j.push_back("first"); });
  EXPECT_FLOAT_EQ(s.Duration(), 1);
  // 0.7 s falls inside the interval, after the tween's end at 0.5 s and before b at 1 s.
  te.Advance(0.7);
  EXPECT_EQ(j, (Journal{"first", "a"}));
  te.Advance(0.4);
  EXPECT_EQ(j, (Journal{"first", "a", "b"}));
}

TEST(Sequence, RefusesTweensItCannotOwn) {
  TestEngine te;
  Transform* t = GameObject::Create("box")->transform();
  Tween running = Tweens::LocalMoveX(t, 1, 1);
  te.Step();
  ::Sequence a = Tweens::Sequence();
  ::Sequence b = Tweens::Sequence();
  Tween fresh = Tweens::Scale(t, 2, 1);
  // The running tween is refused because it has already stepped, and b refuses the fresh one
  // because a owns it by then. Each refusal logs one warning and adds no duration.
  a.Append(running).Append(fresh);
  b.Append(fresh);
  EXPECT_FLOAT_EQ(a.Duration(), 1);
  EXPECT_FLOAT_EQ(b.Duration(), 0);
  EXPECT_EQ(te.log().Count(Debug::LogType::Warning), 2);
  // A nested tween follows its sequence only.
  fresh.Kill();
  EXPECT_TRUE(fresh.IsActive());
}

TEST(Sequence, ItsEaseBendsTheWholeTimeline) {
  TestEngine te;
  float v = 0;
  ::Sequence s = Tweens::Sequence();
  s.Append(Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1).SetEase(Ease::Linear)).SetEase(Ease::InQuad);
  te.Advance(0.5);
  // InQuad turns half the time into 0.5 * 0.5 = 0.25, and the linear nested tween passes that on
  // unchanged.
  EXPECT_NEAR(v, 0.25f, 0.05f);
  te.Advance(0.6);
  EXPECT_FLOAT_EQ(v, 1);
}

TEST(Sequence, KilledBeforeItsFirstStepReleasesItsTweensForReuse) {
  TestEngine te;
  Transform* t = GameObject::Create("box")->transform();
  Tween inner = Tweens::LocalMoveX(t, 5, 1);
  ::Sequence s = Tweens::Sequence();
  s.Append(inner).Append(Tweens::Scale(t, 5, 1));
  // The nested tweens have not started yet, so they must be freed through the sequence that owns
  // them.
  s.Kill();
  te.Step();
  EXPECT_FALSE(inner.IsActive());
  // The freed tweens come back as these; each must run once, as itself.
  int ticks = 0;
  Tweens::Scale(t, 3, 0.1f).OnUpdate([&] { ++ticks; });
  Tweens::LocalMoveX(t, 1, 0.1f);
  te.Step();
  // A reused tween that was still registered from its earlier life would advance twice in this
  // step and count 2.
  EXPECT_EQ(ticks, 1);
  te.Advance(0.2);
  EXPECT_EQ(t->localScale(), Vector3(3, 3, 3));
  EXPECT_FLOAT_EQ(t->localPosition().x, 1);
}
