#pragma once
#include "engine/text/TextSettings.h"

/// Where content sits in its box: the nine anchors, upper-left first, row by row.
using TextAnchor = text::TextAnchor;

/// Padding inside a layout group, in canvas units.
struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
  bool operator==(const RectOffset&) const = default;
};
