#pragma once
// Culture-invariant text formatting: composite format strings with numbered items
// ("{0}", "{1,6}", "{0:F2}", "{0:0.00}", "{{" for a literal brace), the standard numeric
// formats D, E, F, G, N, P, R and X, custom numeric patterns ("0.00", "#,##0", "0.#;-0.#;zero"),
// and number parsing. The decimal point is always '.', the group separator ','.
// Fixed-point output is rounded from the exact binary value, ties to even, as printf does.
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Math.h"

/// One argument of Format. Numbers, text and bool convert implicitly; any other type T takes
/// part when a function `std::string ToString(const T&, std::string_view format)` is visible.
class FormatArg {
 public:
  enum class Kind { Signed, Unsigned, Single, Double, Text, Bool, Custom };

  template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
  FormatArg(T v)  // NOLINT: implicit by design
      : kind_(std::is_signed_v<T> ? Kind::Signed : Kind::Unsigned), bits_(sizeof(T) * 8) {
    if constexpr (std::is_signed_v<T>)
      i_ = v;
    else
      u_ = v;
  }
  FormatArg(bool v) : kind_(Kind::Bool), i_(v ? 1 : 0) {}              // NOLINT
  FormatArg(char c) : kind_(Kind::Text), text_(&char_, 1), char_(c) {}  // NOLINT
  FormatArg(float v) : kind_(Kind::Single), d_(v) {}                   // NOLINT
  FormatArg(double v) : kind_(Kind::Double), d_(v) {}                  // NOLINT
  FormatArg(const char* s) : kind_(Kind::Text), text_(s ? s : "") {}   // NOLINT
  FormatArg(std::string_view s) : kind_(Kind::Text), text_(s) {}       // NOLINT
  FormatArg(const std::string& s) : kind_(Kind::Text), text_(s) {}     // NOLINT

  template <typename T>
    requires(!std::is_arithmetic_v<T> && !std::is_enum_v<T> && !std::is_convertible_v<const T&, std::string_view> &&
             requires(const T& v, std::string_view f) {
               { ToString(v, f) } -> std::convertible_to<std::string>;
             })
  FormatArg(const T& v)  // NOLINT
      : kind_(Kind::Custom), object_(&v), custom_([](const void* p, std::string_view f) -> std::string {
          return ToString(*static_cast<const T*>(p), f);
        }) {}

  template <typename E>
    requires std::is_enum_v<E>
  FormatArg(E) {  // NOLINT
    static_assert(!std::is_enum_v<E>, "format an enumeration through its name, not its number");
  }

  FormatArg(const FormatArg& o)
      : kind_(o.kind_), i_(o.i_), u_(o.u_), d_(o.d_), text_(o.text_), char_(o.char_), bits_(o.bits_),
        object_(o.object_), custom_(o.custom_) {
    if (o.text_.data() == &o.char_) text_ = std::string_view(&char_, 1);
  }
  FormatArg& operator=(const FormatArg&) = delete;

  Kind kind() const { return kind_; }
  std::int64_t asSigned() const { return i_; }
  std::uint64_t asUnsigned() const { return u_; }
  double asDouble() const { return d_; }
  std::string_view asText() const { return text_; }
  int bits() const { return bits_; }
  std::string renderCustom(std::string_view format) const { return custom_(object_, format); }

 private:
  Kind kind_;
  std::int64_t i_ = 0;
  std::uint64_t u_ = 0;
  double d_ = 0;
  std::string_view text_;
  char char_ = 0;
  int bits_ = 64;
  const void* object_ = nullptr;
  std::string (*custom_)(const void*, std::string_view) = nullptr;
};

/// Fills a composite format string. A malformed string, or one naming a missing argument,
/// comes back unchanged and writes an error line to the log.
std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return FormatArgs(format, {});
  } else {
    const FormatArg list[] = {FormatArg(args)...};
    return FormatArgs(format, list);
  }
}

/// One value with one format ("F2", "0.00", "D3"; empty for the default). nullopt when the
/// format does not apply to the value.
std::optional<std::string> TryFormatValue(const FormatArg& value, std::string_view format);
/// As TryFormatValue, writing an error line and returning the default text on failure.
std::string FormatValue(const FormatArg& value, std::string_view format);

/// Shortest text that reads back as the same double; exponent form from 1E+15 and below 1E-04.
std::string ToInvariantString(double value);
/// Shortest text that reads back as the same float; exponent form from 1E+07 and below 1E-04.
std::string ToInvariantString(float value);
/// Fixed-point text with the given number of decimals ("F" format).
std::string ToStringF(double value, int decimals);
/// Reads a number with '.' as decimal point, optional sign, exponent and surrounding spaces.
std::optional<double> ParseDoubleInvariant(std::string_view text);
std::optional<float> ParseFloatInvariant(std::string_view text);
/// Reads a whole decimal number with optional sign and surrounding spaces; nullopt on overflow.
std::optional<int> ParseIntInvariant(std::string_view text);
std::optional<std::int64_t> ParseInt64Invariant(std::string_view text);

/// Rounds to the given number of decimals, halves to the even neighbour (2.5 -> 2, 0.125 -> 0.12).
double RoundHalfToEven(double value, int digits = 0);

/// "(x, y)" with each component in the given numeric format, "F2" by default.
std::string ToString(const Vector2& v, std::string_view format = {});
/// "(x, y, z)" with each component in the given numeric format, "F2" by default.
std::string ToString(const Vector3& v, std::string_view format = {});
std::string ToString(const Vector4& v, std::string_view format = {});
/// "(x, y, z, w)", "F5" by default.
std::string ToString(const Quaternion& q, std::string_view format = {});
/// "RGBA(r, g, b, a)", "F3" by default.
std::string ToString(const Color& c, std::string_view format = {});
std::string ToString(const Vector2Int& v, std::string_view format = {});
std::string ToString(const Vector3Int& v, std::string_view format = {});
/// "(x:0.00, y:0.00, width:0.00, height:0.00)", "F2" by default.
std::string ToString(const Rect& r, std::string_view format = {});
/// "Center: (x, y, z), Extents: (x, y, z)".
std::string ToString(const Bounds& b, std::string_view format = {});
