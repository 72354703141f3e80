#include "engine/drivers/sdl/WindowState.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"

namespace fs = std::filesystem;

namespace {
// No desktop window is smaller than this to be of any use, nor larger than a GPU can draw.
constexpr int kMinSize = 160;
constexpr int kMaxSize = 16384;
// Every desktop coordinate of a real display lies well within this.
constexpr int kMaxCoordinate = 1 << 20;
// The strip of the window's top that must lie on a display for the player to grab it.
constexpr int kGrabStrip = 32;

bool ReadInt(const nlohmann::json& j, const char* key, int low, int high, int& out) {
  const auto it = j.find(key);
  if (it == j.end() || !it->is_number_integer()) return false;
  const auto value = it->get<long long>();
  if (value < low || value > high) return false;
  out = static_cast<int>(value);
  return true;
}

bool Overlaps(int a0, int a1, int b0, int b1, int least) { return std::min(a1, b1) - std::max(a0, b0) >= least; }
}  // namespace

std::optional<WindowState> LoadWindowState(const fs::path& file) {
  std::error_code ec;
  if (!fs::exists(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
  WindowState s;
  bool ok = j.is_object() && ReadInt(j, "width", kMinSize, kMaxSize, s.width) &&
            ReadInt(j, "height", kMinSize, kMaxSize, s.height);
  if (ok) {
    const auto full = j.find("fullscreen");
    ok = full != j.end() && full->is_boolean();
    if (ok) s.fullscreen = full->get<bool>();
  }
  if (ok && (j.contains("x") || j.contains("y"))) {
    ok = ReadInt(j, "x", -kMaxCoordinate, kMaxCoordinate, s.x) && ReadInt(j, "y", -kMaxCoordinate, kMaxCoordinate, s.y);
    s.hasPosition = ok;
  }
  if (!ok) {
    Debug::LogWarning("Window: the saved window state " + file.string() + " is damaged; the window opens in its default place");
    return std::nullopt;
  }
  return s;
}

bool SaveWindowState(const fs::path& file, const WindowState& s) {
  nlohmann::ordered_json j;
  if (s.hasPosition) {
    j["x"] = s.x;
    j["y"] = s.y;
  }
  j["width"] = s.width;
  j["height"] = s.height;
  j["fullscreen"] = s.fullscreen;
  const fs::path temporary = file.string() + ".tmp";
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << j.dump(2) << '\n';
    if (!out.flush()) ec = std::make_error_code(std::errc::io_error);
  }
  if (!ec) fs::rename(temporary, file, ec);
  if (ec) {
    fs::remove(temporary, ec);
    Debug::LogWarning("Window: cannot save the window state to " + file.string());
    return false;
  }
  return true;
}

WindowState FitWindow(const WindowState& wanted, const std::vector<DisplayArea>& displays) {
  WindowState s = wanted;
  if (displays.empty()) return s;
  const DisplayArea* on = nullptr;
  if (s.hasPosition) {
    for (const DisplayArea& d : displays) {
      if (d.width <= 0 || d.height <= 0) continue;
      const bool grabbable = Overlaps(s.x, s.x + s.width, d.x, d.x + d.width, kGrabStrip) &&
                             s.y >= d.y && s.y + kGrabStrip <= d.y + d.height;
      if (grabbable) {
        on = &d;
        break;
      }
    }
  }
  const bool keepPlace = on != nullptr;
  if (!on) on = &displays.front();
  if (on->width <= 0 || on->height <= 0) return s;
  // Too big a window shrinks as a whole, so the picture keeps its proportions, and a little further,
  // so that its frame and title bar fit beside the panels too.
  if (s.width > on->width || s.height > on->height) {
    const double scale = 0.9 * std::min(on->width / double(s.width), on->height / double(s.height));
    s.width = std::max(1, static_cast<int>(s.width * scale));
    s.height = std::max(1, static_cast<int>(s.height * scale));
  }
  if (keepPlace) {
    // Pulled in only as far as needed for the whole window to show on its display.
    s.x = std::clamp(s.x, on->x, on->x + on->width - s.width);
    s.y = std::clamp(s.y, on->y, on->y + on->height - s.height);
  } else {
    s.x = on->x + (on->width - s.width) / 2;
    s.y = on->y + (on->height - s.height) / 2;
  }
  s.hasPosition = true;
  return s;
}
