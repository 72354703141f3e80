#include "engine/core/JsonText.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/core/JsonRead.h"

namespace {
template <class Json>
Json Parse(std::string_view text, std::size_t maxDepth) {
  if (json_read::NestingDepth(text) > maxDepth) return Json(Json::value_t::discarded);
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

namespace {

// The text's bytes escaped as in a JSON string, without the quotes.
void AppendEscaped(std::string& out, std::string_view text) {
  // Texts that hold JSON themselves escape about one byte in six; growing once is cheaper than doubling.
  if (out.capacity() < out.size() + text.size() + 2)
    out.reserve(std::max(out.size() + text.size() + text.size() / 4 + 2, 2 * out.capacity()));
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
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
  out += '"';
  AppendEscaped(out, text);
  out += '"';
}

// The escaped text is kept in pieces that start at a byte below 0x80 (or at the start). Such a byte is
// never inside a UTF-8 sequence nor in the bytes one replacement stands for, so escaping the pieces
// one by one writes what escaping the whole text writes, and a piece whose bytes did not change keeps
// its escaped form.
namespace {
constexpr std::size_t kPieceBytes = 2048;

// The lengths of the common start and the common end of a and b, compared in blocks.
std::size_t CommonPrefix(std::string_view a, std::string_view b) {
  const std::size_t limit = std::min(a.size(), b.size());
  std::size_t n = 0;
  constexpr std::size_t kBlock = 64;
  while (n + kBlock <= limit && std::memcmp(a.data() + n, b.data() + n, kBlock) == 0) n += kBlock;
  while (n < limit && a[n] == b[n]) ++n;
  return n;
}

std::size_t CommonSuffix(std::string_view a, std::string_view b) {
  const std::size_t limit = std::min(a.size(), b.size());
  std::size_t n = 0;
  constexpr std::size_t kBlock = 64;
  while (n + kBlock <= limit &&
         std::memcmp(a.data() + a.size() - n - kBlock, b.data() + b.size() - n - kBlock, kBlock) == 0)
    n += kBlock;
  while (n < limit && a[a.size() - 1 - n] == b[b.size() - 1 - n]) ++n;
  return n;
}
}  // namespace

void JsonStringCache::EscapePieces(std::string_view text, std::size_t from, std::size_t to, std::size_t at,
                                   std::string& escaped, std::vector<Mark>& marks) {
  std::size_t start = from;
  while (start < to) {
    std::size_t end = std::min(start + kPieceBytes, to);
    while (end < to && static_cast<unsigned char>(text[end]) >= 0x80) ++end;
    marks.push_back(Mark{start, at + escaped.size()});
    AppendEscaped(escaped, text.substr(start, end - start));
    start = end;
  }
}

void JsonStringCache::Update(std::string_view text) {
  if (text.size() == source_.size() && std::memcmp(text.data(), source_.data(), text.size()) == 0) return;
  const std::string_view old = source_;
  const std::size_t prefix = CommonPrefix(old, text);
  const std::size_t suffix = std::min(CommonSuffix(old, text), std::min(old.size(), text.size()) - prefix);

  // Kept from the old text: the pieces that end before the first change, and those that start after
  // the last one. A piece starting exactly at the change is written again: its first byte may differ.
  std::size_t keepHead = 0;  // pieces kept at the head
  while (keepHead + 1 < marks_.size() && marks_[keepHead + 1].source < prefix) ++keepHead;
  std::size_t keepTail = marks_.size();  // first piece kept at the tail
  while (keepTail > keepHead + 1 && marks_[keepTail - 1].source >= old.size() - suffix) --keepTail;
  const std::size_t headSource = keepHead < marks_.size() ? marks_[keepHead].source : 0;
  const std::size_t headEscaped = keepHead < marks_.size() ? marks_[keepHead].escaped : 0;
  const std::size_t tailSource = keepTail < marks_.size() ? marks_[keepTail].source : old.size();
  const std::size_t tailEscaped = keepTail < marks_.size() ? marks_[keepTail].escaped : escaped_.size();
  const std::size_t tailSourceNew = tailSource + text.size() - old.size();

  std::string middle;
  std::vector<Mark> marks(marks_.begin(), marks_.begin() + static_cast<std::ptrdiff_t>(keepHead));
  EscapePieces(text, headSource, tailSourceNew, headEscaped, middle, marks);
  const std::size_t tailEscapedNew = headEscaped + middle.size();
  for (std::size_t i = keepTail; i < marks_.size(); ++i)
    marks.push_back(Mark{marks_[i].source - tailSource + tailSourceNew, marks_[i].escaped - tailEscaped + tailEscapedNew});
  // Replaced in place: only the bytes after the change move.
  escaped_.replace(headEscaped, tailEscaped - headEscaped, middle);
  source_.replace(headSource, tailSource - headSource, text.substr(headSource, tailSourceNew - headSource));
  marks_ = std::move(marks);
}

void JsonStringCache::Append(std::string& out, std::string_view text) {
  Update(text);
  out.reserve(out.size() + escaped_.size() + 2);
  out += '"';
  out += escaped_;
  out += '"';
}
