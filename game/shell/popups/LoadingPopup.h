#pragma once
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shell/popups/PopUpBase.h"

/// A notice that something is loading. It stays until its close button is pressed or the one who
/// asked for it closes it through the popup manager.
class LoadingPopup : public PopUpBase {
 public:
  float fadeTime = 1;
  float slideDistance = 700;

  GameObject* content = nullptr;
  RectTransform* rect = nullptr;
  Text* title = nullptr;
  Text* body = nullptr;
  Button* closeButton = nullptr;

  PopupType GetPopupType() const override { return PopupType::LoadingPopup; }
  void onStart() override;
  void Open(const PopUpInfo& info) override;
  void Close() override;
  bool wantsFrameCalls() const override { return false; }

  CanvasGroup* canvasGroup() const { return canvasGroup_; }

 private:
  CanvasGroup* canvasGroup_ = nullptr;
  float restY_ = 0;
  /// Counts the requests opened, so that a close can tell whether its report opened the next one.
  int opened_ = 0;
};
