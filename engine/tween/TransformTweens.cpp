/*
 * Turns requests to move, scale, turn, shake or punch a transform into value, rotation or path
 * tweens. Public functions only shape the arguments; the file-local helpers bind them to the
 * transform's getters and setters and return an empty handle for a null transform. Single-axis
 * forms send an end vector together with a matching axis constraint, while shakes and punches work
 * out a list of points first and play it as a path. The lambdas hold the raw transform pointer, so
 * the tween must not outlive it.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/tween/TweenFactory.h"

using tween_detail::NewPath;
using tween_detail::NewRotation;
using tween_detail::NewValue;
using tween_detail::PunchPoints;
using tween_detail::Shake;

namespace {
// Puts v on one axis and 0 on the others: Y with 5 gives {0, 5, 0}. The zeros are filler, not
// goals, so callers must pass the same axis on as the constraint; with None the tween would head
// for 0 on the other two axes as well.
Vector3 OnAxis(AxisConstraint axis, float v) {
  return {axis == AxisConstraint::X ? v : 0, axis == AxisConstraint::Y ? v : 0, axis == AxisConstraint::Z ? v : 0};
}

Tween PositionTween(Transform* t, Vector3 end, float duration, bool snapping, AxisConstraint axis) {
  if (!t) return {};
  // t goes in twice: as the target that Tweens::Kill matches, and as the object whose destruction
  // ends the tween.
  return NewValue<Vector3>([t] { return t->position(); }, [t](const Vector3& v) { t->SetPosition(v); }, end,
                           duration, t, t, axis, snapping);
}
Tween LocalPositionTween(Transform* t, Vector3 end, float duration, bool snapping, AxisConstraint axis) {
  if (!t) return {};
  return NewValue<Vector3>([t] { return t->localPosition(); }, [t](const Vector3& v) { t->SetLocalPosition(v); },
                           end, duration, t, t, axis, snapping);
}
Tween ScaleTween(Transform* t, Vector3 end, float duration, AxisConstraint axis) {
  if (!t) return {};
  return NewValue<Vector3>([t] { return t->localScale(); }, [t](const Vector3& v) { t->SetLocalScale(v); }, end,
                           duration, t, t, axis);
}
// byEuler tells which of euler and q holds the end rotation; callers fill the other with zero or
// identity, which must not be taken for a goal. The getter and setter have to come from the same
// space, so local switches both together.
Tween RotationTween(Transform* t, bool local, bool byEuler, Vector3 euler, Quaternion q, float duration,
                    RotateMode mode) {
  if (!t) return {};
  if (local) {
    return NewRotation([t] { return t->localRotation(); }, [t](const Quaternion& r) { t->SetLocalRotation(r); },
                       byEuler, euler, q, mode, duration, t, t);
  }
  return NewRotation([t] { return t->rotation(); }, [t](const Quaternion& r) { t->SetRotation(r); }, byEuler, euler,
                     q, mode, duration, t, t);
}

// Drives the local position, not the world one, so a shake or punch rides along with a moving
// parent. The points are made without reading the transform, so they are offsets from where it
// starts, not places.
Tween PathOnPosition(Transform* t, std::vector<Vector3> points, float duration, bool snapping) {
  if (!t) return {};
  return NewPath([t] { return t->localPosition(); }, [t](const Vector3& v) { t->SetLocalPosition(v); },
                 std::move(points), duration, snapping, t, t);
}
// Plays the path over the three local Euler angles as a plain vector in degrees, so each component
// of a strength or punch acts on its own angle. No snapping is offered, hence the fixed false.
Tween PathOnEuler(Transform* t, std::vector<Vector3> points, float duration) {
  if (!t) return {};
  return NewPath([t] { return t->localEulerAngles(); }, [t](const Vector3& v) { t->SetLocalEulerAngles(v); },
                 std::move(points), duration, false, t, t);
}
Tween PathOnScale(Transform* t, std::vector<Vector3> points, float duration) {
  if (!t) return {};
  return NewPath([t] { return t->localScale(); }, [t](const Vector3& v) { t->SetLocalScale(v); }, std::move(points),
                 duration, false, t, t);
}
}  // namespace

namespace Tweens {

Tween Move(Transform* t, Vector3 e, float d, bool s) { return PositionTween(t, e, d, s, AxisConstraint::None); }
Tween MoveX(Transform* t, float e, float d, bool s) {
  return PositionTween(t, OnAxis(AxisConstraint::X, e), d, s, AxisConstraint::X);
}
Tween MoveY(Transform* t, float e, float d, bool s) {
  return PositionTween(t, OnAxis(AxisConstraint::Y, e), d, s, AxisConstraint::Y);
}
Tween MoveZ(Transform* t, float e, float d, bool s) {
  return PositionTween(t, OnAxis(AxisConstraint::Z, e), d, s, AxisConstraint::Z);
}
Tween LocalMove(Transform* t, Vector3 e, float d, bool s) {
  return LocalPositionTween(t, e, d, s, AxisConstraint::None);
}
Tween LocalMoveX(Transform* t, float e, float d, bool s) {
  return LocalPositionTween(t, OnAxis(AxisConstraint::X, e), d, s, AxisConstraint::X);
}
Tween LocalMoveY(Transform* t, float e, float d, bool s) {
  return LocalPositionTween(t, OnAxis(AxisConstraint::Y, e), d, s, AxisConstraint::Y);
}
Tween LocalMoveZ(Transform* t, float e, float d, bool s) {
  return LocalPositionTween(t, OnAxis(AxisConstraint::Z, e), d, s, AxisConstraint::Z);
}

Tween Scale(Transform* t, Vector3 e, float d) { return ScaleTween(t, e, d, AxisConstraint::None); }
// Sets all three axes to the same value rather than multiplying: 2 takes a scale of {1, 2, 3} to
// {2, 2, 2}, so uneven proportions are lost.
Tween Scale(Transform* t, float e, float d) { return ScaleTween(t, {e, e, e}, d, AxisConstraint::None); }
Tween ScaleX(Transform* t, float e, float d) {
  return ScaleTween(t, OnAxis(AxisConstraint::X, e), d, AxisConstraint::X);
}
Tween ScaleY(Transform* t, float e, float d) {
  return ScaleTween(t, OnAxis(AxisConstraint::Y, e), d, AxisConstraint::Y);
}
Tween ScaleZ(Transform* t, float e, float d) {
  return ScaleTween(t, OnAxis(AxisConstraint::Z, e), d, AxisConstraint::Z);
}

Tween Rotate(Transform* t, Vector3 e, float d, RotateMode m) {
  return RotationTween(t, false, true, e, Quaternion::identity, d, m);
}
Tween RotateQuaternion(Transform* t, Quaternion e, float d) {
  return RotationTween(t, false, false, Vector3::zero, e, d, RotateMode::Fast);
}
Tween LocalRotate(Transform* t, Vector3 e, float d, RotateMode m) {
  return RotationTween(t, true, true, e, Quaternion::identity, d, m);
}
Tween LocalRotateQuaternion(Transform* t, Quaternion e, float d) {
  return RotationTween(t, true, false, Vector3::zero, e, d, RotateMode::Fast);
}

Tween LookAt(Transform* t, Vector3 towards, float d, Vector3 up) {
  // Identity only holds the place of the end rotation until the provider below is set.
  Tween tw = RotationTween(t, false, false, Vector3::zero, Quaternion::identity, d, RotateMode::Fast);
  // A null t gives an empty handle, whose core is null, and skips this block. The cast holds only
  // while RotationTween builds its tweens on RotationTweener.
  if (auto* c = static_cast<tween_detail::RotationTweener*>(tw.core())) {
    // The direction is worked out when the provider is called, not now, so it counts from wherever
    // the transform is by then. With towards at {0, 0, 5}, a transform at the origin looks along
    // {0, 0, 5}, but one that has moved to {0, 0, 10} looks along {0, 0, -5}. The point itself is
    // copied and does not follow a moving object.
    c->endProvider = [t, towards, up] { return Quaternion::LookRotation(towards - t->position(), up); };
  }
  return tw;
}

Tween ShakePosition(Transform* t, float d, Vector3 strength, int vibrato, float randomness, bool snapping,
                    bool fadeOut) {
  // The points are drawn once, here, for a shake lasting d. The path must run for the same d, or
  // the moves per second would no longer match vibrato.
  return PathOnPosition(t, Shake(d, strength, vibrato, randomness, fadeOut), d, snapping);
}
Tween ShakePosition(Transform* t, float d, float strength, int vibrato, float randomness, bool snapping, bool fadeOut) {
  return ShakePosition(t, d, Vector3{strength, strength, strength}, vibrato, randomness, snapping, fadeOut);
}
Tween ShakeRotation(Transform* t, float d, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  return PathOnEuler(t, Shake(d, strength, vibrato, randomness, fadeOut), d);
}
Tween ShakeRotation(Transform* t, float d, float strength, int vibrato, float randomness, bool fadeOut) {
  return ShakeRotation(t, d, Vector3{strength, strength, strength}, vibrato, randomness, fadeOut);
}
Tween ShakeScale(Transform* t, float d, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  return PathOnScale(t, Shake(d, strength, vibrato, randomness, fadeOut), d);
}
Tween ShakeScale(Transform* t, float d, float strength, int vibrato, float randomness, bool fadeOut) {
  return ShakeScale(t, d, Vector3{strength, strength, strength}, vibrato, randomness, fadeOut);
}

Tween PunchPosition(Transform* t, Vector3 punch, float d, int vibrato, float elasticity, bool snapping) {
  // The punch vector carries both direction and size, so {0, 2, 0} swings along y alone. As with
  // shakes, the same d must shape the points and time the path.
  return PathOnPosition(t, PunchPoints(punch, d, vibrato, elasticity), d, snapping);
}
Tween PunchRotation(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
  return PathOnEuler(t, PunchPoints(punch, d, vibrato, elasticity), d);
}
Tween PunchScale(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
  return PathOnScale(t, PunchPoints(punch, d, vibrato, elasticity), d);
}

}  // namespace Tweens
