/*
 * Turns a text and its settings into positioned lines of glyphs, and keeps recent results for
 * reuse. A miss in the cache splits the text at newlines, has each paragraph shaped as a whole,
 * cuts it into pieces that fit the wrap width, and puts each piece's glyphs in visual order. Only
 * when all lines are known are baselines set and the block aligned in its box. The working buffers
 * are members reused by each layout, so one object cannot lay out two texts at the same time.
 */
#include "engine/text/TextLayout.h"

#include <unicode/brkiter.h>
#include <unicode/ubidi.h>
#include <unicode/utext.h>

#include <algorithm>
#include <cstring>

namespace text {

namespace {

// Float sums of the same advances can differ slightly, so a text wrapped at its own measured width
// might otherwise break. With a limit of 100, a width of 100.005 still fits.
constexpr float kFitTolerance = 0.01f;

// Byte offset where the spaces at the end of [start, end) begin.
std::uint32_t TrailingSpaceStart(std::string_view text, std::uint32_t start, std::uint32_t end) {
  // Walks back one whole character at a time and never before start: "ab  " over [0, 4) gives 2,
  // and a range of nothing but spaces gives start.
  std::uint32_t at = end;
  while (at > start) {
    if (text[at - 1] == ' ' || text[at - 1] == '\t') {
      --at;
    } else if (at - start >= 3 && text.compare(at - 3, 3, "\xE2\x80\x8B") == 0) {  // zero width space
      at -= 3;
    } else if (at - start >= 3 && text.compare(at - 3, 3, "\xE3\x80\x80") == 0) {  // ideographic space
      at -= 3;
    } else {
      break;
    }
  }
  return at;
}

template <class T>
void AppendRaw(std::string& key, const T& value) {
  // Takes the value's bytes as they are, so T must be a plain type without padding. That is why
  // spans are added field by field: padding bytes could differ between equal spans.
  char bytes[sizeof(T)];
  std::memcpy(bytes, &value, sizeof(T));
  key.append(bytes, sizeof(T));
}

}  // namespace

// ICU's line breaker, made once: creating one loads its rules and dictionaries, which costs far
// more than breaking a line.
struct TextLayout::LineBreaker {
  std::unique_ptr<icu::BreakIterator> iterator;
  std::u16string utf16;
  // For each UTF-16 unit the byte offset of its character, plus one last entry for the end of the
  // range.
  std::vector<std::uint32_t> byteAt;

  LineBreaker() {
    UErrorCode status = U_ZERO_ERROR;
    iterator.reset(icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
    // Without an iterator the only opportunity is the end of the range, and long text is then cut
    // between clusters.
    if (U_FAILURE(status)) iterator.reset();
  }

  // Byte offsets in (start, end] where a line may end, ascending; `end` is always the last.
  void Opportunities(std::string_view text, std::uint32_t start, std::uint32_t end, std::vector<std::uint32_t>& out) {
    out.clear();
    // A UTF-8 text never has more UTF-16 units than bytes.
    utf16.resize(end - start);
    byteAt.resize(end - start + 1);
    std::size_t units = 0;
    for (std::uint32_t at = start; at < end;) {
      const std::uint32_t here = at;
      const auto lead = static_cast<unsigned char>(text[at]);
      const char32_t c = lead < 0x80 ? (++at, lead) : DecodeUtf8(text, at);
      // Characters above U+FFFF take two units, both mapped to the same byte. U+1F600 leaves
      // 0xF600 after the subtraction and becomes 0xD83D, 0xDE00.
      if (c >= 0x10000) {
        utf16[units] = static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
        byteAt[units++] = here;
        utf16[units] = static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
      } else {
        utf16[units] = static_cast<char16_t>(c);
      }
      byteAt[units++] = here;
    }
    utf16.resize(units);
    byteAt.resize(units);
    // ICU reports the end of the text as a boundary too, at an index one past the last unit; this
    // entry makes that lookup valid.
    byteAt.push_back(end);
    if (iterator) {
      UErrorCode status = U_ZERO_ERROR;
      UText ut = UTEXT_INITIALIZER;
      // The UText refers to utf16 without copying it, so the buffer must not change while the
      // iterator walks it.
      utext_openUChars(&ut, reinterpret_cast<const UChar*>(utf16.data()), static_cast<int64_t>(utf16.size()), &status);
      iterator->setText(&ut, status);
      if (U_SUCCESS(status)) {
        iterator->first();
        for (int32_t p = iterator->next(); p != icu::BreakIterator::DONE; p = iterator->next()) {
          const std::uint32_t byte = byteAt[static_cast<std::size_t>(p)];
          // The end is left out here because it is added below in any case, even when ICU fails.
          // The comparison with the last offset keeps the list strictly ascending.
          if (byte > start && byte < end && (out.empty() || out.back() < byte)) out.push_back(byte);
        }
      }
      utext_close(&ut);
    }
    out.push_back(end);
  }
};

TextLayout::TextLayout(FontRegistry& fonts, std::size_t cacheCapacity)
    : fonts_(fonts), shaper_(fonts), capacity_(std::max<std::size_t>(cacheCapacity, 1)) {}

// Defined here because destroying breaker_ needs the full LineBreaker type, which the header only
// declares.
TextLayout::~TextLayout() = default;

void TextLayout::ClearCache() {
  // The map's keys are views into the strings held by recent_, so the map is emptied first.
  cache_.clear();
  recent_.clear();
  shaper_.ClearWordCache();
}

// Anything that changes the result must go into the key, so a new setting that affects layout has
// to be added here. The registry's generation stands for the global fallback list.
std::string TextLayout::CacheKey(std::string_view text, const TextSettings& s) const {
  std::string key;
  key.reserve(text.size() + 64 + s.spans.size() * sizeof(TextSpan));
  key.append(text);
  key.push_back('\0');
  auto fontId = [](const FontRef& f) { return f ? f->id() : std::uint64_t{0}; };
  AppendRaw(key, fontId(s.font));
  if (s.font) {
    // The count separates this list from the next: without it, a fallback in one list would give
    // the same bytes as that fallback in the other.
    AppendRaw(key, s.font->fallbacks().size());
    for (const FontRef& f : s.font->fallbacks()) AppendRaw(key, fontId(f));
  }
  AppendRaw(key, s.fallbacks.size());
  for (const FontRef& f : s.fallbacks) AppendRaw(key, fontId(f));
  AppendRaw(key, fonts_.generation());
  AppendRaw(key, s.fontSize);
  AppendRaw(key, s.lineSpacing);
  AppendRaw(key, s.wrapWidth);
  AppendRaw(key, s.boxWidth);
  AppendRaw(key, s.boxHeight);
  AppendRaw(key, static_cast<std::uint8_t>(s.alignment));
  AppendRaw(key, static_cast<std::uint8_t>(s.direction));
  AppendRaw(key, s.bold);
  for (const TextSpan& span : s.spans) {
    AppendRaw(key, span.start);
    AppendRaw(key, span.end);
    AppendRaw(key, span.hasColor);
    AppendRaw(key, span.color.r);
    AppendRaw(key, span.color.g);
    AppendRaw(key, span.color.b);
    AppendRaw(key, span.color.a);
    AppendRaw(key, span.sizeScale);
    AppendRaw(key, span.sizePixels);
    AppendRaw(key, span.bold);
  }
  return key;
}

std::shared_ptr<const TextLayoutResult> TextLayout::Layout(std::string_view text, const TextSettings& settings) {
  std::string key = CacheKey(text, settings);
  if (auto found = cache_.find(key); found != cache_.end()) {
    // Moves the entry to the front as the most recently used. Splicing keeps list iterators valid,
    // so the map needs no update.
    recent_.splice(recent_.begin(), recent_, found->second);
    return found->second->second;
  }
  auto result = LayoutUncached(text, settings);
  recent_.emplace_front(std::move(key), result);
  // The view must be taken from the string inside the list node, which stays put until the entry
  // is removed; the local key has been moved from.
  cache_.emplace(recent_.front().first, recent_.begin());
  if (recent_.size() > capacity_) {
    // The map entry goes first, while the string its key points to still exists.
    cache_.erase(recent_.back().first);
    recent_.pop_back();
  }
  return result;
}

// Fills lines greedily, one segment between break opportunities at a time. A piece covers the
// bytes from start to end, but only those before contentEnd are drawn and measured, so spaces at a
// wrap take no room. At least one piece is added even for an empty paragraph, which is how blank
// lines get their height.
void TextLayout::BreakParagraph(std::string_view text, const ShapedParagraph& paragraph, float wrapWidth,
                                std::vector<Piece>& pieces) {
  const std::uint32_t start = paragraph.start;
  const std::uint32_t end = paragraph.end;
  // Every glyph's advance is booked on the first byte of its cluster, so the width of any byte
  // range that starts and ends on cluster boundaries is a plain sum, whatever the visual order.
  advances_.assign(end - start + 1, 0.f);
  // Kept apart from the advances because a cluster may have zero width and still be a valid place
  // to cut.
  clusterStarts_.assign(end - start + 1, 0);
  float total = 0;
  for (const GlyphRun& run : paragraph.runs) {
    for (const ShapedGlyph& glyph : run.glyphs) {
      advances_[glyph.cluster - start] += glyph.xAdvance;
      clusterStarts_[glyph.cluster - start] = 1;
      total += glyph.xAdvance;
    }
  }
  // An unwrapped paragraph keeps its trailing spaces in the width, as contentEnd equals end.
  if (wrapWidth <= 0 || total <= wrapWidth + kFitTolerance) {
    pieces.push_back({start, end, end, total});
    return;
  }
  auto width = [&](std::uint32_t from, std::uint32_t to) {
    float sum = 0;
    for (std::uint32_t b = from; b < to; ++b) sum += advances_[b - start];
    return sum;
  };

  if (!breaker_) breaker_ = std::make_unique<LineBreaker>();
  std::vector<std::uint32_t>& opportunities = opportunities_;
  breaker_->Opportunities(text, start, end, opportunities);

  std::uint32_t lineStart = start;
  std::uint32_t contentEnd = start;
  float lineWidth = 0;  // up to contentEnd
  float pending = 0;    // up to the end of the last segment, its spaces included
  std::uint32_t segmentStart = start;
  for (const std::uint32_t segmentEnd : opportunities) {
    const std::uint32_t spaces = TrailingSpaceStart(text, segmentStart, segmentEnd);
    const float content = width(segmentStart, spaces);
    const float trailing = width(spaces, segmentEnd);
    if (lineStart != segmentStart && pending + content > wrapWidth + kFitTolerance) {
      pieces.push_back({lineStart, contentEnd, segmentStart, lineWidth});
      lineStart = contentEnd = segmentStart;
      lineWidth = pending = 0;
    }
    if (lineStart == segmentStart && content > wrapWidth + kFitTolerance) {
      // A word wider than the line is cut between clusters rather than left sticking out.
      float run = 0;
      for (std::uint32_t b = segmentStart; b < spaces; ++b) {
        // Requiring b > lineStart puts at least one cluster on each line, even when a single glyph
        // is wider than the limit. Five letters of 10 at a limit of 25 give lines of 20, 20 and
        // 10.
        if (clusterStarts_[b - start] != 0 && b > lineStart && run + advances_[b - start] > wrapWidth + kFitTolerance) {
          pieces.push_back({lineStart, b, b, run});
          lineStart = b;
          run = 0;
        }
        run += advances_[b - start];
      }
      // The rest of the word stays open as the current line, so the next segment can still join
      // it.
      lineWidth = run;
      contentEnd = spaces;
      pending = run + trailing;
    } else {
      // A segment of spaces alone adds to pending but leaves contentEnd behind the last visible
      // word.
      if (spaces > segmentStart) {
        lineWidth = pending + content;
        contentEnd = spaces;
      }
      pending += content + trailing;
    }
    segmentStart = segmentEnd;
  }
  pieces.push_back({lineStart, contentEnd, end, lineWidth});
}

// Reuses the last chain while the requested fonts and the registry's generation are unchanged. The
// generation starts at 1 there and at 0 here, so the first call builds the chain.
const std::vector<FontRef>& TextLayout::Chain(const TextSettings& settings) {
  // Every font asked for is in the chain unless null, so the chain keeps them alive and no other
  // font can turn up at one of these addresses while they are remembered.
  chainAsked_.clear();
  chainAsked_.push_back(settings.font.get());
  if (settings.font) {
    for (const FontRef& f : settings.font->fallbacks()) chainAsked_.push_back(f.get());
  }
  // Null marks where the font's own fallbacks end, so moving a font from one list to the other
  // counts as a change.
  chainAsked_.push_back(nullptr);
  for (const FontRef& f : settings.fallbacks) chainAsked_.push_back(f.get());
  if (chainGeneration_ != fonts_.generation() || chainAsked_ != chainFrom_) {
    chain_ = shaper_.FallbackChain(settings, false);
    chainFrom_.swap(chainAsked_);
    chainGeneration_ = fonts_.generation();
  }
  return chain_;
}

std::shared_ptr<const TextLayoutResult> TextLayout::LayoutUncached(std::string_view text,
                                                                   const TextSettings& settings) {
  auto result = std::make_shared<TextLayoutResult>();
  const std::vector<FontRef>& chain = Chain(settings);
  FontMetrics emptyLine;
  // Height for lines without glyphs, taken from the first font of the chain; with an empty chain
  // the defaults remain.
  if (!chain.empty()) {
    emptyLine = (settings.bold ? fonts_.Bold(chain.front()) : chain.front())->Metrics(settings.fontSize);
  }
  // Laid glyphs carry plain font pointers, so the result holds a reference to the font of each
  // run.
  auto holdFont = [&](const FontRef& font) {
    if (std::find(result->fonts.begin(), result->fonts.end(), font) == result->fonts.end()) {
      result->fonts.push_back(font);
    }
  };

  std::vector<Piece>& pieces = pieces_;
  std::vector<std::uint8_t>& levels = levels_;
  std::vector<Slice>& slices = slices_;

  std::uint32_t paragraphStart = 0;
  // Runs once more after a final newline, so "a\n" gives two lines. In "a\r\nb" the first
  // paragraph is [0, 1) and the next starts at 3.
  while (true) {
    const std::size_t newline = text.find('\n', paragraphStart);
    const auto stop = static_cast<std::uint32_t>(newline == std::string_view::npos ? text.size() : newline);
    std::uint32_t paragraphEnd = stop;
    if (paragraphEnd > paragraphStart && text[paragraphEnd - 1] == '\r') --paragraphEnd;

    shaper_.ShapeParagraph(text, paragraphStart, paragraphEnd, settings, &chain, paragraph_);
    const ShapedParagraph& paragraph = paragraph_;
    if (result->fonts.empty()) result->fonts.reserve(chain.size());
    for (const GlyphRun& run : paragraph.runs) holdFont(run.font);
    result->preferredWidth = std::max(
        result->preferredWidth, [&] {
          float w = 0;
          for (const GlyphRun& run : paragraph.runs) w += run.width;
          return w;
        }());

    pieces.clear();
    BreakParagraph(text, paragraph, settings.wrapWidth, pieces);
    if (result->lines.empty()) result->lines.reserve(pieces.size());
    for (const Piece& piece : pieces) {
      TextLine& line = result->lines.emplace_back();
      line.start = piece.start;
      line.end = piece.end;
      slices.clear();
      levels.clear();
      for (const GlyphRun& run : paragraph.runs) {
        if (run.end <= piece.start || run.start >= piece.contentEnd) continue;
        std::size_t first = run.glyphs.size();
        std::size_t last = 0;
        // Clusters can descend in a right-to-left run, so the whole run is scanned and not just up
        // to the first glyph outside the piece.
        for (std::size_t g = 0; g < run.glyphs.size(); ++g) {
          const std::uint32_t cluster = run.glyphs[g].cluster;
          if (cluster >= piece.start && cluster < piece.contentEnd) {
            first = std::min(first, g);
            last = g + 1;
          }
        }
        if (first >= last) continue;
        slices.push_back({&run, first, last});
        levels.push_back(run.bidiLevel);
      }
      std::size_t glyphCount = 0;
      for (const Slice& slice : slices) glyphCount += slice.last - slice.first;
      line.glyphs.reserve(glyphCount);
      order_.resize(levels.size());
      if (levels.size() == 1) {
        order_[0] = 0;
      } else if (!levels.empty()) {
        // Reordering is done per line, after wrapping, because the visual order depends on which
        // runs share the line. Levels 0, 1, 1, 0 give the order 0, 2, 1, 3.
        ubidi_reorderVisual(levels.data(), static_cast<int32_t>(levels.size()), order_.data());
      }
      float pen = 0;
      for (const int index : order_) {
        const Slice& slice = slices[index];
        const GlyphRun& run = *slice.run;
        const FontMetrics metrics = run.font->Metrics(run.fontSize);
        line.ascent = std::max(line.ascent, metrics.ascent);
        line.descent = std::max(line.descent, metrics.descent);
        for (std::size_t g = slice.first; g < slice.last; ++g) {
          const ShapedGlyph& glyph = run.glyphs[g];
          // The offsets shift the glyph without moving the pen. The vertical one is negated
          // because y grows downwards in the box.
          line.glyphs.push_back({glyph.font, glyph.glyphId, pen + glyph.xOffset, -glyph.yOffset, glyph.xAdvance,
                                 run.fontSize, glyph.cluster, run.span});
          pen += glyph.xAdvance;
        }
      }
      line.width = pen;
      if (slices.empty()) {
        line.ascent = emptyLine.ascent;
        line.descent = emptyLine.descent;
      }
    }
    if (newline == std::string_view::npos) break;
    paragraphStart = static_cast<std::uint32_t>(newline + 1);
  }

  // Baselines top to bottom, then the whole block moved into place in its box.
  float y = 0;
  for (std::size_t i = 0; i < result->lines.size(); ++i) {
    TextLine& line = result->lines[i];
    // Line spacing scales only the steps between baselines. Two lines with ascent 10, descent 3
    // and spacing 1.2 have baselines at 10 and 25.6 and a height of 28.6.
    if (i == 0) {
      y = line.ascent;
    } else {
      y += (result->lines[i - 1].descent + line.ascent) * settings.lineSpacing;
    }
    line.baseline = y;
    result->width = std::max(result->width, line.width);
  }
  result->height = result->lines.empty() ? 0 : y + result->lines.back().descent;
  result->preferredHeight = result->height;

  // The alignment values are read as a 3 by 3 grid, row by row: 5 is column 2, row 1, so right and
  // middle. Reordering the enum would break this.
  const int column = static_cast<int>(settings.alignment) % 3;
  const int row = static_cast<int>(settings.alignment) / 3;
  const float boxWidth = settings.boxWidth > 0 ? settings.boxWidth
                         : settings.wrapWidth > 0 ? settings.wrapWidth
                                                  : result->width;
  const float boxHeight = settings.boxHeight > 0 ? settings.boxHeight : result->height;
  // A text taller than its box gets a negative top: centred it sticks out equally above and below,
  // bottom-aligned only above.
  const float top = row == 0 ? 0 : row == 1 ? (boxHeight - result->height) / 2 : boxHeight - result->height;
  for (TextLine& line : result->lines) {
    line.x = column == 0 ? 0 : column == 1 ? (boxWidth - line.width) / 2 : boxWidth - line.width;
    line.baseline += top;
    // Until now x counted from the line's left edge and y from its baseline, so both must be final
    // before they are added.
    for (LaidGlyph& glyph : line.glyphs) {
      glyph.x += line.x;
      glyph.y += line.baseline;
    }
  }
  return result;
}

}  // namespace text
