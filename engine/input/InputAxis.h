#pragma once
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"

/// One entry of the named axes and buttons. Several entries may share a name; the axis then reads
/// the one that moves most, and the button is held when any of them is.
struct InputAxis {
  enum class Kind { KeyOrMouseButton, MouseMovement };
  std::string name;
  Kind kind = Kind::KeyOrMouseButton;
  KeyCode negativeButton = KeyCode::None, positiveButton = KeyCode::None;
  KeyCode altNegativeButton = KeyCode::None, altPositiveButton = KeyCode::None;
  /// Units per second the value falls back to 0 once the keys are released.
  float gravity = 0;
  /// Values nearer 0 than this read as 0.
  float dead = 0;
  /// Units per second toward the target while a key is held; for mouse movement, the scale on
  /// the pixel delta.
  float sensitivity = 1;
  /// Pressing the opposite direction jumps to 0 first instead of gliding through it.
  bool snap = false;
  bool invert = false;
  /// Mouse movement: 0 horizontal, 1 vertical, 2 the scroll wheel.
  int mouseAxis = 0;
};

/// The axes and buttons every game starts with. "Down" (swim down) is C: LeftControl already
/// fires, and C is the crouch key of the walking controls, so one key means "go lower" in both.
std::vector<InputAxis> DefaultInputAxes();
