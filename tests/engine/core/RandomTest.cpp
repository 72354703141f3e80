/*
 * Tests the seeded random generator, GUID creation and upper and lower casing of text. The
 * generator is used both through the shared static functions and as separate objects, and equal
 * seeds must give equal streams. Ranges are checked by drawing many values with fixed seeds, so
 * each run sees the same numbers.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Guid.h"
#include "engine/core/Random.h"
#include "engine/core/TextCase.h"

namespace {

std::vector<float> Draw(Rng& rng, int count) {
  std::vector<float> out;
  // Each entry mixes a float draw with an integer draw, so a stream that differs in either kind
  // shows up in the comparison.
  for (int i = 0; i < count; ++i) out.push_back(rng.Range(-5.0f, 5.0f) + static_cast<float>(rng.Range(0, 100)));
  return out;
}

}  // namespace

TEST(Random, SameSeedReplaysTheSameStream) {
  Random::InitState(1234);
  std::vector<float> first;
  for (int i = 0; i < 50; ++i) first.push_back(Random::value());
  // Taken after fifty draws, so the value drawn next is the fifty-first, the one that SetState
  // must bring back.
  const Rng::State saved = Random::state();
  const float next = Random::value();

  Random::InitState(1234);
  for (int i = 0; i < 50; ++i) ASSERT_EQ(Random::value(), first[i]);
  Random::SetState(saved);
  EXPECT_EQ(Random::value(), next);

  Rng a(7), b(7), c(8);
  EXPECT_EQ(Draw(a, 100), Draw(b, 100));
  Rng d(7);
  EXPECT_NE(Draw(d, 100), Draw(c, 100));
}

TEST(Random, IntegerRangeExcludesMaxAndCoversTheRest) {
  Rng rng(42);
  struct Case {
    int min, max;
  };
  // The last case covers nearly the whole int range. Its width, 4294967295, doesn't fit in an int,
  // which is why the span below is computed as long long.
  for (const Case c : {Case{0, 3}, Case{-2, 2}, Case{5, 6}, Case{-2147483647 - 1, 2147483647}}) {
    std::set<int> seen;
    for (int i = 0; i < 3000; ++i) {
      const int v = rng.Range(c.min, c.max);
      ASSERT_GE(v, c.min);
      ASSERT_LT(v, c.max);
      seen.insert(v);
    }
    const long long span = static_cast<long long>(c.max) - c.min;
    // Only narrow ranges are checked for full coverage, as 3000 draws can't visit every value of
    // the widest one.
    if (span <= 4) {
      EXPECT_EQ(static_cast<long long>(seen.size()), span);
    }
  }
  // An empty or reversed range returns its first argument.
  EXPECT_EQ(rng.Range(5, 5), 5);
  EXPECT_EQ(rng.Range(9, 2), 9);
}

TEST(Random, FloatsAndShapesStayInTheirRanges) {
  Rng rng(99);
  // The extremes start at the opposite ends, so the first draw replaces them.
  float lowest = 1, highest = 0;
  for (int i = 0; i < 5000; ++i) {
    const float v = rng.value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
    const float r = rng.Range(2.0f, 3.0f);
    ASSERT_GE(r, 2.0f);
    ASSERT_LE(r, 3.0f);
    ASSERT_LE(rng.insideUnitSphere().sqrMagnitude(), 1.0f);
    ASSERT_LE(rng.insideUnitCircle().sqrMagnitude(), 1.0f);
    ASSERT_NEAR(rng.onUnitSphere().magnitude(), 1.0f, 1e-5f);
    const Quaternion q = rng.rotation();
    ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
  }
  EXPECT_LT(lowest, 0.01f);
  EXPECT_GT(highest, 0.99f);
}

TEST(Guid, NewGuidsAreVersionFourAndDistinct) {
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    const std::string g = NewGuid();
    ASSERT_TRUE(IsGuid(g)) << g;
    // Character 14 holds the version digit and character 19 the variant, which must be 8, 9, a or
    // b.
    ASSERT_EQ(g[14], '4') << g;
    ASSERT_NE(std::string("89ab").find(g[19]), std::string::npos) << g;
    ASSERT_EQ(g.find_first_of("ABCDEF"), std::string::npos) << g;
    seen.insert(g);
  }
  EXPECT_EQ(seen.size(), 200u);
  for (const char* bad : {"", "0123456789abcdef0123456789abcdef", "01234567-89ab-cdef-0123-456789abcdeg",
                          "01234567-89ab-cdef-0123_456789abcdef", "{01234567-89ab-cdef-0123-456789abcdef}"})
    EXPECT_FALSE(IsGuid(bad)) << bad;
  // New GUIDs are written in lower case, but the check accepts capitals too.
  EXPECT_TRUE(IsGuid("01234567-89AB-cdef-0123-456789abcdef"));
}

TEST(TextCase, MapsEveryAlphabetByRootRules) {
  struct Case {
    const char* text;
    const char* upper;
    const char* lower;
  };
  // Upper-casing can change the length, as ß becomes SS. It also can't always be undone: dotless ı
  // and plain i both become I. No Turkish rules apply, so i never gains a dotted capital.
  const Case cases[] = {
      {"привет, Мир", "ПРИВЕТ, МИР", "привет, мир"},
      {"καλημέρα", "ΚΑΛΗΜΈΡΑ", "καλημέρα"},
      {"straße", "STRASSE", "straße"},
      {"ıi", "II", "ıi"},
      {"Çiğ Köfte", "ÇIĞ KÖFTE", "çiğ köfte"},
      {"abc 123", "ABC 123", "abc 123"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToUpper(c.text), c.upper) << c.text;
    EXPECT_EQ(ToLower(c.text), c.lower) << c.text;
  }
  EXPECT_EQ(ToLower("ΟΔΟΣ"), "\u03bf\u03b4\u03bf\u03c2");  // final sigma
}
