#pragma once
#include <cstdint>
#include <string>

#include "engine/platform/SystemLanguage.h"

/// Every number a screen writes goes through here, so that prices, counters and stats round and
/// read the same way on every view.
namespace NumberText {
/// The thousands separator of a language's usual number format.
std::string GroupSeparator(SystemLanguage language);
/// A whole number grouped by thousands with the language's separator, no decimals ("N0").
std::string N0(std::int64_t value, SystemLanguage language);
/// The same in the interface language.
std::string N0(std::int64_t value);

/// Nearest whole number, halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
int RoundHalfEven(double value);
/// The next whole number up: what one fish sells for.
int Ceil(double value);
/// The whole part, towards zero: what a payment takes from a fractional price.
int Truncate(double value);

/// One decimal ("F1"): 3.14 gives "3.1".
std::string F1(double value);
/// The shortest text that reads back as the same float (20, 12.5).
std::string Short(float value);
/// A diver parameter: the whole part from 10 on, one decimal below (12.7 gives "12", 3.14 "3.1").
std::string ParamValue(float value);
/// A speargun's damage: thousands as "k" (1500 gives "1k", 999 gives "999").
std::string Damage(float value);
}  // namespace NumberText
