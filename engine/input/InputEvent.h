#pragma once
#include <string>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

/// One thing that happened at a device (or in a script) between two frames.
struct InputEvent {
  enum class Type { Key, MouseMove, MouseDelta, MouseButton, Scroll, Text, Touch, Axis, Button, Focus };
  Type type = Type::Key;
  KeyCode key = KeyCode::None;
  /// Key, mouse button and named button: pressed or released. Focus: gained or lost.
  bool down = false;
  /// Mouse button index, or touch finger id.
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  /// Positions and deltas in pixels (bottom-left origin); the scroll in notches; an axis value.
  float x = 0, y = 0;
  /// Typed text (UTF-8), or the axis or button name.
  std::string text;
};
