/*
 * Maps between languages, their names and the locale strings a host reports, all from one constant
 * table built out of the LD_SYSTEM_LANGUAGES list. A locale is split into language and rest, the
 * language is looked up among the codes, and only Chinese goes on to examine the rest.
 */
#include "engine/platform/SystemLanguage.h"

#include <array>
#include <string>

namespace {

struct LanguageEntry {
  SystemLanguage language;
  std::string_view name;
  std::array<std::string_view, 4> codes;  // unused places are empty
};

// #id makes the name from the enumerator itself, so the two cannot drift apart. An entry with
// fewer than four codes leaves empty views; a fifth code would not compile.
#define LD_SYSTEM_LANGUAGE_ENTRY(id, ...) \
  LanguageEntry{SystemLanguage::id, #id, {__VA_ARGS__}},
constexpr LanguageEntry kLanguages[] = {LD_SYSTEM_LANGUAGES(LD_SYSTEM_LANGUAGE_ENTRY)};
#undef LD_SYSTEM_LANGUAGE_ENTRY

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::string LowerCopy(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = Lower(c);
  return out;
}

// Splits a locale ("zh_Hant_TW.UTF-8@x", "pt-BR") into its language and the rest before the code set.
struct LocaleParts {
  std::string language;
  std::string rest;
};

// "zh_Hant_TW.UTF-8@x" gives "zh" and "_hant_tw"; "pt-BR" gives "pt" and "_br". The leading
// separator stays, since HasPart looks for parts only after a '_'.
LocaleParts Split(std::string_view code) {
  code = code.substr(0, code.find_first_of(".@"));
  size_t end = 0;
  while (end < code.size() && IsLetter(code[end])) ++end;
  LocaleParts parts{LowerCopy(code.substr(0, end)), LowerCopy(code.substr(end))};
  for (char& c : parts.rest) {
    if (c == '-') c = '_';
  }
  return parts;
}

// Compares whole parts: "_hant_tw" holds "hant" and "tw", but "_two" does not hold "tw".
bool HasPart(const std::string& rest, std::string_view part) {
  size_t at = 0;
  while ((at = rest.find('_', at)) != std::string::npos) {
    ++at;
    size_t end = rest.find('_', at);
    if (std::string_view(rest).substr(at, end == std::string::npos ? std::string::npos : end - at) == part) {
      return true;
    }
  }
  return false;
}

SystemLanguage ChineseFor(const std::string& rest) {
  if (HasPart(rest, "hant") || HasPart(rest, "tw") || HasPart(rest, "hk") || HasPart(rest, "mo")) {
    return SystemLanguage::ChineseTraditional;
  }
  if (HasPart(rest, "hans") || HasPart(rest, "cn") || HasPart(rest, "sg")) return SystemLanguage::ChineseSimplified;
  return SystemLanguage::Chinese;
}

}  // namespace

std::string_view ToString(SystemLanguage language) {
  for (const LanguageEntry& e : kLanguages) {
    if (e.language == language) return e.name;
  }
  return "Unknown";
}

// Case counts, so "arabic" finds nothing, while "Unknown" is in the table and gives that value.
std::optional<SystemLanguage> SystemLanguageFromName(std::string_view name) {
  for (const LanguageEntry& e : kLanguages) {
    if (e.name == name) return e.language;
  }
  return std::nullopt;
}

SystemLanguage SystemLanguageFromCode(std::string_view code) {
  const LocaleParts parts = Split(code);
  // Turns away "", "C" and "POSIX" by length before the table is searched.
  if (parts.language.size() < 2 || parts.language.size() > 3) return SystemLanguage::Unknown;
  for (const LanguageEntry& e : kLanguages) {
    for (std::string_view c : e.codes) {
      if (c.empty() || c != parts.language) continue;
      return e.language == SystemLanguage::Chinese ? ChineseFor(parts.rest) : e.language;
    }
  }
  return SystemLanguage::Unknown;
}
