/*
 * Builds one looping sequence that moves and scales the arrow: a full jump, a second one half as
 * high, and a return to the starting height. AnimateArrow first ends the running loop through
 * StopAnimation, so two sequences do not pull at the same arrow.
 */
#include "game/screens/effects/ArrowBounce.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UITweens.h"

void ArrowBounce::AnimateArrow() {
  if (!arrow) return;
  StopAnimation();
  RectTransform* a = arrow.get();
  const float y0 = a->anchoredPosition().y;
  const float s = startScale;
  sequence_ = Tweens::Sequence();
  // Append starts a new step and Join runs beside the latest one, so a step lasts as long as its
  // longest tween. With the default durations a round takes 0.5 + 0.2 + 0.25 + 0.25 + 0.2 = 1.4
  // seconds.
  sequence_.Append(Tweens::AnchorPosY(a, y0 + jumpHeight, jumpDuration).SetEase(Ease::OutQuad))
      .Join(Tweens::ScaleY(a, s - squeezeAmount, squeezeDuration).SetEase(Ease::OutQuad))
      .Join(Tweens::ScaleX(a, s + squeezeAmount, squeezeDuration).SetEase(Ease::OutQuad))
      .Append(Tweens::Scale(a, Vector3::one, squeezeDuration).SetEase(Ease::InQuad))
      .Append(Tweens::AnchorPosY(a, y0 + jumpHeight / 2, jumpDuration / 2).SetEase(Ease::OutQuad))
      .Join(Tweens::ScaleY(a, s + squeezeAmount, squeezeDuration / 2).SetEase(Ease::OutQuad))
      .Join(Tweens::ScaleX(a, s - squeezeAmount, squeezeDuration / 2).SetEase(Ease::OutQuad))
      .Append(Tweens::AnchorPosY(a, y0, jumpDuration / 2).SetEase(Ease::InQuad))
      .Join(Tweens::ScaleY(a, s - squeezeAmount, squeezeDuration / 2).SetEase(Ease::InQuad))
      .Join(Tweens::ScaleX(a, s + squeezeAmount, squeezeDuration / 2).SetEase(Ease::InQuad))
      .Append(Tweens::Scale(a, Vector3::one, squeezeDuration).SetEase(Ease::InQuad))
      .SetLoops(-1, LoopType::Restart);
}

void ArrowBounce::StopAnimation() {
  if (sequence_.IsActive()) sequence_.Kill();
  // The emptied handle makes a repeated stop do nothing.
  sequence_ = Sequence();
}
