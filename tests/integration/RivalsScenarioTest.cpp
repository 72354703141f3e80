#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "app/GameScene.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/testing/TestEngine.h"
#include "game/catalogue/Equipment.h"
#include "game/catalogue/EquipmentControllerExtensions.h"
#include "game/catalogue/EquipmentSystem.h"
#include "game/catalogue/LoaderEquipment.h"
#include "game/diver/DiverWorld.h"
#include "game/diver/PlayerController.h"
#include "game/diver/Shooting.h"
#include "game/screens/tournament/ResultView.h"
#include "game/screens/tournament/scene/TournamentScreens.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/views/UIView.h"
#include "game/world/rivals/NPCShooting.h"
#include "game/world/rivals/RivalServices.h"
#include "game/world/rivals/Tournament.h"
#include "game/world/rivals/scene/RivalPrefabs.h"

namespace fs = std::filesystem;

namespace {

/// A fish of the lake as the rivals and the speargun see it, until the world's fish land: an
/// item of the level made from the catalogue, a collider two levels below on the fish layer, a
/// slow drift, and death.
class DriftingFish : public Component, public IFishTarget {
 public:
  PassportPtr passport;
  FishState state = FishState::Moving;
  Vector3 drift;
  PassportPtr FishPassport() const override { return passport; }
  bool FishHasPearl() const override { return false; }
  float FishNearAlertDist() const override { return 4; }
  FishState FishCurrentState() const override { return state; }
  Vector3 AimPoint() const override { return transform()->position(); }
  Transform* FishTransform() const override { return transform(); }
  void GetHit() override {}
  void SetState(FishState s) override {
    if (s != FishState::Death) return;
    passport->eqSer.isDead = true;
    state = FishState::None;
    Destroy(gameObject(), 1);
  }
  void Update() override {
    if (state == FishState::Moving) transform()->SetPosition(transform()->position() + drift * Time::deltaTime());
  }
};

DriftingFish* SpawnFish(Vector3 at, EquipmentType type) {
  EquipmentSystem* es = EquipmentSystem::Instance();
  PassportPtr record = es->equipmentControllerExt->GetEquipmentByType(type);
  GameObject* node = es->loaderEquipment->CreateEquipment(*record, false, es->scene->virtualGO->transform(), true);
  GameObject* root = GameObject::Create(std::string(ToString(type)));
  root->transform()->SetPosition(at);
  GameObject* body = GameObject::Create("Body", root->transform());
  GameObject* hitbox = GameObject::Create("Hitbox", body->transform());
  hitbox->SetLayer(LayerMask::NameToLayer("enemy"));
  hitbox->AddComponent<SphereCollider>()->SetRadius(0.4f);
  auto* fish = root->AddComponent<DriftingFish>();
  fish->passport = node->GetComponent<Equipment>()->equipment;
  fish->passport->eqSer.healthAmount = 1;
  fish->passport->gO = root;
  fish->drift = Vector3(Random::Range(-0.3f, 0.3f), 0, Random::Range(-0.3f, 0.3f));
  return fish;
}

std::map<std::string, int> EventCounts(const fs::path& file) {
  std::map<std::string, int> counts;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) ++counts[nlohmann::json::parse(line)["name"].get<std::string>()];
  return counts;
}

}  // namespace

// The whole game, headless, with the rivals and the contest screens added to the scene, played
// by an input script: a contest opened from its control, the lobby filled and started, three
// minutes of hunting beside the rivals, the results closed, and a second contest started.
TEST(RivalsScenario, TwoContestsInARunRankTheCatchesAndSaveTheRatings) {
  TestEngine te;
  GameScene::Build(GameSceneOptions{true, false});
  GameManager* gm = GameManager::Instance();
  ASSERT_NE(gm, nullptr);
  Tournament* tournament = nullptr;
  {
    BuildScope scope;
    // The diver's services are the scene's own; the rivals list and the seats join them here.
    auto* diverServices = gm->Shooting ? const_cast<DiverServices*>(gm->Shooting->services) : nullptr;
    tournament = RivalPrefabs::Build(gm, diverServices);
    TournamentScreens::Build(gm, tournament);
  }
  std::vector<Ref<DriftingFish>> fish;
  RivalServices::Current().fishes = [&fish] {
    std::vector<PassportPtr> out;
    for (const auto& f : fish)
      if (f) out.push_back(f->passport);
    return out;
  };
  te.engine().GetSystem<InputSystem>().Play(
      InputScript::Load(fs::path(LD_SOURCE_DIR) / "tests/scenarios/rivals_contest.txt"));

  std::vector<std::vector<Mans>> results;
  Subscription shown = ResultView::TournamentFinished.Subscribe([&](int) { results.push_back(tournament->mans); });
  int rivalCatches = 0;
  Subscription caught = NPCShooting::GetFish.Subscribe([&](PassportPtr, PassportPtr, int) { ++rivalCatches; });
  int secondCountdown = -1;
  for (int frame = 1; frame <= 6000; ++frame) {
    te.Step();
    // The lake keeps a few dozen fish around the boat, topped up as they are caught.
    if (frame >= 30 && frame % 30 == 0 && gm->playerController) {
      int alive = 0;
      for (const auto& f : fish) alive += f && f->state == FishState::Moving;
      const Vector3 boat = gm->playerController->transform()->position();
      for (int i = alive; i < 24; ++i) {
        const float a = Random::Range(0.0f, 6.2832f), r = Random::Range(6.0f, 30.0f);
        fish.emplace_back(SpawnFish(Vector3(boat.x + r * std::cos(a), GameManager::waterLevel() - Random::Range(3.0f, 9.0f),
                                            boat.z + r * std::sin(a)),
                                    i % 2 ? EquipmentType::Carp : EquipmentType::Pike));
      }
    }
    if (frame == 5990) secondCountdown = tournament->snd_pik_cnt;
  }
  PlayerPrefs::Save();

  ASSERT_EQ(results.size(), 1u) << "one contest ran to its end";
  EXPECT_EQ(results[0].size(), 4u);
  EXPECT_GT(rivalCatches, 0) << "the rivals hunted";
  EXPECT_TRUE(tournament->tournament_mode) << "the second contest runs";
  EXPECT_EQ(secondCountdown, 1) << "its countdown played again";

  const auto prefs = nlohmann::json::parse(std::ifstream(te.dataDir() / "prefs.json"));
  const auto profile = nlohmann::json::parse(prefs["strings"]["PLAYER_DATA_1.0.0"].get<std::string>());
  const auto ratings = nlohmann::json::parse(profile["PlayersRating"].get<std::string>());
  ASSERT_GE(ratings["players"].size(), 4u);
  int rated = 0;
  for (const Mans& m : results[0])
    for (const auto& row : ratings["players"])
      if (row["rating"].get<int>() == static_cast<int>(m.Passport->eqSer.playerRating)) {
        ++rated;
        break;
      }
  EXPECT_EQ(rated, 4) << "every contestant's new rating is saved";
  const bool won = results[0][0].Passport == gm->playerController->person;
  EXPECT_EQ(profile["WinCount"].get<int>() + profile["LoseCount"].get<int>(), 1);

  const auto events = EventCounts(te.dataDir() / "analytics" / "eventlog.jsonl");
  EXPECT_EQ(events.count(won ? "PLAYER_WIN" : "PLAYER_LOSE"), 1u);
  EXPECT_EQ(events.at("TOURNAMENT_STARTED"), 2);
  EXPECT_EQ(events.at("TOURNAMENT_STOPPED"), 1);
}
