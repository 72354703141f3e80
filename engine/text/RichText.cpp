/*
 * Turns marked-up text into plain text plus byte ranges of equal style. The parser walks the input
 * once, and a recognised tag changes the current style while everything else is appended under it.
 * Opening tags save the style on a stack of their own kind, closing tags restore from it, and
 * appending grows the last span as long as the style stays the same.
 */
#include "engine/text/RichText.h"

#include <charconv>
#include <cctype>
#include <optional>
#include <utility>

namespace text {

namespace {

struct Style {
  bool hasColor = false;
  SpanColor color;
  float sizeScale = 1;
  float sizePixels = 0;
  bool bold = false;
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#rgb", "#rrggbb" or "#rrggbbaa".
std::optional<SpanColor> ParseHexColor(std::string_view hex) {
  if (hex.empty() || hex[0] != '#') return std::nullopt;
  hex.remove_prefix(1);
  // Keeps the loop below inside v. Lengths such as 4 or 7 pass here and are refused by the switch.
  if (hex.size() > 8) return std::nullopt;
  int v[8] = {};
  for (std::size_t i = 0; i < hex.size(); ++i) {
    if ((v[i] = HexDigit(hex[i])) < 0) return std::nullopt;
  }
  // Two digits make one channel. The short form uses each digit twice, so "#f80" gives 255, 136
  // and 0, each divided by 255.
  auto byte = [&](int hi, int lo) { return static_cast<float>(v[hi] * 16 + v[lo]) / 255.f; };
  switch (hex.size()) {
    case 3: return SpanColor{byte(0, 0), byte(1, 1), byte(2, 2), 1};
    case 6: return SpanColor{byte(0, 1), byte(2, 3), byte(4, 5), 1};
    case 8: return SpanColor{byte(0, 1), byte(2, 3), byte(4, 5), byte(6, 7)};
    default: return std::nullopt;
  }
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// Good for one Run, which moves the result out and leaves the style and stacks as the markup left
// them.
class Parser {
 public:
  RichText Run(std::string_view markup) {
    std::size_t i = 0;
    while (i < markup.size()) {
      if (markup[i] == '<') {
        const std::size_t close = markup.find('>', i + 1);
        if (close != std::string_view::npos && Tag(markup.substr(i + 1, close - i - 1))) {
          i = close + 1;
          continue;
        }
      }
      // After an unknown tag only the "<" is taken as text and scanning resumes right behind it,
      // so in "<x<b>" the "<b>" still works.
      Append(markup.substr(i, 1));
      ++i;
    }
    return std::move(out_);
  }

 private:
  // Applies one tag's body (between the angle brackets); false when it is not markup we know.
  bool Tag(std::string_view body) {
    if (EqualsNoCase(body, "br")) {
      Append("\n");
      return true;
    }
    if (EqualsNoCase(body, "b")) return Push(bold_, [](Style& s) { s.bold = true; });
    if (EqualsNoCase(body, "/b")) return Pop(bold_);
    if (EqualsNoCase(body, "/color")) return Pop(color_);
    if (EqualsNoCase(body, "/size")) return Pop(size_);
    std::string_view colorText = body;
    // "<color=#f80>" and "<#f80>" end up in the same parse; the prefix is simply cut off.
    if (body.size() > 6 && EqualsNoCase(body.substr(0, 6), "color=")) colorText = body.substr(6);
    if (auto color = ParseHexColor(colorText)) {
      return Push(color_, [&](Style& s) {
        s.hasColor = true;
        s.color = *color;
      });
    }
    if (body.size() > 5 && EqualsNoCase(body.substr(0, 5), "size=")) {
      std::string_view value = body.substr(5);
      const bool percent = !value.empty() && value.back() == '%';
      if (percent) value.remove_suffix(1);
      float number = 0;
      auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
      // The number must fill the whole value, so "size=12px" is refused and stays in the text.
      if (ec != std::errc() || end != value.data() + value.size() || number < 0) return false;
      return Push(size_, [&](Style& s) {
        // "size=50%" gives a scale of 0.5 and no pixel size; "size=24" gives 24 pixels and a scale
        // of 1. Each form resets the other's field, so a nested size replaces the outer one and
        // does not multiply it.
        s.sizeScale = percent ? number / 100.f : 1.f;
        s.sizePixels = percent ? 0.f : number;
      });
    }
    return false;
  }

  // Each kind of tag nests on its own stack, so "</color>" restores the colour before it and
  // nothing else.
  template <class F>
  bool Push(std::vector<Style>& stack, F&& apply) {
    stack.push_back(current_);
    apply(current_);
    return true;
  }
  bool Pop(std::vector<Style>& stack) {
    // A closing tag with nothing open is still swallowed, not shown.
    if (stack.empty()) return true;
    const Style before = stack.back();
    stack.pop_back();
    // Only the fields of this kind are restored, since the saved style may be outdated in the
    // others. In "<b><#f00></b>x" the x is no longer bold but stays red.
    if (&stack == &bold_) current_.bold = before.bold;
    if (&stack == &color_) {
      current_.hasColor = before.hasColor;
      current_.color = before.color;
    }
    if (&stack == &size_) {
      current_.sizeScale = before.sizeScale;
      current_.sizePixels = before.sizePixels;
    }
    return true;
  }

  void Append(std::string_view piece) {
    const auto start = static_cast<std::uint32_t>(out_.text.size());
    out_.text.append(piece);
    const auto end = static_cast<std::uint32_t>(out_.text.size());
    // Text arrives byte by byte, so without this merge each byte would get its own span. It also
    // joins text around tags that cancel out: "a<b></b>c" is one span from 0 to 2.
    if (!out_.spans.empty()) {
      TextSpan& last = out_.spans.back();
      if (last.end == start && last.hasColor == current_.hasColor && last.color == current_.color &&
          last.sizeScale == current_.sizeScale && last.sizePixels == current_.sizePixels &&
          last.bold == current_.bold) {
        last.end = end;
        return;
      }
    }
    out_.spans.push_back({start, end, current_.hasColor, current_.color, current_.sizeScale,
                          current_.sizePixels, current_.bold});
  }

  RichText out_;
  Style current_;
  std::vector<Style> bold_, color_, size_;
};

}  // namespace

RichText ParseRichText(std::string_view markup, bool enabled) {
  if (!enabled) {
    RichText plain{std::string(markup), {}};
    // Empty text gets no span, just as the parser leaves it, so no span is ever empty.
    if (!plain.text.empty()) {
      TextSpan whole;
      whole.end = static_cast<std::uint32_t>(plain.text.size());
      plain.spans.push_back(whole);
    }
    return plain;
  }
  return Parser().Run(markup);
}

}  // namespace text
