// The screens' costs in the whole game scene, headless: opening the shop on its largest tab
// (every row made from its template, the parameters and the figure filled), and the heads-up
// display's share of a dive frame when nothing on it changes.
#include <benchmark/benchmark.h>

#include "app/GameScene.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestEngine.h"
#include "game/screens/hud/GamePlayUI.h"
#include "game/screens/shop/ShopUI.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/views/UIView.h"

namespace {

/// The game scene past its start-up, the diver in the water.
struct Game {
  TestEngine te;
  GameManager* gm = nullptr;
  Game() {
    GameScene::Build(GameSceneOptions{true, false});
    te.engine().GetSystem<InputSystem>().Play(InputScript::Parse("60 mouse 640 360\n60 mousebutton 0 down\n61 mousebutton 0 up"));
    te.Step(240);
    gm = GameManager::Instance();
  }
};

void BM_ShopOpensOnItsLargestTab(benchmark::State& state) {
  Game g;
  auto* shop = dynamic_cast<ShopUI*>(g.gm->UiView->GetView(EquipViewTypes::Shop));
  g.gm->UiView->ShowView(EquipViewTypes::Shop);
  shop->ChangeCategory(EquipmentCategory::Masks);
  g.gm->UiView->HideView(EquipViewTypes::Shop);
  std::size_t rows = 0;
  for (auto _ : state) {
    g.gm->UiView->ShowView(EquipViewTypes::Shop);
    rows = shop->_shopItemUis.size();
    state.PauseTiming();
    g.gm->UiView->HideView(EquipViewTypes::Shop);
    g.te.Step(1);  // the rows of the last opening go at the end of a frame
    state.ResumeTiming();
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_ShopOpensOnItsLargestTab)->Unit(benchmark::kMillisecond);

/// The display's own frame: the fish arrow's tick (and its search every quarter second).
void BM_HudFrameDuringADive(benchmark::State& state) {
  Game g;
  GamePlayUI* hud = g.gm->GamePlayUi.get();
  for (auto _ : state) {
    hud->Update();
    benchmark::DoNotOptimize(hud);
  }
}
BENCHMARK(BM_HudFrameDuringADive)->Unit(benchmark::kMicrosecond);

/// A whole dive frame with the display shown and hidden: the difference is what it costs to lay
/// out and draw the display when nothing on it changes.
void BM_DiveFrame(benchmark::State& state) {
  Game g;
  GamePlayUI* hud = g.gm->GamePlayUi.get();
  if (state.range(0) == 0) hud->Hide();
  for (auto _ : state) g.te.Step(1);
}
BENCHMARK(BM_DiveFrame)->Arg(1)->Arg(0)->ArgName("hud")->Unit(benchmark::kMillisecond);

}  // namespace
