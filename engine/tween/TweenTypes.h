#pragma once
#include <functional>

/// What a tween does when one loop ends and another begins.
enum class LoopType {
  /// Each loop starts again from the start value.
  Restart,
  /// Loops alternate forward and backward, so an even count ends where it started.
  Yoyo,
  /// Each loop continues from where the last ended, adding the change again.
  Incremental,
};

/// In which phase of the frame, and by which clock, a tween advances.
enum class UpdateType {
  /// After the routines of the frame, before LateUpdate.
  Normal,
  /// After LateUpdate, before the UI is laid out.
  Late,
  /// Once per fixed step, by the fixed step.
  Fixed,
  /// Only through Tweens::ManualUpdate.
  Manual,
};

/// How a rotation tween given in Euler angles turns.
enum class RotateMode {
  /// The short way to the end rotation, never past a full turn.
  Fast,
  /// Through every degree between the start and end angles, so 720 turns twice.
  FastBeyond360,
  /// Adds the angles as a rotation about the world axes.
  WorldAxisAdd,
  /// Adds the angles as a rotation about the object's own axes.
  LocalAxisAdd,
};

/// The single component a vector tween writes; the others are left as they are.
enum class AxisConstraint { None, X, Y, Z, W };

using TweenCallback = std::function<void()>;
