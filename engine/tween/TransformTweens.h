#pragma once
// Tweens on a transform's position, rotation and scale. The transform is the tween's target:
// Tweens::Kill(transform) stops them, and they die with its object.
#include "engine/core/Math.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"

namespace Tweens {

/// World position.
Tween Move(Transform* t, Vector3 endValue, float duration, bool snapping = false);
Tween MoveX(Transform* t, float endValue, float duration, bool snapping = false);
Tween MoveY(Transform* t, float endValue, float duration, bool snapping = false);
Tween MoveZ(Transform* t, float endValue, float duration, bool snapping = false);
/// Position in the parent's space.
Tween LocalMove(Transform* t, Vector3 endValue, float duration, bool snapping = false);
Tween LocalMoveX(Transform* t, float endValue, float duration, bool snapping = false);
Tween LocalMoveY(Transform* t, float endValue, float duration, bool snapping = false);
Tween LocalMoveZ(Transform* t, float endValue, float duration, bool snapping = false);

/// Local scale; a float scales every axis alike.
Tween Scale(Transform* t, Vector3 endValue, float duration);
Tween Scale(Transform* t, float endValue, float duration);
Tween ScaleX(Transform* t, float endValue, float duration);
Tween ScaleY(Transform* t, float endValue, float duration);
Tween ScaleZ(Transform* t, float endValue, float duration);

/// World rotation to Euler angles (degrees), turned as the mode says.
Tween Rotate(Transform* t, Vector3 endValue, float duration, RotateMode mode = RotateMode::Fast);
Tween RotateQuaternion(Transform* t, Quaternion endValue, float duration);
/// Local rotation.
Tween LocalRotate(Transform* t, Vector3 endValue, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotateQuaternion(Transform* t, Quaternion endValue, float duration);
/// Turns the forward axis toward a world point.
Tween LookAt(Transform* t, Vector3 towards, float duration, Vector3 up = Vector3::up);

/// Shakes the local position: vibrato moves a second, each swinging back across the start and
/// turned aside by up to randomness degrees (0..180), only along the axes with strength.
/// With fadeOut the swings shrink to nothing; the shake always ends where it started.
Tween ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                    bool snapping = false, bool fadeOut = true);
Tween ShakePosition(Transform* t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                    bool snapping = false, bool fadeOut = true);
/// Shakes the local Euler angles (degrees).
Tween ShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
Tween ShakeRotation(Transform* t, float duration, float strength = 90, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
/// Shakes the local scale.
Tween ShakeScale(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                 bool fadeOut = true);
Tween ShakeScale(Transform* t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                 bool fadeOut = true);

/// Punches the local position out along punch and lets it spring back, vibrato swings a second;
/// elasticity (0..1) is how far each swing passes the start. Ends where it started.
Tween PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1,
                    bool snapping = false);
/// Punches the local Euler angles (degrees).
Tween PunchRotation(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
/// Punches the local scale.
Tween PunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);

}  // namespace Tweens
