/*
 * Ties the virtual button's lifetime to the enabled state and raises stateChanged only on a real
 * change, so repeated presses or releases are ignored.
 */
#include "engine/controls/ButtonHandler.h"

void ButtonHandler::OnEnable() { button_ = std::make_unique<VirtualButton>(Name); }

void ButtonHandler::OnDisable() {
  // Must come before the reset, or listeners would miss the release.
  SetUpState();
  button_.reset();
}

void ButtonHandler::SetDownState() {
  if (!button_ || button_->GetButton()) return;
  button_->Pressed();
  stateChanged.Invoke(true);
}

void ButtonHandler::SetUpState() {
  if (!button_ || !button_->GetButton()) return;
  button_->Released();
  stateChanged.Invoke(false);
}
