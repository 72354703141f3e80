#pragma once
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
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

/// How deeply arrays and objects nest in a JSON text, counted without parsing (brackets inside
/// strings do not count). Readers refuse a text deeper than they need before parsing it, so a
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

}  // namespace json_read
