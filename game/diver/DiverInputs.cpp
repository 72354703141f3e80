#include "game/diver/DiverInputs.h"

#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/platform/PlatformSDKs.h"
#include "game/shell/views/UIView.h"

void DiverInputs::MoveInput(Vector2 v) { move = v * _moveControl; }

void DiverInputs::LookInput(Vector2 v) { look = v * _lookControl; }

void DiverInputs::FireInput(bool b) {
  fire = b && !_blockActions;
  onFire(fire);
}

void DiverInputs::MoveUpInput(bool b) { moveUp = b && !_blockActions && _moveControl > 0.01f; }

void DiverInputs::MoveDownInput(bool b) { moveDown = b && !_blockActions && _moveControl > 0.01f; }

void DiverInputs::SetControlModifiers(float moveControl, float lookControl, bool blockActions) {
  _blockActions = blockActions;
  _moveControl = Mathf::Clamp01(moveControl);
  _lookControl = Mathf::Clamp01(lookControl);
  move = move * _moveControl;
  look = look * _lookControl;
  if (_moveControl <= 0.01f || _blockActions) {
    moveUp = false;
    moveDown = false;
    move = Vector2::zero;
  }
  if (_blockActions || _lookControl <= 0.01f) {
    look = Vector2::zero;
    if (_blockActions) fire = false;
  }
}

void DiverInputs::ResetControlModifiers() {
  _blockActions = false;
  _moveControl = 1;
  _lookControl = 1;
  move = Vector2::zero;
  look = Vector2::zero;
  moveUp = false;
  moveDown = false;
  fire = false;
}

void DiverInputs::DisableCursor(bool disable) {
  cursorLocked = disable;
  cursorInputForLook = disable;
  LockPointer(disable);
}

void DiverInputs::SetCursorState(bool locked) { LockPointer(locked); }

void DiverInputs::LockPointer(bool locked) {
  Cursor::SetLockState(locked ? CursorLockMode::Locked : CursorLockMode::None);
  Cursor::SetVisible(!locked);
}

bool DiverInputs::IsDesktop() {
  PlatformSDKs* sdk = PlatformSDKs::Instance();
  return sdk && sdk->deviceType() == DeviceType::Desktop;
}

bool DiverInputs::AnyViewOpen() {
  GameManager* gm = GameManager::Instance();
  return gm && gm->UiView && !gm->UiView->activeView.empty();
}

void DiverInputs::OnProfileReceived() {
  if (!AnyViewOpen() && IsDesktop()) DisableCursor(true);
}

void DiverInputs::OnViewOpened(bool opened) {
  if (opened) {
    DisableCursor(false);
  } else if (!AnyViewOpen() && IsDesktop()) {
    DisableCursor(true);
  }
}

void DiverInputs::OnEnable() {
  subs_ += UIView::onSimpleViewOpened.Subscribe([this](bool opened) { OnViewOpened(opened); });
  subs_ += PlatformSDKs::OnDataRecieved.Subscribe([this] { OnProfileReceived(); });
}

void DiverInputs::OnDisable() { subs_.Reset(); }

bool DiverInputs::PressLandsOnUI() {
  EventSystem* events = EventSystem::current();
  if (!events) return false;
  const Vector3 m = Input::mousePosition();
  const auto hits = events->RaycastAll({m.x, m.y});
  if (hits.empty()) return false;
  // Only an element that answers the pointer takes the press. A bare image on top (a panel's
  // backdrop, a transparent holder over the whole screen) leaves it to the diver, as it leaves it
  // unanswered in the UI.
  GameObject* top = hits.front().gameObject;
  return ExecuteEvents::GetEventHandler<IPointerDownHandler>(top) ||
         ExecuteEvents::GetEventHandler<IPointerClickHandler>(top) || ExecuteEvents::GetEventHandler<IDragHandler>(top);
}

void DiverInputs::Update() {
  if (Input::GetMouseButtonDown(0)) pressOnUI_ = PressLandsOnUI();
  const bool releasedFromUI = Input::GetMouseButtonUp(0) && pressOnUI_;
  if (Input::GetKey(KeyCode::Escape)) {
    cursorLocked = false;
    cursorInputForLook = false;
    LockPointer(false);
  } else if (Input::GetMouseButtonUp(0) && !releasedFromUI && !AnyViewOpen() && IsDesktop()) {
    // A click on a button leaves the pointer free: locking it would hand the next motion to the look.
    DisableCursor(true);
  }
  if (Input::GetMouseButtonUp(0)) pressOnUI_ = false;
  if (!readDesktopActions) return;
  OnMove({Input::GetAxisRaw("Horizontal"), Input::GetAxisRaw("Vertical")});
  // The look action reads the pointer's motion at 0.4 a pixel (the mouse axes give a tenth of a
  // pixel), which the swim look's desktop sensitivity turns into 0.2 degrees a pixel. Pushing the
  // mouse away looks up, as the touch pad's inverted vertical does.
  constexpr float kLookPerAxisUnit = 4;
  // A press held on the UI (a button, a slider being dragged) is the UI's: it neither turns the
  // view nor fires, and its release does not stop a shot it never started.
  const bool heldOnUI = pressOnUI_ || releasedFromUI;
  OnLook(cursorInputForLook && !heldOnUI
             ? Vector2{Input::GetAxisRaw("Mouse X"), -Input::GetAxisRaw("Mouse Y")} * kLookPerAxisUnit
             : Vector2::zero);
  if (Input::GetMouseButtonDown(0) && !heldOnUI) OnFire(true);
  if (Input::GetMouseButtonUp(0) && !releasedFromUI) OnFire(false);
  OnMoveUp(Input::GetKey(KeyCode::Space));
  OnMoveDown(Input::GetKey(KeyCode::LeftControl));
}
