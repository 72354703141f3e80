#include "engine/text/FontRegistry.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Debug.h"

namespace text {

namespace fs = std::filesystem;

FontRegistry& FontRegistry::Shared() {
  static FontRegistry registry;
  return registry;
}

FontRef FontRegistry::LoadFile(const std::string& path) {
  if (auto found = byPath_.find(path); found != byPath_.end()) return found->second;
  FontRef font = Font::LoadFile(path);
  // A failed load is remembered too: a missing file logs once, not once per frame.
  byPath_.emplace(path, font);
  return font;
}

FontRef FontRegistry::LoadByName(std::string_view name) {
  const fs::path folder(fontsFolder_);
  const std::string base(name);
  for (const char* ext : {"", ".ttf", ".otf"}) {
    const fs::path candidate = folder / (base + ext);
    std::error_code ec;
    if (fs::is_regular_file(candidate, ec)) return LoadFile(candidate.string());
  }
  return LoadFile((folder / (base + ".ttf")).string());
}

FontRef FontRegistry::Load(std::string_view nameOrPath) {
  if (nameOrPath.find('/') != std::string_view::npos) return LoadFile(std::string(nameOrPath));
  return LoadByName(nameOrPath);
}

FontRef FontRegistry::Bold(const FontRef& font) {
  if (!font) return font;
  if (font->boldVariant()) return font->boldVariant();
  if (withoutBold_.count(font->id()) != 0) return font;
  const std::string& path = font->path();
  const std::string regular = "-Regular";
  const auto at = path.rfind(regular);
  if (path.empty() || at == std::string::npos) return font;
  std::string boldPath = path;
  boldPath.replace(at, regular.size(), "-Bold");
  std::error_code ec;
  FontRef bold = fs::is_regular_file(boldPath, ec) ? LoadFile(boldPath) : nullptr;
  if (!bold) {
    // Asked for on every bold text: remember the answer instead of asking the file system again.
    withoutBold_.insert(font->id());
    return font;
  }
  font->SetBoldVariant(bold);
  return bold;
}

void FontRegistry::AddGlobalFallback(const FontRef& font) {
  if (!font) return;
  if (std::find(globalFallbacks_.begin(), globalFallbacks_.end(), font) != globalFallbacks_.end()) return;
  globalFallbacks_.push_back(font);
  ++generation_;
}

void FontRegistry::ClearGlobalFallbacks() {
  globalFallbacks_.clear();
  ++generation_;
}

void FontRegistry::Reset() {
  // Variants and per-font lists point between fonts; cut them so nothing outlives the reset in a cycle.
  for (auto& [path, font] : byPath_) {
    if (!font) continue;
    font->SetBoldVariant(nullptr);
    font->ClearFallbacks();
  }
  byPath_.clear();
  withoutBold_.clear();
  globalFallbacks_.clear();
  fontsFolder_.clear();
  ++generation_;
}

}  // namespace text
