/*
 * Turns asset names into files below the assets root and hands back their text, bytes or JSON, or
 * lists a whole folder. The single-asset calls all go through Find, while LoadAll walks the folder
 * itself and LoadAllText reads what it lists. Application holds the root and nothing is cached
 * here, so a call works with the root and the files as they are at that moment.
 */
#include "engine/platform/Resources.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"

namespace fs = std::filesystem;

namespace Resources {
namespace {

constexpr std::string_view kExtensions[] = {"", ".json", ".txt", ".bytes"};

void LogRefused(std::string_view path) {
  Debug::LogError(fmt::format("Resources: refused path outside the assets root: {}", path));
}

// Every public call passes here first, so no caller can reach past the root, not even by a link.
bool Allowed(const fs::path& root, std::string_view path) {
  if (IsInside(root, fs::path(path))) return true;
  LogRefused(path);
  return false;
}

// The order of kExtensions decides: a file named exactly "levels" wins over "levels.json". A
// folder named "levels" is no regular file, so the search goes on to "levels.json".
std::optional<fs::path> Find(std::string_view path) {
  const fs::path root = Root();
  if (!Allowed(root, path)) return std::nullopt;
  for (std::string_view extension : kExtensions) {
    // The extension is appended, not replaced: "map.v2" becomes "map.v2.json" and keeps its ".v2".
    const std::string name = std::string(path) + std::string(extension);
    const fs::path file = root / name;
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) continue;
    // The name with an extension can be a link of its own that leads out.
    if (!extension.empty() && !Allowed(root, name)) return std::nullopt;
    return file;
  }
  return std::nullopt;
}

}  // namespace

void SetRoot(const fs::path& root) { Application::SetAssetsRoot(root); }
fs::path Root() { return Application::assetsRoot(); }

std::optional<std::string> LoadText(std::string_view path) {
  std::optional<fs::path> file = Find(path);
  if (!file) return std::nullopt;
  return ReadFile(*file);
}

std::optional<std::vector<uint8_t>> LoadBytes(std::string_view path) {
  std::optional<std::string> text = LoadText(path);
  if (!text) return std::nullopt;
  return std::vector<uint8_t>(text->begin(), text->end());
}

std::optional<nlohmann::json> LoadJson(std::string_view path) {
  std::optional<std::string> text = LoadText(path);
  if (!text) return std::nullopt;
  try {
    return nlohmann::json::parse(*text);
  } catch (const nlohmann::json::parse_error& e) {
    Debug::LogError(fmt::format("Resources: could not parse {}: {}", path, e.what()));
    return std::nullopt;
  }
}

std::vector<std::string> LoadAll(std::string_view folder) {
  std::vector<std::string> paths;
  fs::path root = Root().lexically_normal();
  // A root written "assets/" ends in an empty element; dropping it lets lexically_relative compare
  // against the folder itself. "/" has no relative part and stays.
  if (!root.has_filename() && root.has_relative_path()) root = root.parent_path();
  if (!Allowed(root, folder)) return paths;
  std::error_code ec;
  const fs::path start = (root / fs::path(folder)).lexically_normal();
  // A missing folder sets ec at once and gives an empty list; an error during the walk ends it
  // with the paths found so far.
  for (fs::recursive_directory_iterator it(start, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    std::string relative = it->path().lexically_relative(root).generic_string();
    if (!Allowed(root, relative)) continue;
    paths.push_back(std::move(relative));
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

std::vector<TextResource> LoadAllText(std::string_view folder) {
  std::vector<TextResource> texts;
  for (std::string& path : LoadAll(folder)) {
    std::optional<std::string> text = ReadFile(Root() / path);
    if (text) texts.push_back({std::move(path), std::move(*text)});
  }
  return texts;
}

bool Exists(std::string_view path) { return Find(path).has_value(); }

}  // namespace Resources
