#include <gtest/gtest.h>

#include "engine/testing/TestEngine.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"

// How tweens die: by target, by id, with their object, and what their handles say afterwards.

TEST(TweenLifetime, KillByTargetOrIdStopsOnlyTheMatchingTweens) {
  TestEngine te;
  Transform* a = GameObject::Create("a")->transform();
  Transform* b = GameObject::Create("b")->transform();
  DOTween::DOScale(a, 2, 1);
  DOTween::DOLocalMoveY(a, 2, 1);
  Tween named = DOTween::DOScale(b, 2, 1).SetId("pulse");
  Tween other = DOTween::DOLocalMoveX(b, 2, 1);
  EXPECT_TRUE(DOTween::IsTweening(a));
  EXPECT_TRUE(DOTween::IsTweening("pulse"));
  EXPECT_EQ(DOTween::TotalActiveTweens(), 4);

  EXPECT_EQ(DOTween::Kill(a), 2);
  EXPECT_FALSE(DOTween::IsTweening(a));
  EXPECT_EQ(DOTween::Kill("pulse"), 1);
  EXPECT_FALSE(named.IsActive());
  EXPECT_TRUE(other.IsActive());
  te.Step();
  EXPECT_EQ(a->localScale(), Vector3::one);
  EXPECT_EQ(DOTween::TotalActiveTweens(), 1);
  EXPECT_EQ(DOTween::KillAll(), 1);
}

TEST(TweenLifetime, PausedTweensCountAsTweeningButNotAsPlaying) {
  TestEngine te;
  Transform* t = GameObject::Create("a")->transform();
  DOTween::DOScale(t, 2, 1).Pause();
  EXPECT_TRUE(DOTween::IsTweening(t));
  EXPECT_FALSE(DOTween::IsTweening(t, true));
  te.Advance(2);
  EXPECT_EQ(t->localScale(), Vector3::one);
  DOTween::Play(t);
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
  Tween direct = DOTween::DOLocalMoveY(t, -0.3f, 1).OnUpdate([&] { ++calls.updates; }).OnComplete([&] {
    ++calls.completes;
  });
  Tween viaSetter = DOTween::To([&] { return 0.0f; }, [&](float) { ++calls.writes; }, 1.0f, 1)
                        .SetTarget(t)
                        .OnKill([&] { ++calls.kills; });
  ::Sequence tint = DOTween::Sequence();
  tint.Append(DOTween::DOScale(t, 2, 0.5f)).AppendCallback([&] { ++calls.completes; });
  te.Step();
  EXPECT_TRUE(DOTween::IsTweening(t));
  const int writesBefore = calls.writes, updatesBefore = calls.updates;

  Destroy(fish);
  EXPECT_FALSE(DOTween::IsTweening(t));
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
  DOTween::DOScale(icon->transform(), 2, 1);
  icon->SetActive(false);
  te.Advance(1.1);
  EXPECT_EQ(icon->transform()->localScale(), Vector3(2, 2, 2));
}

TEST(TweenLifetime, LinkedTweenDiesWithItsLinkAndOldHandlesNeverReachNewTweens) {
  TestEngine te;
  GameObject* owner = GameObject::Create("row");
  float v = 0;
  Tween linked = DOTween::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1).SetLink(owner);
  Destroy(owner);
  te.Step(3);
  EXPECT_EQ(v, 0);
  EXPECT_FALSE(linked.IsActive());
  // The dead tween's storage is reused; the old handle must not steer the new tween.
  Tween fresh = DOTween::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1);
  linked.Kill();
  linked.Pause();
  EXPECT_TRUE(fresh.IsPlaying());
}

TEST(TweenLifetime, HandlesOutliveTheirEngineSafely) {
  Tween kept;
  {
    TestEngine te;
    kept = DOTween::DOScale(GameObject::Create("a")->transform(), 2, 1);
    EXPECT_TRUE(kept.IsActive());
  }
  EXPECT_FALSE(kept.IsActive());
  kept.Kill();
  EXPECT_FALSE(DOTween::Sequence().IsActive());
}
