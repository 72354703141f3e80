#pragma once
// Case mapping of UTF-8 text by the Unicode root rules, the same for every interface language:
// Cyrillic, Greek and the rest map as their own alphabets do, "ß" upper-cases to "SS", and
// the Turkish dotted and dotless i keep their root mappings rather than the Turkish ones.
#include <string>
#include <string_view>

/// Upper-case form of UTF-8 text. Ill-formed bytes come back as U+FFFD.
std::string ToUpper(std::string_view utf8);
/// Lower-case form of UTF-8 text. Ill-formed bytes come back as U+FFFD.
std::string ToLower(std::string_view utf8);
