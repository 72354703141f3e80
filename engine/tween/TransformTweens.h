#pragma once
// Tweens on a transform's position, rotation and scale. The transform is the tween's target:
// DOTween::Kill(transform) stops them, and they die with its object.
#include "engine/core/Math.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"

namespace DOTween {

/// World position.
Tween DOMove(Transform* t, Vector3 endValue, float duration, bool snapping = false);
Tween DOMoveX(Transform* t, float endValue, float duration, bool snapping = false);
Tween DOMoveY(Transform* t, float endValue, float duration, bool snapping = false);
Tween DOMoveZ(Transform* t, float endValue, float duration, bool snapping = false);
/// Position in the parent's space.
Tween DOLocalMove(Transform* t, Vector3 endValue, float duration, bool snapping = false);
Tween DOLocalMoveX(Transform* t, float endValue, float duration, bool snapping = false);
Tween DOLocalMoveY(Transform* t, float endValue, float duration, bool snapping = false);
Tween DOLocalMoveZ(Transform* t, float endValue, float duration, bool snapping = false);

/// Local scale; a float scales every axis alike.
Tween DOScale(Transform* t, Vector3 endValue, float duration);
Tween DOScale(Transform* t, float endValue, float duration);
Tween DOScaleX(Transform* t, float endValue, float duration);
Tween DOScaleY(Transform* t, float endValue, float duration);
Tween DOScaleZ(Transform* t, float endValue, float duration);

/// World rotation to Euler angles (degrees), turned as the mode says.
Tween DORotate(Transform* t, Vector3 endValue, float duration, RotateMode mode = RotateMode::Fast);
Tween DORotateQuaternion(Transform* t, Quaternion endValue, float duration);
/// Local rotation.
Tween DOLocalRotate(Transform* t, Vector3 endValue, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotateQuaternion(Transform* t, Quaternion endValue, float duration);
/// Turns the forward axis toward a world point.
Tween DOLookAt(Transform* t, Vector3 towards, float duration, Vector3 up = Vector3::up);

/// Shakes the local position: vibrato moves a second, each swinging back across the start and
/// turned aside by up to randomness degrees (0..180), only along the axes with strength.
/// With fadeOut the swings shrink to nothing; the shake always ends where it started.
Tween DOShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                      bool snapping = false, bool fadeOut = true);
Tween DOShakePosition(Transform* t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                      bool snapping = false, bool fadeOut = true);
/// Shakes the local Euler angles (degrees).
Tween DOShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);
Tween DOShakeRotation(Transform* t, float duration, float strength = 90, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);
/// Shakes the local scale.
Tween DOShakeScale(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                   bool fadeOut = true);
Tween DOShakeScale(Transform* t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                   bool fadeOut = true);

/// Punches the local position out along punch and lets it spring back, vibrato swings a second;
/// elasticity (0..1) is how far each swing passes the start. Ends where it started.
Tween DOPunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1,
                      bool snapping = false);
/// Punches the local Euler angles (degrees).
Tween DOPunchRotation(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
/// Punches the local scale.
Tween DOPunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);

}  // namespace DOTween
