/*
 * Fills a panel with one request, wires its buttons and slides it in, then takes all of that back
 * on close. Open leaves the motion to the Showing routine, and each wired button leads to Close,
 * which stops that routine. onStart has to come first, because it stores the rest height the
 * slides use.
 */
#include "game/shell/popups/PopupMessageView.h"

#include "engine/scene/GameObject.h"
#include "game/shell/popups/PopupMotion.h"

namespace {
// Passes null through, which the motion helpers skip, so a view without an icon still animates its
// texts.
Transform* Of(const Component* c) { return c ? c->transform() : nullptr; }
}  // namespace

void PopupMessageView::onStart() {
  canvasGroup_ = content ? content->GetComponent<CanvasGroup>() : nullptr;
  restY_ = rect->anchoredPosition().y;
  rect->SetAnchoredPosition(Vector2(rect->anchoredPosition().x, restY_ - slideDistance));
}

GameObject* PopupMessageView::IconHolder() const { return icon ? icon->gameObject() : nullptr; }

void PopupMessageView::Open(const PopUpInfo& info) {
  content->SetActive(true);
  title->SetText(info.Title());
  message->SetText(info.Body());
  if (GameObject* holder = IconHolder()) {
    holder->SetActive(info.Image() != nullptr);
    if (info.Image()) {
      icon->SetSprite(info.Image());
      icon->SetEnabled(true);
    }
  }
  const auto& requested = info.ButtonsActions();
  // Set on each opening, so a two-button request brings back the button that a one-button request
  // hid.
  if (buttons.size() > 1) buttons[1]->gameObject()->SetActive(requested.size() != 1);
  for (std::size_t i = 0; i < requested.size() && i < buttons.size(); ++i) {
    Button* button = buttons[i];
    // An empty action is not added, yet the button still closes the popup.
    if (auto action = requested[i].Action()) button->onClick.AddListener(action);
    button->onClick.AddListener([this] { Close(); });
    button->SetInteractable(requested[i].isActive());
    if (Text* label = button->GetComponentInChildren<Text>(true)) label->SetText(requested[i].Name());
  }
  OnOpened(info);
  if (closeButton) closeButton->onClick.AddListener([this] { Close(); });
  StopRoutine(showing_);
  showing_ = StartRoutine(Showing());
}

Routine PopupMessageView::Showing() {
  // The slide-out of the request before may still be running on the same panel.
  Tweens::Kill(rect);
  if (canvasGroup_) Tweens::Kill(canvasGroup_);
  if (canvasGroup_) canvasGroup_->SetAlpha(0);
  PopupMotion::SetScale({Of(icon), Of(title), Of(message)}, 0.4f);
  rect->SetAnchoredPosition(Vector2(rect->anchoredPosition().x, restY_ - slideDistance));
  PopupMotion::SlideY(rect, restY_, fadeTime);
  if (canvasGroup_) PopupMotion::Fade(canvasGroup_, 1, fadeTime);
  // With the default fadeTime of 1, growth from 0.5 s to 1 s ends together with the slide.
  co_await Seconds(0.5);
  PopupMotion::ScaleTo({Of(icon), Of(title), Of(message)}, 1, 0.5f);
}

void PopupMessageView::ClearButtons() {
  for (Button* b : buttons) b->onClick.RemoveAllListeners();
  if (closeButton) closeButton->onClick.RemoveAllListeners();
}

void PopupMessageView::Close() {
  // A press can land while the popup is still growing in; that growth must not outlive it.
  StopRoutine(showing_);
  content->SetActive(false);
  title->SetText("");
  message->SetText("");
  ClearButtons();
  if (canvasGroup_) canvasGroup_->SetAlpha(1);
  PopupMotion::SlideY(rect, restY_ - slideDistance, fadeTime);
  if (canvasGroup_) PopupMotion::Fade(canvasGroup_, 0, fadeTime);
  // Reported last: a listener may open the next request in this view at once, and any clean-up
  // after that would hide it or strip its buttons.
  OnPopupClosed.Invoke(this);
}
