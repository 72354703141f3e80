#include <benchmark/benchmark.h>

#include "app/GameScene.h"
#include "engine/scene/Engine.h"
#include "engine/testing/TestEngine.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/platform/PlatformSDKs.h"

namespace {

/// One profile change: the whole record serialised and written durably to the preference store.
void BM_ProfileChange(benchmark::State& state) {
  TestEngine te;
  auto* sdk = GameObject::Create("PlatformSDKs")->AddComponent<PlatformSDKs>();
  sdk->Init();
  PlayerInfo* p = sdk->playerInfo();
  // A profile of a player some way into the game.
  std::vector<std::string> steps;
  for (int i = 0; i < 40; ++i) steps.push_back("step_" + std::to_string(i));
  p->SetTutorialStepsList(steps);
  p->SetPlayersData(std::string(20000, 'x'));
  int gold = 0;
  for (auto _ : state) p->SetGold(++gold);
}
BENCHMARK(BM_ProfileChange)->Unit(benchmark::kMicrosecond);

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
