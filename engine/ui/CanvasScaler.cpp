/*
 * Turns a screen size into a canvas scale: a fixed factor, or a blend of the width and height
 * ratios.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

float CanvasScaler::ScaleFor(float w, float h) const {
  if (mode_ == ScaleMode::ConstantPixelSize || referenceResolution_.x <= 0 || referenceResolution_.y <= 0) {
    return scaleFactor_ > 0 ? scaleFactor_ : 1;
  }
  const float logW = std::log2(w / referenceResolution_.x);
  const float logH = std::log2(h / referenceResolution_.y);
  // At 3840x1080 against 1920x1080 the logs are 1 and 0, so a match of 0.5 gives 2^0.5, about
  // 1.41.
  return std::pow(2.0f, logW + (logH - logW) * match_);
}
