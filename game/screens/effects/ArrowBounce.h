/*
 * Ties an endless tween loop to the time the component is enabled, with one sequence handle shared
 * by starting and stopping.
 */
#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

/// A pointer arrow that jumps, squashes and stretches without end while enabled.
class ArrowBounce : public Component {
 public:
  Ref<RectTransform> arrow;
  // These values are read when the sequence is built, so a change shows only after AnimateArrow
  // runs again.
  float jumpHeight = 50;
  float jumpDuration = 0.5f;
  float squeezeAmount = 0.1f;
  float squeezeDuration = 0.2f;
  static constexpr float startScale = 0.5f;

  void AnimateArrow();
  void StopAnimation();

  void OnEnable() override { AnimateArrow(); }
  void OnDisable() override { StopAnimation(); }
  // The tweens do the moving, so no call per frame is needed.
  bool wantsFrameCalls() const override { return false; }

 private:
  Sequence sequence_;
};
