#pragma once
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/text/FontRegistry.h"
#include "engine/text/TextSettings.h"
#include "engine/text/TextShaper.h"


namespace text {

/// A glyph placed in the text's box: x to the right and y downwards from its top-left corner,
/// (x, y) being where the glyph's origin sits on its baseline.
struct LaidGlyph {
  const Font* font = nullptr;
  std::uint32_t glyphId = 0;
  float x = 0;
  float y = 0;
  float advance = 0;
  float fontSize = 0;
  std::uint32_t cluster = 0;  ///< byte offset in the plain text
  int span = -1;              ///< index into TextSettings::spans, -1 for plain text
};

/// One line as drawn, glyphs left to right.
struct TextLine {
  std::uint32_t start = 0;  ///< source bytes of the line, the break's spaces included
  std::uint32_t end = 0;
  float x = 0;              ///< left edge after alignment
  float width = 0;          ///< without the spaces a wrap left at its end
  float ascent = 0;
  float descent = 0;
  float baseline = 0;  ///< y of the baseline in the box
  std::vector<LaidGlyph> glyphs;
};

/// A laid-out text. It holds its fonts, so its glyphs stay valid as long as it lives.
struct TextLayoutResult {
  std::vector<TextLine> lines;
  float width = 0;            ///< widest line
  float height = 0;           ///< top of the first line to the bottom of the last
  float preferredWidth = 0;   ///< widest paragraph unwrapped
  float preferredHeight = 0;  ///< height as wrapped
  std::vector<FontRef> fonts;
};

/// Lays texts out into lines and keeps the most recent results, so measuring the same short
/// strings every frame costs a lookup.
class TextLayout {
 public:
  /// `cacheCapacity` results are kept; the least recently used goes first.
  explicit TextLayout(FontRegistry& fonts, std::size_t cacheCapacity = 1024);
  ~TextLayout();
  TextLayout(const TextLayout&) = delete;
  TextLayout& operator=(const TextLayout&) = delete;

  /// Shapes, wraps and aligns a plain text (rich text: pass ParseRichText's text and spans).
  std::shared_ptr<const TextLayoutResult> Layout(std::string_view text, const TextSettings& settings);
  /// Same as Layout but never reads or fills the cache.
  std::shared_ptr<const TextLayoutResult> LayoutUncached(std::string_view text, const TextSettings& settings);

  /// Forgets every kept layout and shaped word.
  void ClearCache();
  std::size_t cacheSize() const { return cache_.size(); }

 private:
  struct Piece {
    std::uint32_t start, contentEnd, end;
    float width;
  };
  void BreakParagraph(std::string_view text, const ShapedParagraph& paragraph, float wrapWidth,
                      std::vector<Piece>& pieces);
  std::string CacheKey(std::string_view text, const TextSettings& settings) const;

  FontRegistry& fonts_;
  TextShaper shaper_;
  std::size_t capacity_;
  using Entry = std::pair<std::string, std::shared_ptr<const TextLayoutResult>>;
  std::list<Entry> recent_;
  std::unordered_map<std::string_view, std::list<Entry>::iterator> cache_;

  const std::vector<FontRef>& Chain(const TextSettings& settings);

  struct LineBreaker;
  std::unique_ptr<LineBreaker> breaker_;
  // Scratch kept between layouts so that laying out a text allocates little beyond its result.
  std::vector<float> advances_;
  std::vector<std::uint8_t> clusterStarts_;
  std::vector<std::uint32_t> opportunities_;
  std::vector<Piece> pieces_;
  std::vector<std::uint8_t> levels_;
  std::vector<int> order_;
  struct Slice {
    const GlyphRun* run;
    std::size_t first, last;
  };
  std::vector<Slice> slices_;
  ShapedParagraph paragraph_;
  // The fallback chain of the last settings seen and the fonts it was worked out from: a screen
  // lays out many texts with the same fonts.
  std::vector<FontRef> chain_;
  std::vector<const Font*> chainFrom_;
  std::vector<const Font*> chainAsked_;
  std::uint64_t chainGeneration_ = 0;
};

}  // namespace text
