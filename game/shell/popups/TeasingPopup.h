#pragma once
#include "engine/ui/Text.h"
#include "game/shell/popups/PopUpBase.h"

/// A counter that teases what is coming; it reports closed after a few seconds of game time and
/// leaves its content to its closing animation.
class TeasingPopup : public PopUpBase {
 public:
  float holdTime = 3;

  GameObject* content = nullptr;
  Text* title = nullptr;
  Text* counter = nullptr;

  PopupType GetPopupType() const override { return PopupType::TeasingPopup; }
  void onStart() override {}
  void Open(const PopUpInfo& info) override;
  /// Ends the showing early, as its timer would.
  void Close() override;
  void Update() override;

 private:
  float closingTime_ = 0;
};
