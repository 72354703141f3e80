#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

/// The pop-in of an image: from 0.8 to full size with a little overshoot, and an optional
/// pop-out after a delay of real time.
class ImageTweener : public Component {
 public:
  Vector3 targetScale = Vector3::one;
  Vector3 initialScale{0.8f, 0.8f, 0.8f};
  float duration = 0.5f;

  void FadeInImage(Transform* imageTransform, float fadeOutDelay, bool doFadeOut);
  void FadeOutImage(Transform* imageTransform, float fadeOutDelay);

  bool wantsFrameCalls() const override { return false; }
};
