#pragma once
#include <string_view>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

/// What the window driver reports. Each call queues one event for the current engine's input; it
/// shows up at the start of the next frame. Coordinates are pixels from the bottom-left corner
/// (the driver flips a top-left window y with Screen::height()). Without an engine calls are dropped.
class InputDriver {
 public:
  /// A key went down or up. Auto-repeat downs need not be filtered: a held key is not pressed again.
  static void KeyEvent(KeyCode key, bool down);
  /// The pointer is now at (x, y).
  static void MouseMove(float x, float y);
  /// The pointer moved by (dx, dy) without a position (a locked pointer).
  static void MouseDelta(float dx, float dy);
  static void MouseButton(int button, bool down);
  /// Wheel notches, positive away from the player.
  static void Scroll(float dy);
  /// Text typed (UTF-8), as the platform's text input composes it.
  static void Text(std::string_view utf8);
  static void TouchEvent(int fingerId, TouchPhase phase, float x, float y);
  /// The window gained or lost the keyboard; losing it releases every key.
  static void Focus(bool focused);
};
