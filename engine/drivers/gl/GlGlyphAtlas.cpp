/*
 * Rasterises glyphs on demand and packs them left to right into shelves of one single-channel
 * texture. Get looks in the entry map first, and on a miss places the bitmap at the shelf cursor,
 * uploads it and records its rectangle. When no shelf fits, Reset forgets the entries, moves to a
 * new generation and packing starts again. Entry pointers and texture coordinates therefore hold
 * only while generation() is unchanged.
 */
#include "engine/drivers/gl/GlGlyphAtlas.h"

#include <vector>

GlGlyphAtlas::GlGlyphAtlas(int size) : size_(size) {
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  std::vector<std::uint8_t> zero(static_cast<std::size_t>(size_) * static_cast<std::size_t>(size_), 0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size_, size_, 0, GL_RED, GL_UNSIGNED_BYTE, zero.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Coverage reads as alpha over white.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
  Reset();
}

GlGlyphAtlas::~GlGlyphAtlas() {
  if (texture_) glDeleteTextures(1, &texture_);
}

// Clearing the map ends every Entry pointer handed out before. The constructor also comes through
// here, so the first generation is 1.
void GlGlyphAtlas::Reset() {
  entries_.clear();
  ++generation_;
  const std::uint8_t block[16] = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
  glBindTexture(GL_TEXTURE_2D, texture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 4, 4, GL_RED, GL_UNSIGNED_BYTE, block);
  // Texel position (2, 2) is the middle of the 4x4 block, so linear filtering blends solid texels
  // only.
  whiteUv_ = Vector2(2.0f / static_cast<float>(size_), 2.0f / static_cast<float>(size_));
  shelfX_ = 6;
  shelfY_ = 0;
  shelfH_ = 6;
}

const GlGlyphAtlas::Entry* GlGlyphAtlas::Get(const text::Font& font, std::uint32_t glyph, float pixelSize) {
  // Sizes are keyed in 64ths of a pixel, rounded: 12.5 becomes 800, and sizes that round alike
  // share one entry.
  const Key key{font.id(), glyph, static_cast<std::uint32_t>(pixelSize * 64.0f + 0.5f)};
  if (auto it = entries_.find(key); it != entries_.end()) return &it->second;
  const text::GlyphBitmap* bmp = cache_.Get(font, glyph, pixelSize);
  if (!bmp) return nullptr;
  Entry e;
  e.width = bmp->width;
  e.height = bmp->height;
  e.bearingX = bmp->bearingX;
  e.bearingY = bmp->bearingY;
  // An empty bitmap, such as a space may give, takes no room but is still cached with its
  // bearings.
  if (bmp->width > 0 && bmp->height > 0) {
    const int pad = 1;
    if (shelfX_ + bmp->width + pad > size_) {
      shelfX_ = 0;
      shelfY_ += shelfH_ + pad;
      shelfH_ = 0;
    }
    if (shelfY_ + bmp->height + pad > size_) {
      Reset();
      return Get(font, glyph, pixelSize);
    }
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, shelfX_, shelfY_, bmp->width, bmp->height, GL_RED, GL_UNSIGNED_BYTE,
                    bmp->pixels.data());
    const float s = static_cast<float>(size_);
    e.uv = Rect(static_cast<float>(shelfX_) / s, static_cast<float>(shelfY_) / s, static_cast<float>(bmp->width) / s,
                static_cast<float>(bmp->height) / s);
    // After a reset, a 10x14 bitmap lands at (6, 0); the cursor moves to x 17, and the next shelf
    // will start at y 15.
    shelfX_ += bmp->width + pad;
    shelfH_ = Mathf::Max(shelfH_, bmp->height);
  }
  return &entries_.emplace(key, e).first->second;
}
