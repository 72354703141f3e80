#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Font.h"

namespace text {

/// Loads each face file once and keeps the global fallback list every text falls back to last.
class FontRegistry {
 public:
  /// The registry the UI and the game share. Tests call Reset() to start from nothing.
  static FontRegistry& Shared();

  /// The folder LoadByName looks in (the build's Fonts folder).
  void SetFontsFolder(std::string folder) { fontsFolder_ = std::move(folder); }
  const std::string& fontsFolder() const { return fontsFolder_; }

  /// A font by file path; the same object for the same path. Null with an error line when missing.
  FontRef LoadFile(const std::string& path);
  /// A font by name in the fonts folder ("NotoSans-Regular", with or without ".ttf"/".otf").
  FontRef LoadByName(std::string_view name);
  /// A path when it holds a folder separator, otherwise a name.
  FontRef Load(std::string_view nameOrPath);

  /// The bold face of a font: the "-Bold" file beside a "-Regular" one, else the font itself.
  FontRef Bold(const FontRef& font);

  /// Appends to the global fallback list unless null or already listed.
  void AddGlobalFallback(const FontRef& font);
  const std::vector<FontRef>& globalFallbacks() const { return globalFallbacks_; }
  void ClearGlobalFallbacks();
  /// Changes whenever the global list does, so cached layouts made with an older list are not reused.
  std::uint64_t generation() const { return generation_; }

  /// Forgets every font, the fallback list and the folder.
  void Reset();

 private:
  std::string fontsFolder_;
  std::map<std::string, FontRef, std::less<>> byPath_;
  std::vector<FontRef> globalFallbacks_;
  std::set<std::uint64_t> withoutBold_;
  std::uint64_t generation_ = 1;
};

}  // namespace text
