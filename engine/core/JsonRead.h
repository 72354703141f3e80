#pragma once
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

/// Checked reads of JSON numbers, for any nlohmann document type: a value of the wrong kind or
/// outside the target's range gives none, never a wrapped or undefined conversion.
namespace json_read {

/// The integer, when the value is an integer (not a float) that the target type can hold.
template <class Int, class Json>
std::optional<Int> Integer(const Json& v) {
  if (v.is_number_unsigned()) {
    const auto n = v.template get<std::uint64_t>();
    if (n > static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) return std::nullopt;
    return static_cast<Int>(n);
  }
  if (v.is_number_integer()) {
    const auto n = v.template get<std::int64_t>();
    if (n < static_cast<std::int64_t>(std::numeric_limits<Int>::min()) ||
        (n > 0 && static_cast<std::uint64_t>(n) > static_cast<std::uint64_t>(std::numeric_limits<Int>::max())))
      return std::nullopt;
    return static_cast<Int>(n);
  }
  return std::nullopt;
}

/// The number as a finite 32-bit float; integers are accepted, infinities and values beyond the
/// float range are not.
template <class Json>
std::optional<float> Float(const Json& v) {
  if (!v.is_number()) return std::nullopt;
  const double d = v.template get<double>();
  if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) return std::nullopt;
  return static_cast<float>(d);
}

/// How deeply arrays and objects nest in a JSON text (0 for a scalar), counted without parsing or
/// recursion, so any length of text is safe to ask about; brackets inside strings do not count and the
/// text need not be valid JSON. Readers refuse a text deeper than they need before parsing it, so a
/// hostile text never reaches the recursive parts of the JSON library (writing, comparing).
inline std::size_t NestingDepth(std::string_view text) {
  std::size_t depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > deepest) deepest = depth;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return deepest;
}

namespace detail {
inline int HexValue(std::string_view s) {
  if (s.size() < 4) return -1;
  int v = 0;
  for (int i = 0; i < 4; ++i) {
    const char c = s[static_cast<std::size_t>(i)];
    const int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    if (d < 0) return -1;
    v = v * 16 + d;
  }
  return v;
}
/// Length of the well-formed UTF-8 sequence at the start of `s`, or 0.
inline std::size_t Utf8Length(std::string_view s) {
  auto at = [&](std::size_t i) { return i < s.size() ? static_cast<unsigned char>(s[i]) : 0u; };
  auto cont = [&](std::size_t i) { return (at(i) & 0xC0u) == 0x80u; };
  const unsigned c = at(0);
  if (c < 0x80) return 1;
  if (c >= 0xC2 && c <= 0xDF) return cont(1) ? 2 : 0;
  if (c >= 0xE0 && c <= 0xEF) {
    const unsigned lo = c == 0xE0 ? 0xA0 : 0x80, hi = c == 0xED ? 0x9F : 0xBF;
    return at(1) >= lo && at(1) <= hi && cont(2) ? 3 : 0;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    const unsigned lo = c == 0xF0 ? 0x90 : 0x80, hi = c == 0xF4 ? 0x8F : 0xBF;
    return at(1) >= lo && at(1) <= hi && cont(2) && cont(3) ? 4 : 0;
  }
  return 0;
}
}  // namespace detail

/// The text with every byte that is no UTF-8 and every lone surrogate escape ("\ud800" without
/// its pair) replaced by U+FFFD, so that one bad character costs that character, not the document;
/// none when the text needed no mending.
inline std::optional<std::string> MendText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool mended = false, inString = false;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    const std::size_t n = detail::Utf8Length(text.substr(i));
    if (n == 0) {
      out += "\xEF\xBF\xBD";
      mended = true;
      ++i;
      continue;
    }
    if (inString && c == '\\' && i + 1 < text.size() && text[i + 1] == 'u') {
      const int v = detail::HexValue(text.substr(i + 2));
      const bool high = v >= 0xD800 && v <= 0xDBFF, low = v >= 0xDC00 && v <= 0xDFFF;
      if (high && i + 7 < text.size() && text[i + 6] == '\\' && text[i + 7] == 'u') {
        const int next = detail::HexValue(text.substr(i + 8));
        if (next >= 0xDC00 && next <= 0xDFFF) {
          out.append(text.substr(i, 12));
          i += 12;
          continue;
        }
      }
      if (high || low) {
        out += "\\ufffd";
        mended = true;
        i += 6;
        continue;
      }
    }
    if (inString && c == '\\' && i + 1 < text.size()) {
      out.append(text.substr(i, 2));
      i += 2;
      continue;
    }
    if (c == '"') inString = !inString;
    out.append(text.substr(i, n));
    i += n;
  }
  if (!mended) return std::nullopt;
  return out;
}

}  // namespace json_read
