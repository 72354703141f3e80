/*
 * Shows what the next level of each diver parameter costs and gives, and sells it for gold and
 * pearls. The view hands its rows the screen's effects object and runs their Init at every
 * showing; a row's Init reads prices and values for the level stored in the profile. Upgrade pays
 * the prices that Init stored, raises the level and shows the whole view again, so the other rows
 * check afresh what the remaining balance can buy. The view's own Init has to come before Show for
 * the effects to reach the rows.
 */
#include "game/screens/shop/UpgradeView.h"

#include "engine/core/TextCase.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/catalogue/PlayerParams.h"
#include "game/screens/common/NumberText.h"
#include "game/screens/common/Screens.h"
#include "game/screens/effects/CoinsMagnet.h"
#include "game/screens/shop/PersonViewController.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/profile/PlayerInfo.h"
#include "game/shell/views/UIView.h"

namespace {
void SetShown(const Ref<GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
float Table(EquipmentParams p, ParamType column, int level) {
  PlayerParams* params = Screens::Params();
  return params ? params->GetParam(p, column, level) : 0.0f;
}
}  // namespace

// A parameter without an entry in the profile counts as level 0, and so does a missing profile.
int UpgradeItemUI::Level() const {
  PlayerInfo* profile = Screens::Profile();
  if (!profile) return 0;
  const int* l = profile->ParamLevel().Find(parameter);
  return l ? *l : 0;
}

// The table's end is marked by a row whose start value is 0. Level 0 is let through without that
// test, so a parameter that starts from 0 there can still be raised.
bool UpgradeItemUI::HasNextLevel() const {
  const int index = Level();
  return !(index > 0 && Table(parameter, ParamType::startVal, index) == 0);
}

// Both prices are empty until Init has run, and a row in that state cannot pay.
bool UpgradeItemUI::CanPay() const {
  PlayerInfo* profile = Screens::Profile();
  return profile && goldPrice && pearlPrice && *goldPrice <= static_cast<float>(profile->Gold()) &&
         *pearlPrice <= static_cast<float>(profile->Pearls());
}

void UpgradeItemUI::Init(UpgradeView* _upgradeView) {
  upgradeView = _upgradeView;
  _coinsMagnet = _upgradeView ? _upgradeView->_coinsMagnet : nullptr;
  const int index = Level();
  pearlPrice = Table(parameter, ParamType::pearlPrice, index);
  goldPrice = Table(parameter, ParamType::goldPrice, index);
  if (title) title->SetText(Screens::L(ToString(parameter)));
  const float current = Screens::DiverParam(parameter);
  // Only the table's step is added to the diver's present value, so whatever that value holds
  // beyond the table stays in the preview. With a present value of 12 and a table row going from
  // 10 to 15, the row shows 12 and 17.
  const float next = current + Table(parameter, ParamType::nextVal, index) - Table(parameter, ParamType::startVal, index);
  if (startVal) startVal->SetText(NumberText::ParamValue(current));
  if (nextVal) nextVal->SetText(NumberText::ParamValue(next));
  if (priceGold) priceGold->SetText(NumberText::Short(*goldPrice));
  if (!HasNextLevel()) {
    SetShown(paramBlock, false);
    SetShown(maxTxt, true);
    if (upgradeBtn) upgradeBtn->gameObject()->SetActive(false);
  }
  if (*pearlPrice > 0) {
    SetShown(pearlBlock, true);
    if (pricePearl) pricePearl->SetText(NumberText::Short(*pearlPrice));
  }
  const bool clickable = CanPay();
  if (upgradeBtn) upgradeBtn->SetInteractable(clickable);
  // A row sparkles once in its life, the first time its level can be paid.
  if (clickable && !isSparkExist) {
    if (_coinsMagnet && upgradeBtn) _coinsMagnet->SparksFX(dynamic_cast<RectTransform*>(upgradeBtn->transform()));
    isSparkExist = true;
  }
}

void UpgradeItemUI::Upgrade() {
  // The button hides at the last level; a call from elsewhere must not buy the table's end
  // marker, whose price reads 0.
  if (!CanPay() || !HasNextLevel()) return;
  PlayerInfo* profile = Screens::Profile();
  profile->SetGold(profile->Gold() - NumberText::Truncate(*goldPrice));
  profile->SetPearls(profile->Pearls() - NumberText::Truncate(*pearlPrice));
  auto levels = profile->ParamLevel();
  const int level = levels[parameter] + 1;
  levels[parameter] = level;
  profile->SetParamLevel(levels);
  Screens::Report("UPGRADE_" + ToUpper(ToString(parameter)), "count", std::int32_t{level});
  if (_coinsMagnet && upgradeView) _coinsMagnet->UpgradeFX(upgradeView->_personView());
  Screens::Sound(SoundsTitles::upgrade);
  // The recompute is asked for before Show, because the rows' Init reads the diver's parameters
  // again to write the new values.
  ReloadParams.Invoke();
  if (upgradeView) upgradeView->Show();
}

void UpgradeView::Init(UIView* uiView) {
  _uiView = uiView;
  _coinsMagnet = uiView ? uiView->_coinsMagnet : nullptr;
  if (!personViewController) personViewController = GetComponent<PersonViewController>();
}

void UpgradeView::Show() {
  SetShown(content, true);
  // The rows take their places now, not at the end of the frame: a row that sparkles in its
  // Init puts the sparks where its button is.
  if (auto* rect = content ? dynamic_cast<RectTransform*>(content->transform()) : nullptr)
    LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
  if (personViewController) personViewController->ShowPlayerClothes();
  for (const Ref<UpgradeItemUI>& row : _upgradeItemUis)
    if (row) row->Init(this);
}

void UpgradeView::Hide() { SetShown(content, false); }

void UpgradeView::ChooseNextStep() {
  GameManager* gm = GameManager::Instance();
  // The step is held back only while a hunt is on; without a GameManager it still fires. The view
  // closes in either case.
  if (!gm || !gm->onHunting) FireNextStep.Invoke(EquipViewTypes::Upgrade);
  Close();
}

void UpgradeView::Close() {
  if (_uiView) _uiView->HideView(EquipViewTypes::Upgrade);
}
