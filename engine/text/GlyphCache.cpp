/*
 * Renders single glyphs through FreeType and hands out pointers into a map of finished bitmaps. A
 * request looks in the map first; only a miss sets the size on the face, renders, copies the
 * pixels out and counts them against the capacity.
 */
#include "engine/text/GlyphCache.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstring>

namespace text {

const GlyphBitmap* GlyphCache::Get(const Font& font, std::uint32_t glyphId, float pixelSize) {
  FT_Face face = font.ftFace();
  if (face == nullptr || pixelSize <= 0) return nullptr;
  // Sizes are told apart in steps of 1/64 pixel: 12.5 gives 800, and 12.501 rounds to 800 too and
  // shares its bitmap.
  const Key key{font.id(), glyphId, static_cast<std::uint32_t>(std::lround(pixelSize * 64.f))};
  if (auto found = glyphs_.find(key); found != glyphs_.end()) return &found->second;

  // At 72 dpi a point is a pixel, so the key's size passes through unscaled.
  if (FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(key.size64), 72, 72) != 0) return nullptr;
  if (FT_Load_Glyph(face, glyphId, FT_LOAD_DEFAULT) != 0) return nullptr;
  if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return nullptr;

  const FT_Bitmap& bitmap = face->glyph->bitmap;
  GlyphBitmap out;
  out.width = static_cast<int>(bitmap.width);
  out.height = static_cast<int>(bitmap.rows);
  out.bearingX = face->glyph->bitmap_left;
  out.bearingY = face->glyph->bitmap_top;
  out.pixels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
  for (int row = 0; row < out.height; ++row) {
    // Pitch can be negative (bottom-up) or padded; copy row by row into a tight top-down image.
    const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
    if (bitmap.pitch < 0) source = bitmap.buffer + static_cast<std::ptrdiff_t>(out.height - 1 - row) * -bitmap.pitch;
    if (out.width > 0) std::memcpy(out.pixels.data() + static_cast<std::size_t>(row) * out.width, source, out.width);
  }

  // Clearing must come before the insert, or the returned pointer would dangle at once. A glyph
  // larger than the whole capacity is still kept.
  if (bytes_ + out.pixels.size() > capacity_) Clear();
  bytes_ += out.pixels.size();
  return &glyphs_.emplace(key, std::move(out)).first->second;
}

void GlyphCache::Clear() {
  glyphs_.clear();
  bytes_ = 0;
}

}  // namespace text
