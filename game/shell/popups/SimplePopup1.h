#pragma once
#include <map>
#include <vector>

#include "game/shell/popups/PopupMessageView.h"

/// The Simple popup: a message with buttons and, when the request names one, a currency icon.
class SimplePopup1 : public PopupMessageView {
 public:
  /// The four currency icons in the order Gems, Rewarded, Gold, Ticket.
  std::vector<GameObject*> currencyIcons;

  PopupType GetPopupType() const override { return PopupType::Simple; }
  void onStart() override;

 protected:
  /// The icon sits in a frame that comes and goes with it.
  GameObject* IconHolder() const override;
  void OnOpened(const PopUpInfo& info) override;

 private:
  std::map<CurrencyType, GameObject*> currencyTable_;
};
