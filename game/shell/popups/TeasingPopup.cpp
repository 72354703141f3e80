/*
 * Shows a title and counter until game time passes a deadline, where zero means nothing is
 * showing.
 */
#include "game/shell/popups/TeasingPopup.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

void TeasingPopup::Open(const PopUpInfo& info) {
  title->SetText(info.Title());
  counter->SetText(info.Body());
  closingTime_ = Time::time() + holdTime;
  content->SetActive(true);
  Animate("onShow");
}

void TeasingPopup::Update() {
  if (closingTime_ > 0 && Time::time() > closingTime_) Close();
}

void TeasingPopup::Close() {
  if (closingTime_ <= 0) return;
  // Zeroed before the report, since a listener may reopen this view and set a fresh deadline.
  closingTime_ = 0;
  Animate("onHide");
  OnPopupClosed.Invoke(this);
}
