/*
 * Adds currency icons to the shared message view, using a table built once in onStart and
 * consulted on each opening.
 */
#include "game/shell/popups/SimplePopup1.h"

#include "engine/scene/GameObject.h"

void SimplePopup1::onStart() {
  PopupMessageView::onStart();
  // Pairs icons with currencies by position, so the second entry serves Rewarded; a null entry
  // leaves its currency without an icon.
  const CurrencyType order[] = {CurrencyType::Gems, CurrencyType::Rewarded, CurrencyType::Gold, CurrencyType::Ticket};
  currencyTable_.clear();
  for (std::size_t i = 0; i < currencyIcons.size() && i < std::size(order); ++i) {
    if (currencyIcons[i]) currencyTable_[order[i]] = currencyIcons[i];
  }
}

GameObject* SimplePopup1::IconHolder() const {
  if (!icon) return nullptr;
  Transform* parent = icon->transform()->parent();
  return parent ? parent->gameObject() : icon->gameObject();
}

void SimplePopup1::OnOpened(const PopUpInfo& info) {
  // A currency missing from the table, such as None or Pearl, hides every icon in it.
  auto shown = currencyTable_.find(info.CurrencyType());
  for (const auto& [currency, iconObject] : currencyTable_) {
    iconObject->SetActive(shown != currencyTable_.end() && shown->second == iconObject);
  }
}
