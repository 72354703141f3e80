#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include "CompletedTutorial.h"
#include "engine/core/Math.h"

namespace fs = std::filesystem;

namespace {

/// A picture of the game at 1280x720, read back from the game's own screenshot.
struct Picture {
  int w = 0, h = 0;
  unsigned char* px = nullptr;
  ~Picture() { stbi_image_free(px); }
  /// From the bottom-left, 0..1 per channel.
  Color At(int x, int y) const {
    const unsigned char* p = px + (static_cast<std::size_t>(h - 1 - y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 3;
    return Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f);
  }
  /// How many pixels of a box satisfy a test.
  template <class F>
  int Count(int x0, int y0, int x1, int y1, F f) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += f(At(x, y)) ? 1 : 0;
    return n;
  }
};

bool Required() {
  const char* v = std::getenv("LD_RENDER_CHECK");
  return v && *v && std::string(v) != "0";
}

/// Runs the game headless to a screenshot; false when no picture could be made.
bool Shoot(const fs::path& png, int frames, const std::string& script) {
  const fs::path data = png.parent_path() / (png.stem().string() + "-data");
  fs::remove_all(data);
  fs::create_directories(data);
  if (!CompleteTutorialInDataDir(data)) return false;
  // The software GL driver keeps a few allocations to the end; under the leak checker of a
  // sanitizer build they would fail the run, though they are not the game's.
  std::string cmd = "ASAN_OPTIONS=detect_leaks=0 " + std::string(LD_GAME_BINARY) + " --headless --seed 7 --frames " + std::to_string(frames) + " --data-dir '" +
                    data.string() + "' --screenshot '" + png.string() + "'";
  if (!script.empty()) cmd += " --input-script '" + (fs::path(LD_SOURCE_DIR) / "tests/scenarios" / script).string() + "'";
  cmd += " > '" + (data / "run.log").string() + "' 2>&1";
  return std::system(cmd.c_str()) == 0 && fs::exists(png);
}

bool Load(const fs::path& png, Picture& pic) {
  int channels = 0;
  pic.px = stbi_load(png.string().c_str(), &pic.w, &pic.h, &channels, 3);
  return pic.px && pic.w == 1280 && pic.h == 720;
}

/// The underwater fog takes the first lake's water colour (#4FA0D7) and covers whatever lies
/// beyond its end.
bool Fog(Color c) { return std::fabs(c.r - 0.31f) + std::fabs(c.g - 0.627f) + std::fabs(c.b - 0.843f) < 0.06f; }
bool WaterBlue(Color c) { return c.b > 0.5f && c.b > c.r + 0.25f && c.g > c.r; }
bool OxygenCyan(Color c) { return c.b > 0.8f && c.g > 0.6f && c.r < 0.35f; }
bool White(Color c) { return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f; }

}  // namespace

// Under water: fog-blue all round, the crosshair at the centre, the oxygen bar at the bottom and
// the speargun in the lower right. The pictures stay in the build folder for a look.
TEST(DiverPicture, UnderWaterTheViewIsFoggedWithGunCrosshairAndOxygenBar) {
  const fs::path png = fs::path(LD_GAME_BINARY).parent_path() / "diver-underwater.png";
  if (!Shoot(png, 520, "diver_underwater_view.txt")) {
    if (Required()) FAIL() << "no screenshot";
    GTEST_SKIP() << "no GL context for a screenshot here";
  }
  Picture pic;
  ASSERT_TRUE(Load(png, pic));
  // The lake's fish may swim into view and the aim may lock on one, so the picture is read by
  // what stays: the surface overhead, the fog's colour in the distance, the ring at the centre.
  // The money counters and the menu button cover part of the band at the top.
  EXPECT_GT(pic.Count(0, 620, 1280, 720, WaterBlue), 1280 * 100 * 6 / 10) << "the surface seen from below";
  EXPECT_GT(pic.Count(0, 0, 1280, 720, Fog), 1280 * 20) << "the fog hides the distance";
  const auto ring = [](Color c) { return White(c) || (c.r > 0.8f && c.g < 0.45f && c.b < 0.45f); };
  EXPECT_GT(pic.Count(600, 320, 680, 400, ring), 40) << "the crosshair ring, idle or locked";
  EXPECT_GT(pic.Count(420, 40, 860, 70, OxygenCyan), 2000) << "the oxygen bar";
  EXPECT_GT(pic.Count(760, 0, 1100, 250, [](Color c) { return !WaterBlue(c); }), 5000) << "the speargun in hand";
}

// On the boat: the sky above the horizon, the lake below it, the boat's white bow in front.
TEST(DiverPicture, OnTheBoatTheSkyTheLakeAndTheBowAreSeen) {
  const fs::path png = fs::path(LD_GAME_BINARY).parent_path() / "diver-boat.png";
  if (!Shoot(png, 200, "")) {
    if (Required()) FAIL() << "no screenshot";
    GTEST_SKIP() << "no GL context for a screenshot here";
  }
  Picture pic;
  ASSERT_TRUE(Load(png, pic));
  const Color zenith = pic.At(640, 700), horizon = pic.At(640, 380);
  EXPECT_GT(zenith.b, zenith.r + 0.2f) << "blue sky";
  EXPECT_GT(horizon.grayscale(), zenith.grayscale() + 0.1f) << "the sky lightens toward the horizon";
  // The lake's surface wears the water's colour; the sky above the horizon shows none of it.
  EXPECT_LT(pic.Count(0, 380, 1280, 720, Fog), 200) << "no underwater fog above the surface";
  // The one surface is clear enough to show the floor beneath: the water's own colour where it
  // is deep or far, its tint over the floor elsewhere.
  EXPECT_GT(pic.Count(0, 0, 1280, 340, Fog), 1280 * 20) << "the lake in its own colour";
  EXPECT_GT(pic.Count(0, 0, 1280, 340, WaterBlue), 1280 * 340 * 6 / 10) << "the floor seen through the water";
  EXPECT_GT(pic.Count(320, 0, 400, 40, [](Color c) { return c.grayscale() > 0.75f; }), 1500) << "the white bow";
}
