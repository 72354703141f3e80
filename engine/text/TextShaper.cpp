/*
 * Turns a byte range of UTF-8 into positioned glyph runs. ShapeParagraph decodes the range, gets
 * bidi levels from ResolveLevels, settles a script for every character, then walks clusters, picks
 * a face for each and extends or starts a run. A finished run goes to ShapeRun, which cuts it into
 * words, and ShapeWord returns their glyphs in font units from the word cache or from HarfBuzz.
 * The character arrays, the HarfBuzz buffer, the paragraph bounds and the caches are members
 * overwritten by each call, so one shaper must not serve two calls at once.
 */
#include "engine/text/TextShaper.h"

#include <hb.h>
#include <unicode/ubidi.h>

#include <algorithm>

namespace text {

// Needs `at` inside the text. Every path moves on by at least one byte, so decoding loops end. A
// malformed sequence gives up its lead byte only and the rest is read again: E2 41 yields U+FFFD
// and then 'A'.
char32_t DecodeUtf8(std::string_view text, std::uint32_t& at) {
  const auto byte = [&](std::uint32_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  int length = 0;
  char32_t cp = 0;
  if (lead < 0x80) {
    ++at;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2;
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    cp = lead & 0x07;
  } else {
    ++at;
    return 0xFFFD;
  }
  if (at + length > text.size()) {
    ++at;
    return 0xFFFD;
  }
  for (int i = 1; i < length; ++i) {
    const unsigned char next = byte(at + i);
    if ((next & 0xC0) != 0x80) {
      ++at;
      return 0xFFFD;
    }
    // Each continuation byte adds six bits: E2 82 AC starts with 0x2, becomes 0x82 and ends as
    // 0x20AC.
    cp = (cp << 6) | (next & 0x3F);
  }
  at += length;
  return cp;
}

namespace {

// Characters that can only be laid out by the bidi algorithm: right-to-left letters and the
// explicit direction controls. Text without them is left to right throughout.
bool NeedsBidi(char32_t c) {
  // Latin, Greek and Cyrillic text leaves at this first comparison.
  if (c < 0x0590) return false;
  return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF) ||
         (c >= 0x10800 && c <= 0x10FFF) || (c >= 0x1E800 && c <= 0x1EFFF) || c == 0x200F || c == 0x061C ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

bool IsJoinerOrSelector(char32_t c) {
  return c == 0x200C || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF);
}

bool IsNeutralScript(int script) {
  return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

// Characters a face need not have for the cluster to be its: they are drawn as nothing.
bool IgnoredForCoverage(char32_t c) { return IsJoinerOrSelector(c) || c < 0x20 || c == 0x200B; }

// The tables are indexed by masking with size - 1, which reaches all slots only when the size is a
// power of two.
constexpr std::size_t kCharInfoSlots = 1024;  // powers of two
constexpr std::size_t kGlyphProbeSlots = 2048;
constexpr std::size_t kWordCacheLimit = 8192;
constexpr std::size_t kWordSlots = 2 * kWordCacheLimit;  // a power of two, kept at most half full

// The hash only finds a starting slot; ShapeWord still compares the whole key. Script times two
// plus the direction bit gives each pair its own number.
std::uint64_t WordHash(std::string_view bytes, std::uint64_t fontId, int script, bool rightToLeft) {
  std::uint64_t hash = std::hash<std::string_view>{}(bytes);
  hash ^= fontId * 0x9E3779B97F4A7C15ull;
  hash ^= (static_cast<std::uint64_t>(static_cast<std::uint32_t>(script)) * 2 + (rightToLeft ? 1 : 0)) *
          0xC2B2AE3D27D4EB4Full;
  // Slots are taken from the low bits, so the high bits are folded down into them.
  return hash ^ (hash >> 29);
}

}  // namespace

// The slow path of Info: fills the slot for a new character, replacing whatever it held.
[[gnu::noinline]] void TextShaper::CharInfo::Learn(char32_t c) {
  hb_unicode_funcs_t* ufuncs = hb_unicode_funcs_get_default();
  const hb_unicode_general_category_t category = hb_unicode_general_category(ufuncs, c);
  codepoint = c;
  script = hb_unicode_script(ufuncs, c);
  mark = category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
         category == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
         category == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
  // Only letters without case count here, which takes in the Indic consonants; a Latin letter
  // after a virama therefore starts its own cluster.
  letter = category == HB_UNICODE_GENERAL_CATEGORY_OTHER_LETTER;
  virama = hb_unicode_combining_class(ufuncs, c) == HB_UNICODE_COMBINING_CLASS_VIRAMA;
  joiner = IsJoinerOrSelector(c);
  ignored = IgnoredForCoverage(c);
}

// Characters with the same low ten bits share a slot and evict each other, as U+0041 and U+0441
// do. The reference points into that slot, so it can change meaning at the next Info call; read
// what you need first.
inline const TextShaper::CharInfo& TextShaper::Info(char32_t c) {
  CharInfo& info = charInfo_[c & (charInfo_.size() - 1)];
  if (info.codepoint != c) info.Learn(c);
  return info;
}

// A one-entry-per-slot memo keyed by font id and character. A collision merely asks the font
// again.
inline bool TextShaper::HasGlyph(const Font& font, char32_t c) {
  const std::uint64_t id = font.id();
  const std::uint64_t hash = static_cast<std::uint64_t>(c) * 0x9E3779B97F4A7C15ull + id * 0xC2B2AE3D27D4EB4Full;
  GlyphProbe& probe = glyphProbes_[(hash >> 40) & (glyphProbes_.size() - 1)];
  if (probe.fontId != id || probe.codepoint != c) {
    probe.fontId = id;
    probe.codepoint = c;
    probe.has = font.HasGlyph(c);
  }
  return probe.has;
}

// Slots hold positions in cachedWords_, so both are emptied together; with no cached words the
// slots are already zero and the fill is skipped. The glyph probes go too, so fonts are asked
// afresh. The word arrays keep their capacity.
void TextShaper::ClearWordCache() {
  if (!cachedWords_.empty()) std::fill(wordSlots_.begin(), wordSlots_.end(), 0u);
  cachedWords_.clear();
  wordBytes_.clear();
  wordGlyphs_.clear();
  std::fill(charInfo_.begin(), charInfo_.end(), CharInfo{});
  std::fill(glyphProbes_.begin(), glyphProbes_.end(), GlyphProbe{});
}

// The bidi object and the word slots are created on first use, so a shaper that sees only plain
// left-to-right text never opens the former.
TextShaper::TextShaper(FontRegistry& fonts)
    : fonts_(fonts), buffer_(hb_buffer_create()), charInfo_(kCharInfoSlots), glyphProbes_(kGlyphProbeSlots) {}

TextShaper::~TextShaper() {
  hb_buffer_destroy(buffer_);
  if (bidi_ != nullptr) ubidi_close(bidi_);
}

std::vector<FontRef> TextShaper::FallbackChain(const TextSettings& settings, bool bold) {
  std::vector<FontRef> chain;
  chain.reserve(1 + (settings.font ? settings.font->fallbacks().size() : 0) + settings.fallbacks.size() +
                fonts_.globalFallbacks().size());
  auto add = [&](const FontRef& font) {
    if (!font) return;
    // The bold face is taken before the duplicate check, so two fonts that share one bold face add
    // it once.
    FontRef face = bold ? fonts_.Bold(font) : font;
    if (std::find(chain.begin(), chain.end(), face) == chain.end()) chain.push_back(std::move(face));
  };
  add(settings.font);
  if (settings.font) {
    for (const FontRef& f : settings.font->fallbacks()) add(f);
  }
  for (const FontRef& f : settings.fallbacks) add(f);
  for (const FontRef& f : fonts_.globalFallbacks()) add(f);
  return chain;
}

// Fills levels_ with one level per character and sets baseLevel. The uniform fill made first is
// also the result when ICU reports a failure.
void TextShaper::ResolveLevels(std::string_view text, TextDirection direction, std::uint8_t& baseLevel) {
  const std::size_t count = chars_.size();
  levels_.assign(count, direction == TextDirection::RightToLeft ? 1 : 0);
  baseLevel = levels_.empty() ? (direction == TextDirection::RightToLeft ? 1 : 0) : levels_[0];
  const bool any = std::any_of(chars_.begin(), chars_.end(), NeedsBidi);
  // A right-to-left paragraph goes through ICU even without right-to-left letters, because Latin
  // words and digits inside it need a higher level than the base.
  if (!any && direction != TextDirection::RightToLeft) return;

  // A character takes at most two UTF-16 units, so this is the upper bound; both arrays are cut to
  // the used length below.
  utf16_.resize(2 * count);
  utf16Owner_.resize(2 * count);
  std::size_t units = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const char32_t c = chars_[i];
    if (c >= 0x10000) {
      // U+1F600 less 0x10000 is 0xF600, which splits into D83D and DE00. Both units name the same
      // owner, so the level of either finds its way back to the character.
      utf16_[units] = static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      utf16Owner_[units++] = static_cast<std::uint32_t>(i);
      utf16_[units] = static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      utf16_[units] = static_cast<char16_t>(c);
    }
    utf16Owner_[units++] = static_cast<std::uint32_t>(i);
  }
  utf16_.resize(units);
  utf16Owner_.resize(units);
  (void)text;
  if (bidi_ == nullptr) bidi_ = ubidi_open();
  UErrorCode status = U_ZERO_ERROR;
  const UBiDiLevel paraLevel = direction == TextDirection::Auto          ? UBIDI_DEFAULT_LTR
                               : direction == TextDirection::RightToLeft ? 1
                                                                         : 0;
  // ICU keeps a pointer to this text instead of copying it, so utf16_ must stay untouched until
  // the levels have been read.
  ubidi_setPara(bidi_, reinterpret_cast<const UChar*>(utf16_.data()), static_cast<int32_t>(utf16_.size()),
                paraLevel, nullptr, &status);
  if (U_FAILURE(status)) return;
  const UBiDiLevel* levels = ubidi_getLevels(bidi_, &status);
  if (U_FAILURE(status) || levels == nullptr) return;
  baseLevel = ubidi_getParaLevel(bidi_);
  for (std::size_t u = 0; u < utf16_.size(); ++u) levels_[utf16Owner_[u]] = levels[u];
}

ShapedParagraph TextShaper::ShapeParagraph(std::string_view text, std::uint32_t start, std::uint32_t end,
                                           const TextSettings& settings, const std::vector<FontRef>* chain) {
  ShapedParagraph paragraph;
  ShapeParagraph(text, start, end, settings, chain, paragraph);
  return paragraph;
}

// The order of steps matters: decode, levels, scripts, then runs, each reading the arrays filled
// before it. `used` counts the runs that belong to this paragraph. Trim moves the rest to
// spareRuns_ on every way out, so the early returns leave no stale runs behind.
void TextShaper::ShapeParagraph(std::string_view text, std::uint32_t start, std::uint32_t end,
                                const TextSettings& settings, const std::vector<FontRef>* chain,
                                ShapedParagraph& paragraph) {
  std::size_t used = 0;
  // Runs left over from a longer paragraph keep their glyph storage for the next one.
  struct Trim {
    std::vector<GlyphRun>& runs;
    std::vector<GlyphRun>& spare;
    const std::size_t& used;
    ~Trim() {
      while (runs.size() > used) {
        // A parked run gives up its font and keeps its glyph vector.
        runs.back().font.reset();
        spare.push_back(std::move(runs.back()));
        runs.pop_back();
      }
    }
  } trim{paragraph.runs, spareRuns_, used};
  paragraph.start = start;
  paragraph.end = end;
  // ShapeRun and ShapeWord read these bounds to tell a cut word from a whole one and to hand
  // HarfBuzz its context.
  paragraphStart_ = start;
  paragraphEnd_ = end;

  chars_.clear();
  offsets_.clear();
  for (std::uint32_t at = start; at < end;) {
    offsets_.push_back(at);
    chars_.push_back(DecodeUtf8(text, at));
  }
  const std::size_t count = chars_.size();
  ResolveLevels(text, settings.direction, paragraph.baseLevel);
  // Levels are resolved before this return so that an empty paragraph still gets its base level.
  if (count == 0) return;

  // Neutral characters (spaces, digits, punctuation) join the script of the text around them, so
  // "Привет, мир" is one run and a space never splits a word from its font.
  scripts_.resize(count);
  // The forward pass gives neutrals the script before them. Those at the very start have none and
  // stay INVALID.
  int last = HB_SCRIPT_INVALID;
  for (std::size_t i = 0; i < count; ++i) {
    const int script = Info(chars_[i]).script;
    scripts_[i] = IsNeutralScript(script) ? last : script;
    if (!IsNeutralScript(script)) last = script;
  }
  int next = HB_SCRIPT_COMMON;
  // The backward pass fills the leading gap from the first real script: in "12 ab" the digits and
  // the space become Latin. A paragraph of neutrals alone ends up as COMMON.
  for (std::size_t i = count; i-- > 0;) {
    if (scripts_[i] == HB_SCRIPT_INVALID) scripts_[i] = next;
    else next = scripts_[i];
  }

  std::vector<FontRef> ownChain;
  if (chain == nullptr) {
    ownChain = FallbackChain(settings, false);
    chain = &ownChain;
  }
  const std::vector<FontRef>& regular = *chain;
  // With no font at all the paragraph has no runs.
  if (regular.empty()) return;
  std::vector<FontRef> bold;

  const std::vector<TextSpan>& spans = settings.spans;
  std::size_t spanAt = 0;
  // The cursor only moves forward, so spans must be sorted without overlap and offsets asked in
  // rising order. With spans [0,3) and [5,8), offset 4 passes the first, has not reached the
  // second and gives -1.
  auto spanOf = [&](std::uint32_t offset) -> int {
    while (spanAt < spans.size() && spans[spanAt].end <= offset) ++spanAt;
    if (spanAt < spans.size() && spans[spanAt].start <= offset) return static_cast<int>(spanAt);
    return -1;
  };

  // Most texts are a run or two; room for a few saves growing the vector run by run.
  paragraph.runs.reserve(4);
  GlyphRun* run = nullptr;
  const FontRef* previousFont = nullptr;
  std::size_t i = 0;
  while (i < count) {
    // A cluster is a base character with the marks, joiners and (after a virama) the consonants
    // that combine with it: it is drawn by one face or the conjunct falls apart.
    std::size_t clusterEnd = i + 1;
    while (clusterEnd < count) {
      const char32_t c = chars_[clusterEnd];
      const CharInfo& info = Info(c);
      if (info.mark || info.joiner) {
        ++clusterEnd;
        continue;
      }
      // `info.letter` is read before the second Info call, which may overwrite the slot `info`
      // refers to.
      const bool afterVirama = info.letter && Info(chars_[clusterEnd - 1]).virama;
      if (!afterVirama) break;
      ++clusterEnd;
    }

    // The first character decides for the whole cluster, so a style that changes between a letter
    // and its accent does not separate them.
    const int span = spans.empty() ? -1 : spanOf(offsets_[i]);
    const bool isBold = settings.bold || (span >= 0 && spans[span].bold);
    // The bold chain is built once, at the first bold cluster.
    if (isBold && bold.empty()) bold = FallbackChain(settings, true);
    const std::vector<FontRef>& faces = isBold ? bold : regular;

    auto covers = [&](const Font& font) {
      for (std::size_t k = i; k < clusterEnd; ++k) {
        if (!Info(chars_[k]).ignored && !HasGlyph(font, chars_[k])) return false;
      }
      return true;
    };
    const FontRef* chosen = nullptr;
    const bool neutral = IsNeutralScript(Info(chars_[i]).script);
    // A space or digit stays with the previous face if that face has it, even when an earlier face
    // in the chain has it too. Otherwise every space between two fallback words would split the
    // run.
    if (neutral && previousFont != nullptr && covers(**previousFont)) chosen = previousFont;
    for (std::size_t f = 0; chosen == nullptr && f < faces.size(); ++f) {
      if (covers(*faces[f])) chosen = &faces[f];
    }
    // No face has the full cluster, so the first one with its base character is taken, and marks
    // may be missing.
    for (std::size_t f = 0; chosen == nullptr && f < faces.size(); ++f) {
      if (HasGlyph(*faces[f], chars_[i])) chosen = &faces[f];
    }
    // No face has even the base; the first face then shows its missing-glyph shape.
    if (chosen == nullptr) chosen = &faces.front();

    float size = settings.fontSize;
    // A pixel size in the span wins over its scale: at font size 16 a scale of 1.5 gives 24, but a
    // sizePixels of 20 gives 20.
    if (span >= 0) size = spans[span].sizePixels > 0 ? spans[span].sizePixels : size * spans[span].sizeScale;

    // A non-null run means an earlier cluster was handled, so i - 1 is valid. Anything that
    // differs here needs its own run, since one run has one font, size, level, script and span.
    const bool sameRun = run != nullptr && run->font == *chosen && run->bidiLevel == levels_[i] &&
                         run->span == span && run->fontSize == size && scripts_[i] == scripts_[i - 1];
    const std::uint32_t clusterEndByte = clusterEnd < count ? offsets_[clusterEnd] : end;
    if (sameRun) {
      run->end = clusterEndByte;
    } else {
      // The finished run is shaped now, while `run` is still valid; adding the next one may move
      // the vector's storage.
      if (run != nullptr) ShapeRun(text, *run, scripts_[i - 1]);
      // `chosen` may point into the previous run, which the vector is about to move.
      FontRef font = *chosen;
      // Runs left in the paragraph are reused first, then spare ones, and only then is a new one
      // made.
      if (used == paragraph.runs.size()) {
        if (spareRuns_.empty()) {
          paragraph.runs.emplace_back();
        } else {
          paragraph.runs.push_back(std::move(spareRuns_.back()));
          spareRuns_.pop_back();
        }
      }
      GlyphRun& added = paragraph.runs[used++];
      added.font = std::move(font);
      added.fontSize = size;
      added.bidiLevel = levels_[i];
      added.start = offsets_[i];
      added.end = clusterEndByte;
      added.span = span;
      run = &added;
    }
    // This points into the run itself and is set again each turn, because a growing vector moves
    // its runs.
    previousFont = &run->font;
    i = clusterEnd;
  }
  // The loop shapes a run only when the next one starts, so the last is still open here.
  if (run != nullptr) ShapeRun(text, *run, scripts_[count - 1]);
}

// Fills the run's glyphs and width from its words.
void TextShaper::ShapeRun(std::string_view text, GlyphRun& run, int script) {
  // Words are shaped one by one: no face we ship substitutes or kerns across a space, and a word
  // shaped once serves every later text that holds it.
  words_.clear();
  for (std::uint32_t at = run.start; at < run.end;) {
    std::uint32_t stop = at;
    while (stop < run.end && text[stop] != ' ') ++stop;
    while (stop < run.end && text[stop] == ' ') ++stop;
    // A word keeps the spaces after it: "ab  cd" gives "ab  " and "cd". Spaces at the start of a
    // run form a word of their own.
    words_.emplace_back(at, stop);
    at = stop;
  }
  // HarfBuzz returns each right-to-left word already in drawing order, so taking the words last to
  // first makes the whole run read left to right.
  if (run.rightToLeft()) std::reverse(words_.begin(), words_.end());

  // With 1000 units per em and a size of 16, an advance of 500 becomes 8 pixels.
  const float scale = run.fontSize / static_cast<float>(run.font->unitsPerEm());
  run.glyphs.clear();
  // Hardly any character makes more than one glyph per byte of its UTF-8.
  run.glyphs.reserve(run.end - run.start);
  float width = 0;
  for (const auto& [start, end] : words_) {
    // A word cut by a change of font, script or style is shaped with its neighbours as context
    // (an Arabic word coloured in half still joins), and such a word is not kept.
    const bool cutBefore = start == run.start && start > paragraphStart_ && text[start - 1] != ' ';
    const bool cutAfter = end == run.end && end < paragraphEnd_ && text[end - 1] != ' ';
    // The returned span lies in storage the next ShapeWord call may move or overwrite, so it is
    // copied out here.
    for (const UnitGlyph& unit : ShapeWord(text, start, end, run, script, !cutBefore && !cutAfter)) {
      ShapedGlyph& glyph = run.glyphs.emplace_back();
      glyph.font = run.font.get();
      glyph.glyphId = unit.glyphId;
      glyph.cluster = start + unit.cluster;
      glyph.xAdvance = static_cast<float>(unit.xAdvance) * scale;
      glyph.yAdvance = static_cast<float>(unit.yAdvance) * scale;
      glyph.xOffset = static_cast<float>(unit.xOffset) * scale;
      glyph.yOffset = static_cast<float>(unit.yOffset) * scale;
      width += glyph.xAdvance;
    }
  }
  run.width = width;
}

// Returns glyphs in font units with clusters counted from `start`. Size is not part of the key, so
// one entry serves every font size.
std::span<const TextShaper::UnitGlyph> TextShaper::ShapeWord(std::string_view text, std::uint32_t start,
                                                             std::uint32_t end, const GlyphRun& run, int script,
                                                             bool cacheable) {
  const std::string_view bytes = text.substr(start, end - start);
  const std::uint64_t fontId = run.font->id();
  const bool rightToLeft = run.rightToLeft();
  std::uint64_t hash = 0;
  std::size_t slot = 0;
  if (cacheable) {
    if (wordSlots_.empty()) wordSlots_.assign(kWordSlots, 0);
    hash = WordHash(bytes, fontId, script, rightToLeft);
    // Linear probing: the table is at most half full, so a free slot ends the search, and on a
    // miss `slot` is where the new word goes.
    for (slot = hash & (kWordSlots - 1); wordSlots_[slot] != 0; slot = (slot + 1) & (kWordSlots - 1)) {
      const CachedWord& word = cachedWords_[wordSlots_[slot] - 1];
      if (word.hash == hash && word.fontId == fontId && word.script == script && word.rightToLeft == rightToLeft &&
          std::string_view(wordBytes_).substr(word.bytesAt, word.byteCount) == bytes) {
        return {wordGlyphs_.data() + word.glyphsAt, word.glyphCount};
      }
    }
  }

  hb_buffer_clear_contents(buffer_);
  if (cacheable) {
    // A cached word is shaped without its surroundings, so the result depends on nothing but the
    // key.
    hb_buffer_add_utf8(buffer_, bytes.data(), static_cast<int>(bytes.size()), 0, static_cast<int>(bytes.size()));
  } else {
    // The whole paragraph is passed with the word marked as the item to shape, which lets letters
    // join across the cut. Clusters then count from the paragraph start, and `base` takes that off
    // again.
    hb_buffer_add_utf8(buffer_, text.data() + paragraphStart_, static_cast<int>(paragraphEnd_ - paragraphStart_),
                       start - paragraphStart_, static_cast<int>(end - start));
  }
  hb_buffer_set_direction(buffer_, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer_, static_cast<hb_script_t>(script));
  hb_buffer_set_language(buffer_, hb_language_get_default());
  hb_shape(run.font->hbFont(), buffer_, nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer_, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer_, &count);
  const std::uint32_t base = cacheable ? 0 : start - paragraphStart_;
  std::vector<UnitGlyph>& out = cacheable ? wordGlyphs_ : uncachedWord_;
  // A full cache is emptied whole. The slot found above belonged to the old contents, so the word
  // returns to its home slot.
  if (cacheable && cachedWords_.size() >= kWordCacheLimit) {
    std::fill(wordSlots_.begin(), wordSlots_.end(), 0u);
    cachedWords_.clear();
    wordBytes_.clear();
    wordGlyphs_.clear();
    slot = hash & (kWordSlots - 1);
  }
  const std::size_t first = cacheable ? wordGlyphs_.size() : 0;
  out.resize(first + count);
  for (unsigned g = 0; g < count; ++g) {
    // After shaping, HarfBuzz's `codepoint` field holds a glyph index.
    out[first + g] = {infos[g].codepoint, infos[g].cluster - base, positions[g].x_advance, positions[g].y_advance,
                      positions[g].x_offset, positions[g].y_offset};
  }
  if (cacheable) {
    // Bytes and glyphs are stored as offsets because their arrays move when they grow.
    cachedWords_.push_back({hash, fontId, script, rightToLeft, static_cast<std::uint32_t>(wordBytes_.size()),
                            static_cast<std::uint32_t>(bytes.size()), static_cast<std::uint32_t>(first), count});
    wordBytes_.append(bytes);
    // The size after the push is the new entry's index plus one, leaving 0 to mean free.
    wordSlots_[slot] = static_cast<std::uint32_t>(cachedWords_.size());
  }
  return {out.data() + first, count};
}

// Element v of the result is the run drawn at place v: levels 0, 1, 1, 0 give 0, 2, 1, 3.
std::vector<int> TextShaper::VisualOrder(const std::vector<std::uint8_t>& levels) {
  std::vector<int> order(levels.size());
  if (levels.empty()) return order;
  ubidi_reorderVisual(levels.data(), static_cast<int32_t>(levels.size()), order.data());
  return order;
}

std::vector<GlyphRun> TextShaper::Shape(std::string_view text, const TextSettings& settings) {
  ShapedParagraph paragraph = ShapeParagraph(text, 0, static_cast<std::uint32_t>(text.size()), settings);
  std::vector<std::uint8_t> levels;
  for (const GlyphRun& run : paragraph.runs) levels.push_back(run.bidiLevel);
  std::vector<GlyphRun> visual;
  visual.reserve(paragraph.runs.size());
  // Each index occurs once in the order, so moving the runs out is sound.
  for (int index : VisualOrder(levels)) visual.push_back(std::move(paragraph.runs[index]));
  return visual;
}

}  // namespace text
