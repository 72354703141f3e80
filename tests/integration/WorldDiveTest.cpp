// A whole dive in the assembled game scene, played from an input script: the floor follows a long
// swim, a surfacing does not end the dive, the drowning does, the views after it lead to the next
// dive in the same lake, and the saved profile and the analytics files say so. The diver here is
// a small stand-in: it swims on the keys, breathes at the surface and drowns when its air is out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "CompletedTutorial.h"
#include "app/GameScene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestEngine.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/views/UIView.h"
#include "game/shell/platform/PlatformSDKs.h"
#include "game/world/LakeFloor.h"
#include "game/world/LevelCycle.h"
#include "game/world/TerrainRearranger.h"
#include "game/world/WorldServices.h"
#include "game/world/scene/WorldScene.h"
#include "game/diver/DiverWorld.h"
#include "engine/physics/Collider.h"
#include "game/shell/views/UIView.h"

namespace fs = std::filesystem;

namespace {

/// Swims ahead on W, rises on Space, sinks to 6 m below the surface otherwise; a full tank lasts
/// a minute and fills at the surface; the clock stands while a view is open.
class StandInDiver : public Component {
 public:
  Event<> drowned;
  float oxygen = 60;
  int surfacings = 0;
  bool atSurface = true;  // it starts on the boat

  void Update() override {
    const float dt = Time::deltaTime();
    Vector3 p = transform()->position();
    if (Input::GetKey(KeyCode::W)) p.x += 6 * dt;
    const float depth = Input::GetKey(KeyCode::Space) ? GameManager::waterLevel() + 0.5f : GameManager::waterLevel() - 6;
    p.y = Mathf::MoveTowards(p.y, depth, 3 * dt);
    transform()->SetPosition(p);
    const bool surface = p.y >= GameManager::waterLevel();
    if (surface && !atSurface) {
      ++surfacings;
      oxygen = 60;
    }
    atSurface = surface;
    GameManager* gm = GameManager::Instance();
    if (gm && gm->isPaused) return;
    if (oxygen > 0 && !surface) {
      oxygen -= dt;
      if (oxygen <= 0) drowned.Invoke();
    }
  }
};

struct TempDir {
  fs::path path;
  TempDir() {
    std::string t = (fs::temp_directory_path() / "lakediver-world-XXXXXX").string();
    path = mkdtemp(t.data());
  }
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

std::vector<nlohmann::json> Events(const fs::path& dataDir) {
  std::vector<nlohmann::json> out;
  std::ifstream in(dataDir / "analytics" / "eventlog.jsonl");
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) out.push_back(nlohmann::json::parse(line));
  return out;
}

}  // namespace

TEST(WorldDive, ALongSwimASurfacingAndADrowningLeadToTheNextDiveInTheSameLake) {
  TempDir dir;
  TestEngine::Options o;
  o.dataDir = dir.path;
  TestEngine te(o);
  CompletedTutorial tutorialDone;
  GameScene::Build(GameSceneOptions{true, false});
  StandInDiver* diver = nullptr;
  {
    BuildScope scope;
    GameObject* d = GameObject::Create("StandInDiver");
    d->transform()->SetPosition(Vector3(15, GameManager::waterLevel() + 0.5f, 15));
    diver = d->AddComponent<StandInDiver>();
  }
  WorldServices& s = WorldServices::Current();
  s.diverTransform = [diver] { return diver->transform(); };
  s.resetPosition = [diver] { diver->transform()->SetPosition(Vector3(15, GameManager::waterLevel() + 0.5f, 15)); };
  s.resetUpTimeWater = [diver] { diver->oxygen = 60; };
  s.subscribeDiverEvents = [diver](SubscriptionSet& subs, const WorldServices::DiverEventHandlers& h) {
    subs += diver->drowned.Subscribe(h.playerDeath);
  };
  GameManager* gm = GameManager::Instance();
  // The cycle subscribed when it was enabled; with the stand-in in place it listens again.
  gm->LevelCycle->OnDisable();
  gm->LevelCycle->OnEnable();
  // The saved profile chooses the lake.
  Subscription chooseLake = PlatformSDKs::OnDataRecieved.Subscribe([] {
    PlatformSDKs::Instance()->playerInfo()->SetLake(7);
  });
  te.engine().GetSystem<InputSystem>().Play(
      InputScript::Load(fs::path(LD_SOURCE_DIR) / "tests/scenarios/world_dive_swim_surface_drown.txt"));

  TerrainRearranger* floor = gm->TerrainRearranger.get();
  float farthestTile = 0;
  int deaths = 0;
  Subscription countDeaths = LevelCycle::onHunting.Subscribe([&](bool on) { deaths += on ? 0 : 1; });
  for (int frame = 0; frame < 1700; ++frame) {
    te.Step(1);
    if (!floor->isInit) continue;
    // The diver never leaves the floor's 3 by 3 grid.
    float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
    for (const auto& t : floor->terrains) {
      const Vector3 p = t->transform()->position();
      minX = std::min(minX, p.x), maxX = std::max(maxX, p.x + 60), minZ = std::min(minZ, p.z), maxZ = std::max(maxZ, p.z + 60);
    }
    const Vector3 d = diver->transform()->position();
    ASSERT_TRUE(d.x > minX && d.x < maxX && d.z > minZ && d.z < maxZ) << "frame " << frame;
    farthestTile = std::max(farthestTile, floor->currentTerrain->transform()->position().x);
  }
  EXPECT_GE(diver->transform()->position().x, 300);
  EXPECT_GE(farthestTile, 255) << "the tiles moved on under him";
  EXPECT_EQ(diver->surfacings, 1);
  EXPECT_EQ(deaths, 0) << "surfacing does not end the dive";

  // The air runs out a minute after the surfacing; the views take a few seconds each.
  for (int frame = 0; frame < 2400 && deaths == 0; ++frame) te.Step(1);
  ASSERT_EQ(deaths, 1);
  PlayerInfo* profile = PlatformSDKs::Instance()->playerInfo();
  EXPECT_EQ(profile->CurrentLevelCycle(), 1);
  bool nextDive = false;
  for (int frame = 0; frame < 600 && !nextDive; ++frame) {
    te.Step(1);
    // The player moves on from every view the cycle shows, one a second.
    if (frame % 30 == 29 && !gm->UiView->activeView.empty()) gm->UiView->HideView(gm->UiView->activeView.back());
    nextDive = gm->onHunting;
  }
  EXPECT_TRUE(nextDive) << "the shop's close started the next dive";
  EXPECT_EQ(profile->Lake(), 7);
  te.Step(5);
  PlayerPrefs::Save();

  const auto stored = nlohmann::json::parse(PlayerPrefs::GetString("PLAYER_DATA_1.0.0", "{}"));
  EXPECT_EQ(stored.value("CurrentLevelCycle", -1), 1);
  EXPECT_EQ(stored.value("Lake", -1), 7);
  std::vector<std::string> seen;
  for (const auto& e : Events(dir.path)) {
    const std::string name = e.value("name", "");
    if (name == "LOAD_LEVEL" || name == "GO_HUNTING" || name == "GO_ISLAND")
      seen.push_back(name + " " + std::to_string(e["parameters"].value("count", -1)));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"LOAD_LEVEL 7", "GO_ISLAND 1", "LOAD_LEVEL 7", "GO_HUNTING 1"}));
  WorldServices::Reset();
}

TEST(WorldScene, TheAssembledLakeHasEveryViewItsFlowsNameTheIslandZonesAndAnswersTheDiver) {
  TempDir dir;
  TestEngine::Options o;
  o.dataDir = dir.path;
  TestEngine te(o);
  CompletedTutorial tutorialDone;
  GameScene::Build(GameSceneOptions{true, false});
  te.Step(5);
  GameManager* gm = GameManager::Instance();
  ASSERT_TRUE(gm->LevelCycle && gm->UiView);
  // A flow naming a view nobody serves would stop the player between two dives.
  std::vector<std::vector<EquipViewTypes>> flows{gm->LevelCycle->defaultFlow};
  for (const auto& f : gm->LevelCycle->flows) flows.push_back(f.stepSequence);
  for (const auto& f : flows) {
    ASSERT_FALSE(f.empty());
    EXPECT_EQ(f.back(), EquipViewTypes::Shop);
    for (EquipViewTypes v : f) EXPECT_TRUE(gm->UiView->GetView(v)) << EquipViewTypesName(v);
  }
  for (EquipViewTypes v : {EquipViewTypes::Victory, EquipViewTypes::SplashOxygenRanOut,
                           EquipViewTypes::SplashYouWereKilled, EquipViewTypes::Lakes})
    EXPECT_TRUE(gm->UiView->GetView(v)) << EquipViewTypesName(v);
  EXPECT_FALSE(te.log().ContainsSubstring("does not end with the shop"));

  for (const char* zone : {"SellFish", "Hunting", "Upgrade", "Shop", "cat", "BossTrigger", "BossExitTrigger",
                           "OxygenIncreaser", "Zone_Island"}) {
    GameObject* z = GameObject::Find(zone);
    ASSERT_TRUE(z) << zone;
    ASSERT_TRUE(z->GetComponent<Collider>()) << zone;
    EXPECT_TRUE(z->GetComponent<Collider>()->isTrigger()) << zone;
  }

  // The diver's scene brought a floor and water of its own for before the lake was there; in the
  // lake they would lie under the lake's own and be drawn every frame.
  EXPECT_FALSE(GameObject::Find("LakeStandIn"));
  int surfaces = 0;
  for (const char* name : {"water_top", "water_bottom", "water_animated"})
    for (GameObject* root : te.engine().activeScene().GetRootGameObjects())
      if (Transform* t = root->name() == name ? root->transform() : root->transform()->Find(name))
        surfaces += t->gameObject()->activeInHierarchy() ? 1 : 0;
  EXPECT_EQ(surfaces, 1) << "one water surface in the lake";

  // The floor under the boat is one of the lake's tiles; the diver's seat is on the boat.
  const DiverServices& forDiver = WorldScene::ServicesForTheDiver();
  ASSERT_TRUE(forDiver.setBoatPlace);
  const float floor = LakeFloor::HeightAt(Vector3(15, 50, 15));
  EXPECT_GE(floor, 45);
  EXPECT_LT(floor, GameManager::waterLevel() - 1);
  Transform* seated = GameObject::Create("Seated")->transform();
  forDiver.setBoatPlace(seated, 3);
  // The diver's seat is the fourth place of the one boat on the lake.
  Transform* place = GameObject::Find("Boat")->transform()->Find("Place3");
  ASSERT_TRUE(place);
  EXPECT_EQ(seated->position(), place->position());
}
