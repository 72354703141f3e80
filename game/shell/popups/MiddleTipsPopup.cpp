#include "game/shell/popups/MiddleTipsPopup.h"

#include "engine/scene/GameObject.h"
#include "game/shell/popups/PopupMotion.h"

void MiddleTipsPopup::onStart() {
  rect_ = canvasGroup->rectTransform();
  canvas_ = canvasGroup->GetComponentInParent<Canvas>();
  restY_ = rect_->anchoredPosition().y;
  rect_->SetAnchoredPosition(Vector2(rect_->anchoredPosition().x, restY_ + slideDistance));
}

void MiddleTipsPopup::FinishTweens() { PopupMotion::Finish({rect_, canvasGroup}); }

void MiddleTipsPopup::Open(const PopUpInfo& info) {
  StopRoutine(showing_);
  FinishTweens();
  const int mine = generation_ + 1;
  RoutineHandle started = StartRoutine(Showing(info.Title()));
  // The tip frees the queue as it starts, so the next tip may already have replaced this one.
  if (generation_ == mine) showing_ = started;
}

Routine MiddleTipsPopup::Showing(std::string text) {
  const int mine = ++generation_;
  OnPopupClosed.Invoke(this);
  if (mine != generation_) co_return;
  ShowMiddleTip.Invoke(true);

  if (!canvasGroup->gameObject()->activeSelf()) canvasGroup->gameObject()->SetActive(true);
  rect_->SetAsLastSibling();
  if (forceOnTop && canvas_) {
    // Only the first of overlapping tips remembers: a later one would keep the lifted order.
    if (!sortingForced_) {
      savedOverrideSorting_ = canvas_->overrideSorting();
      savedSortingOrder_ = canvas_->sortingOrder();
      sortingForced_ = true;
    }
    canvas_->SetOverrideSorting(true);
    canvas_->SetSortingOrder(onTopSortingOrder);
  }

  FinishTweens();
  message->SetText(text);
  canvasGroup->SetAlpha(0);
  canvasGroup->SetBlocksRaycasts(false);
  canvasGroup->SetInteractable(false);
  rect_->SetLocalScale(Vector3(startScale, startScale, startScale));
  rect_->SetAnchoredPosition(Vector2(rect_->anchoredPosition().x, restY_ + slideDistance));
  PopupMotion::SlideY(rect_, restY_, fadeTime, true);
  PopupMotion::Fade(canvasGroup, 1, fadeTime, true);

  co_await NextFrame();
  co_await RealSeconds(0.5);
  PopupMotion::ScaleTo({rect_}, 1, 0.5f, true);
  co_await RealSeconds(holdTime);

  ShowMiddleTip.Invoke(false);
  Close();
}

void MiddleTipsPopup::Close() {
  // Closed from outside (a full-screen view opened), the tip leaves at once; its own timer still
  // runs out and closes it once more. It frees no queue: it did so when it started.
  FinishTweens();
  canvasGroup->SetAlpha(1);
  PopupMotion::SlideY(rect_, restY_ + slideDistance, fadeTime, true);
  CanvasGroup* group = canvasGroup;
  PopupMotion::Fade(group, 0, fadeTime, true).OnComplete([group] { group->SetAlpha(0); });
  if (forceOnTop && canvas_ && sortingForced_) {
    canvas_->SetOverrideSorting(savedOverrideSorting_);
    canvas_->SetSortingOrder(savedSortingOrder_);
    sortingForced_ = false;
  }
}
