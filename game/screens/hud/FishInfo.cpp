/*
 * Pages through catalogue records in two independent views. FishInfo gathers the fish records in
 * Init and draws the one at currentFish; InfoUI is handed its list and the shop, draws a given
 * record and passes a click on its buy button to the matching shop row. In both, paging wraps
 * round at the ends and does nothing on an empty list, so Init has to fill the list first.
 */
#include "game/screens/hud/FishInfo.h"

#include "engine/core/Debug.h"
#include "engine/core/TextFormat.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiResources.h"
#include "game/screens/common/NumberText.h"
#include "game/screens/common/Screens.h"
#include "game/screens/shop/ShopUI.h"
#include "game/screens/shop/ShopsItemUI.h"
#include "game/shell/views/UIView.h"

void FishInfo::Init(UIView* uiView) {
  _uiView = uiView;
  // Cleared first so that a repeated Init does not list each fish twice.
  fishesRange.clear();
  for (const PassportPtr& p : Screens::Catalogue())
    if (p && p->equipmentCategory == EquipmentCategory::Fishes) fishesRange.push_back(p);
}

void FishInfo::Show() {
  if (content) content->SetActive(true);
  // Paging also draws the record, so opening needs no separate call to fill the texts.
  btnLeft();
}

void FishInfo::Hide() {
  if (content) content->SetActive(false);
}

// An empty encyclopedia has nothing to page through; the index stays put rather than run off.
void FishInfo::btnLeft() {
  if (fishesRange.empty()) return;
  // With five records the index goes from 0 to 4, and from 4 to 3; btnRight is the mirror image,
  // from 4 back to 0.
  currentFish = currentFish <= 0 ? static_cast<int>(fishesRange.size()) - 1 : currentFish - 1;
  ShowFishInfo();
}

void FishInfo::btnRight() {
  if (fishesRange.empty()) return;
  currentFish = currentFish >= static_cast<int>(fishesRange.size()) - 1 ? 0 : currentFish + 1;
  ShowFishInfo();
}

// Goes through the view registry instead of calling Hide, and does nothing before Init has
// supplied one.
void FishInfo::Close() {
  if (_uiView) _uiView->HideView(EquipViewTypes::FishInfo);
}

void FishInfo::ShowFishInfo() {
  // Covers an empty list and also an index left over from a longer list after Init has run again.
  if (currentFish < 0 || currentFish >= static_cast<int>(fishesRange.size())) return;
  const PassportPtr& fish = fishesRange[static_cast<std::size_t>(currentFish)];
  if (ttl) ttl->SetText(fish->GetTitle());
  if (desc) desc->SetText(fish->GetDescription());
  if (pic) pic->SetSprite(Resources::LoadSprite(fish->iconPath));
}

void InfoUI::Init(std::vector<PassportPtr> list, ShopUI* shopView) {
  items = std::move(list);
  _shopView = shopView;
}

void InfoUI::Show(const PassportPtr& passport) {
  if (content) content->SetActive(true);
  ShowItem(passport);
  if (!buyItem || !passport) return;
  // The handler of the previous showing must go, or one click would also run the row of the item
  // shown before.
  buyItem->onClick.RemoveAllListeners();
  // The row may be gone by the click (the shop rebuilds its list), so the click looks it up.
  Ref<ShopUI> shop = _shopView;
  const EquipmentType type = passport->equipmentType;
  buyItem->onClick.AddListener([shop, type] {
    if (!shop) return;
    for (const Ref<ShopsItemUI>& row : shop->_shopItemUis)
      if (row && row->goodPassport && row->goodPassport->equipmentType == type) {
        // Returning after the first match keeps one click from running several rows of the same
        // type.
        row->onClick();
        return;
      }
  });
}

void InfoUI::ShowItem(const PassportPtr& passport) {
  if (!passport) return;
  if (pic) pic->SetSprite(Resources::LoadSprite(passport->iconPath));
  if (title) title->SetText(passport->GetTitle());
  if (description) description->SetText(passport->GetDescription());
  // Mind the names: priceGold shows the gems price and priceSilver the gold price. A gems price of
  // 0 hides its label, while the gold price is written without switching its label.
  if (priceGold) {
    priceGold->SetText(NumberText::N0(passport->gemsPrice));
    priceGold->gameObject()->SetActive(passport->gemsPrice > 0);
  }
  if (priceSilver) priceSilver->SetText(NumberText::N0(passport->goldPrice));
}

void InfoUI::btnLeft() {
  if (items.empty()) return;
  const int n = static_cast<int>(items.size());
  // With four items, 0 goes to 3 and 3 to 2. The remainder brings an index left from a longer list
  // back into range: 9 becomes 8 % 4, which is 0.
  Num = Num - 1 < 0 ? n - 1 : (Num - 1) % n;
  ShowItem(items[static_cast<std::size_t>(Num)]);
}

void InfoUI::btnRight() {
  if (items.empty()) return;
  const int n = static_cast<int>(items.size());
  Num = Num + 1 >= n ? 0 : Num + 1;
  Debug::Log(Format("{0} {1}", Num, ToString(items[static_cast<std::size_t>(Num)]->equipmentType)));
  ShowItem(items[static_cast<std::size_t>(Num)]);
}

void InfoUI::Close() {
  if (content) content->SetActive(false);
}
