#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/text/Font.h"

namespace text {

/// A glyph rendered as 8-bit coverage, rows top to bottom.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int bearingX = 0;  ///< from the pen position to the left edge, in pixels
  int bearingY = 0;  ///< from the baseline up to the top edge, in pixels
  std::vector<std::uint8_t> pixels;  ///< width * height coverage values
};

/// Rasterises glyphs with FreeType on first use and keeps them. A glyph is the same picture for the
/// same font, glyph and size, so the renderer asks for it every frame at no cost.
class GlyphCache {
 public:
  /// When the kept pixels exceed `capacityBytes`, everything is dropped and rebuilt on demand.
  explicit GlyphCache(std::size_t capacityBytes = 16u << 20) : capacity_(capacityBytes) {}

  /// The glyph's bitmap, or null when FreeType cannot render it (an empty glyph such as a space
  /// comes back with a size of zero, not null). The pointer holds until Clear, which a Get that
  /// overflows the capacity also does.
  const GlyphBitmap* Get(const Font& font, std::uint32_t glyphId, float pixelSize);

  void Clear();
  std::size_t size() const { return glyphs_.size(); }

 private:
  struct Key {
    std::uint64_t font;
    std::uint32_t glyph;
    std::uint32_t size64;  // pixels in 1/64ths, FreeType's own unit
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const {
      return std::hash<std::uint64_t>()(k.font * 0x9E3779B97F4A7C15ull ^ (std::uint64_t{k.glyph} << 20) ^ k.size64);
    }
  };
  std::unordered_map<Key, GlyphBitmap, KeyHash> glyphs_;
  std::size_t bytes_ = 0;
  std::size_t capacity_;
};

}  // namespace text
