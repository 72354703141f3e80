#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "CompletedTutorial.h"
#include "app/GameScene.h"
#include "app/WindowRunner.h"
#include "engine/core/Random.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestEngine.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/world/fish/FishBoss.h"
#include "game/world/fish/FishCatalogue.h"
#include "game/world/fish/FishNPC.h"
#include "game/world/fish/FishRingSpawner.h"
#include "game/world/fish/FishScene.h"

namespace fs = std::filesystem;

namespace {

bool Required() {
  const char* v = std::getenv("LD_RENDER_CHECK");
  return v && *v && std::string(v) != "0";
}

/// The whole game, rendered offscreen at 1280x720, with the diver under water in the first lake.
class FishPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    renderer_ = OffscreenRenderer::Open();
    if (!renderer_) {
      if (Required()) FAIL() << "no offscreen GL context";
      GTEST_SKIP() << "no GL context for a picture here";
    }
    Random::InitState(5);
    GameScene::Build(GameSceneOptions{true, false});
    gm_ = GameManager::Instance();
    if (!gm_->fishRingSpawner) FishScene::Build(gm_);
    te_.engine().GetSystem<InputSystem>().Play(
        InputScript::Parse("60 mousebutton 0 down\n61 mousebutton 0 up\n170 key down W\n230 key up W\n"));
    te_.Step(250);
  }
  void TearDown() override {
    te_.engine().DestroyAll();
    renderer_.reset();
  }

  Transform* Eye() const { return Camera::main()->transform(); }
  /// A point ahead of the view, `right` metres to its side and `up` above it.
  Vector3 Ahead(float distance, float right = 0, float up = 0) const {
    return Eye()->position() + Eye()->forward() * distance + Eye()->right() * right + Eye()->up() * up;
  }
  /// A fish of the catalogue kind swum into the view, side on to the diver.
  FishNPC* Show(EquipmentType type, Vector3 at) {
    for (const PassportPtr& r : FishCatalogue::AllFishes()) {
      if (r->equipmentType != type) continue;
      FishNPC* fish = gm_->fishRingSpawner->CreateFish(at, r, 0, false);
      fish->transform()->SetRotation(Quaternion::LookRotation(Eye()->right()));
      fish->target->transform()->SetPosition(at + Eye()->right() * 3);
      return fish;
    }
    return nullptr;
  }
  fs::path Save(const std::string& name) {
    te_.Step(1);
    const fs::path png = fs::path(LD_GAME_BINARY).parent_path() / name;
    EXPECT_TRUE(renderer_->Save(png));
    return png;
  }

  TestEngine te_;
  CompletedTutorial tutorialDone_;
  std::unique_ptr<OffscreenRenderer> renderer_;
  GameManager* gm_ = nullptr;
};

// The pictures stay in the build folder for a look: the first ring as the diver meets it.
TEST_F(FishPicture, TheFirstRingOfTheLake) {
  // The ring's own nearest fish swim into the view, spread over its width.
  std::vector<FishNPC*> ring;
  for (const auto& f : gm_->fishRingSpawner->spawnedFishes)
    if (f.Fish && f.RadiusId == 0) ring.push_back(f.Fish->GetComponent<FishNPC>());
  ASSERT_GE(ring.size(), 5u);
  const float spots[][3] = {{7, -3, 0}, {9, 2, 1}, {12, -1, -1.5f}, {14, 5, 0.5f}, {6, 1.5f, -1}};
  for (int i = 0; i < 5; ++i) {
    ring[static_cast<std::size_t>(i)]->transform()->SetPosition(Ahead(spots[i][0], spots[i][1], spots[i][2]));
    ring[static_cast<std::size_t>(i)]->transform()->SetRotation(Quaternion::LookRotation(i % 2 ? Eye()->right() : -Eye()->right()));
  }
  Save("fish-first-ring.png");
}

TEST_F(FishPicture, APredatorCloseUp) {
  ASSERT_TRUE(Show(EquipmentType::Shark, Ahead(4.5f, 0, -0.3f)));
  Save("fish-predator.png");
}

TEST_F(FishPicture, ABossFight) {
  FishNPC* boss = Show(EquipmentType::Tuna, Ahead(14, 0, 0));
  ASSERT_TRUE(boss);
  boss->transform()->SetRotation(Quaternion::LookRotation(-Eye()->forward()));
  boss->passport->eqSer.healthAmount -= 100;
  boss->GetHit();
  te_.Step(12);
  EXPECT_GT(GameObject::FindGameObjectsWithTag("Missile").size(), 0u) << "the boss fires";
  Save("fish-boss-fight.png");
}

}  // namespace
