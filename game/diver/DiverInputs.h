#pragma once
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// The diver's input state of this frame: move and look vectors and the buttons, written by the
/// touch controls or the desktop actions and read by the swim controller. The drowning weakens and
/// finally blocks every writer through the control modifiers.
class DiverInputs : public Component {
 public:
  /// Sideways (x) and forward (y), each -1..1.
  Vector2 move;
  /// This frame's look amount.
  Vector2 look;
  bool jump = false;
  bool sprint = false;
  bool fire = false;
  bool moveUp = false;
  bool moveDown = false;
  bool analogMovement = false;
  /// Desktop: the pointer is locked and hidden.
  bool cursorLocked = true;
  /// Desktop: pointer motion feeds `look`.
  bool cursorInputForLook = true;
  /// Raised with the new `fire` value by every fire writer.
  Event<bool> onFire;
  /// Desktop builds read the keyboard and mouse themselves each frame; the touch build leaves this
  /// off and lets the touch adapter write.
  bool readDesktopActions = false;

  void MoveInput(Vector2 v);
  void LookInput(Vector2 v);
  void FireInput(bool b);
  void MoveUpInput(bool b);
  void MoveDownInput(bool b);
  void JumpInput(bool b) { jump = b; }
  void SprintInput(bool b) { sprint = b; }
  /// Scales every later move and look write and refuses the actions while `blockActions`.
  void SetControlModifiers(float moveControl, float lookControl, bool blockActions);
  void ResetControlModifiers();
  void DisableCursor(bool disable);
  void SetCursorState(bool locked);

  // The desktop actions.
  void OnMove(Vector2 v) { MoveInput(v); }
  void OnLook(Vector2 v) {
    if (cursorInputForLook) LookInput(v);
  }
  void OnFire(bool pressed) { FireInput(pressed); }
  void OnMoveUp(bool pressed) { MoveUpInput(pressed); }
  void OnMoveDown(bool pressed) { MoveDownInput(pressed); }

  /// Whether the mouse, where it is now, presses a UI element that answers the pointer (a button,
  /// a slider, a list): such a press is the UI's, not the diver's.
  static bool PressLandsOnUI();

  float moveControl() const { return _moveControl; }
  float lookControl() const { return _lookControl; }
  bool blockActions() const { return _blockActions; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void LockPointer(bool locked);
  void OnViewOpened(bool opened);
  void OnProfileReceived();
  static bool IsDesktop();
  static bool AnyViewOpen();

  float _moveControl = 1;
  float _lookControl = 1;
  bool _blockActions = false;
  /// The mouse button went down on the UI and is not yet released.
  bool pressOnUI_ = false;
  SubscriptionSet subs_;
};
