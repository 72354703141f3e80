/*
 * Times the measuring of 1,000 short strings in mixed scripts: with the layout cache emptied, with
 * it filled, and wrapped to a narrow column with it emptied. Each benchmark builds its own fonts,
 * settings and strings outside the timed loop, then makes a layout over those fonts, so the set-up
 * must outlive the layout.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/text/FontRegistry.h"
#include "engine/text/TextLayout.h"

namespace {

// The sort of strings a screen measures: prices, names, captions, in every script the game ships.
std::vector<std::string> ShortStrings() {
  const char* words[] = {"Carp",   "Pike",       "Щука",   "Окунь", "Κυπρίνος", "Πέρκα", "سمكة", "بحيرة",
                         "मछली",   "झील",        "ปลา",    "ทะเล",  "Speargun", "Гарпун", "Gold", "ذهب"};
  std::vector<std::string> strings;
  strings.reserve(1000);
  // 37 shares no factor with 1000, so the numbers run through 0 to 999 without a repeat and no two
  // strings are equal. For i = 1 the result is "Pike 37 ปลา": two scripts in one string.
  for (int i = 0; i < 1000; ++i) {
    std::string s = words[i % 16];
    s += ' ';
    s += std::to_string(i * 37 % 1000);
    s += ' ';
    s += words[(i * 7 + 3) % 16];
    strings.push_back(std::move(s));
  }
  return strings;
}

struct Setup {
  text::FontRegistry fonts;
  text::TextSettings settings;
  std::vector<std::string> strings = ShortStrings();

  Setup() {
    Debug::SetStderrEnabled(false);
    fonts.SetFontsFolder(std::string(LD_ASSETS_DIR) + "/Fonts");
    settings.font = fonts.LoadByName("NotoSans-Regular");
    // These serve the Arabic, Devanagari and Thai words when the main font lacks a glyph.
    for (const char* name : {"NotoSansArabic-Regular", "NotoSansDevanagari-Regular", "NotoSansThai-Regular"}) {
      fonts.AddGlobalFallback(fonts.LoadByName(name));
    }
    settings.fontSize = 24;
  }
};

// 1,000 different strings through shaping and layout with nothing cached.
void BM_Measure1000Cold(benchmark::State& state) {
  Setup setup;
  text::TextLayout layout(setup.fonts, 2048);
  for (auto _ : state) {
    // Clearing sits inside the timed loop, so its own cost is part of the figure.
    layout.ClearCache();
    for (const std::string& s : setup.strings) benchmark::DoNotOptimize(layout.Layout(s, setup.settings)->preferredWidth);
  }
  // The 1000 here must match the number of strings made by ShortStrings.
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Measure1000Cold)->Unit(benchmark::kMillisecond);

// The same 1,000 strings again, as a screen measures them every frame.
void BM_Measure1000Warm(benchmark::State& state) {
  Setup setup;
  text::TextLayout layout(setup.fonts, 2048);
  // An untimed pass fills the cache, so the first timed one already finds it warm.
  for (const std::string& s : setup.strings) layout.Layout(s, setup.settings);
  for (auto _ : state) {
    for (const std::string& s : setup.strings) benchmark::DoNotOptimize(layout.Layout(s, setup.settings)->preferredWidth);
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Measure1000Warm)->Unit(benchmark::kMillisecond);

// Wrapped to a narrow column, which brings in the line breaker.
void BM_Wrap1000Cold(benchmark::State& state) {
  Setup setup;
  setup.settings.wrapWidth = 80;
  text::TextLayout layout(setup.fonts, 2048);
  for (auto _ : state) {
    layout.ClearCache();
    for (const std::string& s : setup.strings) benchmark::DoNotOptimize(layout.Layout(s, setup.settings)->lines.size());
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Wrap1000Cold)->Unit(benchmark::kMillisecond);

}  // namespace
