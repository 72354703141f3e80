#pragma once

/// The game's drawing surface, in pixels. The window driver keeps it up to date; headless runs
/// keep the size they are given (1280x720 unless told otherwise).
class Screen {
 public:
  static int width() { return s_width; }
  static int height() { return s_height; }
  /// Dots per inch; 0 when the host does not say.
  static float dpi() { return s_dpi; }
  static bool fullScreen() { return s_fullScreen; }
  static void SetFullScreen(bool value) { s_fullScreen = value; }
  /// Called by the window driver (and by tests) when the surface changes size.
  static void SetSize(int width, int height) {
    s_width = width > 0 ? width : 1;
    s_height = height > 0 ? height : 1;
  }
  static void SetDpi(float dpi) { s_dpi = dpi; }
  /// Whether the screen sleeps when idle; kept for the game's settings, no effect on desktop.
  static int sleepTimeout() { return s_sleepTimeout; }
  static void SetSleepTimeout(int value) { s_sleepTimeout = value; }

 private:
  static inline int s_width = 1280;
  static inline int s_height = 720;
  static inline float s_dpi = 96;
  static inline bool s_fullScreen = false;
  static inline int s_sleepTimeout = -2;
};
