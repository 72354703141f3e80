#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/FontRegistry.h"
#include "engine/text/TextSettings.h"

struct hb_buffer_t;
struct UBiDi;

namespace text {

/// One glyph as shaped, in pixels. Offsets are HarfBuzz's: y grows upwards.
struct ShapedGlyph {
  const Font* font = nullptr;
  std::uint32_t glyphId = 0;
  float xAdvance = 0;
  float yAdvance = 0;
  float xOffset = 0;
  float yOffset = 0;
  std::uint32_t cluster = 0;  ///< byte offset of the glyph's first character in the source text
};

/// Consecutive glyphs of one font, size, direction, script and style.
struct GlyphRun {
  FontRef font;
  float fontSize = 0;
  std::uint8_t bidiLevel = 0;  ///< odd: right to left
  std::uint32_t start = 0;     ///< source bytes covered
  std::uint32_t end = 0;
  int span = -1;                    ///< index into TextSettings::spans, -1 for plain text
  std::vector<ShapedGlyph> glyphs;  ///< left to right as drawn, even in a right-to-left run
  float width = 0;

  bool rightToLeft() const { return (bidiLevel & 1) != 0; }
};

/// One paragraph (no line break inside), its runs in reading order.
struct ShapedParagraph {
  std::uint32_t start = 0;
  std::uint32_t end = 0;
  std::uint8_t baseLevel = 0;
  std::vector<GlyphRun> runs;
};

/// Turns UTF-8 text into glyph runs: bidi runs, then script runs, then font runs by fallback,
/// each shaped by HarfBuzz. Keeps its buffers between calls, so one shaper is meant to be reused.
class TextShaper {
 public:
  explicit TextShaper(FontRegistry& fonts);
  ~TextShaper();
  TextShaper(const TextShaper&) = delete;
  TextShaper& operator=(const TextShaper&) = delete;

  /// Shapes a text as one line: its runs in visual order, left to right.
  std::vector<GlyphRun> Shape(std::string_view text, const TextSettings& settings);
  /// Shapes the bytes [start, end) of a text as one paragraph; the runs stay in reading order.
  /// `chain`, when given, is FallbackChain(settings, false) already worked out by the caller.
  ShapedParagraph ShapeParagraph(std::string_view text, std::uint32_t start, std::uint32_t end,
                                 const TextSettings& settings, const std::vector<FontRef>* chain = nullptr);
  /// Same, into `paragraph`, whose runs and their glyph storage are reused.
  void ShapeParagraph(std::string_view text, std::uint32_t start, std::uint32_t end, const TextSettings& settings,
                      const std::vector<FontRef>* chain, ShapedParagraph& paragraph);
  /// The order in which runs of the given bidi levels are drawn, left to right.
  static std::vector<int> VisualOrder(const std::vector<std::uint8_t>& levels);

  /// The fonts searched for a character, in order, without duplicates or nulls.
  std::vector<FontRef> FallbackChain(const TextSettings& settings, bool bold);

  /// Forgets the shaped words kept between calls.
  void ClearWordCache();

 private:
  void ResolveLevels(std::string_view text, TextDirection direction, std::uint8_t& baseLevel);
  // A glyph in font units, its cluster relative to the start of its word.
  struct UnitGlyph {
    std::uint32_t glyphId;
    std::uint32_t cluster;
    std::int32_t xAdvance, yAdvance, xOffset, yOffset;
  };
  void ShapeRun(std::string_view text, GlyphRun& run, int script);
  std::span<const UnitGlyph> ShapeWord(std::string_view text, std::uint32_t start, std::uint32_t end,
                                       const GlyphRun& run, int script, bool cacheable);

  // What the run splitter asks of a character, looked up in HarfBuzz's tables once per character.
  struct CharInfo {
    char32_t codepoint = 0xFFFFFFFF;
    int script = 0;
    bool mark = false;
    bool letter = false;
    bool virama = false;
    bool joiner = false;   ///< joins or varies its neighbours: part of the cluster before it
    bool ignored = false;  ///< drawn as nothing, so no face needs it
    void Learn(char32_t c);
  };
  const CharInfo& Info(char32_t c);
  // Fallback tries the same few faces on the same characters over and over; each answer is kept.
  bool HasGlyph(const Font& font, char32_t c);

  FontRegistry& fonts_;
  hb_buffer_t* buffer_ = nullptr;
  UBiDi* bidi_ = nullptr;
  // Scratch per character of the paragraph being shaped, kept to avoid allocating per call.
  std::vector<char32_t> chars_;
  std::vector<std::uint32_t> offsets_;
  std::vector<std::uint8_t> levels_;
  std::vector<int> scripts_;
  std::u16string utf16_;
  std::vector<std::uint32_t> utf16Owner_;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> words_;
  std::vector<GlyphRun> spareRuns_;

  // Shaped words by font, direction, script and bytes: the same words come back across many texts.
  // Entries, their bytes and their glyphs sit in flat arrays, so keeping a word and forgetting them
  // all costs no allocation once the arrays have grown.
  struct CachedWord {
    std::uint64_t hash;
    std::uint64_t fontId;
    int script;
    bool rightToLeft;
    std::uint32_t bytesAt, byteCount;
    std::uint32_t glyphsAt, glyphCount;
  };
  std::vector<CachedWord> cachedWords_;
  std::vector<std::uint32_t> wordSlots_;  // open addressing: index into cachedWords_ plus one, 0 when free
  std::string wordBytes_;
  std::vector<UnitGlyph> wordGlyphs_;
  std::vector<UnitGlyph> uncachedWord_;

  struct GlyphProbe {
    std::uint64_t fontId = 0;
    char32_t codepoint = 0;
    bool has = false;
  };
  // Both tables are indexed by a hash and hold the last character or probe that landed there.
  std::vector<CharInfo> charInfo_;
  std::vector<GlyphProbe> glyphProbes_;

  std::uint32_t paragraphStart_ = 0;
  std::uint32_t paragraphEnd_ = 0;
};

/// Decodes one UTF-8 character at `at`, moving past it; malformed bytes read as U+FFFD.
char32_t DecodeUtf8(std::string_view text, std::uint32_t& at);

}  // namespace text
