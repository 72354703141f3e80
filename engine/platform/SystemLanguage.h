#pragma once
#include <optional>
#include <string_view>

// Each language with the ISO 639 codes that name it; the first code is the one a host usually reports,
// later ones are older or regional spellings ("in" was Indonesian before "id", Android still reports it).
// Chinese by script has no code of its own: the region or script part of a locale decides it.
#define LD_SYSTEM_LANGUAGES(X)       \
  X(Afrikaans, "af")                 \
  X(Arabic, "ar")                    \
  X(Basque, "eu")                    \
  X(Belarusian, "be")                \
  X(Bulgarian, "bg")                 \
  X(Catalan, "ca")                   \
  X(Chinese, "zh")                   \
  X(Czech, "cs")                     \
  X(Danish, "da")                    \
  X(Dutch, "nl")                     \
  X(English, "en")                   \
  X(Estonian, "et")                  \
  X(Faroese, "fo")                   \
  X(Finnish, "fi")                   \
  X(French, "fr")                    \
  X(German, "de")                    \
  X(Greek, "el")                     \
  X(Hebrew, "he", "iw")              \
  X(Hungarian, "hu")                 \
  X(Icelandic, "is")                 \
  X(Indonesian, "id", "in")          \
  X(Italian, "it")                   \
  X(Japanese, "ja")                  \
  X(Korean, "ko")                    \
  X(Latvian, "lv")                   \
  X(Lithuanian, "lt")                \
  X(Norwegian, "no", "nb", "nn")     \
  X(Polish, "pl")                    \
  X(Portuguese, "pt")                \
  X(Romanian, "ro", "mo")            \
  X(Russian, "ru")                   \
  X(SerboCroatian, "sh", "sr", "hr", "bs") \
  X(Slovak, "sk")                    \
  X(Slovenian, "sl")                 \
  X(Spanish, "es")                   \
  X(Swedish, "sv")                   \
  X(Thai, "th")                      \
  X(Turkish, "tr")                   \
  X(Ukrainian, "uk")                 \
  X(Vietnamese, "vi")                \
  X(ChineseSimplified)               \
  X(ChineseTraditional)              \
  X(Hindi, "hi")                     \
  X(Unknown)

/// A language the host reports for its user.
enum class SystemLanguage {
#define LD_SYSTEM_LANGUAGE_VALUE(name, ...) name,
  LD_SYSTEM_LANGUAGES(LD_SYSTEM_LANGUAGE_VALUE)
#undef LD_SYSTEM_LANGUAGE_VALUE
};

/// The language's name as the enumeration spells it ("Arabic", "SerboCroatian").
std::string_view ToString(SystemLanguage language);

/// The language of that exact name; nothing when no language has it.
std::optional<SystemLanguage> SystemLanguageFromName(std::string_view name);

/// The language of an ISO 639-1 code or a locale string ("ru", "ru_RU.UTF-8", "pt-BR", "zh_TW");
/// Unknown when the language is not in the list or the text is not a locale ("C", "POSIX", "").
SystemLanguage SystemLanguageFromCode(std::string_view code);
