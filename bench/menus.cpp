// Opening the menus headless in the assembled game: the currency store on its largest page
// (every row destroyed and built again, with its layout) and the lakes map (twelve rows filled,
// centred and pulsing). Each should take well under 5 ms.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/GameScene.h"
#include "engine/scene/Engine.h"
#include "engine/testing/TestEngine.h"
#include "game/screens/store/InAppShop.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/views/UIView.h"

namespace {

struct Game {
  TestEngine te;
  UIView* views = nullptr;
  InAppShop* store = nullptr;
  Game() {
    GameScene::Build(GameSceneOptions{true, false});
    te.Step(30);
    views = GameManager::Instance()->UiView.get();
    store = dynamic_cast<InAppShop*>(views->GetView(EquipViewTypes::InAppShop));
  }
  /// The page with the most rows.
  int LargestPage() const {
    int best = 0;
    for (int p = 0; p < 4; ++p)
      if (store->PageRecords(p).size() > store->PageRecords(best).size()) best = p;
    return best;
  }
};

void BM_OpenStoreLargestPage(benchmark::State& state) {
  Game g;
  const int page = g.LargestPage();
  state.counters["rows"] = static_cast<double>(g.store->PageRecords(page).size());
  for (auto _ : state) {
    g.views->ShowView(EquipViewTypes::InAppShop);
    g.store->ShowPage(page);
    // The frame that follows (the rest of the game, and the release of the old rows) is not the
    // opening's cost.
    state.PauseTiming();
    g.te.Step(1);
    g.views->HideView(EquipViewTypes::InAppShop);
    g.te.Step(1);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenStoreLargestPage)->Unit(benchmark::kMillisecond);

void BM_OpenLakesMap(benchmark::State& state) {
  Game g;
  for (auto _ : state) {
    g.views->ShowView(EquipViewTypes::Lakes);
    state.PauseTiming();
    g.te.Step(1);
    g.views->HideView(EquipViewTypes::Lakes);
    g.te.Step(1);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenLakesMap)->Unit(benchmark::kMillisecond);

}  // namespace
