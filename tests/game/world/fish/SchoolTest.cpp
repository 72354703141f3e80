/*
 * Checks the small decorative schools that circle the diver. The spawner tries every few seconds:
 * BlockReason can veto the attempt, DepthTest fits the point between floor and ceiling, and
 * SpawnSchool creates a school that swims one lap and then destroys itself. The stage is set up so
 * that nothing blocks an attempt, and each test then disturbs what it is about.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/diver/PlayerController.h"
#include "game/diver/Shooting.h"
#include "game/world/fish/AmbientFishSchool.h"
#include "game/world/fish/AmbientFishSchoolSpawner.h"
#include "tests/game/world/fish/FishStage.h"

using namespace fish_test;
using Block = AmbientFishSchoolSpawner::SpawnBlockReason;

namespace {

class SchoolStage : public FishStage {
 protected:
  void SetUp() override {
    FishStage::SetUp();
    FishScene::RegisterSchoolPrefabs();
    GameObject* cam = GameObject::Create("Camera");
    cam->AddComponent<Camera>();
    gm_->MainCamera = cam->transform();
    // Hunting and being under water are both required for schools; without these two lines each
    // case would report GameState.
    gm_->onHunting = true;
    gm_->isUpperWater = false;
    spawner_ = GameObject::Create("Schools")->AddComponent<AmbientFishSchoolSpawner>();
    for (int i = 0; i < 4; ++i)
      spawner_->fishTemplates[static_cast<std::size_t>(i)] = Resources::LoadPrefab("Fish/School/" + std::to_string(i));
    // A chance of 1 makes each unblocked attempt succeed, which removes the luck from the timing
    // test.
    spawner_->spawnChance = 1;
    te_.Step(1);
  }
  AmbientFishSchoolSpawner* spawner_ = nullptr;
};

struct BlockCase {
  const char* name;
  Block expected;
};
class SchoolBlocks : public SchoolStage, public ::testing::WithParamInterface<BlockCase> {
 protected:
  // Spoils one condition according to the case's name. "free" matches no branch and so tests the
  // untouched stage.
  void Arrange(const std::string& c) {
    if (c == "paused") gm_->isPaused = true;
    if (c == "above_water") gm_->isUpperWater = true;
    if (c == "no_dive") gm_->onHunting = false;
    if (c == "no_templates") spawner_->fishTemplates = {};
    if (c == "diving_in") {
      auto* controller = diver_->AddComponent<PlayerController>();
      controller->diveProcess = true;
      gm_->playerController = controller;
    }
    if (c == "dead") health_->isDead = true;
    if (c == "aiming") {
      auto* gun = diver_->AddComponent<Shooting>();
      // Aiming needs a followed fish as well as the FollowTarget state, so a real one is spawned
      // ten metres ahead.
      gun->fishFollowTarget = Spawn(AddKind({}), Vector3(0, 50, 10));
      gun->SetHarpoonState(Shooting::HarpoonState::FollowTarget);
      gm_->Shooting = gun;
    }
    if (c == "two_schools") {
      spawner_->SpawnSchool(Vector3(0, 50, -20), 20, 0, 1);
      spawner_->SpawnSchool(Vector3(0, 50, -25), 25, 0, 1);
    }
    // Six running effects with 3 particles each, 18 in all, count as busy; the calm case has five
    // with 15 and is let through. The air is left as the stage has it.
    if (c == "low_air_busy") {
      for (int i = 0; i < 6; ++i) {
        auto* ps = GameObject::Create("Effect")->AddComponent<ParticleSystem>();
        ps->Play();
        ps->Emit(3);
      }
    }
    if (c == "low_air_calm") {
      for (int i = 0; i < 5; ++i) {
        auto* ps = GameObject::Create("Effect")->AddComponent<ParticleSystem>();
        ps->Play();
        ps->Emit(3);
      }
    }
  }
};

TEST_P(SchoolBlocks, SchoolsHoldBackWhileTheGameIsBusy) {
  Arrange(GetParam().name);
  te_.Step(1);
  EXPECT_EQ(spawner_->BlockReason(), GetParam().expected) << GetParam().name;
}
INSTANTIATE_TEST_SUITE_P(
    Reasons, SchoolBlocks,
    ::testing::Values(BlockCase{"free", Block::None}, BlockCase{"no_templates", Block::MissingReferences},
                      BlockCase{"paused", Block::GameState}, BlockCase{"above_water", Block::GameState},
                      BlockCase{"no_dive", Block::GameState}, BlockCase{"diving_in", Block::DiveProcess},
                      BlockCase{"dead", Block::PlayerDead}, BlockCase{"aiming", Block::Aiming},
                      BlockCase{"two_schools", Block::MaxAliveSchools}, BlockCase{"low_air_busy", Block::LowOxygenAndBusy},
                      BlockCase{"low_air_calm", Block::None}),
    [](const auto& info) { return std::string(info.param.name); });

struct DepthCase {
  const char* name;
  Vector3 point;
  bool accepted;
  float y;
};
class SchoolDepth : public SchoolStage, public ::testing::WithParamInterface<DepthCase> {};

// Water at 56; the floor's top at 40, a shoal's at 54 (less than 2.2 m under the ceiling).
TEST_P(SchoolDepth, APointMustLieInTheWaterWithRoomAboveTheFloor) {
  GameObject* shoal = GameObject::Create("Shoal");
  shoal->SetLayer(LayerMask::NameToLayer("plane"));
  shoal->transform()->SetPosition(Vector3(100, 53.5f, 100));
  shoal->AddComponent<BoxCollider>()->SetSize(Vector3(10, 1, 10));
  // DepthTest moves the point it is given, so the case's value is copied first and the copy is
  // checked afterwards.
  Vector3 p = GetParam().point;
  EXPECT_EQ(spawner_->DepthTest(p), GetParam().accepted);
  if (GetParam().accepted) {
    EXPECT_NEAR(p.y, GetParam().y, 1e-3f);
  }
}
// The ceiling is 56 - 1 = 55 and the lowest place 40 + 1.2 = 41.2; points outside are pulled to
// the nearer limit, so 60 becomes 55 and 39 becomes 41.2. Over the shoal the lowest place would be
// 54 + 1.2 = 55.2, above the ceiling, so the point is refused. Where there is no floor the ceiling
// alone applies.
INSTANTIATE_TEST_SUITE_P(
    Points, SchoolDepth,
    ::testing::Values(DepthCase{"mid_water", Vector3(0, 48, 0), true, 48},
                      DepthCase{"above_ceiling", Vector3(0, 60, 0), true, 55},
                      DepthCase{"in_the_floor", Vector3(0, 39, 0), true, 41.2f},
                      DepthCase{"no_floor_high", Vector3(1000, 60, 1000), true, 55},
                      DepthCase{"over_shoal", Vector3(100, 54, 100), false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SchoolStage, ASchoolSwimsOneLapAroundTheDiverAndIsGone) {
  AmbientFishSchool* school = spawner_->SpawnSchool(Vector3(20, 50, 0), 20, 0, -1);
  Ref<GameObject> obj = school->gameObject();
  // Initialised a second time to fix the speed at 2 m/s. One lap is then 2 * pi * 20 / 2, about
  // 62.8 s.
  school->Initialize(diver_->transform(), 2, 20, 0, -1, 55);
  EXPECT_NEAR(school->Lifetime(), 2 * Mathf::PI * 20 / 2, 0.01f);
  te_.Advance(31);
  ASSERT_TRUE(obj);
  EXPECT_NEAR(Vector3::Distance(obj->transform()->position(), diver_->transform()->position()), 20, 0.01f);
  EXPECT_NEAR(obj->transform()->position().x, -20, 0.5f) << "half a lap after half the time";
  // 31 + 32 = 63 s is just past the end of the lap.
  te_.Advance(32);
  EXPECT_FALSE(obj);
}

TEST_F(SchoolStage, SchoolFishCarryNoLiveCollidersAndNoRayFindsThem) {
  // A template that comes with a body of its own, on the fish's hit layer.
  Resources::RegisterPrefab("Test/SolidSchoolFish", [](GameObject& root) {
    GameObject* body = GameObject::Create("Body", root.transform());
    body->SetLayer(LayerMask::NameToLayer("enemy"));
    body->AddComponent<SphereCollider>()->SetRadius(0.3f);
  });
  // Fills all the slots, so whichever template is drawn for a fish brings a collider along.
  spawner_->fishTemplates.fill(Resources::LoadPrefab("Test/SolidSchoolFish"));
  AmbientFishSchool* school = spawner_->SpawnSchool(Vector3(0, 50, 20), 20, 0, 1);
  const int n = school->transform()->childCount();
  EXPECT_GE(n, 5);
  EXPECT_LE(n, 11);
  for (Transform* fish : school->transform()->children()) {
    EXPECT_TRUE(fish->gameObject()->name().ends_with("_Ambient"));
    EXPECT_EQ(fish->gameObject()->layer(), LayerMask::IgnoreRaycast);
    // Passing true includes inactive children, so a collider cannot hide on a part that is
    // switched off.
    for (Collider* c : fish->gameObject()->GetComponentsInChildren<Collider>(true)) EXPECT_FALSE(c->enabled());
  }
  const Vector3 at = school->transform()->GetChild(0)->position();
  // The ray ends 0.1 m above the fish's position. A live sphere of radius 0.3 would already be hit
  // at 4.7 m.
  EXPECT_FALSE(Physics::Raycast(at + Vector3(0, 5, 0), Vector3::down, 4.9f));
  // AllLayers also covers the layer that rays normally ignore, so here the result depends on the
  // colliders being disabled and not on the layer.
  EXPECT_TRUE(Physics::RaycastAll(at + Vector3(0, 0, -5), Vector3::forward, 10, Physics::AllLayers).empty());
}

TEST_F(SchoolStage, AnAttemptEveryFewSecondsSpawnsBehindTheDiverOrSaysWhyNot) {
  // Thirteen seconds are long enough for one successful attempt and too short for a second school.
  te_.Advance(13);
  ASSERT_EQ(spawner_->_aliveSchools.size(), 1u);
  const Vector3 at = spawner_->_aliveSchools[0]->transform()->position();
  EXPECT_LT(at.z, diver_->transform()->position().z) << "behind a diver facing +z";
  gm_->isPaused = true;
  te_.Advance(13);
  // The blocked attempt names its reason in the log, which is the only visible sign of it.
  EXPECT_TRUE(te_.log().Contains("[AmbientFishSchoolSpawner] Spawn blocked: GameState."));
}

}  // namespace
