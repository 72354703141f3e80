/*
 * Owns one font's bytes and opens them twice, as a FreeType face and a HarfBuzz font, both
 * pointing into the same buffer. LoadFile and FromMemory each make an empty object and pass the
 * bytes to Init, which gives the font its id only when everything has succeeded. Metrics are kept
 * in font units and scaled on request.
 */
#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>

#include "engine/core/Debug.h"

namespace text {

namespace {
std::atomic<std::uint64_t> nextFontId{1};
}

FontRef Font::LoadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Debug::LogError("Font file not found: " + path);
    return nullptr;
  }
  in.seekg(0, std::ios::end);
  // tellg gives -1 on failure; that is clamped to 0 bytes, which Init then rejects.
  std::vector<unsigned char> data(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)));
  in.seekg(0, std::ios::beg);
  in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size()));
  FontRef font(new Font());
  font->path_ = path;
  font->name_ = std::filesystem::path(path).stem().string();
  if (!font->Init(std::move(data))) return nullptr;
  return font;
}

FontRef Font::FromMemory(std::vector<unsigned char> data, std::string name) {
  FontRef font(new Font());
  font->name_ = std::move(name);
  if (!font->Init(std::move(data))) return nullptr;
  return font;
}

bool Font::Init(std::vector<unsigned char> data) {
  data_ = std::move(data);
  const std::string& label = path_.empty() ? name_ : path_;
  if (FT_Init_FreeType(&ftLibrary_) != 0) {
    Debug::LogError("Font engine could not start for: " + label);
    return false;
  }
  // FreeType keeps a pointer to these bytes without copying, so data_ must not change or move
  // while the face is open.
  if (data_.empty() ||
      FT_New_Memory_Face(ftLibrary_, data_.data(), static_cast<FT_Long>(data_.size()), 0, &ftFace_) != 0) {
    ftFace_ = nullptr;
    Debug::LogError("Font file is not a font: " + label);
    return false;
  }
  // The blob aliases data_, which lives as long as this object, so HarfBuzz never copies the file.
  hb_blob_t* blob = hb_blob_create(reinterpret_cast<const char*>(data_.data()),
                                   static_cast<unsigned>(data_.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  hb_face_t* face = hb_face_create(blob, 0);
  // Each destroy only gives up this function's reference: the face keeps the blob and the font
  // keeps the face.
  hb_blob_destroy(blob);
  unitsPerEm_ = static_cast<int>(hb_face_get_upem(face));
  hbFont_ = hb_font_create(face);
  hb_face_destroy(face);
  // Shaping happens in font units once per font; every pixel size is then a multiplication.
  hb_font_set_scale(hbFont_, unitsPerEm_, unitsPerEm_);
  hb_ot_font_set_funcs(hbFont_);
  hb_font_make_immutable(hbFont_);

  hb_font_extents_t extents{};
  hb_font_get_h_extents(hbFont_, &extents);
  unitMetrics_.ascent = static_cast<float>(extents.ascender);
  // HarfBuzz gives depths below the baseline as negative, so -200 becomes 200.
  unitMetrics_.descent = static_cast<float>(-extents.descender);
  unitMetrics_.lineGap = static_cast<float>(extents.line_gap);
  id_ = nextFontId.fetch_add(1);
  return true;
}

Font::~Font() {
  if (hbFont_ != nullptr) hb_font_destroy(hbFont_);
  // The face belongs to the library and has to be released before it.
  if (ftFace_ != nullptr) FT_Done_Face(ftFace_);
  if (ftLibrary_ != nullptr) FT_Done_FreeType(ftLibrary_);
}

std::uint32_t Font::GlyphIndex(char32_t codepoint) const {
  hb_codepoint_t glyph = 0;
  if (hbFont_ == nullptr || !hb_font_get_nominal_glyph(hbFont_, codepoint, &glyph)) return 0;
  return glyph;
}

FontMetrics Font::Metrics(float pixelSize) const {
  // An ascent of 800 in a 1000-unit font gives 800 * 20 / 1000 = 16 pixels at size 20.
  const float scale = pixelSize / static_cast<float>(unitsPerEm_);
  return {unitMetrics_.ascent * scale, unitMetrics_.descent * scale, unitMetrics_.lineGap * scale};
}

void Font::AddFallback(const FontRef& font) {
  // A font holding a shared pointer to itself would never be freed.
  if (!font || font.get() == this) return;
  if (std::find(fallbacks_.begin(), fallbacks_.end(), font) != fallbacks_.end()) return;
  fallbacks_.push_back(font);
}

}  // namespace text
