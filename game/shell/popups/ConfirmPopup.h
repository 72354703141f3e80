#pragma once
#include "game/shell/popups/PopupMessageView.h"

/// A question with up to two answers; the Simple popup without currency icons.
class ConfirmPopup : public PopupMessageView {
 public:
  PopupType GetPopupType() const override { return PopupType::Confirm; }
};
