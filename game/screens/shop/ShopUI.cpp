/*
 * Builds the shop screen: merges the catalogue with the player's items, makes rows for the chosen
 * tab, and points out a recommended purchase after a death or a run. Show drives it, refreshing
 * eqRes and playersEquip before it lays out either the quick shop's card or a tab's rows through
 * LoadCats and MakeRow. ApplyOpenReason or ShowQuickShop resolves _currentRecommendation from
 * those lists, and LoadCats reads it to place the badge. A row that completes a click calls Show
 * again without a Hide, and _recommendationAppliedThisOpen keeps that second pass from applying
 * the open reason twice.
 */
#include "game/screens/shop/ShopUI.h"

#include <algorithm>

#include "engine/core/TextFormat.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/catalogue/EquipmentControllerExtensions.h"
#include "game/catalogue/EquipmentData.h"
#include "game/catalogue/EquipmentSystem.h"
#include "game/screens/common/NumberText.h"
#include "game/screens/common/Screens.h"
#include "game/screens/shop/InventoryCategoryBtn.h"
#include "game/screens/shop/PersonViewController.h"
#include "game/screens/shop/ShopsItemUI.h"
#include "game/shell/localization/LocalizationManager.h"
#include "game/shell/profile/PlayerInfo.h"
#include "game/shell/views/UIView.h"

using Reason = ShopOpenContext::OpenReason;
using Rec = ShopRecommendationResolver::Recommendation;

namespace {
void SetShown(const Ref<GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
void SetShownText(const Ref<Text>& t, bool on) {
  if (t) t->gameObject()->SetActive(on);
}
std::string TypeName(const PassportPtr& p) { return p ? std::string(ToString(p->equipmentType)) : "null"; }
/// Without a profile there is no tutorial to wait for.
bool TutorialDone() {
  const PlayerInfo* profile = Screens::Profile();
  return !profile || profile->TutorialCompleted();
}
}  // namespace

// LoadCategoriesBtn pairs tabs with categoriesIcons by index, so a change of order here needs the
// same change in the icons.
ShopUI::ShopUI() {
  for (EquipmentCategory c : {EquipmentCategory::Spearguns, EquipmentCategory::Masks, EquipmentCategory::Fins,
                              EquipmentCategory::WetSuits, EquipmentCategory::Aqualungs})
    categoriesDict.push_back({c, {c}});
}

const std::vector<EquipmentCategory>& ShopUI::TabCategories(EquipmentCategory tab) const {
  // Static because the result is a reference: an unknown tab needs an empty list that outlives the
  // call.
  static const std::vector<EquipmentCategory> none;
  for (const auto& [key, cats] : categoriesDict)
    if (key == tab) return cats;
  return none;
}

// Returns to the first tab, the one LoadCategoriesBtn marks active when it makes the buttons. The
// row list is only emptied here; destroying the row objects is ClearView's work.
void ShopUI::Init(UIView* uiView) {
  _shopItemUis.clear();
  _uiView = uiView;
  currentCat = categoriesDict.front().first;
}

void ShopUI::OnEnable() {
  // Data that arrives while the shop is enabled refreshes the lists, but rows already made stay
  // until the next rebuild. The handler captures this, so OnDisable has to drop the subscription.
  loadedSub_ = EquipmentSystem::onLoadMainAssets.Subscribe([this] { OnDataRecieved(); });
}
void ShopUI::OnDisable() { loadedSub_.Reset(); }

void ShopUI::Close() {
  if (_uiView) _uiView->HideView(EquipViewTypes::Shop);
}

// Swaps each catalogue record whose type the player owns for his first item of that type, moved to
// the end. With A, B, C in the catalogue and B owned, eqRes becomes A, C, then the player's B.
// Show runs this before a recommendation is resolved, because the resolver is given both lists.
void ShopUI::OnDataRecieved() {
  std::vector<PassportPtr> copy = Screens::Catalogue();
  playersEquip = Screens::PlayerItems();
  for (const PassportPtr& record : Screens::Catalogue()) {
    if (!record) continue;
    auto own = std::find_if(playersEquip.begin(), playersEquip.end(),
                            [&](const PassportPtr& p) { return p && p->equipmentType == record->equipmentType; });
    if (own == playersEquip.end()) continue;
    // The loop walks the catalogue rather than copy, since copy loses and gains elements on the
    // way.
    copy.erase(std::remove(copy.begin(), copy.end(), record), copy.end());
    copy.push_back(*own);
  }
  eqRes = std::move(copy);
  isInit = true;
}

// Serves both the opening of the shop and the rebuild after a row's click. Old rows go first
// because LoadCats appends to _shopItemUis and the last line tests whether it is empty.
void ShopUI::Show() {
  ClearView();
  SetShown(content, true);
  OnDataRecieved();
  LoadCategoriesBtn();
  // True until Hide: the open reason is handled once per opening. A rebuild after a purchase skips
  // this block and lands on the ordinary tabs, even if the opening was a quick shop.
  if (!_recommendationAppliedThisOpen) {
    _recommendationAppliedThisOpen = true;
    Reason reason = ShopOpenContext::Reason();
    // The first-run tutorial leads the player through the whole shop, row by row; a single card
    // in its place would leave it nothing to point at.
    if (reason == Reason::PostRunQuickShop && !TutorialDone()) {
      ShopOpenContext::Clear();
      reason = Reason::None;
    }
    if (reason == Reason::PostRunQuickShop) {
      _isQuickShopMode = true;
      ShowQuickShop(reason);
      return;
    }
    ApplyOpenReason(reason);
  }
  SetQuickShopUiActive(false);
  // ApplyOpenReason may have changed tabs and filled the list already; loading again would double
  // the rows.
  if (_shopItemUis.empty()) LoadCats(TabCategories(currentCat));
}

// Forgets the reason and the applied flag together, so the next opening reads a fresh reason and
// does not repeat this one's recommendation.
void ShopUI::Hide() {
  ShopOpenContext::Clear();
  _recommendationAppliedThisOpen = false;
  _isQuickShopMode = false;
  _quickShopItemUi = nullptr;
  SetShown(content, false);
}

void ShopUI::LoadCategoriesBtn() {
  // Tabs survive rebuilds, unlike rows. Without a template the flag stays false, so a later Show
  // tries again.
  if (isCatsLoaded || !categoriesPref) return;
  for (std::size_t i = 0; i < categoriesDict.size(); ++i) {
    GameObject* go = Instantiate(categoriesPref, categoriesParent.get());
    auto* btn = go ? go->GetComponent<InventoryCategoryBtn>() : nullptr;
    if (!btn) continue;
    // A tab without its icon still works; it shows the template's picture.
    btn->Init(categoriesDict[i].first, i == 0, i < categoriesIcons.size() ? categoriesIcons[i] : nullptr,
              [this](EquipmentCategory c) { ChangeCategory(c); });
    categoriesList.emplace_back(btn);
    // Separators stand between tabs, not after the last: five tabs give four.
    if (i + 1 < categoriesDict.size() && categoriesSeparator) Instantiate(categoriesSeparator, categoriesParent.get());
  }
  isCatsLoaded = true;
}

// Also called by ApplyOpenReason, so the buttons are re-marked here instead of in the click
// handler. ClearView must precede LoadCats, which only adds rows.
void ShopUI::ChangeCategory(EquipmentCategory category) {
  currentCat = category;
  for (const Ref<InventoryCategoryBtn>& b : categoriesList)
    if (b) b->SetActive(b->category == category);
  ClearView();
  LoadCats(TabCategories(category));
}

// Makes a tab row or the quick shop's card and records it in _shopItemUis, so ClearView can
// destroy either kind. The first owned item of the type becomes the row's own piece, while the
// worn mark is set if any owned item of that type is put on.
ShopsItemUI* ShopUI::MakeRow(const PassportPtr& record, Transform* parent) {
  if (!shopsItemUi) return nullptr;
  GameObject* go = Instantiate(shopsItemUi, parent);
  auto* row = go ? go->GetComponent<ShopsItemUI>() : nullptr;
  if (!row) return nullptr;
  const EquipmentType t = record->equipmentType;
  PassportPtr mine;
  bool worn = false;
  for (const PassportPtr& p : playersEquip) {
    if (!p || p->equipmentType != t) continue;
    if (!mine) mine = p;
    worn |= p->eqSer.state == EquipmentState::PutOn;
  }
  row->Init(record, this, !mine, worn, mine);
  _shopItemUis.emplace_back(row);
  return row;
}

// Rows follow a fixed order: items without a gem price as listed, then gem items from cheapest up.
// Gem prices 0, 30, 0, 10 give rows 0, 0, 10, 30. Records with hideInShop set get no row.
void ShopUI::LoadCats(const std::vector<EquipmentCategory>& cats) {
  std::vector<PassportPtr> records;
  EquipmentControllerExtensions* ops = Screens::Inventory();
  for (EquipmentCategory c : cats)
    for (EquipmentType t : EquipmentData::TypesOf(c)) {
      // A listed type without a catalogue record has no row.
      PassportPtr r = ops ? ops->GetEquipmentByType(t) : nullptr;
      if (r) records.push_back(r);
    }
  std::vector<PassportPtr> order;
  for (const PassportPtr& r : records)
    if (r->gemsPrice == 0 && !r->hideInShop) order.push_back(r);
  std::vector<PassportPtr> gems;
  for (const PassportPtr& r : records)
    if (r->gemsPrice > 0 && !r->hideInShop) gems.push_back(r);
  // A stable sort keeps items of equal gem price in their listed order.
  std::stable_sort(gems.begin(), gems.end(), [](const PassportPtr& a, const PassportPtr& b) { return a->gemsPrice < b->gemsPrice; });
  order.insert(order.end(), gems.begin(), gems.end());
  for (const PassportPtr& r : order) {
    ShopsItemUI* row = MakeRow(r, view.get());
    if (row && (r->equipmentType == EquipmentType::Speargun1 || r->equipmentType == EquipmentType::Mask1)) onItemLoaded.Invoke(row);
  }
  // Fresh rows start unmarked, so the badge has to be placed again after each load; this is how it
  // comes back when the player returns to the recommended item's tab.
  ApplyOxygenRecommendationToItems();
  if (Text* t = playersParams.get()) {
    std::string block;
    // One value per line with one decimal; the order has to match whatever labels stand beside the
    // text.
    for (EquipmentParams p : {EquipmentParams::damage, EquipmentParams::shootingLenght, EquipmentParams::reloadingTime,
                              EquipmentParams::shootingRadius, EquipmentParams::oxygen, EquipmentParams::speed})
      block += Format("{0:F1}\n", Screens::DiverParam(p));
    t->SetText(block);
  }
  if (personViewController) personViewController->ShowPlayerClothes();
}

void ShopUI::ClearView() {
  for (const Ref<ShopsItemUI>& row : _shopItemUis)
    if (row) Destroy(row->gameObject());
  _shopItemUis.clear();
}

void ShopUI::SetRecommendationMicroText(bool isVisible, const std::string& text) {
  if (!recommendationMicroText) return;
  recommendationMicroText->gameObject()->SetActive(isVisible);
  recommendationMicroText->SetText(isVisible ? text : std::string());
}

void ShopUI::ClearRecommendationUI() {
  _currentRecommendation = {};
  SetRecommendationMicroText(false, "");
}

// Starts from no recommendation, then resolves one for the two death reasons once the tutorial is
// done. Needs eqRes and playersEquip to be current.
void ShopUI::ApplyOpenReason(Reason openReason) {
  SetRecommendationMicroText(false, "");
  _currentRecommendation = {};
  if (openReason != Reason::DeathOxygen && openReason != Reason::DeathKilled) return;
  if (!TutorialDone()) {
    ShopOpenContext::Clear();
    return;
  }
  const float oxygen = Screens::DiverParam(EquipmentParams::oxygen);
  _currentRecommendation = ShopRecommendationResolver::Resolve(openReason, eqRes, playersEquip, oxygen);
  // A reference into _currentRecommendation, so that member must not be reset while rec is in use
  // below.
  const PassportPtr& rec = _currentRecommendation.passport;
  if (!rec) return;
  Screens::Report("SHOP_RECOMMENDATION_SHOWN", "reason", std::string(ToString(openReason)));
  Screens::Report("SHOP_RECOMMENDATION_SHOWN", "itemId", TypeName(rec));
  Screens::Report("SHOP_RECOMMENDATION_SHOWN", "affordable", std::string(_currentRecommendation.affordable ? "1" : "0"));
  if (recommendationBannerText) recommendationBannerText->SetText(BuildRecommendationBannerText(openReason, _currentRecommendation));
  const std::string micro = BuildRecommendationMicroText(_currentRecommendation);
  if (micro.find_first_not_of(" \t\n") != std::string::npos) SetRecommendationMicroText(true, micro);
  // Only a death by lack of oxygen changes the tab. A recommended mask or aqualung opens its own
  // tab, and another kind falls back to GetOxygenRecommendedCategory. If that tab is already
  // current nothing is loaded here, and Show fills it.
  if (openReason == Reason::DeathOxygen) {
    std::optional<EquipmentCategory> tab;
    if (rec->equipmentCategory == EquipmentCategory::Masks || rec->equipmentCategory == EquipmentCategory::Aqualungs)
      tab = rec->equipmentCategory;
    else
      tab = GetOxygenRecommendedCategory();
    if (tab && *tab != currentCat) ChangeCategory(*tab);
  }
}

std::optional<EquipmentCategory> ShopUI::GetOxygenRecommendedCategory() const {
  for (EquipmentCategory c : {EquipmentCategory::Aqualungs, EquipmentCategory::Masks})
    if (!TabCategories(c).empty()) return c;
  return std::nullopt;
}

// Matches by equipment type, whatever the reason behind the recommendation, and marks the first
// matching row at most; the others are set unmarked.
void ShopUI::ApplyOxygenRecommendationToItems() {
  if (_shopItemUis.empty() || !_currentRecommendation.passport) return;
  bool marked = false;
  for (const Ref<ShopsItemUI>& row : _shopItemUis) {
    if (!row) continue;
    const bool match = !marked && row->goodPassport && row->goodPassport->equipmentType == _currentRecommendation.passport->equipmentType;
    marked |= match;
    row->SetRecommended(match);
  }
}

std::string ShopUI::LocalizePrice(const std::string& key, int amount) {
  return LocalizationTextFormatter::Format(key, {{"amount", std::to_string(amount)}});
}

// Empty for a zero price or no currency. Currencies other than gems and pearls are worded as gold.
std::string ShopUI::BuildPriceString(const Rec& rec) {
  if (rec.priceAmount <= 0 || rec.priceCurrency == ShopRecommendationResolver::PriceCurrency::None) return {};
  switch (rec.priceCurrency) {
    case ShopRecommendationResolver::PriceCurrency::Gems: return LocalizePrice("SHOP_PRICE_GEMS", rec.priceAmount);
    case ShopRecommendationResolver::PriceCurrency::Pearls: return LocalizePrice("SHOP_PRICE_PEARLS", rec.priceAmount);
    default: return LocalizePrice("SHOP_PRICE_GOLD", rec.priceAmount);
  }
}

// A gain of 0.01 s or less gives no text, which makes ApplyOpenReason leave the line hidden. A
// larger one shows at least 1 second, so 0.4 reads as 1, and the percentage is held within 0 to
// 999.
std::string ShopUI::BuildRecommendationMicroText(const Rec& rec) {
  if (rec.oxygenDeltaSeconds <= 0.01f) return {};
  const int sec = std::max(1, NumberText::RoundHalfEven(rec.oxygenDeltaSeconds));
  const int percent = std::clamp(NumberText::RoundHalfEven(rec.oxygenDeltaPercent), 0, 999);
  return LocalizationTextFormatter::Format("SHOP_RECOMMENDATION_MICRO",
                                           {{"sec", std::to_string(sec)}, {"percent", std::to_string(percent)}});
}

std::string ShopUI::BuildRecommendationBannerText(Reason reason, const Rec& rec) {
  const std::string head = Screens::L(reason == Reason::DeathOxygen ? "SHOP_DEATH_O2_REASON" : "SHOP_RECOMMEND_GENERIC_REASON");
  const int sec = std::max(1, NumberText::RoundHalfEven(rec.oxygenDeltaSeconds));
  return head + "\n" +
         LocalizationTextFormatter::Format("SHOP_RECOMMENDATION_LINE", {{"sec", std::to_string(sec)}, {"price", BuildPriceString(rec)}});
}

// Swaps the tabs and parameters for the quick shop's root. Switching back leaves the micro text
// alone, because Show calls this after ApplyOpenReason may have shown it.
void ShopUI::SetQuickShopUiActive(bool isQuickShop) {
  SetShown(quickShopRoot, isQuickShop);
  if (categoriesParent) categoriesParent->gameObject()->SetActive(!isQuickShop);
  SetShownText(playersParams, !isQuickShop);
  if (isQuickShop) {
    SetShown(recommendationBanner, false);
    SetShownText(recommendationMicroText, false);
  }
}

// The root and both buttons are the minimum, as without them the player could neither buy nor
// skip. Title, body and card parent are optional.
bool ShopUI::IsQuickShopUiConfigured() const {
  return quickShopRoot && quickShopBuyAndContinueButton && quickShopSkipButton;
}

void ShopUI::ShowQuickShop(Reason openReason) {
  const float oxygen = Screens::DiverParam(EquipmentParams::oxygen);
  _currentRecommendation = ShopRecommendationResolver::Resolve(openReason, eqRes, playersEquip, oxygen);
  SetQuickShopUiActive(true);
  // Falls back to the ordinary tabs. The None reason drops the recommendation just resolved, so no
  // row gets a badge.
  if (!IsQuickShopUiConfigured()) {
    SetQuickShopUiActive(false);
    ApplyOpenReason(Reason::None);
    LoadCats(TabCategories(currentCat));
    return;
  }
  if (quickShopTitleText) quickShopTitleText->SetText(Screens::L("QUICKSHOP_TITLE"));
  const PassportPtr record = _currentRecommendation.passport;
  if (!record) {
    if (quickShopBodyText) quickShopBodyText->SetText(Screens::L("QUICKSHOP_NO_RECOMMENDATION"));
    // With no card both buttons still work: buying reports "null" as the item and just closes the
    // shop.
    BindQuickShopButtons(nullptr);
    return;
  }
  ShopsItemUI* card = BuildSingleItemCard(record);
  _quickShopItemUi = card;
  if (card) card->SetRecommended(true);
  if (quickShopBodyText) {
    if (_currentRecommendation.oxygenDeltaSeconds > 0.01f)
      quickShopBodyText->SetText(LocalizationTextFormatter::Format(
          "QUICKSHOP_RECOMMENDATION_O2", {{"sec", std::to_string(NumberText::RoundHalfEven(_currentRecommendation.oxygenDeltaSeconds))}}));
    else
      quickShopBodyText->SetText(Screens::L("QUICKSHOP_RECOMMENDATION_GENERIC"));
  }
  BindQuickShopButtons(card);
  Screens::Report("QUICKSHOP_SHOWN", "itemId", TypeName(record));
}

ShopsItemUI* ShopUI::BuildSingleItemCard(const PassportPtr& passport) {
  if (!passport) return nullptr;
  ClearView();
  Transform* parent = quickShopCardParent ? static_cast<Transform*>(quickShopCardParent.get()) : view.get();
  return MakeRow(passport, parent);
}

// Old listeners are removed first, or a second quick shop would run the previous card's handler
// too. The item's name is taken now, so the report does not depend on the card at click time.
void ShopUI::BindQuickShopButtons(ShopsItemUI* itemUi) {
  Ref<ShopsItemUI> card = itemUi;
  const std::string id = itemUi ? TypeName(itemUi->goodPassport) : "null";
  if (Button* buyBtn = quickShopBuyAndContinueButton.get()) {
    buyBtn->onClick.RemoveAllListeners();
    buyBtn->onClick.AddListener([this, card, id] {
      Screens::Report("QUICKSHOP_BUY_AND_CONTINUE", "itemId", id);
      // The card's own click does the price checks and the payment. When it completes it calls
      // Show, which destroys the card and builds the tabs; Close then runs whatever the outcome.
      if (card) card->onClick();
      Close();
    });
  }
  if (Button* skip = quickShopSkipButton.get()) {
    skip->onClick.RemoveAllListeners();
    skip->onClick.AddListener([this] {
      Screens::Report("QUICKSHOP_SKIP", "", std::int32_t{0});
      Close();
    });
  }
}
