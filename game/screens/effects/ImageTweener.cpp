/*
 * Scales an image in and, if asked, chains the shrinking onto the end of that tween. The fade-out
 * delay counts from there: with a duration of 0.5 and a delay of 2, shrinking starts after 2.5
 * seconds.
 */
#include "game/screens/effects/ImageTweener.h"

#include "engine/core/Ref.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

void ImageTweener::FadeInImage(Transform* imageTransform, float fadeOutDelay, bool doFadeOut) {
  if (!imageTransform) return;
  imageTransform->SetLocalScale(initialScale);
  Ref<Transform> image = imageTransform;
  Tweens::Scale(imageTransform, targetScale, duration).SetEase(Ease::OutBack).OnComplete([this, image, fadeOutDelay, doFadeOut] {
    if (doFadeOut && image) FadeOutImage(image.get(), fadeOutDelay);
  });
}

void ImageTweener::FadeOutImage(Transform* imageTransform, float fadeOutDelay) {
  if (!imageTransform) return;
  // The image may be destroyed during the delay, so a checked reference is captured. The duration
  // is copied, which frees the callback from needing this component.
  Ref<Transform> image = imageTransform;
  const float d = duration;
  Tweens::DelayedCall(fadeOutDelay, [image, d] {
    if (image) Tweens::Scale(image.get(), Vector3::zero, d).SetEase(Ease::InBack);
  });
}
