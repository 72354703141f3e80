#pragma once
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/input/Cursor.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

/// The game's view of the keyboard, mouse and touch screen for the current frame.
/// Every answer holds for the whole frame; the Down and Up ones for that one frame only.
/// Without an engine every query reads as nothing pressed.
class Input {
 public:
  /// Held this frame.
  static bool GetKey(KeyCode key);
  /// Went down since the last frame.
  static bool GetKeyDown(KeyCode key);
  /// Went up since the last frame.
  static bool GetKeyUp(KeyCode key);
  /// Any key or mouse button held.
  static bool anyKey();
  /// Any key or mouse button went down since the last frame.
  static bool anyKeyDown();

  /// Button 0 is the left one, 1 the right, 2 the middle.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  /// Pointer position in pixels from the bottom-left corner of the screen; z is 0.
  static Vector3 mousePosition();
  /// Wheel notches this frame; y positive away from the player.
  static Vector2 mouseScrollDelta();
  static bool mousePresent() { return true; }
  /// Characters typed this frame; a Backspace press adds '\b', a Return press adds '\n'.
  static std::string inputString();

  static int touchCount();
  /// The i-th touch of this frame (0 <= i < touchCount()).
  static Touch GetTouch(int index);
  static bool touchSupported() { return s_touchSupported; }
  /// Set by the window driver when the device has a touch screen.
  static void SetTouchSupported(bool value) { s_touchSupported = value; }
  /// When off, only the first finger is reported.
  static bool multiTouchEnabled() { return s_multiTouchEnabled; }
  static void SetMultiTouchEnabled(bool value) { s_multiTouchEnabled = value; }

  /// A named axis, smoothed: keys glide toward -1..1 and fall back when let go; mouse axes are
  /// the pointer's movement this frame, scaled. Virtual axes of the same name add to it.
  /// An unknown name logs one error and reads 0.
  static float GetAxis(std::string_view name);
  /// The same without smoothing or dead zone: -1, 0 or 1 for keys.
  static float GetAxisRaw(std::string_view name);
  /// A named button ("Jump", "Fire1", ...), held; virtual buttons of the same name count.
  /// An unknown name logs one error and reads false.
  static bool GetButton(std::string_view name);
  static bool GetButtonDown(std::string_view name);
  static bool GetButtonUp(std::string_view name);
  /// Lets every key go and puts every axis back to 0 (after a pause menu, say).
  static void ResetInputAxes();

 private:
  static inline bool s_touchSupported = false;
  static inline bool s_multiTouchEnabled = true;
};
