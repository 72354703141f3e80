#pragma once
#include "engine/core/Math.h"
#include "engine/ui/UiBehaviour.h"

/// Sets the scale of its root canvas from the screen size, so layouts authored for one resolution fit others.
class CanvasScaler : public UiBehaviour {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  ScaleMode uiScaleMode() const { return mode_; }
  void SetUiScaleMode(ScaleMode m) { mode_ = m; }
  /// The scale in ConstantPixelSize mode.
  float scaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float v) { scaleFactor_ = v; }
  Vector2 referenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vector2 r) { referenceResolution_ = r; }
  /// 0 follows the width, 1 the height, between them a blend in logarithmic space.
  float matchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float v) { match_ = Mathf::Clamp01(v); }

  /// The canvas scale for a screen of this size.
  float ScaleFor(float screenWidth, float screenHeight) const;

 private:
  ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
  float scaleFactor_ = 1;
  Vector2 referenceResolution_{1920, 1080};
  float match_ = 0;
};
