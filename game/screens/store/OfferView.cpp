/*
 * Lists the records of a bundle as rows and hands its purchase to the store view. Show reads
 * currentOffer, so that must be set before opening; Hide destroys the rows that Show created.
 */
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/screens/store/OfferView.h"

#include "engine/core/TextCase.h"
#include "engine/ui/UiResources.h"
#include "game/screens/menu/ScreenAccess.h"
#include "game/screens/store/InAppShop.h"

using namespace Screens;

void OfferView::Show() {
  if (content) content->SetActive(true);
  if (offerPref && offerPanel)
    for (const PassportPtr& record : currentOffer.offers) {
      if (!record) continue;
      OfferItemUI* row = offerPref(offerPanel.get());
      if (!row) continue;
      std::string text = record->GetTitle();
      // Gold and pearl rows carry their amount after the title; other records show the title
      // alone.
      if (record->equipmentCategory == EquipmentCategory::Golds || record->equipmentCategory == EquipmentCategory::Pearls)
        text += Format(" {0} ", record->eqSer.amount) + L("pc");
      row->Init(text, Resources::LoadSprite(record->iconPath));
      offerItemUis.push_back(row);
    }
  if (title) title->SetText(L(currentOffer.offerKey));
  if (price) price->SetText(currentOffer.price);
}

void OfferView::Hide() {
  if (content) content->SetActive(false);
  // Show only appends, so rows kept here would appear twice at the next opening.
  for (OfferItemUI* row : offerItemUis) Destroy(row->gameObject());
  offerItemUis.clear();
}

void OfferView::Close() {
  if (_uiView) _uiView->HideView(EquipViewTypes::OfferView);
}

void OfferView::BuyBtn() {
  if (auto* store = dynamic_cast<InAppShop*>(_uiView ? _uiView->GetView(EquipViewTypes::InAppShop) : nullptr))
    store->PurchaseForMoney(ToLower(currentOffer.offerKey), L(currentOffer.offerKey), currentOffer.price);
  // Runs as soon as the payment has been requested, without waiting for the player's answer.
  Close();
}
