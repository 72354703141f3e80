/*
 * Turns values into text by format strings such as "{0,8:F2}" and parses numbers back, with the
 * same result under any C locale. FormatArgs cuts the string into items and passes each to
 * TryFormatValue, which answers text, booleans, custom values and non-finite numbers itself. Other
 * numbers become a Number and go to FormatStandard for a letter format or to FormatCustom for a
 * pattern of digits. An unusable format comes back as an empty optional: FormatArgs then logs it
 * and returns the format string unchanged, while FormatValue logs it and uses the default format.
 */
#include "engine/core/TextFormat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Debug.h"

namespace {

// Longest fixed-point text we produce: 309 integer digits of DBL_MAX, the point and the decimals.
constexpr int kMaxPrecision = 99;
// The digit loop in FormatArgs stops once the width exceeds this, so the `int` there reaches at
// most 100009 and cannot overflow.
constexpr int kMaxAlignment = 10000;

// A number as the formatters see it: its sign apart, and either an exact integer magnitude or
// a binary floating-point value.
struct Number {
  bool isInteger = false;
  bool negative = false;
  std::uint64_t magnitude = 0;  // integers only
  std::uint64_t rawBits = 0;    // integers only: two's complement within `bits`, for hex
  int bits = 64;
  double value = 0;  // floats only: absolute value
  // Selects the digits of a float: 0.1f widened to double would otherwise print as
  // 0.10000000149011612.
  bool single = false;

  // Inexact for integers beyond 2^53, which does no harm to its use here: FormatCustom only
  // compares the result with zero. Negative zero compares equal to zero and so takes the zero
  // section.
  double AsDouble() const {
    const double v = isInteger ? static_cast<double>(magnitude) : value;
    return negative ? -v : v;
  }
};

Number ToNumber(const FormatArg& arg) {
  Number n;
  switch (arg.kind()) {
    case FormatArg::Kind::Signed: {
      const std::int64_t v = arg.asSigned();
      n.isInteger = true;
      n.negative = v < 0;
      // Negating in unsigned arithmetic also works for the smallest 64-bit value, whose magnitude
      // 2^63 does not fit a signed integer.
      n.magnitude = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
      n.bits = arg.bits();
      n.rawBits = static_cast<std::uint64_t>(v);
      // Drops the sign extension, so an 8-bit -1 prints as "FF" in hex and not as sixteen F's. A
      // width of 64 skips this, as shifting a 64-bit value by 64 is undefined.
      if (n.bits < 64) n.rawBits &= (std::uint64_t{1} << n.bits) - 1;
      break;
    }
    case FormatArg::Kind::Unsigned:
      n.isInteger = true;
      n.magnitude = arg.asUnsigned();
      n.rawBits = n.magnitude;
      n.bits = arg.bits();
      break;
    default:
      n.single = arg.kind() == FormatArg::Kind::Single;
      // signbit also reports -0.0 as negative; WithSign and FormatCustom drop the sign again when
      // only zeros are shown.
      n.negative = std::signbit(arg.asDouble());
      n.value = std::fabs(arg.asDouble());
      break;
  }
  return n;
}

// Decimal digits d1 d2 ... with value 0.d1d2... x 10^scale, no leading or trailing zeros;
// empty for zero.
struct Digits {
  std::string digits;
  int scale = 0;
};

// Reads the output of to_chars: "1.2345e+02" gives the digits "12345" with scale 3, that is
// 0.12345 x 10^3. The scale is one more than the exponent because the point moves in front of the
// first digit.
Digits FromScientific(std::string_view text) {
  Digits d;
  const size_t e = text.find_first_of("eE");
  for (char c : text.substr(0, e))
    if (c >= '0' && c <= '9') d.digits.push_back(c);
  int exponent = 0;
  if (e != std::string_view::npos) {
    std::string_view exp = text.substr(e + 1);
    // from_chars does not accept a leading '+'.
    if (!exp.empty() && exp.front() == '+') exp.remove_prefix(1);
    std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) return {};
  d.scale = exponent + 1;
  return d;
}

// The fewest digits that read back as the same value. The value is narrowed to float first when it
// came from one, as the shortest form depends on the type.
Digits ShortestDigits(double absValue, bool single) {
  std::array<char, 64> buf{};
  const auto r = single ? std::to_chars(buf.data(), buf.data() + buf.size(), static_cast<float>(absValue),
                                        std::chars_format::scientific)
                        : std::to_chars(buf.data(), buf.data() + buf.size(), absValue, std::chars_format::scientific);
  return FromScientific(std::string_view(buf.data(), r.ptr - buf.data()));
}

Digits SignificantDigits(double absValue, int significant) {
  std::array<char, 160> buf{};
  const auto r =
      std::to_chars(buf.data(), buf.data() + buf.size(), absValue, std::chars_format::scientific, significant - 1);
  return FromScientific(std::string_view(buf.data(), r.ptr - buf.data()));
}

// "123.4500" for Fixed(123.45, 4), rounded from the exact binary value, ties to even.
std::string Fixed(double absValue, int decimals) {
  std::vector<char> buf(static_cast<size_t>(320 + decimals));
  const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), absValue, std::chars_format::fixed, decimals);
  return std::string(buf.data(), r.ptr);
}

// True when no digit from 1 to 9 occurs, so "0.00 %" and an empty string both count as zero.
bool AllZeros(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c < '1' || c > '9'; });
}

// Puts a comma wherever the number of digits still to come is a multiple of three: in "1234567"
// before the digits at index 1 and 4, giving "1,234,567".
std::string Group(std::string_view integerDigits) {
  std::string out;
  const size_t n = integerDigits.size();
  for (size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
    out.push_back(integerDigits[i]);
  }
  return out;
}

// Pads the exponent to at least `minDigits` and never cuts it: 5 with three digits gives "E+005".
std::string ExponentText(int exponent, char expChar, int minDigits) {
  std::string out(1, expChar);
  out.push_back(exponent < 0 ? '-' : '+');
  std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
  if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, minDigits - digits.size(), '0');
  return out + digits;
}

// The "G" layout: plain digits while the point falls within maxDigits, exponent form otherwise.
std::string General(const Digits& d, int maxDigits, char expChar) {
  if (d.digits.empty()) return "0";
  const int scale = d.scale;
  // A scale of -3 is the smallest value still written plainly: 0.0001 has the digit "1" and scale
  // -3, while 0.00001 has scale -4 and becomes "1E-05".
  if (scale > maxDigits || scale < -3) {
    std::string out(1, d.digits[0]);
    if (d.digits.size() > 1) out += "." + d.digits.substr(1);
    return out + ExponentText(scale - 1, expChar, 2);
  }
  if (scale <= 0) return "0." + std::string(static_cast<size_t>(-scale), '0') + d.digits;
  std::string integer = d.digits.substr(0, std::min<size_t>(scale, d.digits.size()));
  // Fills up places the digits do not reach: "12" with scale 4 becomes "1200".
  if (static_cast<int>(integer.size()) < scale) integer.append(scale - integer.size(), '0');
  if (static_cast<int>(d.digits.size()) > scale) return integer + "." + d.digits.substr(scale);
  return integer;
}

// Leaves out the minus when rounding has left only zeros, so -0.001 with two decimals shows as
// "0.00".
std::string WithSign(bool negative, std::string body) {
  if (negative && !AllZeros(body)) body.insert(body.begin(), '-');
  return body;
}

// Integer and fraction parts of a fixed-point rendering of the number.
std::pair<std::string, std::string> FixedParts(const Number& n, int decimals, double factor = 1.0) {
  std::string text;
  // Unscaled integers are written from their exact magnitude; going through double would change
  // digits beyond 2^53. With a factor the value goes through double.
  if (n.isInteger && factor == 1.0) {
    text = std::to_string(n.magnitude);
    if (decimals > 0) text += "." + std::string(decimals, '0');
  } else {
    const double v = (n.isInteger ? static_cast<double>(n.magnitude) : n.value) * factor;
    text = Fixed(v, decimals);
  }
  const size_t dot = text.find('.');
  if (dot == std::string::npos) return {text, ""};
  return {text.substr(0, dot), text.substr(dot + 1)};
}

// A precision of -1 means none was given, and each letter then applies its own default. The result
// is empty for an unknown letter, and for 'D' or 'X' on a value that is not an integer.
std::optional<std::string> FormatStandard(const Number& n, char letter, int precision) {
  const char upper = static_cast<char>(letter >= 'a' && letter <= 'z' ? letter - 32 : letter);
  switch (upper) {
    case 'D': {
      if (!n.isInteger) return std::nullopt;
      std::string digits = std::to_string(n.magnitude);
      // The precision counts digits without the sign: -42 with "D4" gives "-0042".
      if (static_cast<int>(digits.size()) < precision) digits.insert(0, precision - digits.size(), '0');
      return n.negative ? "-" + digits : digits;
    }
    case 'X': {
      if (!n.isInteger) return std::nullopt;
      const char* alphabet = letter == 'x' ? "0123456789abcdef" : "0123456789ABCDEF";
      std::string digits;
      // Works on the two's complement bits, so negative numbers carry no minus sign. The loop body
      // runs at least once, which gives "0" for zero.
      std::uint64_t v = n.rawBits;
      do {
        digits.insert(digits.begin(), alphabet[v & 15]);
        v >>= 4;
      } while (v != 0);
      if (static_cast<int>(digits.size()) < precision) digits.insert(0, precision - digits.size(), '0');
      return digits;
    }
    case 'F':
    case 'N': {
      auto [integer, fraction] = FixedParts(n, precision < 0 ? 2 : precision);
      if (upper == 'N') integer = Group(integer);
      return WithSign(n.negative, fraction.empty() ? integer : integer + "." + fraction);
    }
    case 'P': {
      // The factor turns a ratio into a percentage before rounding: 0.25 gives "25.00 %".
      auto [integer, fraction] = FixedParts(n, precision < 0 ? 2 : precision, 100.0);
      return WithSign(n.negative, Group(integer) + (fraction.empty() ? "" : "." + fraction) + " %");
    }
    case 'E': {
      const int p = precision < 0 ? 6 : precision;
      const double v = n.isInteger ? static_cast<double>(n.magnitude) : n.value;
      std::array<char, 160> buf{};
      const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::scientific, p);
      std::string_view text(buf.data(), r.ptr - buf.data());
      // to_chars writes at least two exponent digits where this format wants at least three, so
      // the exponent is read back and written anew: 1234.5 becomes "1.234500E+003".
      const size_t e = text.find('e');
      int exponent = 0;
      std::string_view exp = text.substr(e + 1);
      if (!exp.empty() && exp.front() == '+') exp.remove_prefix(1);
      std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
      const char expChar = letter == 'e' ? 'e' : 'E';
      return WithSign(n.negative, std::string(text.substr(0, e)) + ExponentText(exponent, expChar, 3));
    }
    case 'G':
    case 'R': {
      const char expChar = letter == 'g' || letter == 'r' ? 'e' : 'E';
      if (upper == 'R' || precision <= 0) {
        // Without a precision, integers are written in full and never in exponent form.
        if (n.isInteger) return n.negative ? "-" + std::to_string(n.magnitude) : std::to_string(n.magnitude);
        const Digits d = ShortestDigits(n.value, n.single);
        // Doubles stay in plain digits up to a scale of 15 and floats up to 7, or further if the
        // number itself has more digits. So the double 1e14 is written out, while 1e15 has scale
        // 16 and becomes "1E+15".
        const int maxDigits = std::max(static_cast<int>(d.digits.size()), n.single ? 7 : 15);
        return WithSign(n.negative, General(d, maxDigits, expChar));
      }
      // With a precision, integers are rounded as well: 12345 with "G2" has the digits "12" and
      // scale 5, which exceeds 2, so it becomes "1.2E+04".
      const double v = n.isInteger ? static_cast<double>(n.magnitude) : n.value;
      return WithSign(n.negative, General(SignificantDigits(v, precision), precision, expChar));
    }
    default:
      return std::nullopt;
  }
}

// One section of a custom numeric pattern, as parsed.
struct Pattern {
  struct Token {
    enum class Type { Literal, IntegerDigit, FractionDigit, Point } type;
    std::string text;
  };
  // In output order, with neighbouring literal characters merged into one token.
  std::vector<Token> tokens;
  int integerPlaceholders = 0;
  int firstIntegerZero = -1;  // index among integer placeholders
  int fractionPlaceholders = 0;
  int lastFractionZero = -1;  // index among fraction placeholders
  bool grouping = false;
  int scalingCommas = 0;
  int percents = 0;
};

// Reads the section once from left to right. A comma can mean two things, so it is held in
// `pendingCommas` until the next character that settles it: another integer placeholder turns on
// grouping, while the point or the end of the section makes it scale the number.
Pattern ParsePattern(std::string_view section) {
  Pattern p;
  bool afterPoint = false;
  int pendingCommas = 0;  // commas since the last integer placeholder
  for (size_t i = 0; i < section.size(); ++i) {
    const char c = section[i];
    auto literal = [&](std::string_view text) {
      if (!p.tokens.empty() && p.tokens.back().type == Pattern::Token::Type::Literal)
        p.tokens.back().text += text;
      else
        p.tokens.push_back({Pattern::Token::Type::Literal, std::string(text)});
    };
    if (c == '0' || c == '#') {
      if (afterPoint) {
        // The last '0' sets how many decimals are kept even when they are zero.
        if (c == '0') p.lastFractionZero = p.fractionPlaceholders;
        ++p.fractionPlaceholders;
        p.tokens.push_back({Pattern::Token::Type::FractionDigit, std::string(1, c)});
      } else {
        // In "#,##0" the comma stands between integer placeholders, so it asks for thousands
        // separators. Its position does not matter, since Group places the commas itself.
        if (pendingCommas > 0 && p.integerPlaceholders > 0) p.grouping = true;
        pendingCommas = 0;
        if (c == '0' && p.firstIntegerZero < 0) p.firstIntegerZero = p.integerPlaceholders;
        ++p.integerPlaceholders;
        p.tokens.push_back({Pattern::Token::Type::IntegerDigit, std::string(1, c)});
      }
    } else if (c == '.' && !afterPoint) {
      // Only the first point separates the decimals; a later one falls through to the last branch
      // and is written as a literal.
      afterPoint = true;
      p.scalingCommas += pendingCommas;
      pendingCommas = 0;
      p.tokens.push_back({Pattern::Token::Type::Point, "."});
    } else if (c == ',') {
      // Commas before the first integer placeholder or after the point have no effect and are not
      // printed.
      if (!afterPoint && p.integerPlaceholders > 0) ++pendingCommas;
    } else if (c == '%') {
      // The sign is printed where it stands, and each one also multiplies the number by 100.
      ++p.percents;
      literal("%");
    } else if (c == '\\' && i + 1 < section.size()) {
      literal(section.substr(++i, 1));
    } else if (c == '\'' || c == '"') {
      const size_t end = section.find(c, i + 1);
      // A quote that is never closed takes the rest of the section as literal text.
      const size_t stop = end == std::string_view::npos ? section.size() : end;
      literal(section.substr(i + 1, stop - i - 1));
      i = stop;
    } else {
      // Copies one byte at a time; the bytes of a multi-byte UTF-8 character follow each other and
      // stay together in one literal.
      literal(section.substr(i, 1));
    }
  }
  // Commas right before the point (or the end of the digits) divide by a thousand each.
  p.scalingCommas += pendingCommas;
  return p;
}

// Cuts at each ';' that is neither quoted nor escaped, following the same quoting rules as
// ParsePattern. There is at least one section, possibly empty, so callers may read the first
// without a check.
std::vector<std::string_view> SplitSections(std::string_view format) {
  std::vector<std::string_view> sections;
  size_t start = 0;
  char quote = 0;
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '\\') {
      ++i;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == ';') {
      sections.push_back(format.substr(start, i - start));
      start = i + 1;
    }
  }
  sections.push_back(format.substr(start));
  return sections;
}

// Sections stand for positive, negative and zero values, in that order. The section is chosen from
// the value before rounding, and an empty or absent one falls back to the first.
std::string FormatCustom(const Number& n, std::string_view format) {
  const std::vector<std::string_view> sections = SplitSections(format);
  const double signedValue = n.AsDouble();
  std::string_view section = sections[0];
  bool showSign = true;
  if (signedValue < 0 && sections.size() >= 2 && !sections[1].empty()) {
    section = sections[1];
    showSign = false;  // the negative section writes its own sign, if any
  } else if (signedValue == 0 && sections.size() >= 3 && !sections[2].empty()) {
    section = sections[2];
  }
  const Pattern p = ParsePattern(section);
  // "0%" gives a factor of 100 and "0,," one of a millionth, so 1234567 with "0,," shows as "1".
  const double factor = std::pow(100.0, p.percents) / std::pow(1000.0, p.scalingCommas);
  auto [integer, fraction] = FixedParts(n, std::min(p.fractionPlaceholders, kMaxPrecision), factor);
  // Judged after rounding: -0.4 with the pattern "0" prints "0" without a minus sign.
  const bool isZero = AllZeros(integer) && AllZeros(fraction);

  // Decimals covered only by '#' lose their trailing zeros: 1.5 with "0.0##" is first rendered as
  // "1.500" and then cut back to "1.5".
  const size_t minFraction = static_cast<size_t>(p.lastFractionZero + 1);
  while (fraction.size() > minFraction && fraction.back() == '0') fraction.pop_back();
  // Each placeholder from the first '0' onwards demands a digit: "#,#00" has four placeholders
  // with the first '0' at index 2, so 7 is padded to "07".
  const int minInteger = p.firstIntegerZero < 0 ? 0 : p.integerPlaceholders - p.firstIntegerZero;
  // Without a '0' before the point a lone zero is not shown: 0.5 with "#.##" gives ".5".
  if (integer == "0" && minInteger == 0) integer.clear();
  if (static_cast<int>(integer.size()) < minInteger) integer.insert(0, minInteger - integer.size(), '0');

  std::string out;
  if (showSign && n.negative && !isZero) out.push_back('-');
  int integerIndex = 0, fractionIndex = 0;
  const int n_int = static_cast<int>(integer.size());
  for (const Pattern::Token& t : p.tokens) {
    switch (t.type) {
      case Pattern::Token::Type::Literal:
        out += t.text;
        break;
      case Pattern::Token::Type::IntegerDigit: {
        if (p.grouping) {
          // Grouped numbers are written whole at the first placeholder.
          if (integerIndex == 0) out += Group(integer);
        } else {
          // Digits are matched to placeholders from the right; any surplus goes to the first.
          const int position = n_int - p.integerPlaceholders + integerIndex;
          // For "000-0000" and the digits 15551234 there is one digit too many, so the first
          // placeholder writes "1" and then its own "5", giving "1555-1234". With too few digits
          // the position is negative and that placeholder writes nothing.
          if (integerIndex == 0 && position > 0) out += integer.substr(0, position);
          if (position >= 0) out.push_back(integer[position]);
        }
        ++integerIndex;
        break;
      }
      case Pattern::Token::Type::Point:
        // The point appears only when decimals are left: 3 with "0.##" gives "3".
        if (!fraction.empty()) out.push_back('.');
        break;
      case Pattern::Token::Type::FractionDigit:
        if (fractionIndex < static_cast<int>(fraction.size())) out.push_back(fraction[fractionIndex]);
        ++fractionIndex;
        break;
    }
  }
  // A pattern without integer placeholders still shows a whole part larger than zero.
  if (p.integerPlaceholders == 0 && !integer.empty() && integer != "0") {
    // Inserted after the minus sign, if one was written: -12.5 with ".00" gives "-12.50".
    const size_t at = (showSign && n.negative && !isZero) ? 1 : 0;
    out.insert(at, integer);
  }
  return out;
}

// Accepts one ASCII letter and up to two digits, which keeps the precision at 99 or below, as the
// fixed buffers need. Longer text such as "F100" is treated as a custom pattern. An unknown letter
// still passes here, and FormatStandard then refuses it.
bool IsStandardFormat(std::string_view f, char& letter, int& precision) {
  if (f.empty() || !((f[0] >= 'A' && f[0] <= 'Z') || (f[0] >= 'a' && f[0] <= 'z'))) return false;
  if (f.size() > 3) return false;
  for (char c : f.substr(1))
    if (c < '0' || c > '9') return false;
  letter = f[0];
  precision = -1;
  if (f.size() > 1) std::from_chars(f.data() + 1, f.data() + f.size(), precision);
  return true;
}

std::string_view Trim(std::string_view s) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

// Folds ASCII letters only, which is enough for the fixed words it is compared with.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// The whole trimmed text must be a number: "12px" and "1,5" give no value, and neither does a
// number out of range for T. The sign is taken off by hand because from_chars refuses a leading
// '+'.
template <typename T>
std::optional<T> ParseFloating(std::string_view text) {
  text = Trim(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  if (EqualsIgnoreCase(text, "Infinity")) return negative ? -std::numeric_limits<T>::infinity()
                                                          : std::numeric_limits<T>::infinity();
  if (EqualsIgnoreCase(text, "NaN")) return std::numeric_limits<T>::quiet_NaN();
  // Requires a digit or a point here, which stops a second sign as in "+-5" and the words "inf"
  // and "nan", which from_chars would accept.
  const char first = text.front();
  if (!((first >= '0' && first <= '9') || first == '.')) return std::nullopt;
  T value{};
  const auto r = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
  return negative ? -value : value;
}

// Takes decimal digits with an optional sign. Text with a fraction or other trailing characters
// gives no value, nor does a number that does not fit T.
template <typename T>
std::optional<T> ParseInteger(std::string_view text) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    // from_chars reads the minus sign itself, so without this check "+-5" would be taken as -5.
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  if (text.empty()) return std::nullopt;
  T value{};
  const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
  if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

void ReportBadFormat(std::string_view format, std::string_view reason) {
  std::string line = "Format: ";
  line += reason;
  line += " in \"";
  line += format;
  line += "\"";
  Debug::LogError(line);
}

}  // namespace

// Text and booleans ignore the format, and custom values interpret it on their own. NaN and the
// infinities are written as words whatever the format, so the digit code below sees finite numbers
// only.
std::optional<std::string> TryFormatValue(const FormatArg& value, std::string_view format) {
  switch (value.kind()) {
    case FormatArg::Kind::Text:
      return std::string(value.asText());
    case FormatArg::Kind::Bool:
      return std::string(value.asSigned() ? "True" : "False");
    case FormatArg::Kind::Custom:
      return value.renderCustom(format);
    default:
      break;
  }
  const Number n = ToNumber(value);
  if (!n.isInteger) {
    const double v = value.asDouble();
    if (std::isnan(v)) return std::string("NaN");
    if (std::isinf(v)) return std::string(v < 0 ? "-Infinity" : "Infinity");
  }
  if (format.empty()) return FormatStandard(n, 'G', -1);
  char letter = 0;
  int precision = -1;
  if (IsStandardFormat(format, letter, precision)) return FormatStandard(n, letter, precision);
  return FormatCustom(n, format);
}

std::string FormatValue(const FormatArg& value, std::string_view format) {
  if (std::optional<std::string> text = TryFormatValue(value, format)) return *std::move(text);
  ReportBadFormat(format, "the format does not apply to the value");
  // An empty format means "G" for numbers, which fits both integers and floating-point values: 5.5
  // with "D2" is logged and shown as "5.5".
  return *TryFormatValue(value, {});
}

// Copies literal text and replaces the items, with "{{" and "}}" standing for single braces. The
// first error ends the work: what was built so far is dropped and the caller gets the format
// string itself.
std::string FormatArgs(std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(format.size() + 16 * args.size());
  const size_t n = format.size();
  for (size_t i = 0; i < n; ++i) {
    const char c = format[i];
    if (c == '}') {
      if (i + 1 < n && format[i + 1] == '}') {
        out.push_back('}');
        ++i;
        continue;
      }
      ReportBadFormat(format, "unmatched '}'");
      return std::string(format);
    }
    if (c != '{') {
      out.push_back(c);
      continue;
    }
    if (i + 1 < n && format[i + 1] == '{') {
      out.push_back('{');
      ++i;
      continue;
    }
    // {index[,alignment][:format]}
    size_t j = i + 1;
    // At most seven digits are read, so the index cannot overflow; an eighth is left in place and
    // makes the item count as unterminated.
    size_t index = 0;
    const size_t indexStart = j;
    while (j < n && format[j] >= '0' && format[j] <= '9' && j - indexStart < 7) index = index * 10 + (format[j++] - '0');
    if (j == indexStart) {
      ReportBadFormat(format, "a format item without an index");
      return std::string(format);
    }
    while (j < n && format[j] == ' ') ++j;
    // Positive aligns to the right and negative to the left: "{0,6:F1}" with 2.5 puts three spaces
    // before "2.5".
    int alignment = 0;
    if (j < n && format[j] == ',') {
      ++j;
      while (j < n && format[j] == ' ') ++j;
      bool left = false;
      if (j < n && format[j] == '-') {
        left = true;
        ++j;
      }
      const size_t widthStart = j;
      while (j < n && format[j] >= '0' && format[j] <= '9' && alignment <= kMaxAlignment)
        alignment = alignment * 10 + (format[j++] - '0');
      if (j == widthStart || alignment > kMaxAlignment) {
        ReportBadFormat(format, "a bad alignment");
        return std::string(format);
      }
      if (left) alignment = -alignment;
      while (j < n && format[j] == ' ') ++j;
    }
    std::string_view itemFormat;
    if (j < n && format[j] == ':') {
      // The item's format ends at the next brace of either kind, even inside quotes. An opening
      // brace then fails the check for '}' below, so a pattern cannot contain braces.
      const size_t start = ++j;
      while (j < n && format[j] != '}' && format[j] != '{') ++j;
      itemFormat = format.substr(start, j - start);
    }
    if (j >= n || format[j] != '}') {
      ReportBadFormat(format, "an unterminated format item");
      return std::string(format);
    }
    if (index >= args.size()) {
      ReportBadFormat(format, "index " + std::to_string(index) + " with " + std::to_string(args.size()) +
                                  " argument(s)");
      return std::string(format);
    }
    // Calls TryFormatValue and not FormatValue, so that a failure is reported once with the
    // argument's index and no default text is put in its place.
    std::optional<std::string> text = TryFormatValue(args[index], itemFormat);
    if (!text) {
      ReportBadFormat(format, "format \"" + std::string(itemFormat) + "\" does not apply to argument " +
                                  std::to_string(index));
      return std::string(format);
    }
    const size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
    if (text->size() < width) {
      // Padding counts bytes; the game aligns only numbers and Latin text.
      if (alignment > 0)
        text->insert(0, width - text->size(), ' ');
      else
        text->append(width - text->size(), ' ');
    }
    out += *text;
    // Leaves `i` on the closing brace, and the loop's increment steps past it. Inserted text is
    // not scanned again, so braces in an argument are kept as they are.
    i = j;
  }
  return out;
}

// Reading the optional without a check is valid because the empty format yields text for every
// floating-point value.
std::string ToInvariantString(double value) { return *TryFormatValue(FormatArg(value), {}); }
std::string ToInvariantString(float value) { return *TryFormatValue(FormatArg(value), {}); }

std::string ToStringF(double value, int decimals) {
  // The clamp keeps the format to "F" and at most two digits, so it is read as a standard format
  // and yields text.
  return *TryFormatValue(FormatArg(value), "F" + std::to_string(std::clamp(decimals, 0, kMaxPrecision)));
}

std::optional<double> ParseDoubleInvariant(std::string_view text) { return ParseFloating<double>(text); }
std::optional<float> ParseFloatInvariant(std::string_view text) { return ParseFloating<float>(text); }
std::optional<int> ParseIntInvariant(std::string_view text) { return ParseInteger<int>(text); }
std::optional<std::int64_t> ParseInt64Invariant(std::string_view text) { return ParseInteger<std::int64_t>(text); }

double RoundHalfToEven(double value, int digits) {
  digits = std::clamp(digits, 0, 15);
  // From 2^53, about 9.007e15, a double has no fractional part, so values this large are already
  // whole and scaling them could only lose digits.
  if (!std::isfinite(value) || std::fabs(value) >= 1e16) return value;
  const double power = std::pow(10.0, digits);
  const double scaled = value * power;
  const double lower = std::floor(scaled);
  // Ties are judged on the scaled double: 0.125 with two digits scales to 12.5, lies halfway and
  // goes to the even 12, giving 0.12. Because `lower` is a floor, this holds for negatives too:
  // -2.5 has lower -3, which is odd, and rounds to -2.
  const double diff = scaled - lower;
  double rounded;
  if (diff < 0.5)
    rounded = lower;
  else if (diff > 0.5)
    rounded = lower + 1.0;
  else
    rounded = std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
  return rounded / power;
}

namespace {

// Writes "(a, b, ...)", using `fallback` when no format is given. Each component goes through
// FormatValue, so an unusable format is logged once per component and the text still comes out.
std::string Components(std::initializer_list<float> values, std::string_view format, std::string_view fallback) {
  const std::string_view f = format.empty() ? fallback : format;
  std::string out = "(";
  bool first = true;
  for (float v : values) {
    if (!first) out += ", ";
    first = false;
    out += FormatValue(FormatArg(v), f);
  }
  return out + ")";
}

}  // namespace

std::string ToString(const Vector2& v, std::string_view format) { return Components({v.x, v.y}, format, "F2"); }
std::string ToString(const Vector3& v, std::string_view format) {
  return Components({v.x, v.y, v.z}, format, "F2");
}
std::string ToString(const Vector4& v, std::string_view format) {
  return Components({v.x, v.y, v.z, v.w}, format, "F2");
}
std::string ToString(const Quaternion& q, std::string_view format) {
  return Components({q.x, q.y, q.z, q.w}, format, "F5");
}
std::string ToString(const Color& c, std::string_view format) {
  return "RGBA" + Components({c.r, c.g, c.b, c.a}, format, "F3");
}
// Passes an empty format on unchanged, so the integers print in full without decimals.
std::string ToString(const Vector2Int& v, std::string_view format) {
  return "(" + FormatValue(FormatArg(v.x), format) + ", " + FormatValue(FormatArg(v.y), format) + ")";
}
std::string ToString(const Vector3Int& v, std::string_view format) {
  return "(" + FormatValue(FormatArg(v.x), format) + ", " + FormatValue(FormatArg(v.y), format) + ", " +
         FormatValue(FormatArg(v.z), format) + ")";
}
std::string ToString(const Rect& r, std::string_view format) {
  const std::string_view f = format.empty() ? "F2" : format;
  return "(x:" + FormatValue(FormatArg(r.x), f) + ", y:" + FormatValue(FormatArg(r.y), f) +
         ", width:" + FormatValue(FormatArg(r.width), f) + ", height:" + FormatValue(FormatArg(r.height), f) + ")";
}
// The format is passed on as it is, so an empty one leaves the default to the nested ToString
// calls.
std::string ToString(const Bounds& b, std::string_view format) {
  return "Center: " + ToString(b.center, format) + ", Extents: " + ToString(b.extents, format);
}
