#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "CompletedTutorial.h"
#include "PlacedFish.h"
#include "app/GameScene.h"
#include "engine/input/InputDriver.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/testing/TestEngine.h"
#include "game/catalogue/Equipment.h"
#include "game/catalogue/EquipmentControllerExtensions.h"
#include "game/catalogue/EquipmentSystem.h"
#include "game/catalogue/LoaderEquipment.h"
#include "game/diver/DiverWorld.h"
#include "engine/core/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Prefab.h"
#include "game/diver/ChangePlayerView.h"
#include "game/diver/DrowningEffects.h"
#include "game/diver/PlayerController.h"
#include "game/diver/Shooting.h"
#include "game/shell/bootstrap/GameManager.h"

// The whole game, headless, played by the shipped input script: off the boat, a swim, a lock, a
// shot that kills, and a drowning; checked where the player would see it, in the saved profile and
// the analytics records.
TEST(DiverScenario, DiveHuntKillAndDrownAreSavedAndReported) {
  TestEngine te;
  CompletedTutorial tutorialDone;
  GameScene::Build(GameSceneOptions{true, false});
  te.engine().GetSystem<InputSystem>().Play(InputScript::Load(std::filesystem::path(LD_SOURCE_DIR) / "tests/scenarios/diver_hunt.txt"));

  GameManager* gm = GameManager::Instance();
  ASSERT_NE(gm, nullptr);
  // The lake's own fish stay away: this dive is about the one fish placed in the diver's sight.
  gm->systems.spawnerStart = {};
  PlacedFish* fish = nullptr;
  std::string fishId;
  bool sawUnderwater = false;
  int lockFrame = 0;
  float swumBeforeLock = 0;
  Vector3 diveEnd;
  Subscription lock = Shooting::onPlayerFollow.Subscribe([&](bool on) {
    if (!on || lockFrame) return;
    lockFrame = static_cast<int>(Time::frameCount());
    swumBeforeLock = Vector3::Distance(gm->playerController->transform()->position(), diveEnd);
  });
  for (int frame = 0; frame < 2400; ++frame) {
    te.Step();
    PlayerController* pc = gm->playerController.get();
    if (!fish && pc && pc->hasDived && Time::frameCount() == 165) {
      // Ahead of the diver, at eye height, 4 m beyond the lock range until he swims closer.
      const Vector3 eye = gm->MainCamera->position();
      fish = PlaceFish(EquipmentType::Carp, eye + pc->transform()->forward() * (0.9f * gm->Shooting->shootingLength + 4));
      fishId = fish->passport->eqSer.id;
      diveEnd = pc->transform()->position();
    }
    sawUnderwater |= !gm->isUpperWater && gm->MainCamera->position().y < GameManager::waterLevel();
  }
  PlayerPrefs::Save();
  PlayerPrefs::Flush();
  ASSERT_FALSE(fishId.empty()) << "the diver never got into the water";
  EXPECT_TRUE(sawUnderwater);
  EXPECT_GT(swumBeforeLock, 3) << "the diver swam up to the fish before the lock";

  const auto prefs = nlohmann::json::parse(std::ifstream(te.dataDir() / "prefs.json"));
  const auto profile = nlohmann::json::parse(prefs["strings"]["PLAYER_DATA_1.0.0"].get<std::string>());
  EXPECT_EQ(profile["FishesKilled"], 1);
  EXPECT_EQ(profile["DeathCount"], 1);
  ASSERT_EQ(profile["FishesKilledType"].size(), 1u) << profile["FishesKilledType"].dump();
  EXPECT_EQ(profile["FishesKilledType"][0]["paramValue"], 1);
  const std::string owned = profile["PlayersData"].get<std::string>();
  const std::string pocketId = EquipmentSystem::Instance()->pocket->eqSer.id;
  const auto rows = nlohmann::json::parse(owned)["objects"];
  bool inPocket = false;
  for (const auto& row : rows)
    if (row.dump().find(fishId) != std::string::npos) inPocket = row.dump().find(pocketId) != std::string::npos;
  EXPECT_TRUE(inPocket) << "the carp is in the pocket";

  const auto events = EventCounts(te.dataDir() / "analytics" / "eventlog.jsonl");
  for (const char* name : {"DIVE_PROCESS_FINISHED", "START_FOLLOW", "PLAYER_SHOOT", "FISH_KILLED", "DEATH"})
    EXPECT_EQ(events.count(name), 1u) << name;
  EXPECT_EQ(events.at("FISH_KILLED"), 1);
  EXPECT_EQ(events.at("DEATH"), 1);
}

// Every template and clip the diver's scene names is shipped: a missing one would only show as a
// silent drowning or an empty hand in play.
TEST(DiverScenario, TheDiversTemplatesAndSoundsAreAllThere) {
  TestEngine te;
  CompletedTutorial tutorialDone;
  GameScene::Build(GameSceneOptions{true, false});
  te.Step(10);
  EquipmentSystem* es = EquipmentSystem::Instance();
  ASSERT_TRUE(es && es->loaderEquipment);
  int guns = 0;
  for (const auto& r : es->loaderEquipment->eqRes) {
    if (r->equipmentCategory != EquipmentCategory::Spearguns) continue;
    ++guns;
    EXPECT_NE(Resources::LoadPrefab(r->prefabPath), nullptr) << r->prefabPath;
    EXPECT_NE(Resources::LoadPrefab(r->effectPath), nullptr) << r->effectPath;
  }
  EXPECT_GT(guns, 0);
  GameManager* gm = GameManager::Instance();
  ASSERT_TRUE(gm->ChangePlayerView);
  EXPECT_TRUE(gm->ChangePlayerView->underwaterLoopClip);
  for (AudioDeathEffects* fx : FindObjectsOfType<AudioDeathEffects>()) {
    EXPECT_TRUE(fx->heartbeatClip);
    EXPECT_TRUE(fx->airBubbleClip);
    EXPECT_TRUE(fx->deathClip);
  }
  for (AudioSource* source : FindObjectsOfType<AudioSource>(true)) {
    if (source->gameObject()->name().find("Harpoon") != std::string::npos) {
      EXPECT_TRUE(source->clip());
    }
  }
}

// The desktop controls of the assembled game, under water: W swims ahead, the mouse turns the
// diver, left Control sinks him and Space brings him up.
TEST(DiverScenario, TheDesktopControlsSwimTurnSinkAndRise) {
  TestEngine te;
  CompletedTutorial tutorialDone;
  GameScene::Build(GameSceneOptions{true, false});
  GameManager* gm = GameManager::Instance();
  // No lake fish: a lock on one would turn the diver towards it.
  gm->systems.spawnerStart = {};
  te.Advance(2.5);
  PlayerController* pc = gm->playerController.get();
  ASSERT_TRUE(pc && pc->isInit);
  Transform* body = pc->transform();
  body->SetPosition({0, 45, 20});
  te.Step();
  auto hold = [&](KeyCode key, double seconds) {
    InputDriver::KeyEvent(key, true);
    te.Advance(seconds);
    InputDriver::KeyEvent(key, false);
    te.Step(2);
  };
  Vector3 p = body->position();
  hold(KeyCode::W, 1);
  EXPECT_GT(body->position().z - p.z, 3) << "about 4 m a second ahead";
  p = body->position();
  hold(KeyCode::LeftControl, 1);
  EXPECT_LT(body->position().y - p.y, -1.5f) << "sinks";
  p = body->position();
  hold(KeyCode::Space, 1);
  EXPECT_GT(body->position().y - p.y, 1.5f) << "rises";
  const float yaw = body->eulerAngles().y;
  for (int i = 0; i < 10; ++i) {
    InputDriver::MouseDelta(20, 0);
    te.Step();
  }
  te.Step(10);
  EXPECT_NEAR(Mathf::DeltaAngle(yaw, body->eulerAngles().y), 200 * 0.2f, 4) << "0.2 degrees a pixel, to the right";
}
