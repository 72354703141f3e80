#include "game/shell/popups/DialogPopup.h"

#include "engine/scene/GameObject.h"
#include "game/shell/popups/PopupMotion.h"

void DialogPopup::onStart() { canvasGroup->gameObject()->SetActive(false); }

void DialogPopup::Open(const PopUpInfo& info) {
  ++opened_;
  canvasGroup->gameObject()->SetActive(true);
  title->SetText(info.Title());
  body->SetText(info.Body());
  picture->SetSprite(info.Image());
  StopRoutine(showing_);
  showing_ = StartRoutine(Showing());
}

Routine DialogPopup::Showing() {
  Tweens::Kill(rect);
  Tweens::Kill(canvasGroup);
  canvasGroup->SetAlpha(1);
  rect->SetLocalPosition(Vector3(-slideDistance, 0, 0));
  PopupMotion::Slide(rect, Vector2(-rect->rect().width / 2, 0), fadeTime);
  PopupMotion::Fade(canvasGroup, 1, fadeTime);
  co_await Seconds(0.5);
  PopupMotion::Shake({picture->transform(), title->transform(), body->transform()}, shakeStrength);
  co_await Seconds(holdTime);
  Close();
}

void DialogPopup::Close() {
  // A timer left over from an earlier request would cut the next one short.
  StopRoutine(showing_);
  // The queue hears of the close before the dialog leaves.
  const int closing = opened_;
  OnPopupClosed.Invoke(this);
  // The report may have opened the next request in this same view: leaving now would hide it.
  if (opened_ != closing) return;
  canvasGroup->SetAlpha(1);
  rect->SetLocalPosition(Vector3(-rect->rect().width / 2, 0, 0));
  PopupMotion::Slide(rect, Vector2(slideDistance, 0), fadeTime);
  PopupMotion::Fade(canvasGroup, 0, fadeTime);
  canvasGroup->gameObject()->SetActive(false);
}
