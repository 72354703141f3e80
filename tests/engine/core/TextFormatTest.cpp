/*
 * Tests turning values into text and back without regard to the user's locale. Format fills
 * numbered items in a string, with optional width and number format; on a malformed string it
 * returns the input and logs one error. The later tests call the rounding, printing and parsing
 * functions directly. Exact halves go to the even digit, and printed numbers must parse back to
 * the same value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/TextFormat.h"

TEST(Format, CompositeItemsTable) {
  struct Case {
    // Held as a string because each row calls Format while the table is being built; the loop
    // afterwards only compares.
    std::string actual;
    const char* expected;
  };
  // A few rows carry the less obvious rules. A negative value that rounds to zero loses its sign,
  // so -0.001 prints as 0.00. With several sections, the negative one supplies its own wording, so
  // -2.5 becomes "minus 2.5" with no extra dash. Percent patterns multiply by 100 before rounding:
  // 0.125 is 12.5, a tie that goes to 12. In an alignment, a positive width pads on the left and a
  // negative one on the right. Doubled braces print as single ones.
  const Case cases[] = {
      {Format("{0:F2}", 3.14159), "3.14"},
      {Format("{0:F0}", 2.7), "3"},
      {Format("{0:F1}\n", 12.25f), "12.2\n"},  // exact binary 12.25, tie to even
      {Format("{0:F2}", 7), "7.00"},
      {Format("{0:D2}:{1:D2}", 5, 42), "05:42"},
      {Format("{0:D3}", -7), "-007"},
      {Format("{0:N0}", 1234567), "1,234,567"},
      {Format("{0:N2}", -1234.567), "-1,234.57"},
      {Format("{0:P0}", 0.25), "25 %"},
      {Format("{0:X}", 255), "FF"},
      {Format("{0:x8}", -1), "ffffffff"},
      {Format("{0:E2}", 12345.0), "1.23E+004"},
      {Format("{0:0.00}", 3.14159), "3.14"},
      {Format("{0:0.00}", 2), "2.00"},
      {Format("{0:0.00}", -0.001), "0.00"},
      {Format("{0:0.00}", 1234.5), "1234.50"},
      {Format("{0:0.#}", 2.0), "2"},
      {Format("{0:0.#}", 2.25), "2.2"},
      {Format("{0:0.000}", 1.0f / 3.0f), "0.333"},
      {Format("{0:#,##0}", 9876543.2), "9,876,543"},
      {Format("{0:00}", 7), "07"},
      {Format("{0:#.##}", 0.5), ".5"},
      {Format("{0:0.0;minus 0.0;nothing}", -2.5), "minus 2.5"},
      {Format("{0:0.0;minus 0.0;nothing}", 0), "nothing"},
      {Format("{0:0%}", 0.125), "12%"},
      {Format("{0:0.0'x'}", 4), "4.0x"},
      {Format("{0}", 1.5f), "1.5"},
      {Format("{0}", 2.0f), "2"},
      {Format("{0}", 0.1f), "0.1"},
      {Format("{0}", 0.1), "0.1"},
      {Format("{0}", 1e20), "1E+20"},
      {Format("{0}", 1e7f), "1E+07"},
      {Format("{0}", 16777216.0f), "16777216"},
      {Format("{0}", 0.0001), "0.0001"},
      {Format("{0}", 0.00001), "1E-05"},
      {Format("{0}", -0.0), "0"},
      {Format("{0}", std::numeric_limits<double>::infinity()), "Infinity"},
      {Format("{0}", std::nan("")), "NaN"},
      {Format("{0:G3}", 1234.5), "1.23E+03"},
      {Format("{0}", -42), "-42"},
      {Format("{0} {1}", true, false), "True False"},
      {Format("{1}{0}{1}", "a", std::string("b")), "bab"},
      {Format("{0}", 'c'), "c"},
      {Format("{{{0}}}", 5), "{5}"},
      {Format("}}{{"), "}{"},
      {Format("[{0,5}]", 42), "[   42]"},
      {Format("[{0,-5}]", "ab"), "[ab   ]"},
      {Format("[{0,6:F1}]", 3.14159), "[   3.1]"},
      {Format("Начался спаун рыб типа {0} с радиусом {1}", "Щука", 12.5f), "Начался спаун рыб типа Щука с радиусом 12.5"},
      {Format("pos {0}", Vector3(1, 2.5f, -3)), "pos (1.00, 2.50, -3.00)"},
      {Format("{0:F1}", Vector2(0.25f, 1)), "(0.2, 1.0)"},
      {Format("{0}", Color::red), "RGBA(1.000, 0.000, 0.000, 1.000)"},
      {Format("{0}", static_cast<unsigned long long>(18446744073709551615ull)), "18446744073709551615"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(Format, MalformedStringsComeBackUnchangedWithAnError) {
  // Some of these are well formed but don't suit the single double passed in: {1} asks for a
  // second argument, and D2 accepts only integers.
  const char* bad[] = {"{0", "{", "x}", "{a}", "{1}", "{0:D2}", "{0:Q}", "{0,}", "{0,x}"};
  for (const char* format : bad) {
    // A new capture for each string starts the count at zero, and it must exist before Format runs
    // to see the error.
    Debug::LogCapture log;
    EXPECT_EQ(Format(format, 1.5), format);
    EXPECT_EQ(log.Count(Debug::LogType::Error), 1) << format;
  }
  Debug::LogCapture log;
  EXPECT_EQ(Format("no items"), "no items");
  // Text without items is valid and must log nothing.
  EXPECT_EQ(log.entries().size(), 0u);
}

TEST(TextFormat, RoundingAndFixedPoint) {
  struct Case {
    double value;
    int digits;
    double expected;
  };
  // 0.125 and 0.375 are stored exactly, so at two digits they are true ties: 12.5 goes to 12 and
  // 37.5 to 38. 2.51 is past the half and simply rounds up to 3.
  const Case cases[] = {
      {2.5, 0, 2},   {3.5, 0, 4},     {-2.5, 0, -2},  {0.5, 0, 0},     {1.5, 0, 2},
      {2.51, 0, 3},  {0.125, 2, 0.12}, {0.375, 2, 0.38}, {1.005, 2, 1.0}, {123.456, 1, 123.5},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(RoundHalfToEven(c.value, c.digits), c.expected) << c.value;
  EXPECT_EQ(ToStringF(2.5, 0), "2");
  EXPECT_EQ(ToStringF(0.125, 2), "0.12");
  EXPECT_EQ(ToStringF(1.005, 2), "1.00");  // 1.005 is stored just below the half
  EXPECT_EQ(ToStringF(-1.25, 3), "-1.250");
  // Enough digits are printed to tell this sum from 0.3, which is a different double.
  EXPECT_EQ(ToInvariantString(0.1 + 0.2), "0.30000000000000004");
  EXPECT_EQ(ToInvariantString(123456789012345.0), "123456789012345");
  // Fifteen digits still print in full, as in the line above; from 1e15 on the exponent form takes
  // over.
  EXPECT_EQ(ToInvariantString(1e15), "1E+15");
}

TEST(TextFormat, InvariantParsing) {
  EXPECT_EQ(ParseFloatInvariant("3.5"), 3.5f);
  EXPECT_EQ(ParseFloatInvariant("  -0.25 "), -0.25f);
  EXPECT_EQ(ParseFloatInvariant("+1e3"), 1000.0f);
  EXPECT_EQ(ParseFloatInvariant(".5"), 0.5f);
  EXPECT_EQ(ParseDoubleInvariant("-Infinity"), -std::numeric_limits<double>::infinity());
  // A comma is never a decimal separator here, and at most one sign is allowed. Infinity has to be
  // spelled out, so "inf" fails.
  for (const char* bad : {"", " ", "3,5", "1.2.3", "abc", "--1", "+-1", "1e", "inf", "0x10"})
    EXPECT_FALSE(ParseFloatInvariant(bad).has_value()) << bad;
  EXPECT_EQ(ParseIntInvariant("42"), 42);
  EXPECT_EQ(ParseIntInvariant(" -17 "), -17);
  EXPECT_EQ(ParseIntInvariant("+8"), 8);
  // 2147483648 is one more than the largest int, so it must be refused and not wrapped to a
  // negative number.
  for (const char* bad : {"", "4.0", "2147483648", "12a", "+-3", "0x1"})
    EXPECT_FALSE(ParseIntInvariant(bad).has_value()) << bad;
  // What is printed reads back as the same number.
  for (double v : {0.1, 1.0 / 3.0, 6.02214076e23, -2.5e-9}) EXPECT_EQ(ParseDoubleInvariant(ToInvariantString(v)), v);
  // Floats go through their own overload: 0.1f prints as 0.1, and that text has to give the same
  // float again. 3.4e38 lies close to the largest float.
  for (float v : {0.1f, 1.0f / 3.0f, 3.4e38f, -7.25f}) EXPECT_EQ(ParseFloatInvariant(ToInvariantString(v)), v);
}
