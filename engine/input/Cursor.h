#pragma once

enum class CursorLockMode { None, Locked, Confined };

/// The desktop pointer's lock and visibility. The game sets them; the window driver applies them
/// every frame (Locked grabs the pointer and reports relative motion).
class Cursor {
 public:
  static CursorLockMode lockState() { return s_lockState; }
  static void SetLockState(CursorLockMode mode) { s_lockState = mode; }
  static bool visible() { return s_visible; }
  static void SetVisible(bool value) { s_visible = value; }

 private:
  static inline CursorLockMode s_lockState = CursorLockMode::None;
  static inline bool s_visible = true;
};
