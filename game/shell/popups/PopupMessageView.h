#pragma once
#include <vector>

#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shell/popups/PopUpBase.h"

/// A message with a title, an optional icon and up to two buttons that slides up from below and
/// stays until one of its buttons (or its close button) is pressed. Shared by SimplePopup1 and
/// ConfirmPopup.
class PopupMessageView : public PopUpBase {
 public:
  float fadeTime = 1;
  float slideDistance = 700;

  /// Shown and hidden with the popup; its canvas group fades.
  GameObject* content = nullptr;
  /// The panel that slides.
  RectTransform* rect = nullptr;
  Text* title = nullptr;
  Text* message = nullptr;
  Image* icon = nullptr;
  /// The request's buttons land on these, in order.
  std::vector<Button*> buttons;
  Button* closeButton = nullptr;

  void onStart() override;
  void Open(const PopUpInfo& info) override;
  void Close() override;
  bool wantsFrameCalls() const override { return false; }

  CanvasGroup* canvasGroup() const { return canvasGroup_; }
  float restY() const { return restY_; }

 protected:
  /// The object shown or hidden with the icon.
  virtual GameObject* IconHolder() const;
  /// What the view adds once the buttons are set (the currency icon).
  virtual void OnOpened(const PopUpInfo& /*info*/) {}

 private:
  Routine Showing();
  void ClearButtons();

  CanvasGroup* canvasGroup_ = nullptr;
  float restY_ = 0;
  RoutineHandle showing_;
};
