#pragma once
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/popups/PopUpBase.h"

/// A banner at the top of the screen with a message and up to two buttons; it leaves after a few
/// seconds of wall-clock time, so it goes away even while the game is paused or slowed.
class TopPopup : public PopUpBase {
 public:
  float holdTime = 5;

  GameObject* content = nullptr;
  Text* message = nullptr;
  Image* icon = nullptr;
  std::vector<Button*> buttons;
  /// Sizes the banner to its text.
  ContentSizeFitter* layoutFitter = nullptr;

  PopupType GetPopupType() const override { return PopupType::TopPopup; }
  void onStart() override {}
  void Open(const PopUpInfo& info) override;
  void Close() override;
  void Update() override;

  bool isActive() const { return active_; }

 private:
  DateTime openedAt_;
  bool active_ = false;
};
