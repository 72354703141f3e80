/*
 * Pins down how numbers become text on the screens, one formatter or rounding rule at a time. The
 * first two tests walk tables of inputs and print the failing input beside a mismatch, while the
 * last checks single values around the points where a format changes.
 */
#include <gtest/gtest.h>

#include "game/screens/common/NumberText.h"

namespace {

struct Grouped {
  std::int64_t value;
  SystemLanguage language;
  const char* text;
};

// Counters and prices group by thousands the way each language writes numbers.
TEST(NumberText, WholeNumbersGroupByThousandsWithTheLanguagesSeparator) {
  // The last row is the smallest 64-bit value. It is written as a subtraction because
  // 9223372036854775808 does not fit a signed literal, and its sign cannot simply be flipped,
  // since the positive counterpart would overflow.
  const Grouped cases[] = {
      {0, SystemLanguage::English, "0"},
      {999, SystemLanguage::English, "999"},
      {1500, SystemLanguage::English, "1,500"},
      {1234567, SystemLanguage::English, "1,234,567"},
      {-1500, SystemLanguage::English, "-1,500"},
      {1500, SystemLanguage::German, "1.500"},
      {1500, SystemLanguage::Russian, "1\u00A0500"},
      {100000, SystemLanguage::Hindi, "100,000"},
      {-9223372036854775807LL - 1, SystemLanguage::English, "-9,223,372,036,854,775,808"},
  };
  for (const Grouped& c : cases) EXPECT_EQ(NumberText::N0(c.value, c.language), c.text) << c.value;
}

// Selling rounds up, payments drop the fraction, and hints round to the even neighbour.
TEST(NumberText, EachKindOfRoundingGoesItsOwnWay) {
  // Negative and near-whole values tell the rules apart: -2.5 gives -2 under all three, while
  // 99.99 gives 100, 100 and 99.
  const struct {
    double value;
    int even, up, down;
  } cases[] = {
      {2.5, 2, 3, 2}, {3.5, 4, 4, 3}, {14.2, 14, 15, 14}, {12.5, 12, 13, 12}, {-3.0, -3, -3, -3},
      {-2.5, -2, -2, -2}, {0.4, 0, 1, 0}, {99.99, 100, 100, 99},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NumberText::RoundHalfEven(c.value), c.even) << c.value;
    EXPECT_EQ(NumberText::Ceil(c.value), c.up) << c.value;
    EXPECT_EQ(NumberText::Truncate(c.value), c.down) << c.value;
  }
}

TEST(NumberText, StatsReadAsTheirRowsShowThem) {
  EXPECT_EQ(NumberText::ParamValue(3.14f), "3.1");
  EXPECT_EQ(NumberText::ParamValue(12.7f), "12");
  // The decimal form is picked from the unrounded value: 9.96 is below ten, so it keeps a decimal
  // even though it rounds to 10.0.
  EXPECT_EQ(NumberText::ParamValue(9.96f), "10.0");
  EXPECT_EQ(NumberText::F1(12.34), "12.3");
  EXPECT_EQ(NumberText::Short(20.0f), "20");
  EXPECT_EQ(NumberText::Short(12.5f), "12.5");
  // Thousands are cut, not rounded, so 2999 reads 2k.
  EXPECT_EQ(NumberText::Damage(1500), "1k");
  EXPECT_EQ(NumberText::Damage(2999), "2k");
  EXPECT_EQ(NumberText::Damage(999), "999");
}

}  // namespace
