#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace text {

/// A colour with channels from 0 to 1.
struct SpanColor {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const SpanColor&) const = default;
};

/// The style of a byte range of the plain text. Ranges never overlap and are in text order.
struct TextSpan {
  std::uint32_t start = 0;  ///< first byte
  std::uint32_t end = 0;    ///< one past the last byte
  bool hasColor = false;    ///< false: the text component's own colour
  SpanColor color;
  float sizeScale = 1;      ///< times the text's font size
  float sizePixels = 0;     ///< when above 0, the size in pixels instead
  bool bold = false;
  bool operator==(const TextSpan&) const = default;
};

/// Plain text with its style spans, as measured and drawn.
struct RichText {
  std::string text;
  std::vector<TextSpan> spans;
};

/// Strips the markup the game writes ("<br>", "<#rrggbb>", "</color>", "<size=N%>", "<b>" ...) and
/// returns what remains with the style of each part. A tag we do not know stays in the text as
/// written. With markup disabled the text comes back unchanged, as one unstyled span.
RichText ParseRichText(std::string_view markup, bool enabled = true);

}  // namespace text
