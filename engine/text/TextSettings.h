#pragma once
#include <vector>

#include "engine/text/Font.h"
#include "engine/text/RichText.h"

namespace text {

/// The direction of a paragraph; Auto takes it from its first strong letter.
enum class TextDirection { Auto, LeftToRight, RightToLeft };

/// Where the lines sit in their box.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

/// Everything that decides how a text is shaped and laid out.
struct TextSettings {
  /// The font tried first; its own fallbacks follow it, then `fallbacks`, then the global list.
  FontRef font;
  /// Fallbacks of this text only.
  std::vector<FontRef> fallbacks;
  float fontSize = 16;  ///< pixels per em
  /// Baseline-to-baseline distance as a multiple of the fonts' ascent plus descent.
  float lineSpacing = 1;
  /// Lines wrap at this width in pixels; 0 or less keeps each paragraph on one line.
  float wrapWidth = 0;
  /// The box the alignment refers to; a side of 0 means the text's own extent (or the wrap width).
  float boxWidth = 0;
  float boxHeight = 0;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool bold = false;
  TextDirection direction = TextDirection::Auto;
  /// Style ranges of rich text over the plain text (from ParseRichText); empty for plain text.
  std::vector<TextSpan> spans;
};

}  // namespace text
