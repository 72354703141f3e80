#pragma once
#include <initializer_list>

#include "engine/core/Math.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

// The motions every popup view is made of: springy slides of the panel, fades of its group and
// short scale shakes of its contents. With `unscaled` they run on real time.
namespace PopupMotion {

/// A slide of the anchored position that overshoots and settles.
inline Tween Slide(RectTransform* rt, Vector2 to, float duration, bool unscaled = false) {
  return Tweens::AnchorPos(rt, to, duration).SetEase(Ease::OutElastic).SetUpdate(unscaled);
}
inline Tween SlideY(RectTransform* rt, float y, float duration, bool unscaled = false) {
  return Tweens::AnchorPosY(rt, y, duration).SetEase(Ease::OutElastic).SetUpdate(unscaled);
}
inline Tween Fade(CanvasGroup* group, float alpha, float duration, bool unscaled = false) {
  return Tweens::Fade(group, alpha, duration).SetUpdate(unscaled);
}
/// Half a second of shaking on all three axes that dies away.
inline void Shake(std::initializer_list<Transform*> targets, float strength, bool unscaled = false) {
  for (Transform* t : targets) {
    if (t) Tweens::ShakeScale(t, 0.5f, Vector3(strength, strength, strength), 10, 90, true).SetUpdate(unscaled);
  }
}
inline void ScaleTo(std::initializer_list<Transform*> targets, float scale, float duration, bool unscaled = false) {
  for (Transform* t : targets) {
    if (t) Tweens::Scale(t, scale, duration).SetUpdate(unscaled);
  }
}
inline void SetScale(std::initializer_list<Transform*> targets, float scale) {
  for (Transform* t : targets) {
    if (t) t->SetLocalScale(Vector3(scale, scale, scale));
  }
}
/// Sends the running tweens of these targets to their ends at once.
inline void Finish(std::initializer_list<const void*> targets) {
  for (const void* t : targets) {
    if (t) Tweens::Complete(t);
  }
}

}  // namespace PopupMotion
