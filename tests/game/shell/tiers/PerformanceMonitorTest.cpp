/*
 * Runs the performance monitor at simulated frame rates and memory readings and checks which
 * settings tier it ends on. Each case builds its own engine, terrain and monitor, takes one step
 * before a rate is measured, then advances 15.5 seconds and compares log lines, base map distance
 * and quality settings with the table.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/QualitySettings.h"
#include "engine/render/Terrain.h"
#include "engine/scene/Engine.h"
#include "engine/testing/TestEngine.h"
#include "game/shell/tiers/DevicePerformanceMonitor.h"

namespace {

constexpr const char* kLowLine = "Применены настройки для низкого уровня производительности";
constexpr const char* kMediumLine = "Применены настройки для среднего уровня производительности";
constexpr const char* kHighLine = "Применены настройки для высокого уровня производительности";

int Lines(TestEngine& te, const char* text) {
  int n = 0;
  // The comparison yields 0 or 1, so n counts the entries whose whole text equals the line; a
  // partial match adds nothing.
  for (const auto& e : te.log().entries()) n += e.message == text;
  return n;
}

}  // namespace

TEST(DevicePerformanceMonitor, SettlesOnSettingsForTheMeasuredFrameRateAndMemory) {
  struct Case {
    const char* what;
    double fps;
    int memoryMB;
    const char* line;
    float baseMap;
    bool highQuality;
  };
  const Case cases[] = {
      {"slow", 10, 1000, kLowLine, 50, false},
      {"steady", 25, 1000, kMediumLine, 150, false},
      {"fast", 60, 1000, kHighLine, 500, true},
      {"fast but heavy", 60, 3000, kLowLine, 50, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The quality level is static and outlives the engine. The fast case leaves it at 5, so
    // without this reset the case after it would not read 2.
    QualitySettings::SetQualityLevel(2);
    TestEngine::Options options;
    options.frameSeconds = 1.0 / c.fps;
    TestEngine te(options);
    auto* terrain = GameObject::Create("Tile")->AddComponent<Terrain>();
    auto* monitor = GameObject::Create("Monitor")->AddComponent<DevicePerformanceMonitor>();
    monitor->reservedMemoryMB = [&c] { return c.memoryMB; };

    // Before anything was measured the rate reads 0, which always means the Low settings.
    te.Step();
    EXPECT_EQ(Lines(te, kLowLine), 1);
    EXPECT_EQ(terrain->basemapDistance, 50);

    te.Advance(15.5);
    EXPECT_NEAR(monitor->currentFPS, c.fps, 0.5);
    // Three decisions fit into 15.5 seconds. A case that ends on Low also counts the line from the
    // first step, 1 + 3 = 4, while Medium and High have just the 3.
    EXPECT_EQ(Lines(te, c.line), c.line == kLowLine ? 4 : 3);  // one decision per 5 s
    EXPECT_EQ(terrain->basemapDistance, c.baseMap);
    EXPECT_TRUE(te.log().ContainsSubstring("Текущая температура: -1°C, использование памяти: " +
                                           std::to_string(c.memoryMB) + " MB, FPS: "));
    if (c.highQuality) {
      EXPECT_EQ(QualitySettings::GetQualityLevel(), 5);
      EXPECT_EQ(QualitySettings::shadowResolution(), ShadowResolution::High);
      EXPECT_EQ(QualitySettings::antiAliasing(), 4);
      EXPECT_EQ(QualitySettings::lodBias(), 2);
    } else {
      EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    }
  }
  QualitySettings::SetQualityLevel(3);
}
