#pragma once
#include "engine/ui/UiBehaviour.h"

/// Clips the children to this element's rectangle; the element's own graphic shows only when asked.
class Mask : public UiBehaviour {
 public:
  Mask() : UiBehaviour(kMask) {}
  bool showMaskGraphic() const { return showMaskGraphic_; }
  void SetShowMaskGraphic(bool v) { showMaskGraphic_ = v; }

 private:
  bool showMaskGraphic_ = true;
};

/// Clips the children to this element's rectangle (an axis-aligned clip on the screen).
class RectMask2D : public UiBehaviour {
 public:
  RectMask2D() : UiBehaviour(kRectMask) {}
};
