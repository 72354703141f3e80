#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "CompletedTutorial.h"
#include "app/GameScene.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestEngine.h"
#include "game/catalogue/Equipment.h"
#include "game/catalogue/EquipmentControllerExtensions.h"
#include "game/catalogue/EquipmentSystem.h"
#include "game/catalogue/PlayerParams.h"
#include "game/diver/PlayerController.h"
#include "game/diver/Shooting.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/platform/PlatformSDKs.h"
#include "game/shell/profile/PlayerInfo.h"
#include "game/world/fish/AttackingFish.h"
#include "game/world/fish/FishNPC.h"
#include "game/world/fish/FishRingSpawner.h"
#include "game/world/fish/FishScene.h"

namespace {

std::map<std::string, int> EventCounts(const std::filesystem::path& file) {
  std::map<std::string, int> counts;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) ++counts[nlohmann::json::parse(line)["name"].get<std::string>()];
  return counts;
}

/// The nearest living fish of the ring spawner that matches, or none.
FishNPC* Nearest(FishRingSpawner& spawner, Vector3 from, bool predator) {
  FishNPC* best = nullptr;
  float bestD = 1e9f;
  for (const auto& f : spawner.spawnedFishes) {
    auto* fish = f.Fish ? f.Fish->GetComponent<FishNPC>() : nullptr;
    if (!fish || fish->isDead() || (fish->predatorType != FishNPC::PredatorType::nonAtacking) != predator) continue;
    const float d = Vector3::Distance(fish->transform()->position(), from);
    if (d < bestD) bestD = d, best = fish;
  }
  return best;
}

/// The fish swims into the line of fire: just inside the lock range, turned away from the diver
/// so that he does not alarm it.
void IntoTheLineOfFire(FishNPC* fish, GameManager& gm) {
  Transform* eye = Camera::main()->transform();
  const Vector3 ahead = eye->forward();
  fish->transform()->SetPosition(eye->position() + ahead * Mathf::Min(8.0f, 0.9f * gm.Shooting->shootingLength - 2));
  fish->transform()->SetRotation(Quaternion::LookRotation(Vector3(ahead.x, 0, ahead.z)));
  fish->target->transform()->SetPosition(fish->transform()->position() + ahead * 0.5f);
}

/// The assembled game in the first lake, with the fish the scene assembly takes in once it calls
/// for them (until then the test does).
GameManager* StartTheGame() {
  Random::InitState(11);
  GameScene::Build(GameSceneOptions{true, false});
  GameManager* gm = GameManager::Instance();
  if (gm && !gm->fishRingSpawner) FishScene::Build(gm);
  return gm;
}

}  // namespace

// The whole game, headless, played by the shipped input script in the first lake: the ring
// spawner fills the water around the diver, three of its fish are killed and pocketed, and a pike
// that takes a harpoon turns on the diver and bites; checked in the saved profile and analytics.
TEST(FishScenario, RingFishAreKilledAndPocketedAndAHitPikeBites) {
  TestEngine te;
  CompletedTutorial tutorialDone;
  GameManager* gm = StartTheGame();
  ASSERT_NE(gm, nullptr);
  te.engine().GetSystem<InputSystem>().Play(
      InputScript::Load(std::filesystem::path(LD_SOURCE_DIR) / "tests/scenarios/fish_hunt_ring_and_predator.txt"));

  std::map<int, bool> lineOfFire = {{300, false}, {420, false}, {540, true}};
  Ref<FishNPC> pike;
  bool pikeHit = false;
  int locks = 0, bitesSeen = 0, healthBeforePike = 0;
  Subscription lock = Shooting::onPlayerFollow.Subscribe([&](bool on) { locks += on; });
  std::size_t ringAtStart = 0;
  for (int frame = 0; frame < 900; ++frame) {
    te.Step();
    FishRingSpawner* spawner = gm->fishRingSpawner.get();
    if (frame == 250) {
      ASSERT_TRUE(spawner);
      ringAtStart = spawner->spawnedFishes.size();
    }
    const int now = static_cast<int>(Time::frameCount());
    if (auto it = lineOfFire.find(now); it != lineOfFire.end() && spawner) {
      FishNPC* fish = Nearest(*spawner, Camera::main()->transform()->position(), it->second);
      ASSERT_NE(fish, nullptr) << "frame " << now;
      IntoTheLineOfFire(fish, *gm);
      if (it->second) {
        // A big pike: the first harpoon of the starter gun leaves it alive, the second kills it.
        const int damage = static_cast<int>(gm->playersParams->Get(EquipmentParams::damage));
        fish->passport->eqSer.healthAmount = fish->passport->eqSer.maxHealth = 2 * damage;
        pike = fish;
        healthBeforePike = EquipmentSystem::Instance()->person->eqSer.healthAmount;
      }
    }
    if (pike) pikeHit = pikeHit || pike->fishState() == FishState::Attacking;
    if (pike && pike->GetComponent<AttackingFish>()) {
      static FishState last = FishState::None;
      const FishState s = pike->GetComponent<AttackingFish>()->currentState;
      if (s == FishState::RotateAway && last != s) ++bitesSeen;
      last = s;
    }
  }
  PlayerPrefs::Save();
  PlayerPrefs::Flush();

  EXPECT_GE(ringAtStart, 43u) << "three rings of the first lake";
  EXPECT_TRUE(pikeHit) << "the hit pike fights back";
  EXPECT_GE(bitesSeen, 1);
  EXPECT_GE(locks, 3);

  const auto prefs = nlohmann::json::parse(std::ifstream(te.dataDir() / "prefs.json"));
  const auto profile = nlohmann::json::parse(prefs["strings"]["PLAYER_DATA_1.0.0"].get<std::string>());
  EXPECT_EQ(profile["FishesKilled"], 3);
  int byType = 0;
  int pikes = 0;
  for (const auto& entry : profile["FishesKilledType"]) {
    byType += entry["paramValue"].get<int>();
    if (entry["paramKey"] == static_cast<int>(EquipmentType::Pike1)) pikes += entry["paramValue"].get<int>();
  }
  EXPECT_EQ(byType, 3) << profile["FishesKilledType"].dump();
  EXPECT_EQ(pikes, 1) << profile["FishesKilledType"].dump();

  const std::string pocketId = EquipmentSystem::Instance()->pocket->eqSer.id;
  const std::string personId = EquipmentSystem::Instance()->person->eqSer.id;
  int pocketed = 0;
  int savedHealth = -1;
  const auto rows = nlohmann::json::parse(profile["PlayersData"].get<std::string>())["objects"];
  for (const auto& row : rows) {
    const auto type = static_cast<EquipmentType>(row["equipmentType"].get<int>());
    const PassportPtr record = EquipmentSystem::Instance()->equipmentControllerExt->GetEquipmentByType(type);
    if (row["eqSer"]["parentStr"] == pocketId && record && record->equipmentCategory == EquipmentCategory::Fishes) ++pocketed;
    if (row["id"] == personId) savedHealth = row["eqSer"]["healthAmount"].get<int>();
  }
  EXPECT_EQ(pocketed, 3) << "the three catches are in the pocket";
  EXPECT_LT(savedHealth, healthBeforePike) << "the bite shows in the saved health";

  auto events = EventCounts(te.dataDir() / "analytics" / "eventlog.jsonl");
  EXPECT_EQ(events["FISH_KILLED"], 3);
}

namespace {
/// How many fish items lie loose in the level's item node.
int LooseFishItems() {
  const EquipmentSystem* es = EquipmentSystem::Instance();
  int n = 0;
  for (Transform* c : es->scene->virtualGO->transform()->children()) {
    const auto* eq = c->gameObject()->GetComponent<Equipment>();
    if (eq && eq->equipment && eq->equipment->equipmentCategory == EquipmentCategory::Fishes) ++n;
  }
  return n;
}
}  // namespace

// Fish that leave the lake uncaught take their items along, so dive after dive the level's items do
// not pile up; a fish caught first keeps its item, in the pocket.
TEST(FishScenario, UncaughtFishLeaveNoItemsBehindAndACatchKeepsItsItem) {
  TestEngine te;
  CompletedTutorial tutorialDone;
  GameManager* gm = StartTheGame();
  ASSERT_NE(gm, nullptr);
  ASSERT_TRUE(te.StepUntil([&] { return gm->fishRingSpawner && gm->fishRingSpawner->spawnedFishes.size() > 40; }, 600));
  EquipmentSystem* es = EquipmentSystem::Instance();
  ASSERT_TRUE(es && es->scene && es->scene->virtualGO && es->pocket);
  EXPECT_GE(LooseFishItems(), 40);

  const PassportPtr caught = gm->fishRingSpawner->spawnedFishes.front().fishPassport;
  ASSERT_TRUE(es->equipmentControllerExt->ChangeParent(caught, es->pocket, false));
  for (int dive = 0; dive < 2; ++dive) {
    gm->fishRingSpawner->UnloadFishes();
    te.Step(2);
    EXPECT_EQ(LooseFishItems(), 0) << "dive " << dive;
    gm->fishRingSpawner->onStart(PlatformSDKs::Instance()->playerInfo()->Lake(), 57);
    te.Step(2);
  }
  EXPECT_TRUE(caught->virtualGO) << "the catch keeps its item";
  EXPECT_EQ(caught->eqSer.parentStr, es->pocket->eqSer.id);
}
