/*
 * Checks that the glyph cache renders a glyph once per font size, returning the same bitmap on a
 * repeat request and a separate entry for another size.
 */
#include "engine/text/GlyphCache.h"

#include <algorithm>

#include "TextFixture.h"

TEST_F(TextTest, GlyphCacheRendersCoverageOncePerSize) {
  text::GlyphCache cache;
  const std::uint32_t letter = latin->GlyphIndex(U'A');
  ASSERT_NE(letter, 0u);
  const text::GlyphBitmap* small = cache.Get(*latin, letter, 16);
  ASSERT_NE(small, nullptr);
  EXPECT_GT(small->width, 0);
  EXPECT_GT(small->height, 0);
  EXPECT_GT(small->bearingY, 0);
  EXPECT_EQ(small->pixels.size(), static_cast<std::size_t>(small->width * small->height));
  EXPECT_EQ(*std::max_element(small->pixels.begin(), small->pixels.end()), 255);
  EXPECT_EQ(cache.Get(*latin, letter, 16), small);

  const text::GlyphBitmap* large = cache.Get(*latin, letter, 64);
  ASSERT_NE(large, nullptr);
  // Four times the font size should give about four times the height; asking for more than three
  // leaves room for pixel rounding.
  EXPECT_GT(large->height, 3 * small->height);
  EXPECT_EQ(cache.size(), 2u);

  const text::GlyphBitmap* space = cache.Get(*latin, latin->GlyphIndex(U' '), 16);
  ASSERT_NE(space, nullptr);
  EXPECT_TRUE(space->pixels.empty());
}
