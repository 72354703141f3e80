#pragma once
#include <string>
#include <string_view>

#include "engine/input/InputDriver.h"
#include "engine/input/InputScript.h"

/// Input for tests: the driver's events plus named axes and buttons, all taking effect at the
/// start of the next frame, exactly as a device's would.
class InputTest {
 public:
  static void PressKey(KeyCode key) { InputDriver::KeyEvent(key, true); }
  static void ReleaseKey(KeyCode key) { InputDriver::KeyEvent(key, false); }
  /// Presses, runs `heldFrames` frames, releases and runs one more frame so the release is seen.
  static void TapKey(KeyCode key, int heldFrames = 1);
  static void MoveMouse(float x, float y) { InputDriver::MouseMove(x, y); }
  static void PressMouse(int button) { InputDriver::MouseButton(button, true); }
  static void ReleaseMouse(int button) { InputDriver::MouseButton(button, false); }
  static void Scroll(float notches) { InputDriver::Scroll(notches); }
  static void Type(std::string_view text) { InputDriver::Text(text); }
  static void Touch(int fingerId, TouchPhase phase, float x, float y) {
    InputDriver::TouchEvent(fingerId, phase, x, y);
  }
  /// Holds a named axis at a value (0 lets it go), through the virtual layer.
  static void SetAxis(std::string_view name, float value);
  static void PressButton(std::string_view name);
  static void ReleaseButton(std::string_view name);
  /// Replays a script text (see InputScript) from the next frame on.
  static void PlayScript(std::string_view text);
};
