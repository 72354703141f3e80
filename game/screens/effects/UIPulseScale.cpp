#include "game/screens/effects/UIPulseScale.h"

#include "engine/tween/TransformTweens.h"

void UIPulseScale::Awake() {
  if (!target) target = transform();
}

void UIPulseScale::OnEnable() {
  if (playOnEnable) StartPulse();
}

void UIPulseScale::StartPulse() {
  if (!target) return;
  // The base is remembered once: a restart mid-pulse must not take a swollen scale as its rest.
  if (!_baseScaleCaptured) CaptureBaseScaleFromCurrent();
  StopPulse(false);
  tween_ = Tweens::Scale(target.get(), _baseScale * scaleMultiplier, halfCycleDuration)
               .SetEase(ease)
               .SetLoops(-1, LoopType::Yoyo);
}

void UIPulseScale::StopPulse(bool resetScale) {
  if (tween_.IsActive()) tween_.Kill();
  tween_ = Tween();
  if (resetScale && target && _baseScaleCaptured) target->SetLocalScale(_baseScale);
}

void UIPulseScale::CaptureBaseScaleFromCurrent() {
  if (!target) return;
  _baseScale = target->localScale();
  _baseScaleCaptured = true;
}
