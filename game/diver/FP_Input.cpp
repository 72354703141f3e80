/*
 * Turns pointer events on the on-screen button, stick and look pad into values that are polled
 * through FP_Input. The callbacks store positions and flags, the frame updates derive drag speed
 * from them, and the fixed step brings a released stick back. A missing control reads as zero or
 * not pressed.
 */
#include "game/diver/FP_Input.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

void FP_Button::OnPress(Vector2 position) {
  isClicked(true);
  isPressed = true;
  toggle = !toggle;
  clicked = true;
  pressFrame_ = Time::frameCount();
  // Both start at the press point, so the first Update sees no drag instead of a leap from the
  // previous touch.
  prevDelta = dragInput = position;
}

void FP_Button::OnRelease() {
  touchInput = Vector2::zero;
  isPressed = false;
  isClicked(false);
  released = true;
  releaseFrame_ = Time::frameCount();
}

void FP_Button::Update() {
  // Comparing frames keeps the flag up for the whole press frame, whichever component updates
  // first.
  if (clicked && Time::frameCount() > pressFrame_) clicked = false;
  if (released && Time::frameCount() > releaseFrame_) released = false;
  const float dt = Time::deltaTime();
  touchInput = isPressed && dt > 0 ? (dragInput - prevDelta) / dt : Vector2::zero;
  prevDelta = dragInput;
}

Vector2 FP_Joystick::Coordinates() const {
  if (stickOffset.magnitude() >= dragRadius) {
    return stickOffset.magnitude() < 0.00001f ? Vector2::zero : stickOffset.normalized();
  }
  // With a radius of 65, an offset of 39 to the right gives (0.6, 0).
  return stickOffset / dragRadius;
}

void FP_Joystick::DragTo(Vector2 offset) {
  stickOffset = Vector2::ClampMagnitude(offset, dragRadius);
  if (stick) stick->SetAnchoredPosition(stickOffset);
  OnJoystickMovement(Coordinates());
}

void FP_Joystick::OnPointerDown(PointerEventData& e) {
  if (!isEnabled) return;
  pressed = true;
  pressPosition_ = e.position;
  OnStartJoystickMovement();
}

void FP_Joystick::OnPointerUp(PointerEventData&) {
  pressed = false;
  OnEndJoystickMovement();
}

void FP_Joystick::OnDrag(PointerEventData& e) {
  if (isEnabled && pressed) DragTo(e.position - pressPosition_);
}

void FP_Joystick::FixedUpdate() {
  if (pressed || stickOffset.sqrMagnitude() < 1e-8f) return;
  // At rate 15 and a 0.02 s step this removes 30%, so 65 becomes 45.5. Coordinates follows the
  // decay, but OnJoystickMovement is not raised for it.
  stickOffset = stickOffset - stickOffset * (returnRate * Time::fixedDeltaTime());
  if (stickOffset.sqrMagnitude() < 1e-8f) stickOffset = Vector2::zero;
  if (stick) stick->SetAnchoredPosition(stickOffset);
}

void FP_Lookpad::OnPointerDown(PointerEventData& e) {
  isPressed = true;
  prevDelta = dragInput = e.position;
}

void FP_Lookpad::Update() {
  const float dt = Time::deltaTime();
  touchInput = isPressed && dt > 0 ? (dragInput - prevDelta) / dt : Vector2::zero;
  prevDelta = dragInput;
}

Vector3 FP_Input::MoveInput() const {
  if (!mobileInputs.moveJoystick) return Vector3::zero;
  const Vector2 c = mobileInputs.moveJoystick->Coordinates();
  return {c.x, 0, c.y};
}

Vector2 FP_Input::LookInput() const {
  // The pad stores a speed; multiplying by the frame time gives the distance dragged this frame.
  return mobileInputs.lookPad ? mobileInputs.lookPad->touchInput * Time::deltaTime() : Vector2::zero;
}

Vector2 FP_Input::ShotInput() const {
  return mobileInputs.shotButton ? mobileInputs.shotButton->touchInput * Time::deltaTime() : Vector2::zero;
}
