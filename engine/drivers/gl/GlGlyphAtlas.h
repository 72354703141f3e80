#pragma once
#include <cstdint>
#include <unordered_map>

#include <epoxy/gl.h>

#include "engine/core/Math.h"
#include "engine/text/GlyphCache.h"

/// Glyph pictures packed in shelves into one coverage texture that samples as white with the
/// coverage in alpha. Its corner holds a solid block, so untextured UI quads draw from the same
/// texture as text and batch with it.
class GlGlyphAtlas {
 public:
  /// Where a glyph's picture lies in the atlas and how it stands on the baseline.
  struct Entry {
    Rect uv;           ///< x, y of the top-left texel, width, height (in 0..1)
    int width = 0, height = 0;  ///< size in pixels
    int bearingX = 0, bearingY = 0;  ///< from the pen position to the picture's left and top edges
  };
  /// An empty square atlas of that many texels a side (the context must be current).
  explicit GlGlyphAtlas(int size = 2048);
  /// Gives the texture back.
  ~GlGlyphAtlas();
  GlGlyphAtlas(const GlGlyphAtlas&) = delete;
  GlGlyphAtlas& operator=(const GlGlyphAtlas&) = delete;

  /// The atlas texture text and plain quads sample.
  GLuint texture() const { return texture_; }
  /// The glyph's place in the atlas, rasterised on first use; null when it has no picture.
  /// When the atlas is full it is emptied (`generation()` grows), so callers draw what they
  /// hold before asking again.
  const Entry* Get(const text::Font& font, std::uint32_t glyph, float pixelSize);
  /// A texel of the solid block.
  Vector2 whiteUv() const { return whiteUv_; }
  /// How often the atlas has been emptied; an entry is good only within one generation.
  int generation() const { return generation_; }

 private:
  struct Key {
    std::uint64_t font;
    std::uint32_t glyph;
    std::uint32_t size64;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const {
      return std::hash<std::uint64_t>()(k.font * 0x9E3779B97F4A7C15ull ^ (std::uint64_t{k.glyph} << 20) ^ k.size64);
    }
  };
  void Reset();
  int size_;
  GLuint texture_ = 0;
  int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;
  int generation_ = 0;
  Vector2 whiteUv_;
  text::GlyphCache cache_;
  std::unordered_map<Key, Entry, KeyHash> entries_;
};
