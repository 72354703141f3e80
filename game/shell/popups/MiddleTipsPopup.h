#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shell/popups/PopUpBase.h"

/// A short tip in the middle of the screen. It frees the queue as soon as it starts showing, stays
/// on top of everything for a few seconds of real time, and a new tip replaces the one showing.
class MiddleTipsPopup : public PopUpBase {
 public:
  /// Raised true when a tip starts showing and false just before it closes.
  static inline Event<bool> ShowMiddleTip;

  float fadeTime = 0.3f;
  float holdTime = 4;
  float slideDistance = -100;
  float startScale = 0.7f;
  /// Lifts the tip's canvas over every other while it shows.
  bool forceOnTop = true;
  int onTopSortingOrder = 5000;

  CanvasGroup* canvasGroup = nullptr;
  Text* message = nullptr;

  PopupType GetPopupType() const override { return PopupType::MiddleTip; }
  void onStart() override;
  void Open(const PopUpInfo& info) override;
  void Close() override;
  bool wantsFrameCalls() const override { return false; }

  RectTransform* rect() const { return rect_; }
  Canvas* canvas() const { return canvas_; }

 private:
  Routine Showing(std::string text);
  void FinishTweens();

  RectTransform* rect_ = nullptr;
  Canvas* canvas_ = nullptr;
  float restY_ = 0;
  RoutineHandle showing_;
  int generation_ = 0;
  bool sortingForced_ = false;
  bool savedOverrideSorting_ = false;
  int savedSortingOrder_ = 0;
};
