/*
 * Checks that a window's size and place survive being saved and loaded, that damaged files are
 * refused, and that a remembered place is fitted to the displays present. The file tests share a
 * fixture giving each its own directory; the fitting test works on plain values and touches no
 * file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/core/Debug.h"
#include "engine/drivers/sdl/WindowState.h"

namespace fs = std::filesystem;

namespace {
class WindowStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device random;
    // Two random draws keep apart tests that run at the same time in separate processes.
    dir_ = fs::temp_directory_path() / ("ld-window-" + std::to_string(random()) + std::to_string(random()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    // With an error code remove_all reports trouble without throwing, so a failed cleanup does not
    // fail the test.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  fs::path file() const { return dir_ / "window.json"; }
  // Binary mode writes the bytes as given. The temporary stream closes at the end of the
  // statement, so the text is on disk before the caller loads it, and any earlier content is
  // replaced.
  void WriteFile(const std::string& text) const { std::ofstream(file(), std::ios::binary) << text; }

 private:
  fs::path dir_;
};

}  // namespace

// GoogleTest finds this by the argument's type, so it must stand in WindowState's own namespace,
// outside the unnamed ones.
void PrintTo(const WindowState& s, std::ostream* out) {
  *out << (s.hasPosition ? "at " + std::to_string(s.x) + "," + std::to_string(s.y) : std::string("unplaced")) << " "
       << s.width << "x" << s.height << (s.fullscreen ? " full screen" : "");
}

namespace {
WindowState State(int x, int y, int w, int h, bool fullscreen, bool hasPosition = true) {
  WindowState s;
  s.x = x;
  s.y = y;
  s.width = w;
  s.height = h;
  s.fullscreen = fullscreen;
  s.hasPosition = hasPosition;
  return s;
}
}  // namespace

TEST_F(WindowStateTest, SizePlaceAndFullScreenComeBackAsSaved) {
  const WindowState states[] = {
      State(120, 80, 1024, 640, false),
      State(-1800, 40, 1600, 900, true),  // on a display left of the primary one
      State(0, 0, 800, 600, false, false),
  };
  // All states go to the same file, so each save must also replace the one before it.
  for (const WindowState& s : states) {
    ASSERT_TRUE(SaveWindowState(file(), s));
    EXPECT_EQ(LoadWindowState(file()), s) << s.x << "," << s.y << " " << s.width << "x" << s.height;
  }
  // No temporary file may be left beside the real one once saving is done.
  EXPECT_FALSE(fs::exists(file().string() + ".tmp"));
}

TEST_F(WindowStateTest, NoStateYetIsSilentAndADamagedOneIsIgnoredWithAWarning) {
  {
    Debug::LogCapture capture;
    // A missing file is the normal first start: no value, and no warning either.
    EXPECT_EQ(LoadWindowState(file()), std::nullopt);
    EXPECT_EQ(capture.Count(Debug::LogType::Warning), 0);
  }
  const char* damaged[] = {
      "",
      "{\"width\": 1280, \"height\": 7",                                   // cut off mid-write
      "[1280, 720]",                                                       // not an object
      "{\"width\": \"1280\", \"height\": 720, \"fullscreen\": false}",     // a number as text
      "{\"width\": 1280, \"height\": 720}",                                // full screen missing
      "{\"width\": 0, \"height\": 720, \"fullscreen\": false}",            // no window is that small
      "{\"width\": 1280, \"height\": -720, \"fullscreen\": false}",
      "{\"width\": 99999, \"height\": 720, \"fullscreen\": false}",
      "{\"x\": 10, \"width\": 1280, \"height\": 720, \"fullscreen\": false}",  // half a position
      "{\"x\": 1e12, \"y\": 0, \"width\": 1280, \"height\": 720, \"fullscreen\": true}",
  };
  for (const char* text : damaged) {
    WriteFile(text);
    // A fresh capture for each text, so the count of one warning is not mixed with those of
    // earlier texts.
    Debug::LogCapture capture;
    EXPECT_EQ(LoadWindowState(file()), std::nullopt) << text;
    EXPECT_TRUE(capture.ContainsSubstring("window state")) << text;
    EXPECT_EQ(capture.Count(Debug::LogType::Warning), 1) << text;
  }
}

TEST(WindowFit, TheWindowOpensWhollyOnADisplay) {
  const DisplayArea primary{0, 0, 1920, 1050};
  const DisplayArea left{-1280, 0, 1280, 1000};
  struct Case {
    const char* what;
    WindowState wanted;
    std::vector<DisplayArea> displays;
    WindowState placed;
  };
  // Centring halves the free space: (1920 - 1280) / 2 = 320 and (1050 - 720) / 2 = 165. A window
  // on no display is centred on the first, but one partly on it is only moved to the nearest fit,
  // 1920 - 1280 = 640. On the small screen the height limits: 666 is nine tenths of 740, and 666 *
  // 1920 / 1080 = 1184 keeps the shape.
  const Case cases[] = {
      {"first start: centred", State(0, 0, 1280, 720, false, false), {primary}, State(320, 165, 1280, 720, false)},
      {"remembered place kept", State(100, 60, 1280, 720, false), {primary, left}, State(100, 60, 1280, 720, false)},
      {"on the second display", State(-1200, 100, 1024, 600, true), {primary, left},
       State(-1200, 100, 1024, 600, true)},
      {"display gone: back to the first", State(-1200, 100, 1024, 600, false), {primary},
       State(448, 225, 1024, 600, false)},
      {"hanging over the edge: pulled in", State(1500, 900, 1280, 720, false), {primary},
       State(640, 330, 1280, 720, false)},
      {"bigger than a small screen: shrunk in proportion", State(0, 0, 1920, 1080, false, false),
       {DisplayArea{0, 0, 1366, 740}}, State(91, 37, 1184, 666, false)},
  };
  for (const Case& c : cases) EXPECT_EQ(FitWindow(c.wanted, c.displays), c.placed) << c.what;
}
