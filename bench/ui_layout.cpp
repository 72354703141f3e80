#include <benchmark/benchmark.h>

#include <string>

#include "engine/platform/Screen.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiSystem.h"

namespace {

// A shop-like screen of about 500 elements: a column of sections, each a title over rows of
// icon, name, price and a buy button, every level placed by layout groups.
struct Screen500 {
  TestEngine te;
  RectTransform* root = nullptr;
  int elements = 0;

  Screen500() {
    Screen::SetSize(1920, 1080);
    auto canvas = UiBuilder::Canvas("Canvas");
    auto column = UiBuilder::Panel(canvas, "Column").Anchor({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, 0).Size(-40, 0);
    column.Vertical(12, RectOffset{20, 20, 20, 20})
        .Fit(ContentSizeFitter::FitMode::Unconstrained, ContentSizeFitter::FitMode::PreferredSize);
    root = column.rect();
    elements = 2;
    for (int s = 0; s < 19; ++s) {
      auto section = UiBuilder::Panel(column, "Section").Vertical(6);
      UiBuilder::Label(section, "Title", "Spearguns " + std::to_string(s), 36, TextAnchor::MiddleLeft);
      elements += 2;
      for (int r = 0; r < 4; ++r) {
        auto row = UiBuilder::Panel(section, "Row").Horizontal(10, RectOffset{8, 8, 4, 4});
        UiBuilder::Panel(row, "Icon").Image("", Color::gray).Element(64, 64);
        UiBuilder::Label(row, "Name", "Speargun " + std::to_string(s * 4 + r), 28, TextAnchor::MiddleLeft)
            .Element(-1, -1, 1, -1);
        UiBuilder::Label(row, "Price", std::to_string((s * 4 + r) * 150) + " gold", 28, TextAnchor::MiddleRight);
        UiBuilder::Button(row, "Buy", "Buy", 28).Element(160, 64);
        elements += 6;
      }
    }
    te.Step();
  }
};

// The whole screen laid out again from scratch (texts measured from the layout cache).
void BM_Layout500Elements(benchmark::State& state) {
  Screen500 screen;
  for (auto _ : state) LayoutRebuilder::ForceRebuildLayoutImmediate(screen.root);
  state.counters["elements"] = screen.elements;
}
BENCHMARK(BM_Layout500Elements)->Unit(benchmark::kMicrosecond);

// A frame in which nothing on the screen changed: layout checks and the draw list.
void BM_IdleFrame500Elements(benchmark::State& state) {
  Screen500 screen;
  for (auto _ : state) screen.te.Step();
  state.counters["quads"] = static_cast<double>(UiSystem::Get()->drawList().quads.size());
  state.counters["glyphs"] = static_cast<double>(UiSystem::Get()->drawList().glyphs.size());
}
BENCHMARK(BM_IdleFrame500Elements)->Unit(benchmark::kMicrosecond);

}  // namespace
