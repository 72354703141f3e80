// The underwater world's cost: its share of a dive frame without a window (the dive cycle, the
// floor's follow check, the trigger zones and the water surfaces), and the whole frame of a real
// lake at 1280x720 on whatever GL the machine offers (Mesa's software renderer here), under the
// water and above it.
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "app/GameScene.h"
#include "engine/core/Time.h"
#include "engine/drivers/gl/GlOffscreenContext.h"
#include "engine/drivers/gl/GlRenderer.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Application.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shader.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Texture2D.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/platform/PlatformSDKs.h"
#include "game/shell/views/UIView.h"
#include "game/world/Level.h"
#include "game/world/LevelCycle.h"
#include "game/world/PlayerTriggers.h"
#include "game/world/TerrainRearranger.h"
#include "game/world/WaterAnim2.h"
#include "game/world/WaterOld.h"
#include "game/world/WorldServices.h"
#include "game/world/scene/LakeTiles.h"

namespace {

/// The world's components of a dive, alone in the engine: a lake's nine tiles, the two water
/// surfaces, the dive cycle and the diver swimming through zones.
struct DiveWorld {
  GameManager* gm = nullptr;
  Transform* diver = nullptr;
  PlayerTriggers* triggers = nullptr;
  std::vector<Collider*> zones;

  void Build(TestEngine& te) {
    Resources::SetRoot(TestEngine::AssetsRoot());
    WorldServices::Reset();
    const auto lakes = LakeTiles::Load();
    const auto tiles = LakeTiles::RegisterTemplates(lakes);
    {
      BuildScope scope;
      GameObject::Create("PlatformSDKs")->AddComponent<PlatformSDKs>();
      gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
      gm->UiView = GameObject::Create("Views")->AddComponent<UIView>();
      GameObject* d = GameObject::Create("Diver");
      diver = d->transform();
      diver->SetPosition(Vector3(15, 50, 15));
      d->SetTag("Player");
      triggers = d->AddComponent<PlayerTriggers>();
      WorldServices::Current().diverTransform = [this] { return diver; };
      GameObject* world = GameObject::Create("World");
      auto* level = world->AddComponent<Level>();
      auto* rearranger = world->AddComponent<TerrainRearranger>();
      for (const auto& p : tiles) rearranger->terrainPref.push_back(Resources::LoadPrefab(p));
      auto* cycle = world->AddComponent<LevelCycle>();
      cycle->defaultFlow = {EquipViewTypes::Shop};
      gm->Level = level;
      gm->TerrainRearranger = rearranger;
      gm->LevelCycle = cycle;
      for (const char* name : {"water_top", "water_animated"}) {
        GameObject* w = GameObject::Create(name);
        w->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::CreatePlane(Vector2(420, 420), 21, 21));
        auto m = std::make_shared<Material>("FX/Water");
        m->SetOverrideTag("WATERMODE", "Refractive");
        w->AddComponent<MeshRenderer>()->SetSharedMaterial(m);
        if (name[6] == 't') {
          w->AddComponent<WaterOld>();
        } else {
          static Texture2D frame(4, 4);
          auto* anim = w->AddComponent<WaterAnim2>();
          anim->Textures = {&frame, &frame, &frame};
        }
      }
      for (const char* name : {"Zone_Deep", "OxygenIncreaser", "BossTrigger", "BossExitTrigger", "Rock"}) {
        auto* c = GameObject::Create(name)->AddComponent<SphereCollider>();
        c->SetIsTrigger(true);
        zones.push_back(c);
      }
    }
    te.Step(2);
    PlatformSDKs::Instance()->OnPlayersDataRecieved("");
    gm->Level->LoadLevel(3);
    te.Step(2);
  }
};

}  // namespace

/// One dive frame of the world: every component's frame hook, the diver a little further on, a
/// zone entered, and a step request of the dive cycle.
static void BM_WorldShareOfADiveFrame(benchmark::State& state) {
  TestEngine te;
  DiveWorld w;
  w.Build(te);
  std::vector<Component*> hooks;
  for (Component* c : GameObject::Find("World")->components()) hooks.push_back(c);
  for (const char* name : {"water_top", "water_animated"})
    for (Component* c : GameObject::Find(name)->components()) hooks.push_back(c);
  std::size_t frame = 0;
  for (auto _ : state) {
    w.diver->SetPosition(w.diver->position() + Vector3(0.2f, 0, 0.1f));
    for (Component* c : hooks) c->Update();
    w.triggers->OnTriggerEnter(w.zones[frame % w.zones.size()]);
    w.gm->LevelCycle->OnSimpleViewOpenedType(EquipViewTypes::Shop, false);
    // Every 30th frame the floor looks under the diver: that frame's check runs here too.
    if (++frame % 30 == 0) te.Step(1);
  }
  state.counters["tiles"] = static_cast<double>(w.gm->TerrainRearranger->terrains.size());
}
BENCHMARK(BM_WorldShareOfADiveFrame)->Unit(benchmark::kMicrosecond);

namespace {
// The diver's way into the water, as a player does it: off the boat once the start-up fog has
// settled (frame 300), then a short swim ahead. The frame is measured from frame 520 on.
constexpr const char* kDiveScript =
    "330 mousebutton 0 down\n"
    "331 mousebutton 0 up\n"
    "440 key down W\n"
    "470 key up W\n";
constexpr int kUnderWaterFrame = 520;

void RenderLake(benchmark::State& state, bool underwater) {
  auto ctx = GlOffscreenContext::Create();
  if (!ctx) {
    state.SkipWithError("no GL context");
    return;
  }
  Screen::SetSize(1280, 720);
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "lakediver_bench_world";
  std::filesystem::remove_all(data);
  {
    TestEngine::Options o;
    o.dataDir = data;
    TestEngine te(o);
    Resources::SetRoot(TestEngine::AssetsRoot());
    // The game's own scene and camera: the diver's view, from the boat or under the water.
    GameScene::Build(GameSceneOptions{true, false});
    te.Step(10);
    // A real lake (the seventh unless LD_WORLD_LAKE names another).
    const char* lakeName = std::getenv("LD_WORLD_LAKE");
    GameManager::Instance()->Level->LoadLevel(lakeName ? std::atoi(lakeName) : 6);
    te.Step(3);
    if (underwater) {
      te.engine().GetSystem<InputSystem>().Play(InputScript::Parse(kDiveScript, "bench dive"));
      te.Step(kUnderWaterFrame - Time::frameCount());
    }
    // Frames before the measured ones draw nothing: the renderer comes in only now.
    auto renderer = std::make_unique<GlRenderer>(ctx->isGles(), 1280, 720);
    GlRenderer* gl = renderer.get();
    RenderSystem::Get()->SetBackend(std::move(renderer));
    te.Step(3);
    // The software renderer shades on worker threads the CPU column does not see: all the
    // process's threads together tell the frame's whole work, which a busy machine barely sways.
    const std::clock_t work0 = std::clock();
    for (auto _ : state) {
      te.Step();
      glFinish();
    }
    const double workMs = 1000.0 * static_cast<double>(std::clock() - work0) / CLOCKS_PER_SEC;
    state.counters["all_threads_ms"] = workMs / static_cast<double>(state.iterations());
    state.counters["draw_calls"] = gl->drawCalls();
    state.counters["cameras"] = static_cast<double>(Camera::allCameras().size());
    if (const char* shot = std::getenv(underwater ? "LD_WORLD_SHOT_UNDER" : "LD_WORLD_SHOT_ABOVE"))
      RenderSystem::Get()->backend()->SaveScreenshot(shot);
    RenderSystem::Get()->SetBackend(nullptr);
  }
  Shader::DisableKeyword("UNDERWATER");
  RenderSettings::Reset();
  std::filesystem::remove_all(data);
}
}  // namespace

static void BM_LakeFrameUnderWater(benchmark::State& state) { RenderLake(state, true); }
static void BM_LakeFrameAboveWater(benchmark::State& state) { RenderLake(state, false); }
BENCHMARK(BM_LakeFrameUnderWater)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_LakeFrameAboveWater)->Unit(benchmark::kMillisecond)->Iterations(300);
