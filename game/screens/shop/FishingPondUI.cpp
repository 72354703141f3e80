/*
 * Runs the sale of the carried fish, from listing the catch to paying the gold, and fills the
 * lake's collection. Init stores the view system and registers the instance; Show then rebuilds
 * the rows from the player's items and may start the delayed automatic sale. A tap on a row sells
 * that fish and schedules another Show, while the whole-catch sales meet in ApplyRewarded, which
 * pays, raises the events and hides the view. Show and Hide both stop the pending routine before
 * they clear the rows.
 */
#include "game/screens/shop/FishingPondUI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiResources.h"
#include "game/catalogue/EquipmentControllerExtensions.h"
#include "game/catalogue/PlayerParams.h"
#include "game/screens/common/NumberText.h"
#include "game/screens/common/Screens.h"
#include "game/screens/effects/CoinsMagnet.h"
#include "game/shell/ads/AdsManager.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/profile/PlayerInfo.h"
#include "game/shell/views/UIView.h"
#include "game/world/ShopOpenContext.h"

namespace {
void SetShown(const Ref<GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
bool Owned(const PassportPtr& item) {
  // One local copy supplies both iterators, so begin and end belong to the same list even if
  // PlayerItems returns it by value.
  const auto items = Screens::PlayerItems();
  return std::find(items.begin(), items.end(), item) != items.end();
}
}  // namespace

void FishItemUI::Init(const PassportPtr& pass, FishingPondUI* fishingPond) {
  passport = pass;
  _fishingPond = fishingPond;
  // A row without a pass keeps its template look, and onClick later refuses it because passport is
  // empty.
  if (!pass) return;
  if (icon) icon->SetSprite(Resources::LoadSprite(pass->iconPath));
  if (priceSilver) priceSilver->SetText(NumberText::N0(pass->goldPrice));
  if (title) title->SetText(pass->GetTitle());
}

void FishItemUI::onClick() {
  PlayerInfo* profile = Screens::Profile();
  EquipmentControllerExtensions* ops = Screens::Inventory();
  // The row lives until the rebuild at the end of the frame: a second tap, or the fish already
  // sold by the sell-all, must not pay twice.
  if (sold_ || !profile || !ops || !passport || !Owned(passport)) return;
  sold_ = true;
  if (btnBuy) btnBuy->SetInteractable(false);
  // The local pointer keeps the record alive through DestroyItem and the event that follows.
  const PassportPtr item = passport;
  profile->SetGold(profile->Gold() + FishingPondUI::SalePrice(item->goldPrice));
  ops->DestroyItem(item);
  Screens::Sound(SoundsTitles::money);
  if (_fishingPond && _fishingPond->_coinsMagnet && priceGoldObj)
    _fishingPond->_coinsMagnet->CoinsEffectUI(dynamic_cast<RectTransform*>(priceGoldObj->transform()),
                                              _fishingPond->goldUI.get());
  SellFish.Invoke(item);
  Screens::Report("SELL_ONE_FISH", "", std::int32_t{0}, true);
  // The pond runs the routine, not this row, because the rebuild it leads to destroys the row.
  if (_fishingPond) _fishingPond->StartRoutine(ReloadView());
}

// Touches no member of the row after the wait; the pond is looked up again through _lastInstance,
// so a pond that is gone just ends the routine.
Routine FishItemUI::ReloadView() {
  co_await EndOfFrame();
  if (FishingPondUI* pond = FishingPondUI::_lastInstance.get()) pond->Show();
}

void FishTaskItemUI::Init(std::shared_ptr<Sprite> sprite, const std::string& title, bool isOpen) {
  if (image) {
    image->SetSprite(std::move(sprite));
    // An uncaught kind keeps the tint its template came with; only a caught one is set to full
    // white.
    if (isOpen) image->SetColor(Color(1, 1, 1, 1));
  }
  if (titleText) titleText->SetText(title);
}

void FishTask::ShowTasks() {
  // The old cells go before the profile check, so without a profile the collection is left empty
  // rather than stale.
  for (const Ref<FishTaskItemUI>& cell : fishs)
    if (cell) Destroy(cell->gameObject());
  fishs.clear();
  PlayerInfo* profile = Screens::Profile();
  if (!profile || !fishTaskItem) return;
  std::vector<PassportPtr> kinds;
  for (const PassportPtr& p : Screens::Catalogue())
    if (p && p->equipmentCategory == EquipmentCategory::Fishes &&
        p->GetParamOr(EquipmentParams::locationId, -1) == static_cast<float>(profile->Lake()))
      kinds.push_back(p);
  // Kinds with equal radiusId stay in catalogue order, so the cells do not change places between
  // openings.
  std::stable_sort(kinds.begin(), kinds.end(), [](const PassportPtr& a, const PassportPtr& b) {
    return a->GetParamOr(EquipmentParams::radiusId, 0) < b->GetParamOr(EquipmentParams::radiusId, 0);
  });
  const auto& killed = profile->FishesKilledType();
  for (const PassportPtr& kind : kinds) {
    const bool caught = killed.ContainsKey(kind->equipmentType);
    GameObject* go = Instantiate(fishTaskItem, container.get());
    auto* cell = go ? go->GetComponent<FishTaskItemUI>() : nullptr;
    if (!cell) continue;
    cell->Init(Resources::LoadSprite(kind->iconPath), caught ? kind->GetTitle() : "???", caught);
    fishs.emplace_back(cell);
  }
}

void FishingPondUI::Init(UIView* uiView) {
  fishItems.clear();
  _uiView = uiView;
  _coinsMagnet = uiView ? uiView->_coinsMagnet : nullptr;
  _lastInstance = this;
}

// Null entries are dropped here, which is why the callers read goldPrice without a check.
std::vector<PassportPtr> FishingPondUI::CatchItems() {
  std::vector<PassportPtr> out;
  for (const PassportPtr& p : Screens::PlayerItems())
    if (p && p->equipmentCategory == EquipmentCategory::Fishes) out.push_back(p);
  return out;
}

float FishingPondUI::Income() {
  PlayerParams* params = Screens::Params();
  PlayerInfo* profile = Screens::Profile();
  if (!params || !profile) return 0;
  const int* level = profile->ParamLevel().Find(EquipmentParams::income);
  // An income parameter with no stored level counts as level 1. Without a profile or parameters
  // the factor is 0, and so is every price worked out from it.
  return params->GetParam(EquipmentParams::income, ParamType::startVal, level ? *level : 1);
}

int FishingPondUI::SalePrice(int goldPrice, int cnt) { return NumberText::Ceil(Income() * static_cast<float>(cnt * goldPrice)); }

// Adds the unrounded values, so the sum can lie below the gold paid: two fish priced 5 at an
// income of 1.5 count as 15 here, but sell for 8 each.
float FishingPondUI::CalculateFishSumWithIncome(const std::vector<PassportPtr>& list) {
  if (list.empty() || !Screens::Profile() || !Screens::Params()) return 0;
  float sum = 0;
  for (const PassportPtr& p : list)
    if (p) sum += Income() * static_cast<float>(p->goldPrice);
  return sum;
}

float FishingPondUI::GetMaxFishSum() {
  FishingPondUI* last = _lastInstance.get();
  return last ? last->maxSumm : 200.0f;
}

void FishingPondUI::ClearView() {
  for (const Ref<FishItemUI>& row : fishItems)
    if (row) Destroy(row->gameObject());
  fishItems.clear();
}

// Clearing the handle makes a repeated call harmless, so every path that sells, hides or reopens
// can call this first.
void FishingPondUI::StopAutoSellIfAny() {
  if (_autoSellRoutine) StopRoutine(_autoSellRoutine);
  _autoSellRoutine = {};
}

void FishingPondUI::Show() {
  // Each Show cancels the earlier countdown, so a rebuild after a single sale starts the delay
  // afresh.
  StopAutoSellIfAny();
  ClearView();
  SetShown(content, true);
  std::vector<PassportPtr> list;
  for (const PassportPtr& p : CatchItems())
    if (p->goldPrice > 0) list.push_back(p);
  std::stable_sort(list.begin(), list.end(), [](const PassportPtr& a, const PassportPtr& b) { return a->goldPrice < b->goldPrice; });
  // Taken before any row is sold from this list; GetMaxFishSum hands it out, or 200 when there is
  // no instance.
  maxSumm = CalculateFishSumWithIncome(list);
  for (const PassportPtr& item : list) {
    GameObject* go = _fishItemPrefUi ? Instantiate(_fishItemPrefUi, view.get()) : nullptr;
    auto* row = go ? go->GetComponent<FishItemUI>() : nullptr;
    if (!row) continue;
    row->Init(item, this);
    fishItems.emplace_back(row);
  }
  PlayerInfo* profile = Screens::Profile();
  const int cycle = profile ? profile->CurrentLevelCycle() : 0;
  SetShown(emptyTtl, list.empty());
  SetShown(btnNext, list.empty());
  if (btnSellFish) btnSellFish->gameObject()->SetActive(!list.empty());
  ShowDoubleSaleButton(!list.empty());
  // From the second cycle on the pulse belongs to the doubled sale and the plain button takes the
  // blue sprite; before that the plain button pulses.
  if (cycle > 1) {
    if (btnSellFish && blueButton)
      if (auto* img = btnSellFish->gameObject()->GetComponent<Image>()) img->SetSprite(blueButton);
    if (btnSellAllx2) AnimateButton(btnSellAllx2->transform());
  } else if (btnSellFish) {
    AnimateButton(btnSellFish.get());
  }
  if (fishTask) fishTask->ShowTasks();
  if (!list.empty() && ShouldUseQuickShop()) _autoSellRoutine = StartRoutine(AutoSell());
}

// Works from the state at the moment of the call, so the button changes only when Show or the
// advertisement's close callback asks again.
void FishingPondUI::ShowDoubleSaleButton(bool hasCatch) {
  PlayerInfo* profile = Screens::Profile();
  AdsManager* ads = AdsManager::instance();
  SetShown(btnSellAllx2, ads && ads->isRewardedReady() && profile && profile->CurrentLevelCycle() > 1 && hasCatch &&
                             Screens::Platform() != CurrentPlatform::CrazyGame);
}

void FishingPondUI::Hide() {
  StopAutoSellIfAny();
  ClearView();
  SetShown(content, false);
}

Routine FishingPondUI::AutoSell() {
  co_await Seconds(autoSellDelaySeconds);
  // The handle is dropped before selling, because SellAllFish reaches StopAutoSellIfAny, which
  // would otherwise stop the very routine that is running.
  _autoSellRoutine = {};
  if (content && content->activeSelf()) SellAllFish();
}

void FishingPondUI::AnimateButton(Transform* button) {
  // One pulse per button: reopening the view does not stack a second one.
  if (!button || Tweens::IsTweening(button)) return;
  // Starts from full size, so the pulse swings between 1 and 1.02, half a second each way.
  button->SetLocalScale(Vector3(1, 1, 1));
  ::Sequence s = Tweens::Sequence();
  s.Append(Tweens::Scale(button, 1.02f, 0.5f).SetEase(Ease::OutBack))
      .Append(Tweens::Scale(button, 1.0f, 0.5f).SetEase(Ease::OutBack))
      .SetLoops(-1)
      .SetTarget(button);
}

bool FishingPondUI::ShouldUseQuickShop() const {
  PlayerInfo* profile = Screens::Profile();
  if (!autoSellOnOpen || !profile) return false;
  const auto reason = ShopOpenContext::Reason();
  // After a death the catch waits for the player, and the death reason is left in place for the
  // shop.
  if (reason == ShopOpenContext::OpenReason::DeathOxygen || reason == ShopOpenContext::OpenReason::DeathKilled) return false;
  const int cycle = profile->CurrentLevelCycle();
  // With autoSellMaxCycle at 4, cycles 1 to 4 qualify, while 0 and 5 do not.
  return cycle > 0 && cycle <= autoSellMaxCycle;
}

void FishingPondUI::ApplyRewarded(int cnt) {
  // Any sale settles the catch: a pending automatic sale must not fire over it.
  StopAutoSellIfAny();
  // Set before the view is hidden, so the reason is already in place for whatever opens next. The
  // new reason is not a death, so asking ShouldUseQuickShop again gives the same answer.
  if (ShouldUseQuickShop()) ShopOpenContext::Set(ShopOpenContext::OpenReason::PostRunQuickShop);
  PlayerInfo* profile = Screens::Profile();
  EquipmentControllerExtensions* ops = Screens::Inventory();
  float value = 0;
  int count = 0;
  if (profile && ops) {
    const float income = Income();
    // The list is taken first: selling removes the items from the containers being walked.
    for (const PassportPtr& item : CatchItems()) {
      // Each fish is rounded up on its own, as SalePrice does, with the income read once for the
      // whole sale. The value summed below leaves out both the multiplier and the rounding.
      profile->SetGold(profile->Gold() + NumberText::Ceil(income * static_cast<float>(cnt * item->goldPrice)));
      ++count;
      value += income * static_cast<float>(item->goldPrice);
      SellFish.Invoke(item);
      ops->DestroyItem(item);
    }
  }
  Debug::Log(Format("#### PlayTime {0} => Money get: {1} fishCnt: {2} LevelCycle: {3}", Time::time(), value, count,
                    profile ? profile->CurrentLevelCycle() : 0));
  // Raised even when nothing was sold, with 0, so listeners must accept an empty sale.
  SellFishSum.Invoke(value);
  if (_uiView) _uiView->HideView(EquipViewTypes::FishingPond);
}

void FishingPondUI::SellAllFish() {
  Screens::Report("SELL_ALL_FISH", "", std::int32_t{0});
  Screens::Sound(SoundsTitles::money);
  // Each sell button sends its coins from the other one, so the flight crosses the panel.
  if (_coinsMagnet && btnSellAllx2)
    _coinsMagnet->SetPositionsFromUI(dynamic_cast<RectTransform*>(btnSellAllx2->transform()), goldUI.get());
  ApplyRewarded(1);
}

void FishingPondUI::SellAllFishx2() {
  // Stopped before the advertisement starts, since the countdown could otherwise sell the catch at
  // the plain price while it plays.
  StopAutoSellIfAny();
  Screens::Report("SELL_ALL_FISH_x2", "", std::int32_t{0});
  Screens::Sound(SoundsTitles::money);
  if (_coinsMagnet) _coinsMagnet->SetPositionsFromUI(btnSellFish.get(), goldUI.get());
  AdsManager* ads = AdsManager::instance();
  if (ads && ads->isRewardedReady()) {
    // The callbacks arrive later, when the view may be gone, so they hold a reference and test it
    // instead of using a bare this.
    Ref<FishingPondUI> self = this;
    ads->ShowRewarded(
        [self] {
          if (self) self->ApplyRewarded(2);
        },
        [self] {
          // Closed before its end: the catch stays for a plain sale, and the doubled button goes
          // until another advertisement is loaded, so it cannot double the catch unwatched.
          if (self) self->ShowDoubleSaleButton(!self->fishItems.empty());
        });
  } else {
    ApplyRewarded(2);
  }
}

// Leaves without selling; only the open reason is passed on, under the same condition as in
// ApplyRewarded.
void FishingPondUI::ChooseNextStep() {
  if (ShouldUseQuickShop()) ShopOpenContext::Set(ShopOpenContext::OpenReason::PostRunQuickShop);
  Close();
}

void FishingPondUI::ShowMenu() {
  GameManager* gm = GameManager::Instance();
  // The lakes view is not opened during a hunt; the pond closes either way.
  if (gm && !gm->onHunting && _uiView) _uiView->ShowView(EquipViewTypes::Lakes);
  Close();
}

void FishingPondUI::Close() {
  if (_uiView) _uiView->HideView(EquipViewTypes::FishingPond);
}
