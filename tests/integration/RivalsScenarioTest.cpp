#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "app/GameScene.h"
#include "PlacedFish.h"
#include "engine/core/Random.h"
#include "engine/drivers/gl/GlOffscreenContext.h"
#include "engine/drivers/gl/GlRenderer.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shader.h"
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
#include "game/world/fish/FishScene.h"
#include "game/world/rivals/NPCController.h"
#include "game/world/rivals/NPCShooting.h"
#include "game/world/rivals/RivalServices.h"
#include "game/world/rivals/Tournament.h"
#include "game/world/rivals/scene/RivalPrefabs.h"

namespace fs = std::filesystem;

namespace {

/// A fish of the kind at a point, drifting slowly across the lake.
PlacedFish* SpawnFish(Vector3 at, EquipmentType type) {
  PlacedFish* fish = PlaceFish(type, at);
  fish->passport->gO = fish->gameObject();
  fish->drift = Vector3(Random::Range(-0.3f, 0.3f), 0, Random::Range(-0.3f, 0.3f));
  return fish;
}

}  // namespace

// The whole game, headless, with the rivals and the contest screens added to the scene and the
// lake's own ring fish, played by an input script: a contest opened from its control, the lobby filled and started, three
// minutes of hunting beside the rivals, the results closed, and a second contest started.
TEST(RivalsScenario, TwoContestsInARunRankTheCatchesAndSaveTheRatings) {
  TestEngine te;
  Random::InitState(19);
  GameScene::Build(GameSceneOptions{true, false});
  GameManager* gm = GameManager::Instance();
  ASSERT_NE(gm, nullptr);
  Tournament* tournament = gm->tournament.get();
  ASSERT_NE(tournament, nullptr) << "the scene assembly puts the contest in";
  te.engine().GetSystem<InputSystem>().Play(
      InputScript::Load(fs::path(LD_SOURCE_DIR) / "tests/scenarios/rivals_contest.txt"));

  std::vector<std::vector<Mans>> results;
  Subscription shown = ResultView::TournamentFinished.Subscribe([&](int) { results.push_back(tournament->mans); });
  int rivalCatches = 0;
  Subscription caught = NPCShooting::GetFish.Subscribe([&](PassportPtr, PassportPtr, int) { ++rivalCatches; });
  int secondCountdown = -1;
  for (int frame = 1; frame <= 6000; ++frame) {
    te.Step();
    if (frame == 5990) secondCountdown = tournament->snd_pik_cnt;
  }
  PlayerPrefs::Save();
  PlayerPrefs::Flush();

  ASSERT_EQ(results.size(), 1u) << "one contest ran to its end";
  EXPECT_EQ(results[0].size(), 4u);
  EXPECT_GT(rivalCatches, 0) << "the rivals hunted";
  EXPECT_TRUE(tournament->tournament_mode) << "the second contest runs";
  EXPECT_EQ(secondCountdown, 1) << "its countdown played again";

  const auto prefs = nlohmann::json::parse(std::ifstream(te.dataDir() / "prefs.json"));
  const auto profile = nlohmann::json::parse(prefs["strings"]["PLAYER_DATA_1.0.0"].get<std::string>());
  ASSERT_TRUE(profile.contains("PlayersRating")) << profile.dump();
  ASSERT_FALSE(profile["PlayersRating"].get<std::string>().empty()) << profile.dump();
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

namespace {

/// Renders the next frame of the running game into a picture file at 1280x720.
bool Snap(TestEngine& te, const GlOffscreenContext& ctx, const fs::path& png) {
  RenderSystem::Get()->SetBackend(std::make_unique<GlRenderer>(ctx.isGles(), 1280, 720));
  te.Step();
  const bool saved = RenderSystem::Get()->backend()->SaveScreenshot(png);
  RenderSystem::Get()->SetBackend(nullptr);
  return saved && fs::exists(png);
}

}  // namespace

// The contest as the player sees it, at 1280x720: the rivals diving off the boat, a rival firing
// at a fish, the contest panel over the dive, the lobby, the results and the leaderboard. The
// pictures go to the build folder's "rivals-shots" (or LD_RIVALS_SHOTS) for the issue.
TEST(RivalsPictures, TheContestFromTheBoatToTheResults) {
  auto ctx = GlOffscreenContext::Create();
  if (!ctx) GTEST_SKIP() << "no GL context for pictures here";
  const char* dirEnv = std::getenv("LD_RIVALS_SHOTS");
  const fs::path dir = dirEnv ? fs::path(dirEnv) : fs::path(LD_GAME_BINARY).parent_path().parent_path() / "rivals-shots";
  fs::create_directories(dir);
  Screen::SetSize(1280, 720);
  TestEngine te;
  GameScene::Build(GameSceneOptions{true, false});
  GameManager* gm = GameManager::Instance();
  Tournament* tournament = gm->tournament.get();
  std::vector<Ref<PlacedFish>> fish;
  RivalServices::Current().fishes = [&fish] {
    std::vector<PassportPtr> out;
    for (const auto& f : fish)
      if (f) out.push_back(f->passport);
    return out;
  };
  // The shots' own camera, above every other one.
  GameObject* camObject = GameObject::Create("ShotCamera");
  auto* cam = camObject->AddComponent<Camera>();
  cam->depth = 100;
  cam->farClipPlane = 400;
  te.Step(5);
  ASSERT_TRUE(gm->playerController);
  // Fish around the boat, visible as small orange bodies.
  const Vector3 boat = gm->playerController->transform()->position();
  auto look = std::make_shared<Material>();
  look->SetColor(Color(1, 0.55f, 0.15f, 1));
  auto mesh = Mesh::CreateSphere(0.5f, 12, 8);
  for (int i = 0; i < 12; ++i) {
    const float a = 6.2832f * static_cast<float>(i) / 12, r = 12.0f + static_cast<float>(i % 3) * 3;
    PlacedFish* f = SpawnFish(Vector3(boat.x + r * std::cos(a), GameManager::waterLevel() - 5, boat.z + r * std::sin(a)),
                                EquipmentType::Carp);
    GameObject* body = f->transform()->GetChild(0)->gameObject();
    body->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    body->AddComponent<MeshRenderer>()->SetSharedMaterial(look);
    body->transform()->SetLocalScale(Vector3(0.4f, 0.35f, 0.9f));
    f->drift = Vector3::zero;
    fish.emplace_back(f);
  }

  // A new contest: the lobby fills, and once it closes the new rivals jump off the boat.
  tournament->StartTournament();
  te.Advance(6.5);
  Shader::DisableKeyword("UNDERWATER");
  RenderSettings::SetFog(false);
  EXPECT_TRUE(Snap(te, *ctx, dir / "lobby.png"));
  gm->UiView->HideView(EquipViewTypes::Lobby);
  NPCController* first = gm->npcControllers.empty() ? nullptr : gm->npcControllers[0].get();
  ASSERT_NE(first, nullptr);
  const Vector3 seat = first->transform()->position();
  te.Advance(1.4);
  cam->clearFlags = CameraClearFlags::Skybox;
  camObject->transform()->SetPosition(seat + Vector3(-3.5f, 1.2f, -2.5f));
  camObject->transform()->LookAt(seat + Vector3(0.5f, -0.2f, 0.5f));
  EXPECT_TRUE(Snap(te, *ctx, dir / "rivals_diving_off_the_boat.png"));

  // Under water, a rival's harpoon on its way.
  ASSERT_TRUE(te.StepUntil([&] {
    for (const auto& r : gm->npcControllers)
      if (r && r->_shooting->_harpoonState == NPCShooting::HarpoonState::MoveArrow) return true;
    return false;
  }, 900));
  NPCController* shooter = nullptr;
  for (const auto& r : gm->npcControllers)
    if (r && r->_shooting->_harpoonState == NPCShooting::HarpoonState::MoveArrow) shooter = r.get();
  const Vector3 from = shooter->transform()->position();
  const Vector3 to = shooter->_shooting->target->position();
  Shader::EnableKeyword("UNDERWATER");
  cam->clearFlags = CameraClearFlags::SolidColor;
  cam->backgroundColor = RenderSettings::fogColor();
  RenderSettings::SetFog(true);
  RenderSettings::SetFogMode(FogMode::Linear);
  RenderSettings::SetFogStartDistance(5);
  RenderSettings::SetFogEndDistance(60);
  const Vector3 ahead = (to - from).normalized();
  const Vector3 side = Vector3::Cross(ahead, Vector3::up).normalized();
  camObject->transform()->SetPosition(from - ahead * 3.5f + side * 1.8f + Vector3(0, 1.2f, 0));
  camObject->transform()->LookAt(from + ahead * 4);
  EXPECT_TRUE(Snap(te, *ctx, dir / "rival_firing_at_a_fish.png"));

  te.Advance(20);
  EXPECT_TRUE(Snap(te, *ctx, dir / "contest_panel.png"));

  // The end of the contest, brought forward for the picture.
  tournament->end_time = Time::timeAsDouble() + 2.5;
  ASSERT_TRUE(te.StepUntil([&] { return !tournament->tournament_mode; }, 120));
  EXPECT_TRUE(Snap(te, *ctx, dir / "results.png"));
  gm->ResultView->Hide();

  gm->UiView->ShowView(EquipViewTypes::LeaderBoard);
  te.Step(2);
  EXPECT_TRUE(Snap(te, *ctx, dir / "leaderboard.png"));
  Shader::DisableKeyword("UNDERWATER");
  RenderSettings::Reset();
}
