/*
 * Shows a banner that ends on a button press or after a fixed time. Opening it records the time
 * and fills in text, icon and buttons; Update then compares the clock with that time. Both endings
 * run the same close path, which drops the button listeners before subscribers are told.
 */
#include "game/shell/popups/TopPopup.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

void TopPopup::Open(const PopUpInfo& info) {
  openedAt_ = DateTime::Now();
  active_ = true;
  message->SetText(info.Body());
  if (icon) icon->gameObject()->SetActive(info.Image() != nullptr);
  if (icon && info.Image()) icon->SetSprite(info.Image());
  const auto& requested = info.ButtonsActions();
  if (buttons.size() > 1) buttons[1]->gameObject()->SetActive(requested.size() != 1);
  for (std::size_t i = 0; i < requested.size() && i < buttons.size(); ++i) {
    if (auto action = requested[i].Action()) buttons[i]->onClick.AddListener(action);
    // Registered apart from the action above, so an entry without an action still closes the
    // banner.
    buttons[i]->onClick.AddListener([this] { Close(); });
    if (Text* label = buttons[i]->GetComponentInChildren<Text>(true)) label->SetText(requested[i].Name());
  }
  content->SetActive(true);
  Animate("Show");
  if (layoutFitter) {
    // Switched off and on a moment later, so that the banner is sized to the new text.
    layoutFitter->SetEnabled(false);
    Ref<ContentSizeFitter> fitter = layoutFitter;
    Tweens::DelayedCall(0.01f, [fitter] {
      if (fitter) fitter->SetEnabled(true);
    });
  }
}

void TopPopup::Update() {
  if (active_ && DateTime::Now().SecondsSince(openedAt_) > holdTime) Close();
}

void TopPopup::Close() {
  active_ = false;
  Animate("Close");
  message->SetText("");
  for (Button* b : buttons) b->onClick.RemoveAllListeners();
  content->SetActive(false);
  OnPopupClosed.Invoke(this);
}
