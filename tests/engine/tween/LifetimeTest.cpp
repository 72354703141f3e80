/*
 * Ends tweens in different ways and checks which ones stop, which callbacks still run and what the
 * handles report. Tweens are found by target or by string id, and they also end with the object
 * they animate or are linked to. A handle stays usable after its tween, and even its engine, is
 * gone: it then reports inactive and its calls do nothing.
 */
#include <gtest/gtest.h>

#include "engine/testing/TestEngine.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

// How tweens die: by target, by id, with their object, and what their handles say afterwards.

TEST(TweenLifetime, KillByTargetOrIdStopsOnlyTheMatchingTweens) {
  TestEngine te;
  Transform* a = GameObject::Create("a")->transform();
  Transform* b = GameObject::Create("b")->transform();
  Tweens::Scale(a, 2, 1);
  Tweens::LocalMoveY(a, 2, 1);
  Tween named = Tweens::Scale(b, 2, 1).SetId("pulse");
  Tween other = Tweens::LocalMoveX(b, 2, 1);
  EXPECT_TRUE(Tweens::IsTweening(a));
  EXPECT_TRUE(Tweens::IsTweening("pulse"));
  EXPECT_EQ(Tweens::TotalActiveTweens(), 4);

  // Kill returns how many tweens it ended. Of the four, two go with a and one with the id, which
  // leaves the move on b for KillAll.
  EXPECT_EQ(Tweens::Kill(a), 2);
  EXPECT_FALSE(Tweens::IsTweening(a));
  EXPECT_EQ(Tweens::Kill("pulse"), 1);
  EXPECT_FALSE(named.IsActive());
  EXPECT_TRUE(other.IsActive());
  te.Step();
  // The tweens on a died before their first step, so its scale was not written at all.
  EXPECT_EQ(a->localScale(), Vector3::one);
  EXPECT_EQ(Tweens::TotalActiveTweens(), 1);
  EXPECT_EQ(Tweens::KillAll(), 1);
}

TEST(TweenLifetime, PausedTweensCountAsTweeningButNotAsPlaying) {
  TestEngine te;
  Transform* t = GameObject::Create("a")->transform();
  Tweens::Scale(t, 2, 1).Pause();
  EXPECT_TRUE(Tweens::IsTweening(t));
  // With true as the second argument only playing tweens count, so a paused one is left out.
  EXPECT_FALSE(Tweens::IsTweening(t, true));
  te.Advance(2);
  EXPECT_EQ(t->localScale(), Vector3::one);
  Tweens::Play(t);
  // The 2 s spent paused used up none of the duration, so the whole second is still to run after
  // Play.
  te.Advance(1.1);
  EXPECT_EQ(t->localScale(), Vector3(2, 2, 2));
}

TEST(TweenLifetime, TweenOnADestroyedObjectStopsWithoutTouchingIt) {
  struct Calls {
    int writes = 0, updates = 0, completes = 0, kills = 0;
  } calls;
  TestEngine te;
  GameObject* fish = GameObject::Create("fish");
  Transform* t = fish->transform();
  Tween direct =
      Tweens::LocalMoveY(t, -0.3f, 1).OnUpdate([&] { ++calls.updates; }).OnComplete([&] { ++calls.completes; });
  // Neither lambda touches the transform. SetTarget alone ties this tween to the fish, and its
  // OnKill must still run once when the fish goes.
  Tween viaSetter = Tweens::To([&] { return 0.0f; }, [&](float) { ++calls.writes; }, 1.0f, 1).SetTarget(t).OnKill([&] {
    ++calls.kills;
  });
  ::Sequence tint = Tweens::Sequence();
  // The callback shares the completes counter, so a sequence that ran on after losing its nested
  // tween would be noticed.
  tint.Append(Tweens::Scale(t, 2, 0.5f)).AppendCallback([&] { ++calls.completes; });
  te.Step();
  EXPECT_TRUE(Tweens::IsTweening(t));
  const int writesBefore = calls.writes, updatesBefore = calls.updates;

  Destroy(fish);
  // This holds right after Destroy, with no step in between.
  EXPECT_FALSE(Tweens::IsTweening(t));
  te.Advance(2);
  EXPECT_EQ(calls.writes, writesBefore);
  EXPECT_EQ(calls.updates, updatesBefore);
  EXPECT_EQ(calls.completes, 0);
  EXPECT_EQ(calls.kills, 1);
  EXPECT_FALSE(direct.IsActive());
  EXPECT_FALSE(viaSetter.IsActive());
  EXPECT_FALSE(tint.IsActive());
}

TEST(TweenLifetime, InactiveTargetsKeepTweening) {
  TestEngine te;
  GameObject* icon = GameObject::Create("icon");
  Tweens::Scale(icon->transform(), 2, 1);
  icon->SetActive(false);
  te.Advance(1.1);
  EXPECT_EQ(icon->transform()->localScale(), Vector3(2, 2, 2));
}

TEST(TweenLifetime, LinkedTweenDiesWithItsLinkAndOldHandlesNeverReachNewTweens) {
  TestEngine te;
  GameObject* owner = GameObject::Create("row");
  float v = 0;
  // This tween animates a plain float and has no target, so the link is what ends it. The owner
  // dies before the first step, so v stays 0.
  Tween linked = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1).SetLink(owner);
  Destroy(owner);
  te.Step(3);
  EXPECT_EQ(v, 0);
  EXPECT_FALSE(linked.IsActive());
  // The dead tween's storage is reused; the old handle must not steer the new tween.
  Tween fresh = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1);
  linked.Kill();
  linked.Pause();
  EXPECT_TRUE(fresh.IsPlaying());
}

TEST(TweenLifetime, HandlesOutliveTheirEngineSafely) {
  Tween kept;
  {
    TestEngine te;
    kept = Tweens::Scale(GameObject::Create("a")->transform(), 2, 1);
    EXPECT_TRUE(kept.IsActive());
  }
  EXPECT_FALSE(kept.IsActive());
  kept.Kill();
  // With no engine alive, creating a sequence gives an inactive handle instead of failing.
  EXPECT_FALSE(Tweens::Sequence().IsActive());
}
