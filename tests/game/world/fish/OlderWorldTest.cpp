/*
 * Covers the scenery around the diver: a ring of nine ground planes that moves along with him,
 * decor and creatures scattered from prefab folders, and objects that circle after a drowning.
 * PreGameSpace is the centre of most of it; it arranges the planes, picks a graphics tier and
 * holds the templates that GameSpace5 copies. The scene has to be built before the first step,
 * because the components look for tagged objects such as the water and the terrain.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/physics/BoxCollider.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/shell/profile/PlayerInfo.h"
#include "game/world/PlayerTriggers.h"
#include "game/world/fish/PreGameSpace.h"
#include "tests/game/world/fish/FishStage.h"

using namespace fish_test;

namespace {

/// Decor and creature templates in the resource folders the older generator picks from.
void RegisterSceneryTemplates() {
  for (const char* folder : {"env/grass", "env/rocks", "env/seaweeds"})
    for (int i = 0; i < 8; ++i)
      Resources::RegisterPrefab(std::string(folder) + "/" + std::to_string(i), [](GameObject& root) { root.SetTag("dec_par"); });
  // The tag, not the folder, tells creature from decor: coral 03 is treated as a creature, 04 as
  // decor.
  Resources::RegisterPrefab("env/corals/03", [](GameObject& root) { root.SetTag("enemy_par"); });
  Resources::RegisterPrefab("env/corals/04", [](GameObject& root) { root.SetTag("dec_par"); });
}

class RingOfPlanes : public FishStage {
 protected:
  void SetUp() override {
    FishStage::SetUp();
    // The stage's own floor goes, so that the nine planes are the only ground under the diver.
    Destroy(floor_);
    // Only "Plane", the centre, has a meaningful name at first. The others get the names Plane1 to
    // Plane8 when the ring is laid out.
    const char* names[] = {"Plane", "a", "b", "c", "d", "e", "f", "g", "h"};
    for (const char* n : names) {
      GameObject* plane = GameObject::Create(n);
      plane->SetTag("Terrain");
      plane->SetLayer(8);
      plane->AddComponent<BoxCollider>()->SetSize(Vector3(300, 1, 300));
    }
    space_ = diver_->AddComponent<PreGameSpace>();
    PlaceDiver(Vector3(-150, 10, -150));
    te_.Step(2);
  }
  // The keys are the names at the time of the call, while the values keep pointing at the same
  // objects. A map taken before a move can therefore be asked afterwards what its planes are
  // called now.
  std::map<std::string, Ref<GameObject>> ByName() const {
    std::map<std::string, Ref<GameObject>> out;
    for (GameObject* g : GameObject::FindGameObjectsWithTag("Terrain")) out[g->name()] = g;
    return out;
  }
  PreGameSpace* space_ = nullptr;
};

TEST_F(RingOfPlanes, WalkingOntoTheWestPlaneRenamesTheRingAroundIt) {
  auto before = ByName();
  ASSERT_EQ(before.size(), 9u);
  EXPECT_EQ(before["Plane5"]->transform()->position(), Vector3(-450, -6, -150)) << "west of the centre";
  // The planes are 300 m wide, so going from x = -150 to -450 puts the diver in the middle of the
  // western neighbour.
  PlaceDiver(Vector3(-450, 10, -150));
  te_.Step(1);
  const std::map<std::string, std::string> renamed = {
      {"Plane5", "Plane"},  {"Plane", "Plane1"},  {"Plane4", "Plane3"}, {"Plane6", "Plane7"}, {"Plane3", "Plane2"},
      {"Plane7", "Plane8"}, {"Plane1", "Plane5"}, {"Plane2", "Plane4"}, {"Plane8", "Plane6"}};
  for (const auto& [was, now] : renamed) EXPECT_EQ(before[was]->name(), now) << was;
  // The plane left furthest behind, at x = 150, is moved by three widths to -750 and becomes the
  // new western neighbour. The planes that stay in reach just change their names.
  EXPECT_EQ(before["Plane1"]->transform()->position(), Vector3(-750, -6, -150)) << "the far side, west of the new centre";
}

TEST(OlderWorld, AFastDeviceGetsTheHighTierAndTheScatterThenLowersTheStoredTier) {
  TestEngine::Options fast;
  // Short frames stand for a fast device; the tier is chosen from them. This needs engine options
  // of its own, so the test does without the fish stage.
  fast.frameSeconds = 1.0 / 60.0;
  TestEngine te(fast);
  RegisterSceneryTemplates();
  BuildScope* scope = new BuildScope;
  GameObject::Create("PlatformSDKs")->AddComponent<PlatformSDKs>();
  GameObject* water = GameObject::Create("Water");
  water->SetTag("Water");
  water->transform()->SetPosition(Vector3(0, 57, 0));
  GameObject* ground = GameObject::Create("Ground");
  ground->SetLayer(8);
  ground->AddComponent<BoxCollider>()->SetSize(Vector3(2000, 1, 2000));
  auto* space = GameObject::Create("Player")->AddComponent<PreGameSpace>();
  // The scope is closed after the last object has been built and before the first frame runs.
  delete scope;
  te.Step(1);
  PlatformSDKs::Instance()->OnPlayersDataRecieved("");
  te.Advance(2);
  EXPECT_EQ(space->GraphicsSet, 1);
  // The default for a missing entry is 0, so reading 1 proves that the tier was written.
  EXPECT_EQ(PlayerPrefs::GetInt("GraphicsSet", 0), 1);
  // Eight templates belong to the low tier and six more to the high one, fourteen in all. The high
  // tier adds to the low tier's set and does not replace it.
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("dec_par").size(), 3u + 4u + 1u + 2u + 1u + 3u)
      << "the low tier's grass and seaweeds and a coral, then two grass, a rock and three seaweeds more";
  // The test never adds this component, so it must have come from the running PreGameSpace.
  ASSERT_TRUE(space->GetComponent<GameSpace5>());
  EXPECT_TRUE(space->GetComponent<GameSpace5>()->isResLoaded);
  EXPECT_EQ(PlatformSDKs::Instance()->playerInfo()->Graphics(), 0) << "the scatter sets the stored tier back";
  EXPECT_GT(GameObject::FindGameObjectsWithTag("decor").size(), 0u);
}

TEST_F(FishStage, ACreatureCopyTooHighInTheWaterIsRemovedButCounted) {
  RegisterSceneryTemplates();
  GameObject* water = GameObject::Create("Water");
  water->SetTag("Water");
  water->transform()->SetPosition(Vector3(0, 45, 0));  // 5 m over the floor: every creature is too high
  Destroy(floor_);
  GameObject* ground = GameObject::Create("Ground");
  ground->SetLayer(8);
  // The wider ground is 1 m thick and centred half a metre lower, so its top is again at kFloor.
  ground->transform()->SetPosition(Vector3(0, kFloor - 0.5f, 0));
  ground->AddComponent<BoxCollider>()->SetSize(Vector3(2000, 1, 2000));
  auto* space = GameObject::Create("Space")->AddComponent<PreGameSpace>();
  // A template is a pair of a live object and its prefab. The live one is parked 1000 m down,
  // where it is out of the way of the scene.
  space->templates.emplace_back(Instantiate(Resources::LoadPrefab("env/corals/03"), Vector3(-100, -1000, 100), Quaternion::identity),
                                Resources::LoadPrefab("env/corals/03"));
  auto* scatter = space->gameObject()->AddComponent<GameSpace5>();
  scatter->preGameSpace = space;
  scatter->water_level = 45;
  const int placed = scatter->PlaceCopies(space->templates[0].first.get(), 4, -340, 340, -340, 340, 0, 20);
  EXPECT_GT(placed, 0);
  // The count includes creatures that are removed again, so it says how many copies were made and
  // not how many remain.
  EXPECT_EQ(scatter->obj_cnt, placed);
  te_.Step(1);
  EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Enemy").empty());
}

TEST_F(FishStage, TwoOverlappingDecorObjectsKeepOne) {
  GameObject* a = GameObject::Create("weed12");
  GameObject* b = GameObject::Create("weed34");
  for (GameObject* g : {a, b}) {
    g->SetTag("decor");
    g->AddComponent<decor>();
    g->AddComponent<BoxCollider>()->SetIsTrigger(true);
  }
  // One of the two objects goes away during the calls below, so the outcome is read through
  // references that can tell.
  Ref<GameObject> ra = a, rb = b;
  a->GetComponent<decor>()->OnTriggerEnter(b->GetComponent<Collider>());
  b->GetComponent<decor>()->OnTriggerEnter(a->GetComponent<Collider>());
  // Exactly one may survive. If both sides reacted alike, the pair would vanish together or stay
  // overlapped.
  EXPECT_NE(static_cast<bool>(ra), static_cast<bool>(rb));
}

TEST_F(FishStage, TheCirclingSceneryStartsAfterADrowningNotAPredatorsKillAndStopsAtTheHunt) {
  auto* circling = GameObject::Create("Ship")->AddComponent<CircularMovement>();
  circling->radius = 10;
  te_.Step(1);
  const Vector3 rest = circling->transform()->position();
  // A kill by a predator sends PlayerKilled, which must leave the scenery at rest; PlayerDeath is
  // the signal that sets it moving.
  PlayerHealth::PlayerKilled.Invoke();
  te_.Step(5);
  EXPECT_EQ(circling->transform()->position(), rest);
  PlayerHealth::PlayerDeath.Invoke();
  te_.Step(5);
  // The resting place becomes the centre of the circle, so the object jumps out to the radius of
  // 10 when it starts.
  EXPECT_NEAR(Vector3::Distance(circling->transform()->position(), rest), 10, 1e-3f);
  PlayerTriggers::GoHunting.Invoke();
  const Vector3 stopped = circling->transform()->position();
  te_.Step(5);
  EXPECT_EQ(circling->transform()->position(), stopped);
}

}  // namespace
