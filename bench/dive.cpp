// A dive frame of the real game, headless: the assembled scene with the diver under water, the
// lake's floor tiles, the ring spawner's fish wandering, noticing and fleeing, and the speargun's
// search for a target. N fish at 60, 200 and 600, with the frame without fish as the baseline.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cmath>

#include "app/GameScene.h"
#include "engine/core/Random.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestEngine.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/world/fish/FishCatalogue.h"
#include "game/world/fish/FishNPC.h"
#include "game/world/fish/FishRingSpawner.h"
#include "game/world/fish/FishScene.h"

namespace {

double ResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

/// The game up to the diver swimming under water among the first lake's rings.
GameManager* DiveUnderWater(TestEngine& te) {
  Random::InitState(3);
  GameScene::Build(GameSceneOptions{true, false});
  GameManager* gm = GameManager::Instance();
  if (!gm->fishRingSpawner) FishScene::Build(gm);
  te.engine().GetSystem<InputSystem>().Play(InputScript::Parse("60 mousebutton 0 down\n61 mousebutton 0 up\n"
                                                               "170 key down W\n230 key up W\n"));
  te.Step(260);
  return gm;
}

/// Replaces the dive's fish with n fish of the lake's rings, spread over the three rings and the
/// ring spawner's depth bands, so that about a third of them are within reach of the diver.
void FillRings(FishRingSpawner& spawner, int n) {
  spawner.UnloadFishes();
  spawner.fishContainer = GameObject::Create("FishContainer");
  for (int i = 0; i < n; ++i) {
    const int ring = i % 3;
    const auto kinds = FishCatalogue::InRing(spawner.sortedFishesRange, ring);
    if (kinds.empty()) continue;
    const float r = Random::Range(30.0f * ring, 30.0f * (ring + 1));
    spawner.CreateFish(spawner.GetPositionAtAngle(r, Random::Range(0.0f, 360.0f)),
                       kinds[static_cast<std::size_t>(Random::Range(0, static_cast<int>(kinds.size())))], ring, true);
  }
}

void BM_DiveFrame(benchmark::State& state) {
  TestEngine te;
  GameManager* gm = DiveUnderWater(te);
  const int n = static_cast<int>(state.range(0));
  FillRings(*gm->fishRingSpawner, n);
  te.Step(30);
  int killed = 0;
  Subscription deaths = FishNPC::OnDeath.Subscribe([&](FishNPC*) { ++killed; });
  for (auto _ : state) te.engine().Step();
  int alive = 0, swimming = 0;
  for (const auto& f : gm->fishRingSpawner->spawnedFishes) {
    if (!f.Fish) continue;
    ++alive;
    const auto* fish = f.Fish->GetComponent<FishNPC>();
    swimming += fish && fish->isSwimming() ? 1 : 0;
  }
  state.SetComplexityN(n);
  state.counters["fish"] = alive;
  // Those within reach of the diver; the others rest.
  state.counters["swimming"] = swimming;
  state.counters["killed"] = killed;
  if (n > 0)
    state.counters["per_fish"] = benchmark::Counter(
        static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["resident_MB"] = ResidentMegabytes();
}
// A fixed count of frames, fifteen seconds of the dive: left to run as long as the timer likes,
// the dive outlives its fish (after a minute or two of game time the lake's fish are gone) and
// the frames measured would be an empty lake's.
constexpr int kFrames = 450;
BENCHMARK(BM_DiveFrame)->Arg(0)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DiveFrame)
    ->Arg(60)
    ->Arg(200)
    ->Arg(600)
    ->Iterations(kFrames)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

/// The 30-frames-a-second dive of the game as it ships: its three rings of the first lake
/// (and the tutorial's two fish), the heads-up display and the ambient schools.
void BM_ShippedDiveFrame(benchmark::State& state) {
  TestEngine te;
  GameManager* gm = DiveUnderWater(te);
  const auto fish = gm->fishRingSpawner->spawnedFishes.size();
  for (auto _ : state) te.engine().Step();
  state.counters["fish"] = static_cast<double>(fish);
  state.counters["resident_MB"] = ResidentMegabytes();
}
BENCHMARK(BM_ShippedDiveFrame)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
