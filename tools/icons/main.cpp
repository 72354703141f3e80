// Paints the icon of every catalogue record (its shop icon and its figure icon) as a PNG file under
// the assets folder, at the resource path the record names.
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

int main(int argc, char** argv) {
  fs::path passports, out;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--passports") passports = argv[i + 1];
    if (flag == "--out") out = argv[i + 1];
  }
  if (passports.empty() || out.empty()) {
    std::fprintf(stderr, "usage: icongen --passports DIR --out ASSETS_DIR\n");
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
        const fs::path file = out / (path + ".png");
        fs::create_directories(file.parent_path());
        if (!stbi_write_png(file.c_str(), image.size, image.size, 4, image.rgba.data(), image.size * 4)) {
          std::fprintf(stderr, "icongen: could not write %s\n", file.c_str());
          ++failures;
        }
      }
    }
  }
  std::printf("icongen: %zu icons\n", written.size());
  return failures ? 1 : 0;
}
