/*
 * Slides a notice up to its rest height and back down on closing. onStart must run before Open, as
 * it records the height both slides are measured from. The closed report may call Open again
 * before Close has returned, so a request counter decides whether the view may still hide.
 */
#include "game/shell/popups/LoadingPopup.h"

#include "engine/scene/GameObject.h"
#include "game/shell/popups/PopupMotion.h"
#include "game/shell/audio/SoundManager.h"

void LoadingPopup::onStart() {
  Tweens::Init();
  canvasGroup_ = content->GetComponent<CanvasGroup>();
  restY_ = rect->anchoredPosition().y;
  rect->SetAnchoredPosition(Vector2(rect->anchoredPosition().x, restY_ - slideDistance));
}

void LoadingPopup::Open(const PopUpInfo& info) {
  ++opened_;
  content->SetActive(true);
  Tweens::Kill(rect);
  if (canvasGroup_) {
    Tweens::Kill(canvasGroup_);
    canvasGroup_->SetAlpha(0);
  }
  title->SetText(info.Title());
  body->SetText(info.Body());
  if (closeButton) {
    closeButton->onClick.RemoveAllListeners();
    closeButton->onClick.AddListener([this] { Close(); });
  }
  rect->SetAnchoredPosition(Vector2(rect->anchoredPosition().x, restY_ - slideDistance));
  PopupMotion::SlideY(rect, restY_, fadeTime);
  if (canvasGroup_) PopupMotion::Fade(canvasGroup_, 1, fadeTime);
}

void LoadingPopup::Close() {
  if (canvasGroup_) canvasGroup_->SetAlpha(1);
  // Begun before the report, so that an Open called from it kills this slide instead of being
  // dragged down by it.
  PopupMotion::SlideY(rect, restY_ - slideDistance, fadeTime);
  if (canvasGroup_) PopupMotion::Fade(canvasGroup_, 0, fadeTime);
  // After a first request this holds 1; a nested Open makes opened_ 2, and the hiding below is
  // skipped.
  const int closing = opened_;
  OnPopupClosed.Invoke(this);
  // The report may have opened the next notice in this same view, which must stay up with its
  // own close button.
  if (opened_ == closing) {
    content->SetActive(false);
    if (closeButton) closeButton->onClick.RemoveAllListeners();
  }
  SoundManager::PlaySound(SoundsTitles::clickSilent);
}
