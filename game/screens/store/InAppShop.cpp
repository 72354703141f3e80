/*
 * Runs the currency store: lists the catalogue records of the current page, takes payment and
 * hands out the goods. A page is drawn by PageRecords and DrawStoreOffers, and a click on a row
 * leads to BuyItem. Gem and gold purchases go through a confirmation popup to BuyConfirm, which
 * checks the balance again, charges and grants. Real-money purchases go to the payment service,
 * whose callback reaches DeliverProduct, and that uses BuyConfirm to grant without charging. The
 * index currentPage ties together the rows, the offer banner and the highlighted button, so the
 * three have to change together.
 */
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/screens/store/InAppShop.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Routine.h"
#include "engine/core/TextCase.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/catalogue/Equipment.h"
#include "game/catalogue/EquipmentControllerExtensions.h"
#include "game/catalogue/EquipmentData.h"
#include "game/catalogue/EquipmentSystem.h"
#include "game/catalogue/LoaderEquipment.h"
#include "game/diver/PlayerController.h"
#include "game/screens/menu/ScreenAccess.h"
#include "game/screens/store/PaymentStandIn.h"
#include "game/screens/store/UserPurchases.h"
#include "engine/ui/UiResources.h"
#include "game/shell/ads/AdsManager.h"
#include "game/shell/audio/SoundManager.h"

using namespace Screens;

namespace {
EquipmentControllerExtensions* Items() {
  auto* es = EquipmentSystem::Instance();
  return es ? es->equipmentControllerExt.get() : nullptr;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) { return ToLower(a) == ToLower(b); }

// The product id is the type's name in lower case. DeliverProduct finds the record again by
// comparing names without regard to case.
std::string ProductId(const EquipmentPassport& p) { return ToLower(ToString(p.equipmentType)); }

/// The price text of a product sold for real money; the stand-in service has no price list of
/// its own, so the record's price is shown.
std::string MoneyPrice(const EquipmentPassport& p) { return "$" + Shortest(p.priceUSD) + " "; }

// The record may be null, in which case the popup has no picture. Callers add their own buttons
// and queue the result.
PopUpInfo Simple(const PassportPtr& record, const std::string& titleKey, const std::string& bodyKey) {
  PopUpInfo info = PopupManager::Build(PopupType::Simple);
  info.AddTitle(L(titleKey)).AddBody(L(bodyKey));
  if (record) info.AddImage(Resources::LoadSprite(record->iconPath));
  return info;
}
}  // namespace

void InAppShop::Init(UIView* uiView) {
  _uiView = uiView;
  if (loadOffers) loadOffers(*this);
  // The equipment and pearl pages share one banner, which is why UpdateOffers works in two passes.
  offers = {{EquipmentCategory::Equipment, offerEquipment},
            {EquipmentCategory::Golds, offerGold},
            {EquipmentCategory::Gems, offerGems},
            {EquipmentCategory::Pearls, offerEquipment}};
}

void InAppShop::Show() {
  if (title) title->SetText(L("Shop"));
  if (content) content->SetActive(true);
  DrawStoreOffers();
  UpdateOffers();
  // The page buttons are built once and kept, while the rows are rebuilt at every showing.
  if (leftButtonsUis.empty()) LoadLeftButtons();
  if (currentPage >= 0 && currentPage < static_cast<int>(leftButtonsUis.size()))
    leftButtonsUis[currentPage]->HighLight(true);
}

void InAppShop::Hide() {
  ClearView();
  if (content) content->SetActive(false);
}

void InAppShop::ShowPage(int pageNum) {
  // The old button loses its highlight before the index changes, because afterwards nothing tells
  // which one was lit.
  if (currentPage >= 0 && currentPage < static_cast<int>(leftButtonsUis.size()))
    leftButtonsUis[currentPage]->HighLight(false);
  // A page number out of range lands on the nearest page: with four pages, 7 becomes 3. There must
  // be at least one page, since std::clamp needs an upper bound that is not below the lower.
  currentPage = std::clamp(pageNum, 0, static_cast<int>(categoriesDict.size()) - 1);
  Show();
}

void InAppShop::Close() {
  if (_uiView) _uiView->HideView(EquipViewTypes::InAppShop);
}

// Gathers the page's categories in their listed order, then returns gem-priced records followed by
// real-money ones, each group from cheap to dear. Gem prices 30 and 10 with a money price of 2
// come out as 10, 30, 2. Hidden records and those priced in gold alone are left out, and an
// unknown page gives an empty list.
std::vector<PassportPtr> InAppShop::PageRecords(int page) const {
  std::vector<PassportPtr> records;
  if (page < 0 || page >= static_cast<int>(categoriesDict.size())) return records;
  EquipmentControllerExtensions* items = Items();
  if (!items) return records;
  for (EquipmentCategory listed : categoriesDict[page].second)
    for (const auto& [category, types] : EquipmentData::Categories())
      if (category == listed)
        for (EquipmentType t : types)
          if (PassportPtr p = items->GetEquipmentByType(t)) records.push_back(p);
  std::vector<PassportPtr> gems, money;
  for (const PassportPtr& p : records) {
    if (p->hideInShop) continue;
    if (p->gemsPrice > 0) gems.push_back(p);
    if (p->priceUSD > 0) money.push_back(p);
  }
  // The sort is stable, so records of equal price keep their catalogue order.
  std::stable_sort(gems.begin(), gems.end(), [](const PassportPtr& a, const PassportPtr& b) { return a->gemsPrice < b->gemsPrice; });
  std::stable_sort(money.begin(), money.end(), [](const PassportPtr& a, const PassportPtr& b) { return a->priceUSD < b->priceUSD; });
  gems.insert(gems.end(), money.begin(), money.end());
  return gems;
}

void InAppShop::DrawStoreOffers() {
  // Earlier rows are removed first, even if the template or container turns out to be missing.
  ClearView();
  if (!storeItemTemplate || !storeItemsContainer) return;
  for (const PassportPtr& record : PageRecords(currentPage)) {
    InAppItemUI* row = storeItemTemplate(storeItemsContainer.get());
    if (!row) continue;
    row->Init(record, currentPage, EquipViewTypes::InAppShop, false);
    // The click handler holds its own pointer to the record, so it does not depend on the list
    // that PageRecords returned.
    row->OnClick([this, record] { BuyItem(record, false); });
    itemUis.push_back(row);
  }
  LayoutRebuilder::ForceRebuildLayoutImmediate(storeItemsContainer.get());
  StartRoutine(RefitLater());
}

Routine InAppShop::RefitLater() {
  // The fitter above the rows measures them only once they are laid out.
  auto* fitter = storeItemsContainer ? storeItemsContainer->parent()->gameObject()->GetComponent<ContentSizeFitter>() : nullptr;
  if (!fitter) co_return;
  auto* rect = dynamic_cast<RectTransform*>(fitter->transform());
  // The content is moved down by half its height.
  if (rect) rect->SetAnchoredPosition(Vector2(rect->anchoredPosition().x, -0.5f * rect->rect().height));
  // Switching the fitter off and on again 0.01 seconds later makes it measure after the rows have
  // been laid out.
  fitter->SetEnabled(false);
  co_await Seconds(0.01);
  fitter->SetEnabled(true);
}

void InAppShop::UpdateOffers() {
  // All banners go off before the matching one goes on. With a shared banner, a single pass could
  // switch it on for one category and off again for the other.
  for (auto& [category, banner] : offers)
    if (banner) banner->SetActive(false);
  if (currentPage < 0 || currentPage >= static_cast<int>(categoriesDict.size())) return;
  const EquipmentCategory page = categoriesDict[currentPage].first;
  for (auto& [category, banner] : offers)
    if (category == page && banner) banner->SetActive(true);
}

void InAppShop::LoadLeftButtons() {
  if (!shopLeftBtnTemplate || !leftBtnContainer) return;
  for (int k = 0; k < static_cast<int>(categoriesDict.size()); ++k) {
    ShopLeftButtonUI* button = shopLeftBtnTemplate(leftBtnContainer.get());
    if (!button) continue;
    button->Init(L(ToLower(ToString(categoriesDict[k].first))),
                 k < static_cast<int>(leftBtnIcons.size()) ? leftBtnIcons[k] : nullptr);
    button->OnClick([this, k] {
      // The old button is dimmed before the new one is lit, so a click on the current page's
      // button leaves it lit. The index moves on before the redraw, because both calls below read
      // it.
      if (currentPage >= 0 && currentPage < static_cast<int>(leftButtonsUis.size()))
        leftButtonsUis[currentPage]->HighLight(false);
      leftButtonsUis[k]->HighLight(true);
      currentPage = k;
      DrawStoreOffers();
      UpdateOffers();
    });
    leftButtonsUis.push_back(button);
  }
}

void InAppShop::ClearView() {
  // The row objects are destroyed before the list is emptied, since the list is what leads to
  // them.
  for (InAppItemUI* row : itemUis) Destroy(row->gameObject());
  itemUis.clear();
}

bool InAppShop::PurchaseForMoney(const std::string& productId, const std::string& titleText,
                                 const std::string& priceText) {
  PaymentStandIn* pay = PaymentStandIn::Instance();
  if (!pay) {
    // Goods for real money are handed out only against a payment; without a service to take
    // it there is no sale.
    Debug::LogWarning("No payment service: " + productId + " is not sold");
    return false;
  }
  // The callback keeps only the product id and looks the store up again when the payment
  // completes, so it does not rely on this object still being there.
  return pay->Purchase(productId, titleText, priceText, [productId] {
    if (auto* store = dynamic_cast<InAppShop*>(Views() ? Views()->GetView(EquipViewTypes::InAppShop) : nullptr))
      store->DeliverProduct(productId);
  });
}

// Returns true when a gem or gold purchase was confirmed or put up for confirmation. A real-money
// purchase returns false even when it has been started, because its goods arrive later through
// DeliverProduct.
bool InAppShop::BuyItem(const PassportPtr& record, bool isInventoryBtn) {
  PlayerInfo* p = Profile();
  if (!record || !p) return false;
  if (record->priceUSD > 0) {
    PurchaseForMoney(ProductId(*record), record->GetTitle(), MoneyPrice(*record));
    return false;
  }
  // A record priced in gold only (a gold offer's first record): confirmed, charged, delivered.
  const bool goldOnly = record->gemsPrice <= 0 && record->goldPrice > 0;
  // Gold counts only for a record without a gem price. With a gem price of 20 and a gold price of
  // 500, 20 gems are needed and the gold balance is not looked at. A record with neither price is
  // not covered.
  const bool covered = goldOnly ? p->Gold() >= record->goldPrice : record->gemsPrice > 0 && p->Gems() >= record->gemsPrice;
  if (!covered) {
    NotEnoughFunds(record);
    return false;
  }
  // A character can be owned once, so the player's equipment is searched for the same type before
  // any charge.
  if (record->equipmentCategory == EquipmentCategory::NPC)
    if (EquipmentControllerExtensions* items = Items())
      for (const PassportPtr& owned : items->GetAllPlayerEquipments())
        if (owned && owned->equipmentType == record->equipmentType) {
          Queue(Simple(record, "Purchase declined", "You already have such a character. You can't buy more than one.")
                    .AddButton(L("Close"), nullptr, true));
          return false;
        }
  // A purchase from the inventory skips the popup and is charged at once.
  if (isInventoryBtn) {
    BuyConfirm(record, true);
    return true;
  }
  const int price = goldOnly ? record->goldPrice : record->gemsPrice;
  // Nothing is charged while the popup waits. The button that carries the price calls BuyConfirm,
  // which tests the balance again.
  Queue(PopupManager::Build(PopupType::Simple)
            .AddTitle(L("confirm your purchase"))
            .AddBody(L("You are buying") + " " + record->GetTitle())
            .AddImage(Resources::LoadSprite(record->iconPath))
            .AddCurrencyType(goldOnly ? CurrencyType::Gold : CurrencyType::Gems)
            .AddButton(L("Cancel"), nullptr, true)
            .AddButton(std::to_string(price), [this, record] { BuyConfirm(record, true); }, true));
  return true;
}

// Both callers have already checked the record and the profile, and this method relies on that.
void InAppShop::NotEnoughFunds(const PassportPtr& record) {
  const PlayerInfo* p = Profile();
  if (record->goldPrice > 0 && p->Gold() < record->goldPrice)
    Queue(Simple(record, "Insufficient funds", "You do not have enough gold coins")
              .AddCurrencyType(CurrencyType::Rewarded)
              .AddButton(L("Money for ads"),
                         [this] {
                           if (auto* ads = AdsManager::instance()) ads->ShowRewarded([this] { RewardCoins(); });
                         },
                         true)
              .AddButton(L("Close"), nullptr, true));
  // The Buy button opens the page at index 2, so reordering categoriesDict changes where it leads.
  if (record->gemsPrice > 0 && p->Gems() < record->gemsPrice)
    Queue(Simple(record, "Insufficient funds", "You don't have enough crystals. Buy crystals from the store.")
              .AddCurrencyType(CurrencyType::Gems)
              .AddButton(L("Cancel"), nullptr, true)
              .AddButton(L("Buy"),
                         [] {
                           if (auto* store = dynamic_cast<InAppShop*>(Views() ? Views()->GetView(EquipViewTypes::InAppShop) : nullptr))
                             store->ShowPage(2);
                         },
                         true));
  SoundManager::PlaySound(SoundsTitles::wrong);
}

// Charges the record's price if asked to, then grants its contents by category. A gold pack
// costing 20 gems with an amount of 1000 turns 50 gems into 30 and adds 1000 gold. Deliveries that
// were already paid for pass false, which skips both the balance test and the charge.
bool InAppShop::BuyConfirm(const PassportPtr& record, bool decreaseBalance) {
  PlayerInfo* p = Profile();
  if (!record || !p) return false;
  if (decreaseBalance) {
    // The balance may have changed while the confirmation waited: the row's own currency is
    // taken, and without it nothing is handed out.
    if (record->gemsPrice > 0) {
      if (p->Gems() < record->gemsPrice) {
        NotEnoughFunds(record);
        return false;
      }
      p->SetGems(p->Gems() - record->gemsPrice);
    } else if (record->goldPrice > 0) {
      if (p->Gold() < record->goldPrice) {
        NotEnoughFunds(record);
        return false;
      }
      p->SetGold(p->Gold() - record->goldPrice);
    }
  }
  switch (record->equipmentCategory) {
    case EquipmentCategory::InApps:
      break;
    case EquipmentCategory::Gems:
      p->SetGems(p->Gems() + record->eqSer.amount);
      break;
    case EquipmentCategory::Golds:
      p->SetGold(p->Gold() + record->eqSer.amount);
      break;
    case EquipmentCategory::Pearls:
      p->SetPearls(p->Pearls() + record->eqSer.amount);
      break;
    default: {
      auto* es = EquipmentSystem::Instance();
      if (!es || !es->loaderEquipment) break;
      // The item is created from the catalogue's record of this type, not from the record passed
      // in.
      PassportPtr first = es->loaderEquipment->FindRecord(record->equipmentType);
      Transform* parent = es->scene && es->scene->virtualGO ? es->scene->virtualGO->transform() : nullptr;
      if (!first) break;
      GameObject* node = es->loaderEquipment->CreateEquipment(*first, false, parent, true);
      auto* eq = node ? node->GetComponent<Equipment>() : nullptr;
      if (!eq || !eq->equipment) break;
      // The new item is added to the player's equipment first and put on the diver after that.
      if (es->equipmentControllerExt) es->equipmentControllerExt->PickUpEquipment(eq->equipment);
      if (auto* gm = GameManager::Instance(); gm && gm->playerController)
        gm->playerController->PutOnPersonEquipment(eq->equipment);
      break;
    }
  }
  if (auto* a = FAnalytics::Instance()) a->SpendVirtualCurrency("coins", record->goldPrice);
  SoundManager::PlaySound(SoundsTitles::congrat);
  return true;
}

void InAppShop::DeliverProduct(const std::string& productId) {
  PlayerInfo* p = Profile();
  if (!p) return;
  // Offers are searched before single products, so an id that matches an offer key delivers the
  // whole bundle.
  auto offer = std::find_if(offerItems.begin(), offerItems.end(),
                            [&](const Offer& o) { return SameIgnoringCase(o.offerKey, productId); });
  if (offer != offerItems.end()) {
    // The bundle has been paid for as a whole, so none of its records is charged.
    for (const PassportPtr& record : offer->offers) BuyConfirm(record, false);
    // An offer also sets the date for being free of advertisements 3652.5 days ahead, which is ten
    // years of 365.25 days.
    p->SetNoAdsDateTime(DateTime::Now().AddDays(3652.5));
  } else if (auto* es = EquipmentSystem::Instance(); es && es->loaderEquipment) {
    for (const PassportPtr& record : es->loaderEquipment->eqRes)
      if (record && SameIgnoringCase(ToString(record->equipmentType), productId)) {
        // A record with a real-money price has been paid for through the service and is not
        // charged again; any other record still costs its gems or gold. The search ends at the
        // first match, so one product is granted once.
        BuyConfirm(record, record->priceUSD <= 0);
        break;
      }
  }
  Report("USER_BOUGHT_" + productId);
  UserPurchases::Append(productId);
  // Listeners are told last, when the goods have been handled and the purchase has been added to
  // the list.
  OnProductDelivered.Invoke(productId);
}

void InAppShop::RewardCoins() {
  if (PlayerInfo* p = Profile()) p->SetGems(p->Gems() + 200);
}
