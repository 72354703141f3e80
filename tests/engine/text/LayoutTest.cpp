/*
 * Checks how text becomes positioned lines of glyphs: wrapping, hard breaks, alignment, styled
 * spans, missing fonts and the cache of finished layouts. The tests start from the fixture's fonts
 * and settings, change a copy of the settings, and compare the result with an unchanged layout of
 * the same text. Line starts and ends are byte offsets into the UTF-8 source, which lets a shared
 * helper check that wrapping neither loses nor repeats text.
 */
#include <string>

#include "TextFixture.h"
#include "engine/core/Debug.h"
#include "engine/text/RichText.h"

namespace {

// Lines must tile the text in order with nothing skipped or repeated.
void ExpectLinesTile(const text::TextLayoutResult& result, std::size_t textSize) {
  // A failed ASSERT returns from this helper only; it stops front() and back() from being called
  // on an empty list, and the calling test goes on.
  ASSERT_FALSE(result.lines.empty());
  EXPECT_EQ(result.lines.front().start, 0u);
  EXPECT_EQ(result.lines.back().end, textSize);
  for (std::size_t i = 1; i < result.lines.size(); ++i) {
    // Ends are exclusive, so a line begins exactly where the one before it ended, and the
    // characters around a break still belong to one of the two.
    EXPECT_EQ(result.lines[i].start, result.lines[i - 1].end);
    EXPECT_GT(result.lines[i].baseline, result.lines[i - 1].baseline);
  }
}

}  // namespace

TEST_F(TextTest, WrappingGivesMoreLinesThatEachFit) {
  const struct {
    std::string text;
    float fraction;  // of the unwrapped width
  } cases[] = {
      {"The quick brown fox jumps over the lazy dog", 0.35f},
      {"Съешь же ещё этих мягких французских булок", 0.5f},
      {"ab مرحبا بكم في البحيرة cd", 0.5f},
      {"Thiswordislongerthanthewholeline", 0.3f},
  };
  text::TextLayout layout(fonts);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Measuring without a wrap width first makes each limit relative to the real text, so the
    // cases do not depend on exact font metrics.
    const float unwrapped = layout.Layout(c.text, settings)->preferredWidth;
    text::TextSettings wrapped = settings;
    wrapped.wrapWidth = unwrapped * c.fraction;
    const auto result = layout.Layout(c.text, wrapped);
    EXPECT_GE(result->lines.size(), 2u);
    for (const text::TextLine& line : result->lines) {
      EXPECT_LE(line.width, wrapped.wrapWidth + 0.01f);
      EXPECT_FALSE(line.glyphs.empty());
      for (const text::LaidGlyph& glyph : line.glyphs) EXPECT_LE(glyph.x, wrapped.wrapWidth + 0.01f);
    }
    ExpectLinesTile(*result, c.text.size());
    // The preferred width ignores wrapping, while the preferred height grows with the extra lines.
    EXPECT_FLOAT_EQ(result->preferredWidth, unwrapped);
    EXPECT_GT(result->preferredHeight, layout.Layout(c.text, settings)->preferredHeight);
  }
}

TEST_F(TextTest, ThaiWrapsBetweenDictionaryWords) {
  // Thai has no spaces between words: only a dictionary knows that "ครับ" may start a line.
  const std::string greeting = "สวัสดีครับ";
  const std::string first = "สวัสดี";
  text::TextLayout layout(fonts);
  text::TextSettings wrapped = settings;
  // Room for the first word and one unit more, so the break has to fall right after it.
  wrapped.wrapWidth = layout.Layout(first, settings)->preferredWidth + 1;
  const auto result = layout.Layout(greeting, wrapped);
  ASSERT_EQ(result->lines.size(), 2u);
  EXPECT_EQ(result->lines[1].start, first.size());
  ExpectLinesTile(*result, greeting.size());
}

TEST_F(TextTest, HardBreaksStartNewLinesWithoutGlyphs) {
  text::TextLayout layout(fonts);
  const std::string twoLines = "a\n\nb";
  // Two breaks make three lines, the middle one empty.
  const auto result = layout.Layout(twoLines, settings);
  ASSERT_EQ(result->lines.size(), 3u);
  EXPECT_TRUE(result->lines[1].glyphs.empty());
  // An empty line still takes the primary font's height.
  EXPECT_GT(result->lines[1].ascent, 0.f);
  for (const auto& line : result->lines) {
    // cluster is the glyph's byte offset in the text, so this shows that no glyph was made for a
    // line break.
    for (const auto& glyph : line.glyphs) EXPECT_NE(twoLines[glyph.cluster], '\n');
  }
  text::TextSettings spaced = settings;
  spaced.lineSpacing = 2;
  const auto doubled = layout.Layout(twoLines, spaced);
  const float step = result->lines[1].baseline - result->lines[0].baseline;
  EXPECT_NEAR(doubled->lines[1].baseline - doubled->lines[0].baseline, 2 * step, 0.01f);
}

TEST_F(TextTest, AlignmentPlacesLinesInTheBox) {
  const struct {
    text::TextAnchor anchor;
    float column;  // 0 left, 0.5 centre, 1 right
    float row;     // 0 top, 0.5 middle, 1 bottom
  } cases[] = {
      {text::TextAnchor::UpperLeft, 0, 0},
      {text::TextAnchor::MiddleCenter, 0.5f, 0.5f},
      {text::TextAnchor::LowerRight, 1, 1},
      {text::TextAnchor::UpperRight, 1, 0},
      {text::TextAnchor::LowerLeft, 0, 1},
  };
  text::TextLayout layout(fonts);
  for (const auto& c : cases) {
    text::TextSettings boxed = settings;
    boxed.boxWidth = 400;
    boxed.boxHeight = 300;
    boxed.alignment = c.anchor;
    const auto result = layout.Layout("Dive", boxed);
    ASSERT_EQ(result->lines.size(), 1u);
    const text::TextLine& line = result->lines[0];
    SCOPED_TRACE(static_cast<int>(c.anchor));
    // The free space is shared out by the fraction: 0 puts the line at the left edge, 0.5 leaves
    // half the space on each side, and 1 pushes it against the right edge. The next check does the
    // same from the top with the height.
    EXPECT_NEAR(line.x, (400 - line.width) * c.column, 0.01f);
    EXPECT_NEAR(line.baseline - line.ascent, (300 - result->height) * c.row, 0.01f);
    EXPECT_NEAR(line.glyphs.front().x, line.x, 2.f);
  }
}

TEST_F(TextTest, RichTextStylesReachTheGlyphs) {
  const text::RichText rich = text::ParseRichText("a<b>b</b><size=50%>c</size><#00ff00>d</color>");
  ASSERT_EQ(rich.text, "abcd");
  text::TextSettings styled = settings;
  styled.spans = rich.spans;
  text::TextLayout layout(fonts);
  const auto result = layout.Layout(rich.text, styled);
  ASSERT_EQ(result->lines.size(), 1u);
  const auto& glyphs = result->lines[0].glyphs;
  ASSERT_EQ(glyphs.size(), 4u);
  EXPECT_EQ(glyphs[0].font, latin.get());
  EXPECT_EQ(glyphs[1].font->name(), "NotoSans-Bold");
  // The size tag scales the base size: 50% of 32 gives 16.
  EXPECT_FLOAT_EQ(glyphs[2].fontSize, 16.f);
  // The index must not be negative before it is used to look up the span below.
  ASSERT_GE(glyphs[3].span, 0);
  EXPECT_TRUE(styled.spans[glyphs[3].span].hasColor);
  EXPECT_FLOAT_EQ(styled.spans[glyphs[3].span].color.g, 1.f);

  text::TextSettings bold = settings;
  bold.bold = true;
  EXPECT_GT(layout.Layout("Spear", bold)->preferredWidth, layout.Layout("Spear", settings)->preferredWidth);
}

TEST_F(TextTest, MissingFontLogsAnErrorAndMeasuresZero) {
  text::FontRegistry empty;
  empty.SetFontsFolder(std::string(LD_ASSETS_DIR) + "/Fonts");
  text::FontRef missing;
  {
    // The capture covers only the two loads; the scope ends before the layouts below are made.
    Debug::LogCapture log;
    missing = empty.LoadByName("NoSuchFont");
    EXPECT_EQ(missing, nullptr);
    EXPECT_TRUE(log.Contains("Font file not found: " + std::string(LD_ASSETS_DIR) + "/Fonts/NoSuchFont.ttf",
                             Debug::LogType::Error));
    // Asking again does not read the disk again, nor log again.
    EXPECT_EQ(empty.LoadByName("NoSuchFont"), nullptr);
    EXPECT_EQ(log.Count(Debug::LogType::Error), 1);
  }
  text::TextSettings broken;
  broken.font = missing;
  text::TextLayout layout(empty);
  const auto result = layout.Layout("Hello\nworld", broken);
  // Without a usable font there are no glyphs and no width, but the hard break still splits the
  // text into two lines.
  EXPECT_EQ(result->preferredWidth, 0.f);
  EXPECT_EQ(result->width, 0.f);
  EXPECT_EQ(result->lines.size(), 2u);
  EXPECT_EQ(text::TextShaper(empty).Shape("Hello", broken).size(), 0u);
}

TEST_F(TextTest, CacheReturnsTheSameLayoutUntilSomethingThatMattersChanges) {
  text::TextLayout layout(fonts, 2);
  const auto first = layout.Layout("Carp", settings);
  // Compares the returned handles, not the contents: an equal handle means the cached result was
  // reused.
  EXPECT_EQ(layout.Layout("Carp", settings), first);

  text::TextSettings bigger = settings;
  bigger.fontSize = 64;
  EXPECT_NE(layout.Layout("Carp", bigger), first);

  // A new global fallback may change which face draws a letter: older results must not be reused.
  fonts.ClearGlobalFallbacks();
  const auto afterFallbacks = layout.Layout("Carp", settings);
  EXPECT_NE(afterFallbacks, first);

  // Capacity 2: the least recently used result is the one dropped.
  layout.Layout("Pike", settings);
  EXPECT_EQ(layout.cacheSize(), 2u);
  // This hit also makes "Carp" the most recently used, so "Perch" pushes out "Pike". Were entries
  // dropped by age of insertion, "Carp" would go and the last check would get a new layout.
  EXPECT_EQ(layout.Layout("Carp", settings), afterFallbacks);
  layout.Layout("Perch", settings);
  EXPECT_EQ(layout.Layout("Carp", settings), afterFallbacks);
}
