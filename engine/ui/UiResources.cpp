/*
 * Loads pictures by path and keeps the results in two maps, one for textures and one for sprites,
 * which later calls read first. Failures are kept too, so a missing picture is searched for and
 * warned about once per map until ClearSprites.
 */
#include "engine/ui/UiResources.h"

#include <map>

#include "engine/core/Debug.h"

namespace Resources {
namespace {

struct Store {
  std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> textures;
  std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites;
};
Store& store() {
  static Store s;
  return s;
}

// Tries the path as given first, so "Icons/Carp.png" is found before any extension is added.
std::optional<std::vector<uint8_t>> FindPicture(std::string_view path) {
  for (const char* ext : {"", ".png", ".jpg"}) {
    const std::string p = std::string(path) + ext;
    if (Exists(p))
      if (auto bytes = LoadBytes(p)) return bytes;
  }
  return std::nullopt;
}

}  // namespace

std::shared_ptr<Texture2D> LoadTexture(std::string_view path) {
  auto& s = store();
  if (auto it = s.textures.find(path); it != s.textures.end()) return it->second;
  std::shared_ptr<Texture2D> tex;
  if (auto bytes = FindPicture(path)) tex = Texture2D::Decode(*bytes, std::string(path));
  if (!tex) {
    Debug::LogWarning("Texture not found: " + std::string(path));
    tex = Texture2D::whiteTexture();
  }
  s.textures.emplace(std::string(path), tex);
  return tex;
}

std::shared_ptr<Sprite> LoadSprite(std::string_view path) {
  auto& s = store();
  if (auto it = s.sprites.find(path); it != s.sprites.end()) return it->second;
  std::shared_ptr<Sprite> sprite;
  if (auto bytes = FindPicture(path)) {
    if (auto tex = Texture2D::Decode(*bytes, std::string(path))) {
      s.textures.emplace(std::string(path), tex);
      sprite = Sprite::Create(tex, std::string(path));
    }
  }
  if (!sprite) Debug::LogWarning("Sprite not found: " + std::string(path));
  s.sprites.emplace(std::string(path), sprite);
  return sprite;
}

// Assignment replaces an entry already under the path, including a null one left by an earlier
// failed load.
void RegisterSprite(std::string path, std::shared_ptr<Sprite> sprite) { store().sprites[std::move(path)] = std::move(sprite); }

// Textures and sprites still held elsewhere live on through their shared pointers.
void ClearSprites() {
  store().textures.clear();
  store().sprites.clear();
}

}  // namespace Resources
