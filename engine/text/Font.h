#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct hb_font_t;
struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace text {

class Font;
/// Fonts are shared: a face file is read once and every text that uses it holds the same object.
using FontRef = std::shared_ptr<Font>;

/// Vertical metrics of a font at one pixel size, in pixels (descent is positive, below the baseline).
struct FontMetrics {
  float ascent = 0;
  float descent = 0;
  float lineGap = 0;
};

/// One face file, with its HarfBuzz font for shaping and its FreeType face for rasterising.
class Font {
 public:
  /// Reads a face file; logs an error line and returns null when the file is missing or unreadable.
  static FontRef LoadFile(const std::string& path);
  /// Builds a font from face data held in memory; null (with an error line) when it is not a face.
  static FontRef FromMemory(std::vector<unsigned char> data, std::string name);

  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  /// The file name without folder and extension ("NotoSans-Regular").
  const std::string& name() const { return name_; }
  /// The file it came from; empty for a font built from memory.
  const std::string& path() const { return path_; }
  /// A number no other font of this process has; caches key on it rather than on the address.
  std::uint64_t id() const { return id_; }
  int unitsPerEm() const { return unitsPerEm_; }

  /// The glyph for a code point, 0 when the face lacks it.
  std::uint32_t GlyphIndex(char32_t codepoint) const;
  bool HasGlyph(char32_t codepoint) const { return GlyphIndex(codepoint) != 0; }
  FontMetrics Metrics(float pixelSize) const;

  /// This font's own fallback list, searched right after the font itself.
  const std::vector<FontRef>& fallbacks() const { return fallbacks_; }
  /// Appends a fallback unless it is this font, null or already listed.
  void AddFallback(const FontRef& font);
  void ClearFallbacks() { fallbacks_.clear(); }

  /// The heavier face of the same family, when one was found beside this file.
  const FontRef& boldVariant() const { return bold_; }
  void SetBoldVariant(FontRef bold) { bold_ = std::move(bold); }

  /// The HarfBuzz font, scaled to font units: positions are multiplied by pixelSize / unitsPerEm.
  hb_font_t* hbFont() const { return hbFont_; }
  /// The FreeType face; its size is set by whoever rasterises with it.
  FT_FaceRec_* ftFace() const { return ftFace_; }

 private:
  Font() = default;
  bool Init(std::vector<unsigned char> data);

  std::string name_;
  std::string path_;
  std::uint64_t id_ = 0;
  int unitsPerEm_ = 1000;
  std::vector<unsigned char> data_;
  FT_LibraryRec_* ftLibrary_ = nullptr;
  FT_FaceRec_* ftFace_ = nullptr;
  hb_font_t* hbFont_ = nullptr;
  FontMetrics unitMetrics_;
  std::vector<FontRef> fallbacks_;
  FontRef bold_;
};

}  // namespace text
