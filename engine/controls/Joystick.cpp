/*
 * Turns one finger's position into a deflection. Press claims the stick, Move and Release obey
 * only the claiming finger, and Follow computes the pull. Every change goes through SetValue,
 * which keeps the value, the axes and the knob in step.
 */
#include "engine/controls/Joystick.h"

#include "engine/controls/ControlGeometry.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

void Joystick::OnEnable() {
  if (axesToUse != AxisOption::OnlyVertical) horizontal_ = std::make_unique<VirtualAxis>(horizontalAxisName);
  if (axesToUse != AxisOption::OnlyHorizontal) vertical_ = std::make_unique<VirtualAxis>(verticalAxisName);
}

void Joystick::OnDisable() {
  // A stick hidden under a finger must not keep the diver swimming.
  pointerId_ = kNoPointer;
  // Zero has to reach the axes before they are destroyed below.
  SetValue(Vector2::zero);
  horizontal_.reset();
  vertical_.reset();
}

void Joystick::Press(Vector2 screen, int pointerId) {
  if (pressed() || !isActiveAndEnabled()) return;
  pointerId_ = pointerId;
  Follow(screen);
}

void Joystick::Move(Vector2 screen, int pointerId) {
  if (!pressed() || pointerId != pointerId_) return;
  Follow(screen);
}

void Joystick::Release(int pointerId) {
  if (!pressed() || pointerId != pointerId_) return;
  pointerId_ = kNoPointer;
  // With a positive returnSpeed the value is left for Update to glide back; at 2, full deflection
  // takes half a second.
  if (returnSpeed <= 0) SetValue(Vector2::zero);
}

void Joystick::Update() {
  if (!pressed() && returnSpeed > 0 && value_ != Vector2::zero) {
    SetValue(Vector2::MoveTowards(value_, Vector2::zero, returnSpeed * Time::unscaledDeltaTime()));
  }
}

void Joystick::Follow(Vector2 screen) {
  auto* base = dynamic_cast<RectTransform*>(transform());
  Vector2 local;
  if (!base || movementRange <= 0 || !ScreenToControlLocal(base, screen, local)) return;
  Vector2 pull = (local - base->rect().center()) / movementRange;
  // The unused axis is dropped before clamping, so it cannot shorten the other: a pull of (3, 4)
  // gives 1 rather than 0.6.
  if (axesToUse == AxisOption::OnlyHorizontal) pull.y = 0;
  if (axesToUse == AxisOption::OnlyVertical) pull.x = 0;
  pull = Vector2::ClampMagnitude(pull, 1);
  if (pull.magnitude() < deadZone) pull = Vector2::zero;
  SetValue(pull);
}

void Joystick::SetValue(Vector2 v) {
  value_ = v;
  if (horizontal_) horizontal_->Update(v.x);
  if (vertical_) vertical_->Update(v.y);
  if (RectTransform* h = handle.get()) {
    // The rest position is read once, before the knob is first moved, as later reads would include
    // the deflection.
    if (!restKnown_) {
      handleRest_ = h->anchoredPosition();
      restKnown_ = true;
    }
    h->SetAnchoredPosition(handleRest_ + v * movementRange);
  }
}
