/*
 * Puts the front offer of a list on a store banner and routes its press to a purchase or to the
 * offer view. Platform data rebuilds currentOffers from offerItems, and for equipment packs
 * purchased bundles are then dropped, also after each delivery. ShowOffer fills the banner from
 * the front entry and binds the button. On small equipment banners Update alternates two timers to
 * hide the content and show it again.
 */
#include "game/screens/store/OfferBtn.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/TextCase.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/screens/menu/ScreenAccess.h"
#include "game/screens/store/InAppShop.h"
#include "game/screens/store/OfferView.h"
#include "game/screens/store/PaymentStandIn.h"
#include "game/screens/store/UserPurchases.h"

using namespace Screens;

void OfferBtn::OnEnable() {
  subs_ += PlatformSDKs::OnDataRecieved.Subscribe([this] { OnDataRecieved(); });
  subs_ += InAppShop::OnProductDelivered.Subscribe([this](const std::string& id) { OnProductDelivered(id); });
  OnDataRecieved();
}

void OfferBtn::OnDisable() { subs_.Reset(); }

void OfferBtn::OnDataRecieved() {
  currentOffers = offerItems;
  auto* sdk = PlatformSDKs::Instance();
  if (sdk && sdk->isPlayerDataRecieved && isEquipmentPack) GetCurrentOffer("");
}

void OfferBtn::GetCurrentOffer(const std::string& obj) {
  currentOffers = offerItems;
  // Only the offer's key is lowered here, so id must already be in lower case. Just the first
  // match is erased, and an id outside the list changes nothing.
  auto dropFirst = [this](const std::string& id) {
    auto it = std::find_if(currentOffers.begin(), currentOffers.end(),
                           [&](const Offer& o) { return ToLower(o.offerKey) == id; });
    if (it != currentOffers.end()) currentOffers.erase(it);
  };
  if (!obj.empty()) dropFirst(obj);
  for (const std::string& id : UserPurchases::Get()) dropFirst(id);
  CanShow = !currentOffers.empty() && PaymentStandIn::StoreShown();
}

void OfferBtn::ShowOffer() {
  // Offers are sold for real money: with nowhere to pay, no banner shows, whatever its scene says.
  if (!PaymentStandIn::StoreShown()) CanShow = false;
  if (CanShow && content) content->SetActive(true);
  OnDataRecieved();
  if (currentOffers.empty()) return;
  // The listener holds its own copy, because currentOffers is rebuilt by later events while the
  // button stays bound.
  const Offer offer = currentOffers.front();
  ShowTime = Time::time() + 15;
  if (auto* b = GetComponent<Button>()) {
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener([this, offer] { Press(offer); });
  }
  if (isEquipmentPack) {
    if (title) title->SetText(L(ToLower(offer.offerKey)));
    if (!isBigBanner && img) img->SetSprite(offer.image);
  }
  if (price) price->SetText(offer.price);
}

void OfferBtn::OnProductDelivered(const std::string& productId) {
  if (!isEquipmentPack) return;
  GetCurrentOffer(productId);
  if (CanShow && gameObject()->activeSelf()) {
    ShowOffer();
  } else {
    gameObject()->SetActive(false);
  }
}

void OfferBtn::Press(const Offer& offer) {
  Report("OFFER_PRESSED_" + offer.offerKey);
  UIView* views = Views();
  auto* store = dynamic_cast<InAppShop*>(views ? views->GetView(EquipViewTypes::InAppShop) : nullptr);
  if (isEquipmentPack) {
    if (auto* view = dynamic_cast<OfferView*>(views ? views->GetView(EquipViewTypes::OfferView) : nullptr)) {
      // The list may have changed since the button was bound, so its present front wins; the
      // captured offer serves when the list has run empty.
      view->currentOffer = currentOffers.empty() ? offer : currentOffers.front();
      views->ShowView(EquipViewTypes::OfferView);
    }
  } else if (offer.offerKey.find("Gold") == std::string::npos) {
    // The match is case-sensitive: keys without "Gold" are paid for in real money, the others buy
    // their first record through BuyItem.
    if (store) store->PurchaseForMoney(ToLower(offer.offerKey), L(ToLower(offer.offerKey)), offer.price);
  } else if (!offer.offers.empty() && offer.offers.front()) {
    Debug::Log(Format("{0}", std::string(ToString(offer.offers.front()->equipmentType))));
    if (store) store->BuyItem(offer.offers.front(), false);
  }
}

void OfferBtn::Update() {
  if (!isEquipmentPack || isBigBanner) return;
  const float now = Time::time();
  // Shown at time 10, the banner hides after 25 and returns after 40; zero marks a timer as
  // stopped.
  if (ShowTime > 0 && now > ShowTime) {
    ShowTime = 0;
    HideTime = now + 15;
    if (content) content->SetActive(false);
  }
  if (HideTime > 0 && now > HideTime) {
    HideTime = 0;
    ShowOffer();
  }
}
