/*
 * Checks how markup is split into plain text and styled spans. Each case parses a string, cuts the
 * plain text up by its spans, and compares the pieces and their styles with a table. Text without
 * a tag still forms a span with default styling.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/RichText.h"

namespace {

struct Styled {
  std::string part;
  bool hasColor;
  float red;
  float sizeScale;
  bool bold;
};

// Span ends are exclusive, so the length is end minus start; a span of 0 to 3 over "red" gives the
// whole word.
std::vector<Styled> Parts(const text::RichText& rich) {
  std::vector<Styled> parts;
  for (const text::TextSpan& span : rich.spans) {
    parts.push_back({rich.text.substr(span.start, span.end - span.start), span.hasColor, span.color.r,
                     span.sizeScale, span.bold});
  }
  return parts;
}

}  // namespace

TEST(RichText, ParsesTheMarkupTheGameWrites) {
  // Red is the first hex pair over 255: 0x52 is 82, about 0.32. A line break tag becomes a newline
  // inside the current span, so "a<br>b" stays one piece.
  const struct {
    std::string markup;
    bool enabled;
    std::string plain;
    std::vector<Styled> parts;
  } cases[] = {
      {"<#ff0000>red</color>", true, "red", {{"red", true, 1, 1, false}}},
      {"<size=50%>x", true, "x", {{"x", false, 1, 0.5f, false}}},
      {"<b>b</b>", true, "b", {{"b", false, 1, 1, true}}},
      {"a<br>b", true, "a\nb", {{"a\nb", false, 1, 1, false}}},
      {"<#5285B8>n</color>k", true, "nk", {{"n", true, 0x52 / 255.f, 1, false}, {"k", false, 1, 1, false}}},
      {"{0} <#b3bedb>/</color> {1}", true, "{0} / {1}",
       {{"{0} ", false, 1, 1, false}, {"/", true, 0xb3 / 255.f, 1, false}, {" {1}", false, 1, 1, false}}},
      // Closing one kind of tag leaves the others open.
      {"<b><#000000>x</color>y</b>", true, "xy", {{"x", true, 0, 1, true}, {"y", false, 1, 1, true}}},
      {"<size=120%>3/8", true, "3/8", {{"3/8", false, 1, 1.2f, false}}},
      // What is not our markup stays as text.
      {"a < b <x> <size=big>", true, "a < b <x> <size=big>", {{"a < b <x> <size=big>", false, 1, 1, false}}},
      {"<#ff0000>red</color><br>", false, "<#ff0000>red</color><br>",
       {{"<#ff0000>red</color><br>", false, 1, 1, false}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.markup);
    const text::RichText rich = text::ParseRichText(c.markup, c.enabled);
    EXPECT_EQ(rich.text, c.plain);
    const std::vector<Styled> parts = Parts(rich);
    // Stops the test on a count mismatch, as the loop indexes both lists together.
    ASSERT_EQ(parts.size(), c.parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
      EXPECT_EQ(parts[i].part, c.parts[i].part);
      EXPECT_EQ(parts[i].hasColor, c.parts[i].hasColor);
      // Without a colour the red value in the table is only a filler and is not compared.
      if (c.parts[i].hasColor) {
        EXPECT_FLOAT_EQ(parts[i].red, c.parts[i].red);
      }
      EXPECT_FLOAT_EQ(parts[i].sizeScale, c.parts[i].sizeScale);
      EXPECT_EQ(parts[i].bold, c.parts[i].bold);
    }
  }
}
