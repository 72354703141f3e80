/*
 * Turns numbers into display text: whole numbers grouped by language, and short forms for gear
 * parameters and damage. The conversions from floating point to int go through Clamped, so odd
 * input still gives a defined number.
 */
#include "game/screens/common/NumberText.h"

#include <cmath>
#include <limits>

#include "engine/core/TextFormat.h"
#include "game/shell/localization/LocalizationManager.h"

namespace NumberText {

std::string GroupSeparator(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::German:
    case SystemLanguage::Dutch:
    case SystemLanguage::Danish:
    case SystemLanguage::Italian:
    case SystemLanguage::Spanish:
    case SystemLanguage::Portuguese:
    case SystemLanguage::Turkish:
    case SystemLanguage::Greek:
    case SystemLanguage::Indonesian:
      return ".";
    case SystemLanguage::Russian:
    case SystemLanguage::Ukrainian:
    case SystemLanguage::Belarusian:
    case SystemLanguage::Bulgarian:
    case SystemLanguage::Czech:
    case SystemLanguage::Slovak:
    case SystemLanguage::Polish:
    case SystemLanguage::Finnish:
    case SystemLanguage::French:
    case SystemLanguage::Norwegian:
    case SystemLanguage::Swedish:
      // A space that never breaks the number over two lines.
      return "\u00A0";
    default:
      // Languages not named above, English among them, group with a comma.
      return ",";
  }
}

std::string N0(std::int64_t value, SystemLanguage language) {
  const std::string sep = GroupSeparator(language);
  // The magnitude as unsigned, so the most negative value has a text too.
  std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  const std::string digits = std::to_string(magnitude);
  std::string out;
  if (value < 0) out += '-';
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A separator goes in wherever a multiple of three digits is left, but never before the first:
    // 1234567 gets one at i = 1 and i = 4, giving 1,234,567.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += sep;
    out += digits[i];
  }
  return out;
}

std::string N0(std::int64_t value) { return N0(value, LocalizationManager::activeLanguage); }

namespace {
// Casting NaN or an out-of-range double to int is undefined in C++, so NaN becomes 0 and the rest
// stops at the int limits.
int Clamped(double v) {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}
}  // namespace

// Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int RoundHalfEven(double value) { return Clamped(RoundHalfToEven(value, 0)); }
int Ceil(double value) { return Clamped(std::ceil(value)); }
int Truncate(double value) { return Clamped(std::trunc(value)); }

std::string F1(double value) { return ToStringF(value, 1); }
std::string Short(float value) { return ToInvariantString(value); }

std::string ParamValue(float value) {
  // From 10 up the fraction is cut off, not rounded: 12.7 shows as 12.
  if (value >= 10) return std::to_string(Truncate(value));
  return F1(value);
}

std::string Damage(float value) {
  // Also cut, so 1999 shows as 1k.
  if (value >= 1000) return std::to_string(Truncate(value / 1000)) + "k";
  return std::to_string(Truncate(value));
}

}  // namespace NumberText
