#pragma once
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shell/popups/PopUpBase.h"

/// A Simple message that swings in from the side, shakes, and leaves by itself after a while.
class DialogPopup : public PopUpBase {
 public:
  float fadeTime = 1;
  float holdTime = 10;
  float slideDistance = 500;
  float shakeStrength = 0.1f;

  CanvasGroup* canvasGroup = nullptr;
  RectTransform* rect = nullptr;
  Text* title = nullptr;
  Text* body = nullptr;
  Image* picture = nullptr;

  PopupType GetPopupType() const override { return PopupType::Simple; }
  void onStart() override;
  void Open(const PopUpInfo& info) override;
  void Close() override;
  bool wantsFrameCalls() const override { return false; }

 private:
  Routine Showing();
  RoutineHandle showing_;
  /// Counts the requests opened, so that a close can tell whether its report opened the next one.
  int opened_ = 0;
};
