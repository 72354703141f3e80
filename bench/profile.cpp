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
    int frames = 0;
    while (!GameManager::Instance()->isInit && frames < 10) {
      te.Step();
      ++frames;
    }
    benchmark::DoNotOptimize(frames);
  }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
