#include <string>
#include <vector>

#include "TextFixture.h"
#include "engine/text/RichText.h"

namespace {

using text::GlyphRun;
using text::ShapedGlyph;

std::vector<ShapedGlyph> AllGlyphs(const std::vector<GlyphRun>& runs) {
  std::vector<ShapedGlyph> glyphs;
  for (const GlyphRun& run : runs) glyphs.insert(glyphs.end(), run.glyphs.begin(), run.glyphs.end());
  return glyphs;
}

}  // namespace

TEST_F(TextTest, ArabicShapesRightToLeftWithJoinedForms) {
  text::TextShaper shaper(fonts);
  const std::string word = "مرحبا";
  const std::vector<GlyphRun> runs = shaper.Shape(word, settings);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_TRUE(runs[0].rightToLeft());
  EXPECT_EQ(runs[0].font, arabic);
  const std::vector<ShapedGlyph>& glyphs = runs[0].glyphs;
  ASSERT_EQ(glyphs.size(), 5u);

  // Drawn left to right, the first glyph is the last letter read.
  for (std::size_t i = 1; i < glyphs.size(); ++i) EXPECT_GT(glyphs[i - 1].cluster, glyphs[i].cluster);

  // Every letter of this word joins a neighbour, so none may keep the form it has alone.
  for (const ShapedGlyph& glyph : glyphs) {
    std::uint32_t end = glyph.cluster;
    text::DecodeUtf8(word, end);
    const std::string letter = word.substr(glyph.cluster, end - glyph.cluster);
    const std::vector<GlyphRun> alone = shaper.Shape(letter, settings);
    ASSERT_EQ(alone.size(), 1u);
    ASSERT_EQ(alone[0].glyphs.size(), 1u);
    EXPECT_NE(alone[0].glyphs[0].glyphId, glyph.glyphId) << "letter at byte " << glyph.cluster;
  }
}

TEST_F(TextTest, MixedDirectionLineKeepsLatinReadingOrderAroundArabic) {
  text::TextShaper shaper(fonts);
  const std::string line = "ab مرحبا cd";
  const std::vector<GlyphRun> runs = shaper.Shape(line, settings);
  ASSERT_GE(runs.size(), 3u);
  EXPECT_FALSE(runs.front().rightToLeft());
  EXPECT_EQ(runs.front().start, 0u);
  EXPECT_EQ(runs.back().end, line.size());
  bool sawArabic = false;
  for (const GlyphRun& run : runs) sawArabic |= run.rightToLeft() && run.font == arabic;
  EXPECT_TRUE(sawArabic);
}

TEST_F(TextTest, ScriptsMissingFromThePrimaryComeFromFallbacks) {
  const struct {
    std::string text;
    text::FontRef expected;  // the face every letter must come from
  } cases[] = {
      {"नमस्ते", devanagari},
      {"สวัสดีครับ", thai},
      {"Hello Привет Γειά σου", latin},
  };
  text::TextShaper shaper(fonts);
  text::TextLayout layout(fonts);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto runs = shaper.Shape(c.text, settings);
    for (const GlyphRun& run : runs) EXPECT_EQ(run.font, c.expected);
    for (const ShapedGlyph& glyph : AllGlyphs(runs)) EXPECT_NE(glyph.glyphId, 0u) << "missing glyph";
    EXPECT_GT(layout.Layout(c.text, settings)->preferredWidth, 0.f);
  }
}

TEST_F(TextTest, PerTextFallbacksComeBeforeTheGlobalList) {
  // Thai letters exist only in the Thai face; with it listed on the text, the global list is not needed.
  fonts.ClearGlobalFallbacks();
  text::TextShaper shaper(fonts);
  EXPECT_EQ(AllGlyphs(shaper.Shape("ครับ", settings)).front().glyphId, 0u);
  settings.fallbacks = {thai};
  const auto runs = shaper.Shape("ครับ", settings);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].font, thai);

  // The primary's own list is searched too, right after it.
  settings.fallbacks.clear();
  latin->AddFallback(devanagari);
  EXPECT_EQ(shaper.Shape("नमस्ते", settings).front().font, devanagari);
  latin->ClearFallbacks();
}

TEST_F(TextTest, ConjunctsAndSpacesStayInTheFontOfTheirWord) {
  // The space and the virama conjunct would break apart across faces if fonts were picked per character.
  text::TextShaper shaper(fonts);
  const auto runs = shaper.Shape("नमस्ते दोस्त", settings);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].font, devanagari);
}

TEST_F(TextTest, StyleChangeInsideAnArabicWordKeepsItsLettersJoined) {
  // The colour changes between two joined letters; the word must look exactly as it does in one colour.
  const std::string word = "مرحبا";
  text::TextShaper shaper(fonts);
  std::vector<std::uint32_t> whole;
  for (const ShapedGlyph& glyph : AllGlyphs(shaper.Shape(word, settings))) whole.push_back(glyph.glyphId);

  text::TextSettings halves = settings;
  halves.spans = text::ParseRichText("<#ff0000>مرح</color>با").spans;
  ASSERT_EQ(halves.spans.size(), 2u);
  const auto runs = shaper.Shape(word, halves);
  EXPECT_EQ(runs.size(), 2u);
  std::vector<std::uint32_t> split;
  for (const ShapedGlyph& glyph : AllGlyphs(runs)) split.push_back(glyph.glyphId);
  EXPECT_EQ(split, whole);
}
