/*
 * Decodes UTF-8 into ICU's UTF-16 string, maps its case in place under the root locale and encodes
 * it back as UTF-8.
 */
#include "engine/core/TextCase.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

std::string ToUpper(std::string_view utf8) {
  icu::UnicodeString text = icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
  text.toUpper(icu::Locale::getRoot());
  // toUTF8String appends to its argument, hence the empty start.
  std::string out;
  return text.toUTF8String(out);
}

std::string ToLower(std::string_view utf8) {
  icu::UnicodeString text = icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
  text.toLower(icu::Locale::getRoot());
  std::string out;
  return text.toUTF8String(out);
}
