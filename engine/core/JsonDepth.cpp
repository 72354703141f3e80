/*
 * Measures bracket nesting in one flat scan, and lets the JSON library parse a text only when that
 * depth is within the caller's limit.
 */
#include "engine/core/JsonDepth.h"

#include <algorithm>

std::size_t JsonNestingDepth(std::string_view text) {
  std::size_t depth = 0;
  std::size_t deepest = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        // Skips the escaped character, so \" does not end the string.
        ++i;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    switch (c) {
      case '"': inString = true; break;
      case '[':
      case '{':
        // The text [{"a":[]}] reaches 3 here.
        deepest = std::max(deepest, ++depth);
        break;
      case ']':
      case '}':
        // A stray closer at depth 0 is ignored; the unsigned count would otherwise wrap.
        if (depth > 0) --depth;
        break;
      default: break;
    }
  }
  return deepest;
}

namespace {
template <class Json>
Json Parse(std::string_view text, std::size_t maxDepth) {
  if (JsonNestingDepth(text) > maxDepth) return Json(Json::value_t::discarded);
  // No callback and no exceptions: bad syntax yields a discarded value.
  return Json::parse(text, nullptr, false);
}
}  // namespace

nlohmann::json ParseJsonWithDepthLimit(std::string_view text, std::size_t maxDepth) {
  return Parse<nlohmann::json>(text, maxDepth);
}

nlohmann::ordered_json ParseOrderedJsonWithDepthLimit(std::string_view text, std::size_t maxDepth) {
  return Parse<nlohmann::ordered_json>(text, maxDepth);
}
