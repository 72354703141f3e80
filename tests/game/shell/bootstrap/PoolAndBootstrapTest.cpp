/*
 * Exercises the object pool, the rotating icon, the bootstrapper and the player data through their
 * public members. The first three need a scene, so each of those tests opens its own TestEngine,
 * builds its objects and, where time matters, steps frames by hand. The player data test needs no
 * engine and counts events.
 */
#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "engine/testing/TestEngine.h"
#include "game/shell/bootstrap/ObjectPoolBehaviour.h"
#include "game/shell/views/SimpleRotation.h"
#include "game/shell/bootstrap/GameBootstrapper.h"
#include "game/shell/bootstrap/PlayerData.h"

namespace {
// Sets the data while the scope is open, since the pool must be filled when this returns: the test
// counts the copies without stepping a frame. Only the address is kept, so the data must outlive
// its use.
ObjectPoolBehaviour* MakePool(const ObjectPoolData* data) {
  BuildScope scope;
  auto* pool = GameObject::Create("Pool")->AddComponent<ObjectPoolBehaviour>();
  pool->data = data;
  return pool;
}
}  // namespace

TEST(ObjectPool, HandsOutTheFirstInactiveCopyAndGrowsOnlyWhenAllowed) {
  TestEngine te;
  const Prefab bubble{"Bubble", [](GameObject&) {}};
  ObjectPoolData three{&bubble, 3, false};
  auto* pool = MakePool(&three);
  ASSERT_EQ(pool->pooledObjects.size(), 3u);
  for (auto& o : pool->pooledObjects) EXPECT_FALSE(o->activeSelf());
  // Copy 1 is left as the only inactive one, so the search has to pass over an active copy to
  // reach it.
  pool->pooledObjects[0]->SetActive(true);
  pool->pooledObjects[2]->SetActive(true);
  EXPECT_EQ(pool->GetPooledObject(), pool->pooledObjects[1].get());
  pool->pooledObjects[1]->SetActive(true);
  EXPECT_EQ(pool->GetPooledObject(), nullptr);

  ObjectPoolData none{&bubble, 0, false};
  EXPECT_EQ(MakePool(&none)->GetPooledObject(), nullptr);
  ObjectPoolData growing{&bubble, 0, true};
  auto* grows = MakePool(&growing);
  GameObject* made = grows->GetPooledObject();
  ASSERT_NE(made, nullptr);
  EXPECT_FALSE(made->activeSelf());  // the caller activates it
  EXPECT_EQ(grows->pooledObjects.size(), 1u);
}

TEST(SimpleRotation, StepsAtMostOncePerFrame) {
  TestEngine::Options o;
  o.frameSeconds = 0.2;  // four steps' worth of time per frame
  TestEngine te(o);
  SimpleRotation* spin;
  {
    BuildScope scope;
    GameObject* g = GameObject::Create("Spinner");
    spin = g->AddComponent<SimpleRotation>();
    spin->_mainIcon = g->transform();
  }
  // 72 degrees over three frames is 24 per frame; catching up on all four steps each time would
  // end at 288.
  te.Step(3);
  EXPECT_NEAR(spin->transform()->localEulerAngles().z, 72.0f, 0.01f);
}

TEST(Bootstrap, StaysInItsFirstStateAndLoadsInitialOnlyWhenNeeded) {
  TestEngine te;
  int built = 0;
  SceneManager::RegisterScene("Initial", [&] { ++built; });
  auto* boot = GameObject::Create("Bootstrap")->AddComponent<CodeBase::Infrastructure::GameBootstrapper>();
  te.Step(2);
  EXPECT_EQ(built, 1);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Initial");
  using namespace CodeBase::Infrastructure::States;
  EXPECT_EQ(boot->StateMachine->activeState(), boot->StateMachine->GetState<BootstrapState>());

  // Already in "Initial": a second bootstrapper loads nothing.
  GameObject::Create("Bootstrap2")->AddComponent<CodeBase::Infrastructure::GameBootstrapper>();
  te.Step(2);
  EXPECT_EQ(built, 1);
}

// The event belongs to the class, not to one object. Four calls raise it twice, since repeating a
// value that is already stored changes nothing.
TEST(Bootstrap, OldPlayerDataRaisesOnlyOnRealChanges) {
  int raised = 0;
  Subscription s = PlatformSDK::PlayerData::OnDataChanged.Subscribe([&] { ++raised; });
  PlatformSDK::PlayerData d;
  d.SetGold(5);
  d.SetGold(5);
  d.UpdateData1("a", 1);
  d.UpdateData1("a", 1);
  EXPECT_EQ(raised, 2);
  EXPECT_EQ(PlatformSDK::PlayerData::FromJson(d.ToJson()).Gold(), 5);
}
