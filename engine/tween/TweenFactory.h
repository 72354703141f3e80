#pragma once
// Building blocks of the Tweens shortcut functions: a new tweener of each kind, filed with the
// current engine's manager and bound to its target.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweeners.h"

namespace tween_detail {

inline void BindTarget(TweenCore* c, const void* target, const Object* life) {
  c->target = target;
  if (life) c->targetLife = life->lifeToken();
}

template <class T, class G, class S>
Tween NewValue(G&& getter, S&& setter, T endValue, float duration, const void* target, const Object* life,
               AxisConstraint axis = AxisConstraint::None, bool snapping = false) {
  TweenManager* m = TweenManager::Current();
  if (!m) return {};
  auto* c = m->Create<ValueTweener<T>>();
  c->getter = std::forward<G>(getter);
  c->setter = std::forward<S>(setter);
  c->endValue = endValue;
  c->duration = duration > 0 ? duration : 0;
  c->axis = axis;
  c->snapping = snapping;
  BindTarget(c, target, life);
  return m->Handle(c);
}

template <class G, class S>
Tween NewRotation(G&& getter, S&& setter, bool byEuler, Vector3 endEuler, Quaternion endRotation, RotateMode mode,
                  float duration, const void* target, const Object* life) {
  TweenManager* m = TweenManager::Current();
  if (!m) return {};
  auto* c = m->Create<RotationTweener>();
  c->getter = std::forward<G>(getter);
  c->setter = std::forward<S>(setter);
  c->byEuler = byEuler;
  c->endEuler = endEuler;
  c->endRotation = endRotation;
  c->mode = mode;
  c->duration = duration > 0 ? duration : 0;
  BindTarget(c, target, life);
  return m->Handle(c);
}

/// Shakes and punches keep an even pace: their decay is in the offsets, not in the ease.
template <class G, class S>
Tween NewPath(G&& getter, S&& setter, std::vector<Vector3> points, float duration, bool snapping, const void* target,
              const Object* life) {
  TweenManager* m = TweenManager::Current();
  if (!m) return {};
  auto* c = m->Create<PathTweener>();
  c->getter = std::forward<G>(getter);
  c->setter = std::forward<S>(setter);
  c->points = std::move(points);
  c->snapping = snapping;
  c->duration = duration > 0 ? duration : 0;
  c->ease = Ease::Linear;
  BindTarget(c, target, life);
  return m->Handle(c);
}

/// Offsets of a shake, drawn from the manager's own stream.
inline std::vector<Vector3> Shake(float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  TweenManager* m = TweenManager::Current();
  if (!m) return {};
  return ShakePoints(duration, strength, vibrato, randomness, fadeOut, m->shakeRandom());
}

}  // namespace tween_detail
