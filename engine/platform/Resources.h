#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

/// The shipped assets, read by path relative to the assets root. Paths that would leave the root are refused
/// with an error line. Other modules add their own loaders to this namespace.
namespace Resources {

/// Sets the assets root (the same folder as Application::assetsRoot()).
void SetRoot(const std::filesystem::path& root);
std::filesystem::path Root();

/// The text of a resource. The path is tried as given, then with ".json", ".txt" and ".bytes" appended, so
/// an asset can be named without its extension. Nothing, silently, when there is no such file.
std::optional<std::string> LoadText(std::string_view path);
/// The raw bytes of a resource, found as LoadText finds it.
std::optional<std::vector<uint8_t>> LoadBytes(std::string_view path);
/// A resource parsed as JSON; text that is not JSON gives an error line and nothing.
std::optional<nlohmann::json> LoadJson(std::string_view path);

/// The paths (relative to the root, with extension) of every file below the folder, in byte order of the path.
std::vector<std::string> LoadAll(std::string_view folder);

struct TextResource {
  std::string path;
  std::string text;
};
/// The text of every file below the folder, in the order of LoadAll.
std::vector<TextResource> LoadAllText(std::string_view folder);

/// True when LoadText would find the resource.
bool Exists(std::string_view path);

}  // namespace Resources
