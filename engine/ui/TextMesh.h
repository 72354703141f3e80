#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiTypes.h"

/// A text standing in the 3D world (floating rewards over the water). Data only: the renderer draws it.
class TextMesh : public Component {
 public:
  enum class Alignment { Left, Center, Right };

  std::string text;
  /// Font by name; empty for the default UI font.
  std::string font;
  int fontSize = 0;  ///< 0: the font's own size
  Color color = Color::white;
  TextAnchor anchor = TextAnchor::UpperLeft;
  Alignment alignment = Alignment::Left;
  /// World units per text pixel, times 0.1.
  float characterSize = 1;
  float lineSpacing = 1;
  bool richText = true;

  bool wantsFrameCalls() const override { return false; }
};
