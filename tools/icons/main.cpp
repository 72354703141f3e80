// Paints the icon of every catalogue record (its shop icon and its figure icon) as a PNG file under
// the assets folder, at the resource path the record names; or, with --game-icon, the game's own icon
// at the sizes desktops look for, in their icon theme's folder layout.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "tools/icons/IconPainter.h"

namespace fs = std::filesystem;

namespace {
bool WritePng(const fs::path& file, const IconImage& image) {
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  if (stbi_write_png(file.c_str(), image.size, image.size, 4, image.rgba.data(), image.size * 4)) return true;
  std::fprintf(stderr, "icongen: could not write %s\n", file.c_str());
  return false;
}

// The sizes of the hicolor theme that launchers, docks and software centres pick from.
constexpr int kGameIconSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};

int PaintGameIcons(const fs::path& themeDir, const std::string& name) {
  int failures = 0;
  for (const int size : kGameIconSizes) {
    const std::string folder = std::to_string(size) + "x" + std::to_string(size);
    if (!WritePng(themeDir / folder / "apps" / (name + ".png"), PaintGameIcon(size))) ++failures;
  }
  return failures ? 1 : 0;
}
}  // namespace

int main(int argc, char** argv) {
  fs::path passports, out, gameIconDir;
  std::string gameIconName;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--passports") passports = argv[i + 1];
    if (flag == "--out") out = argv[i + 1];
    if (flag == "--game-icon") gameIconDir = argv[i + 1];
    if (flag == "--name") gameIconName = argv[i + 1];
  }
  if (!gameIconDir.empty() && !gameIconName.empty()) return PaintGameIcons(gameIconDir, gameIconName);
  if (passports.empty() || out.empty()) {
    std::fprintf(stderr,
                 "usage: icongen --passports DIR --out ASSETS_DIR\n"
                 "       icongen --game-icon THEME_DIR --name NAME\n");
    return 2;
  }
  std::set<std::string> written;
  int failures = 0;
  for (const auto& entry : fs::recursive_directory_iterator(passports)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    const nlohmann::json records = nlohmann::json::parse(in, nullptr, false);
    if (!records.is_array()) {
      std::fprintf(stderr, "icongen: %s is not a list of records\n", entry.path().c_str());
      ++failures;
      continue;
    }
    for (const auto& r : records) {
      const std::string category = r.value("equipmentCategory", "None");
      const std::string type = r.value("equipmentType", "None");
      for (const char* member : {"icon", "iconPerson", "iconPersonAdditional"}) {
        const std::string path = r.value(member, "");
        // Resource paths stay below the assets folder.
        if (path.empty() || path.find("..") != std::string::npos || path.front() == '/') continue;
        if (!written.insert(path).second) continue;
        const bool figure = std::string(member) != "icon";
        const IconImage image = PaintIcon(ShapeFor(category, type), type, figure);
        if (!WritePng(out / (path + ".png"), image)) ++failures;
      }
    }
  }
  std::printf("icongen: %zu icons\n", written.size());
  return failures ? 1 : 0;
}
