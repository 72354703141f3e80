#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

/// An endless pulse of an interface element's scale around its remembered base scale.
class UIPulseScale : public Component {
 public:
  /// The element that pulses; its own rectangle unless the scene says otherwise.
  Ref<Transform> target;
  float scaleMultiplier = 1.05f;
  float halfCycleDuration = 0.35f;
  Ease ease = Ease::InOutSine;
  bool playOnEnable = true;

  void StartPulse();
  void StopPulse(bool resetScale);
  void CaptureBaseScaleFromCurrent();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { StopPulse(true); }
  bool wantsFrameCalls() const override { return false; }

 private:
  Tween tween_;
  Vector3 _baseScale = Vector3::one;
  bool _baseScaleCaptured = false;
};
