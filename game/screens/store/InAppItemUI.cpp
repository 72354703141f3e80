/*
 * Fills the rows and page buttons of the currency store from catalogue records. A row's Init
 * chooses the price text, the detail blocks and the offer badges from the record's fields, and
 * reads the damage figure from the diver instead. Clicks are not handled here: the owner passes a
 * callback to OnClick, which makes it the button's only listener.
 */
#include "game/screens/store/InAppItemUI.h"

#include <cmath>
#include <string>

#include "engine/ui/UiResources.h"
#include "game/catalogue/PlayerParams.h"
#include "game/screens/menu/ScreenAccess.h"

using namespace Screens;

namespace {
void SetOn(const Ref<GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
void SetText(const Ref<Text>& t, const std::string& s) {
  if (t) t->SetText(s);
}
}  // namespace

// Rounding comes before the comparison, and thousands are cut off, not rounded. So 999.6 becomes
// 1000 and reads "1k", while 1999 reads "1k" too.
std::string InAppItemUI::DamageText(float damage) {
  const double rounded = RoundHalfToEven(damage);
  if (rounded < 1000) return Format("{0}", static_cast<long long>(rounded));
  return Format("{0}k", static_cast<long long>(rounded / 1000));
}

void InAppItemUI::Init(const PassportPtr& pass, int /*currentPage*/, EquipViewTypes equipViewTypes, bool /*_disable*/) {
  passport = pass;
  // A null record is remembered, but the widgets keep what they showed before.
  if (!pass) return;
  specialOffers = {{SpecialOffer::cool, cool},           {SpecialOffer::popular, popular},
                   {SpecialOffer::bestValue, bestValue}, {SpecialOffer::crown, crown},
                   {SpecialOffer::limited, limited},     {SpecialOffer::new_offer, new_offer},
                   {SpecialOffer::best_offer, best_offer}};
  if (_image) _image->SetSprite(Resources::LoadSprite(pass->iconPath));
  SetText(title, pass->GetTitle());
  std::string priceText;
  const EquipmentCategory cat = pass->equipmentCategory;
  // Only the store view writes amounts and prices; in other views the price text ends up empty and
  // the amount widgets are left alone.
  if (equipViewTypes == EquipViewTypes::InAppShop) {
    const int amount = pass->eqSer.amount;
    SetOn(countGO, amount > 1);
    SetText(count, amount >= 2 ? std::to_string(amount) : "");
    SetOn(imgGoldCnt, cat == EquipmentCategory::Golds);
    SetOn(imgGemsCnt, cat == EquipmentCategory::Gems);
    // One price is shown, and real money goes before gems and gems before gold, the order in which
    // the shop charges. A record with both a gem price of 20 and a gold price of 500 shows 20 with
    // the gem icon.
    if (pass->priceUSD > 0) {
      SetOn(gemPriceIcon, false);
      SetOn(goldIcon, false);
      priceText = "$" + Shortest(pass->priceUSD) + " ";
    } else if (pass->gemsPrice > 0) {
      SetOn(gemPriceIcon, true);
      SetOn(goldIcon, false);
      priceText = std::to_string(pass->gemsPrice);
    } else if (pass->goldPrice > 0) {
      SetOn(gemPriceIcon, false);
      SetOn(goldIcon, true);
      priceText = std::to_string(pass->goldPrice);
    }
  }
  SetOn(spearInfo, cat == EquipmentCategory::Spearguns);
  // Gold and gem packs get neither of the two detail blocks.
  SetOn(OthersInfo, cat != EquipmentCategory::Spearguns && cat != EquipmentCategory::Golds && cat != EquipmentCategory::Gems);
  // The damage belongs to the diver, not to the record, so rows filled at the same time show the
  // same figure. It reads 0 when the parameter cannot be found.
  float damage = 0;
  if (auto* gm = GameManager::Instance(); gm && gm->playersParams)
    if (const float* d = gm->playersParams->playersParam.Find(EquipmentParams::damage)) damage = *d;
  SetText(damageTxt, DamageText(damage));
  SetText(healthTxt, std::to_string(pass->eqSer.healthAmount));
  // A record that lacks one of the parameters shows it as 0.
  SetText(distanceTxt, Shortest(pass->GetParamOr(EquipmentParams::shootingLenght, 0)));
  SetText(RadiusTxt, Shortest(pass->GetParamOr(EquipmentParams::shootingRadius, 0)));
  SetText(oxygenTxt, Shortest(pass->GetParamOr(EquipmentParams::oxygen, 0)));
  SetText(speedTxt, Shortest(pass->GetParamOr(EquipmentParams::speed, 0)));
  SetText(stealthTxt, Shortest(pass->GetParamOr(EquipmentParams::stealth, 0)));
  SetText(price, priceText);
  // The offer field is a set of flags, so several badges can show at once. Badges are only
  // switched on here; those of absent flags keep the state the row was created with.
  for (const auto& [flag, badge] : specialOffers)
    if ((pass->special_offer & flag) != SpecialOffer::none) SetOn(badge, true);
}

void InAppItemUI::OnClick(std::function<void()> callback) {
  // The button is looked up on the row's own object; without one there the callback is dropped.
  if (auto* b = GetComponent<Button>()) {
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener(std::move(callback));
  }
}

void ShopLeftButtonUI::Init(const std::string& text, const SpriteRef& picture) {
  if (title) title->SetText(text);
  if (icon) icon->SetSprite(picture);
}

void ShopLeftButtonUI::HighLight(bool on) {
  Color c;
  Color::ParseHtmlString(on ? "#0068BD" : "#445566", c);
  if (bg) bg->SetColor(c);
}

void ShopLeftButtonUI::OnClick(std::function<void()> callback) {
  if (auto* b = GetComponent<Button>()) {
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener(std::move(callback));
  }
}
