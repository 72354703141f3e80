#include <benchmark/benchmark.h>

#include "app/GameScene.h"
#include "engine/scene/Engine.h"
#include "engine/testing/TestEngine.h"
#include "game/shell/bootstrap/GameManager.h"

namespace {

/// Start-up of the assembled game until the level-loading routine has finished.
void BM_StartUp(benchmark::State& state) {
  for (auto _ : state) {
    TestEngine te;
    GameScene::Build(GameSceneOptions{true, false});
    const bool started = te.StepUntil([] { return GameManager::Instance()->isInit(); }, 10);
    benchmark::DoNotOptimize(started);
  }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
