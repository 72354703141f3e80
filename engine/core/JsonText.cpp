#include "engine/core/JsonText.h"

#include <algorithm>
#include <cstdio>

std::size_t JsonNestingDepth(std::string_view text) {
  std::size_t depth = 0;
  std::size_t deepest = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    switch (c) {
      case '"':
        inString = true;
        break;
      case '[':
      case '{':
        deepest = std::max(deepest, ++depth);
        break;
      case ']':
      case '}':
        if (depth > 0) --depth;
        break;
      default:
        break;
    }
  }
  return deepest;
}

namespace {
template <class Json>
Json Parse(std::string_view text, std::size_t maxDepth) {
  if (JsonNestingDepth(text) > maxDepth) return Json(Json::value_t::discarded);
  return Json::parse(text, nullptr, false);
}
}  // namespace

nlohmann::json ParseJsonWithDepthLimit(std::string_view text, std::size_t maxDepth) {
  return Parse<nlohmann::json>(text, maxDepth);
}

nlohmann::ordered_json ParseOrderedJsonWithDepthLimit(std::string_view text, std::size_t maxDepth) {
  return Parse<nlohmann::ordered_json>(text, maxDepth);
}

namespace {

// Bytes of the UTF-8 sequence at text[i]: its full length when valid, else (as a negative number) how
// many bytes one replacement character stands for: the lead and the continuation bytes that still fit it.
int Utf8Sequence(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char c = byte(i);
  int n = 0;
  unsigned char lo = 0x80, hi = 0xBF;
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    if (c == 0xE0) lo = 0xA0;
    if (c == 0xED) hi = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    if (c == 0xF0) lo = 0x90;
    if (c == 0xF4) hi = 0x8F;
  } else {
    return -1;
  }
  for (int k = 1; k < n; ++k) {
    const std::size_t at = i + static_cast<std::size_t>(k);
    if (at >= text.size()) return -k;
    const unsigned char b = byte(at);
    const bool fits = k == 1 ? (b >= lo && b <= hi) : (b >= 0x80 && b <= 0xBF);
    if (!fits) return -k;
  }
  return n;
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
  // Texts that hold JSON themselves escape about one byte in six; growing once is cheaper than doubling.
  if (out.capacity() < out.size() + text.size() + 2)
    out.reserve(std::max(out.size() + text.size() + text.size() / 4 + 2, 2 * out.capacity()));
  out += '"';
  std::size_t run = 0;  // start of the bytes not yet copied
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\' && c < 0x80) {
      ++i;
      continue;
    }
    std::size_t width = 1;
    if (c >= 0x80) {
      const int n = Utf8Sequence(text, i);
      if (n > 0) {
        i += static_cast<std::size_t>(n);
        continue;
      }
      width = static_cast<std::size_t>(-n);
    }
    out.append(text.substr(run, i - run));
    switch (c) {
      case '"':
      case '\\':
        out += '\\';
        out += static_cast<char>(c);
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          char code[8];
          std::snprintf(code, sizeof code, "\\u%04x", c);
          out += code;
        } else {
          out += "\xEF\xBF\xBD";
        }
    }
    i += width;
    run = i;
  }
  out.append(text.substr(run));
  out += '"';
}
