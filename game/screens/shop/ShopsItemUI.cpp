/*
 * Fills one shop row from a catalogue record and the player's own piece, and turns a click on it
 * into a purchase, a speargun upgrade or a change of what is worn. Init stores goodPassport (the
 * goods) and playerPass (the owned piece, or null); for spearguns SpearGunInit also copies one
 * level's row of the gun table into speargunParams. The labels, the checks in onClick and the
 * charges in Purchase and UpgradeGun read that same copy. A completed click ends by having the
 * shop rebuild its rows, so the row does not refresh its own labels.
 */
#include "game/screens/shop/ShopsItemUI.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/TextCase.h"
#include "engine/core/TextFormat.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiResources.h"
#include "game/catalogue/EquipmentControllerExtensions.h"
#include "game/catalogue/PlayerParams.h"
#include "game/diver/PlayerController.h"
#include "game/screens/common/NumberText.h"
#include "game/screens/common/Screens.h"
#include "game/screens/effects/CoinsMagnet.h"
#include "game/screens/shop/ShopUI.h"
#include "game/shell/bootstrap/GameConfig.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/localization/LocalizationManager.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/profile/PlayerInfo.h"
#include "game/shell/views/UIView.h"

namespace {
void SetShown(const Ref<GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
void SetText(const Ref<Text>& t, std::string s) {
  if (t) t->SetText(std::move(s));
}
std::string Upper(std::string_view key) { return ToUpper(Screens::L(key)); }

PlayerController* Diver() {
  GameManager* gm = GameManager::Instance();
  return gm ? gm->playerController.get() : nullptr;
}

/// Worn states without a diver in the scene (the shop on its own): the same rules the diver's
/// put-on follows, one worn piece per kind.
/// What the player wears is part of his saved items: every piece of the kind whose worn state a
/// click changed is announced, so the owned items are saved with it.
void AnnounceKind(EquipmentCategory category) {
  // Covers the whole kind and not just the clicked piece, since putting one on may have taken
  // another off.
  for (const PassportPtr& p : Screens::PlayerItems())
    if (p && p->equipmentCategory == category) EquipmentControllerExtensions::onEquipmentChange.Invoke(p);
}
// Callers may pass null, as FirstOwned does when nothing matches. The announcement comes last so
// that listeners find the final worn states.
void PutOn(const PassportPtr& item) {
  if (!item) return;
  if (PlayerController* pc = Diver()) {
    pc->PutOnPersonEquipment(item);
  } else {
    // Compares the items themselves, not their types, so a second owned copy of the same type is
    // taken off too.
    for (const PassportPtr& other : Screens::PlayerItems())
      if (other && other != item && other->equipmentCategory == item->equipmentCategory) other->eqSer.state = EquipmentState::PutOff;
    item->eqSer.state = EquipmentState::PutOn;
    ShopsItemUI::ReloadParams.Invoke();
  }
  AnnounceKind(item->equipmentCategory);
}
void PutOff(const PassportPtr& item) {
  if (!item) return;
  if (PlayerController* pc = Diver()) {
    pc->PutOffPersonEquipment(item);
  } else {
    item->eqSer.state = EquipmentState::PutOff;
    ShopsItemUI::ReloadParams.Invoke();
  }
  AnnounceKind(item->equipmentCategory);
}
// Raises no ReloadParams of its own; Purchase and UpgradeGun both follow it with PutOn.
void PutOffSpeargun() {
  if (PlayerController* pc = Diver()) {
    pc->PutOffSpeargun();
  } else {
    for (const PassportPtr& other : Screens::PlayerItems())
      if (other && other->equipmentCategory == EquipmentCategory::Spearguns && other->eqSer.state == EquipmentState::PutOn)
        other->eqSer.state = EquipmentState::PutOff;
  }
  AnnounceKind(EquipmentCategory::Spearguns);
}

// Picks the first match in the player's list, the same rule ShopUI::MakeRow uses to choose a row's
// own piece.
PassportPtr FirstOwned(EquipmentType type) {
  for (const PassportPtr& p : Screens::PlayerItems())
    if (p && p->equipmentType == type) return p;
  return nullptr;
}

std::string TypeName(const PassportPtr& p) { return p ? std::string(ToString(p->equipmentType)) : "null"; }

// Null when there is no configuration or no icon listed under that name.
std::shared_ptr<Sprite> ConfigIcon(PicsNames name) {
  GameManager* gm = GameManager::Instance();
  if (!gm || !gm->gameConfig) return nullptr;
  auto it = gm->gameConfig->icons.find(name);
  return it == gm->gameConfig->icons.end() ? nullptr : Resources::LoadSprite(it->second);
}

/// The screen's particle effects, held by the view system.
CoinsMagnet* ScreenCoins() {
  GameManager* gm = GameManager::Instance();
  UIView* views = gm ? gm->UiView.get() : nullptr;
  return views ? views->_coinsMagnet : nullptr;
}
}  // namespace

// Asked for the price tag, the affordability check and the charge, so the three agree on the
// currency. While in-app purchases are not shown, an item with a gem price is handled by its gold
// price.
bool ShopsItemUI::PaidInGems(const EquipmentPassport& record) { return record.gemsPrice > 0 && Screens::InAppsShown(); }

bool ShopsItemUI::IsSpeargun() const { return goodPassport && goodPassport->equipmentCategory == EquipmentCategory::Spearguns; }

// Compares types because the player's piece and the catalogue record can be different objects.
bool ShopsItemUI::Owned() const { return playerPass && goodPassport && playerPass->equipmentType == goodPassport->equipmentType; }

// Levels count from 0. A gun with no stored level is at 0 too, so ask Owned() to tell whether the
// player has it.
int ShopsItemUI::GunLevel() const {
  PlayerInfo* profile = Screens::Profile();
  if (!profile || !goodPassport) return 0;
  const int* l = profile->SpeargunLevel().Find(goodPassport->equipmentType);
  return l ? *l : 0;
}

// The number of levels, so the last one is this minus 1. It is 0 without a gun table, which makes
// an owned gun count as being at its last level.
int ShopsItemUI::GunLevels() const {
  PlayerParams* params = Screens::Params();
  if (!params || !params->speargunDict || !goodPassport) return 0;
  return params->speargunDict->LevelCount(goodPassport->equipmentType);
}

// A value the level's row lacks reads as 0: a missing price asks for nothing and a missing
// minLevel bars nobody.
float ShopsItemUI::Entry(EquipmentParams key) const {
  auto it = speargunParams.find(key);
  return it == speargunParams.end() ? 0.0f : it->second;
}

// needToBuy and _isPutOn come from ShopUI::MakeRow, which looks through the player's items. With a
// null record the row keeps its references and leaves its labels untouched.
void ShopsItemUI::Init(const PassportPtr& pass, ShopUI* shopView, bool needToBuy, bool _isPutOn,
                       const PassportPtr& _playerPass) {
  _shopView = shopView;
  goodPassport = pass;
  playerPass = _playerPass;
  if (!pass) return;
  if (icon) icon->SetSprite(Resources::LoadSprite(pass->iconPath));
  SetText(title, pass->GetTitle());
  SetShown(prices, needToBuy);
  SetShown(buy, needToBuy);
  SetShown(isPutOn, _isPutOn);
  const EquipmentCategory cat = pass->equipmentCategory;
  SetShown(oxygenObj, cat == EquipmentCategory::Masks || cat == EquipmentCategory::Aqualungs);
  SetShown(speedObj, cat == EquipmentCategory::Fins || cat == EquipmentCategory::WetSuits);
  SetShown(spearLenght, cat == EquipmentCategory::Spearguns);
  SetShown(spearDamage, cat == EquipmentCategory::Spearguns);
  // Parameters are stored as fractions: 0.25 is multiplied to 25 and shown as a percentage.
  SetText(oxygenTxt, Format("+{0}% ", NumberText::Short(100 * pass->GetParamOr(EquipmentParams::oxygen, 0))) + Upper("oxygen"));
  SetText(speedTxt, Format("+{0}% ", NumberText::Short(100 * pass->GetParamOr(EquipmentParams::speed, 0))) + Upper("speed"));
  SetText(stealthTxt, Format("{0}%", NumberText::Short(100 * pass->GetParamOr(EquipmentParams::stealth, 0))));
  const bool gems = PaidInGems(*pass);
  SetShown(priceGoldObj, !gems);
  SetText(priceGold, NumberText::N0(pass->goldPrice));
  SetShown(priceGemsObj, gems);
  SetText(priceGems, NumberText::N0(pass->gemsPrice));
  if (btnUpgrade) btnUpgrade->gameObject()->SetActive(false);
  // Has to follow the general setup, because it shows prices and the buy mark again for an owned
  // gun and replaces the gold price with the table's.
  if (cat == EquipmentCategory::Spearguns) SpearGunInit();
  // The row starts unmarked; the shop marks the recommended one after it has been made.
  SetRecommended(false);
}

// An owned gun stays on offer as its next level, so the price parts hidden by Init come back here.
void ShopsItemUI::SpearGunInit() {
  SetShown(prices, true);
  SetShown(buy, true);
  if (btnUpgrade) btnUpgrade->gameObject()->SetActive(true);
  SetText(btnUpgrade, Screens::L("upgrade"));
  const int L = GunLevel();
  const int levels = GunLevels();
  // The level on offer, not the one owned. With 4 levels, a gun at 1 offers 2, while one at 3
  // stays at 3 because there is no next. A gun not owned offers level 0.
  speargunLevel = L + 1 < levels ? L + 1 : L;
  const bool owned = Owned();
  if (!owned) {
    speargunLevel = 0;
    SetText(btnUpgrade, Screens::L("buy"));
  }
  // Emptied first, so if no table row is found the entries read as 0 instead of keeping an earlier
  // level's values.
  speargunParams.clear();
  if (PlayerParams* params = Screens::Params(); params && params->speargunDict)
    if (const auto* row = params->speargunDict->RowAt(goodPassport->equipmentType, speargunLevel)) speargunParams = *row;
  // Only a gun the player owns can stand at its last level; an unowned gun is always for sale.
  if (owned && L >= levels - 1) {
    SetShown(buy, false);
    if (rowButton) rowButton->SetInteractable(false);
  }
  PlayerInfo* profile = Screens::Profile();
  const float minLevel = Entry(EquipmentParams::minLevel);
  // Below the required player level the label names that level and the prices are hidden. The
  // click handlers test the same minLevel entry themselves.
  if (profile && minLevel > static_cast<float>(profile->UserLevel())) {
    SetText(btnUpgrade, Screens::L("level") + Format(" {0}", NumberText::Truncate(minLevel)));
    SetShown(prices, false);
  }
  SetText(distanceTxt, NumberText::Short(Entry(EquipmentParams::shootingLenght)) + " " + Upper("range"));
  SetText(damageTxt, NumberText::Damage(Entry(EquipmentParams::damage)) + " " + Upper("damage"));
  SetShown(priceGoldObj, true);
  // Truncated just as Purchase and UpgradeGun truncate the charge, so the tag shows the amount
  // taken.
  SetText(priceGold, NumberText::N0(NumberText::Truncate(Entry(EquipmentParams::goldPrice))));
  SetShown(pricePearlObj, Entry(EquipmentParams::pearlPrice) > 0);
  SetText(pricePearls, NumberText::N0(NumberText::Truncate(Entry(EquipmentParams::pearlPrice))));
}

// The flag does more than show the badge: onClick and the purchase paths read it to report clicks
// and purchases that came from a recommendation.
void ShopsItemUI::SetRecommended(bool isRecommended) {
  _isRecommended = isRecommended;
  SetShown(recommendedBadge, isRecommended);
  SetText(recommendedBadgeText, isRecommended ? Screens::L("SHOP_RECOMMENDED_BADGE") : std::string());
}

// Reports steps only until the first completed click, when onClick sets the counter to 1. A
// refused purchase returns before that, so its steps can be reported again.
void ShopsItemUI::FirstClickStep(const char* name) const {
  PlayerInfo* profile = Screens::Profile();
  if (profile && profile->FAnalyticsCnt() == 0) Screens::Report(name, "", {}, true);
}

// Three paths: goods not owned are bought, an owned gun is upgraded, other owned gear is put on or
// taken off. A refused or failed purchase returns early, without the rebuild and without ending
// the first-click reports.
void ShopsItemUI::onClick() {
  PlayerInfo* profile = Screens::Profile();
  if (!profile || !goodPassport) return;
  // Hold the row and its shop for the whole click: the rebuild at its end destroys the row.
  Ref<ShopsItemUI> self = this;
  Ref<ShopUI> shop = _shopView;
  if (_isRecommended) Screens::Report("SHOP_RECOMMENDATION_CLICK", "itemId", TypeName(goodPassport));
  FirstClickStep("SHOP_ITEM_CLICKED");
  if (!Owned()) {
    FirstClickStep("SHOP_ITEM_CLICKED_0");
    // A gun needs pearls, gold and player level together; other gear needs just the one currency
    // PaidInGems picks.
    const bool ok = [&] {
      if (IsSpeargun())
        return profile->Pearls() >= Entry(EquipmentParams::pearlPrice) && profile->Gold() >= Entry(EquipmentParams::goldPrice) &&
               static_cast<float>(profile->UserLevel()) >= Entry(EquipmentParams::minLevel);
      if (PaidInGems(*goodPassport)) return profile->Gems() >= goodPassport->gemsPrice;
      return profile->Gold() >= goodPassport->goldPrice;
    }();
    if (!ok) {
      ShowMessage();
      return;
    }
    // Gear with no price in the game's currencies is sold for money in the currency store only.
    if (!IsSpeargun() && goodPassport->goldPrice <= 0 && goodPassport->gemsPrice <= 0 && goodPassport->priceUSD > 0) return;
    Purchase();
    // Purchase returns nothing, so success is read from playerPass, which it sets once the item
    // exists and is paid for.
    if (!playerPass || playerPass->equipmentType != goodPassport->equipmentType) return;
  } else if (IsSpeargun()) {
    FirstClickStep("SHOP_ITEM_CLICKED_2");
    UpgradeGun();
  } else {
    FirstClickStep("SHOP_ITEM_CLICKED_1");
    ToggleWorn();
  }
  profile->SetFAnalyticsCnt(1);
  // Show destroys this row and makes new ones from the player's current items. The shop has
  // already handled its open reason, so it does not apply it again.
  if (shop) shop->Show();
}

void ShopsItemUI::Purchase() {
  PlayerInfo* profile = Screens::Profile();
  EquipmentControllerExtensions* ops = Screens::Inventory();
  if (!profile || !ops) return;
  // The item is made before anything is paid: with no room for it the player keeps his money.
  PassportPtr item = ops->CraftOrCreateEquipment(*goodPassport);
  if (!item) return;
  // A gun is charged in both currencies from its level 0 entries; other gear is charged in one, by
  // the rule that set its price tag.
  if (IsSpeargun()) {
    profile->SetGold(profile->Gold() - NumberText::Truncate(Entry(EquipmentParams::goldPrice)));
    profile->SetPearls(profile->Pearls() - NumberText::Truncate(Entry(EquipmentParams::pearlPrice)));
  } else if (PaidInGems(*goodPassport)) {
    profile->SetGems(profile->Gems() - goodPassport->gemsPrice);
  } else {
    profile->SetGold(profile->Gold() - goodPassport->goldPrice);
  }
  // Set before the worn states change; onClick takes it as the sign that the purchase went
  // through.
  playerPass = item;
  // The worn gun comes off first, then the new item goes on, so newly bought gear is worn at once.
  if (IsSpeargun()) PutOffSpeargun();
  PutOn(item);
  const std::string name = ToUpper(ToString(item->equipmentType));
  Screens::Report("BUY_PRODUCT", "", std::int32_t{0});
  Screens::Report("BUY_PRODUCT_" + name, "", std::int32_t{0});
  if (FAnalytics* a = FAnalytics::Instance()) {
    // The currency reported is the one charged.
    const bool gems = !IsSpeargun() && PaidInGems(*goodPassport);
    a->VirtualCurrencyPayment(name, ToUpper(ToString(item->equipmentCategory)), gems ? "GEMS" : "GOLD",
                              gems ? goodPassport->gemsPrice : (IsSpeargun() ? NumberText::Truncate(Entry(EquipmentParams::goldPrice)) : goodPassport->goldPrice));
  }
  BuyItem.Invoke(item);
  Screens::Sound(SoundsTitles::upgrade);
  if (_isRecommended) {
    Screens::Report("SHOP_RECOMMENDATION_PURCHASED", "itemId", TypeName(item));
    // Dropped from the shop before onClick rebuilds it, or the new rows would show the badge on
    // the item just bought.
    if (_shopView) _shopView->ClearRecommendationUI();
    _isRecommended = false;
  }
}

// Expects a profile and an owned gun, both checked by onClick. The entries read here belong to the
// next level, chosen by SpearGunInit, so they are the price of the upgrade and not of the level
// already owned.
void ShopsItemUI::UpgradeGun() {
  PlayerInfo* profile = Screens::Profile();
  const float gold = Entry(EquipmentParams::goldPrice), pearls = Entry(EquipmentParams::pearlPrice);
  const float minLevel = Entry(EquipmentParams::minLevel);
  // A gun at its last level has nothing more to sell, whoever calls the click.
  const bool more = GunLevel() < GunLevels() - 1;
  if (more && profile->Gold() >= gold && profile->Pearls() >= pearls && static_cast<float>(profile->UserLevel()) >= minLevel) {
    FirstClickStep("SHOP_ITEM_CLICKED_3");
    FirstClickStep("SHOP_ITEM_CLICKED_4");
    FirstClickStep("SHOP_ITEM_CLICKED_5");
    profile->SetGold(profile->Gold() - NumberText::Truncate(gold));
    profile->SetPearls(profile->Pearls() - NumberText::Truncate(pearls));
    // Works on a copy of the level table and stores it back whole; changing the copy alone would
    // not reach the profile.
    auto levels = profile->SpeargunLevel();
    const int level = levels[goodPassport->equipmentType] + 1;
    levels[goodPassport->equipmentType] = level;
    profile->SetSpeargunLevel(levels);
    // The new level is stored before the gun is taken off and put on again, so code that reads the
    // level while it is put on finds the new one.
    PutOffSpeargun();
    PutOn(FirstOwned(goodPassport->equipmentType));
    const std::string name = ToUpper(ToString(goodPassport->equipmentType));
    Screens::Report("UPGRADE_" + name, "count", std::int32_t{level});
    if (CoinsMagnet* coins = ScreenCoins(); coins && _shopView) coins->UpgradeFX(_shopView->_personView());
    if (FAnalytics* a = FAnalytics::Instance())
      a->VirtualCurrencyPayment(name, "UPGRADE", goodPassport->goldPrice > 0 ? "GOLD" : "PEARLS",
                                gold >= 1 ? NumberText::Truncate(gold) : NumberText::Truncate(pearls));
    ReloadParams.Invoke();
    UpgradeSpeargun.Invoke(NumberText::Truncate(gold), NumberText::Truncate(pearls));
    Debug::Log(Format("#### BuyItem {0} => {1}", ToString(goodPassport->equipmentType), gold));
    if (_isRecommended) Screens::Report("SHOP_RECOMMENDATION_PURCHASED", "itemId", TypeName(goodPassport));
  } else {
    FirstClickStep("SHOP_ITEM_CLICKED_6");
    // No upgrade, but the click still makes this the worn gun. The message appears only when a
    // further level exists, as at the last one no funds are lacking.
    PutOffSpeargun();
    PutOn(FirstOwned(goodPassport->equipmentType));
    if (more) ShowMessage();
  }
  Screens::Sound(SoundsTitles::upgrade);
}

// Needs playerPass, which onClick guarantees by testing Owned(). A piece in neither of the two
// states is left as it is.
void ShopsItemUI::ToggleWorn() {
  if (playerPass->eqSer.state == EquipmentState::PutOn) PutOff(playerPass);
  else if (playerPass->eqSer.state == EquipmentState::PutOff) PutOn(playerPass);
  Screens::Sound(SoundsTitles::upgrade);
}

// Explains a refusal with one popup, where later tests override earlier ones: gold is the default,
// then gems, then pearls for guns. A missing player level replaces them all, so a gun short of
// both pearls and level mentions just the level.
void ShopsItemUI::ShowMessage() {
  if (!goodPassport) return;
  PlayerInfo* profile = Screens::Profile();
  GameManager* gm = GameManager::Instance();
  if (!profile) return;
  Reason reason = Reason::NotEnoughGold;
  std::string title = Screens::L("not enough coins"), body = Screens::L("catch fish");
  PicsNames pic = PicsNames::Gold;
  if (profile->Gems() < goodPassport->gemsPrice && Screens::InAppsShown()) {
    reason = Reason::NotEnoughGems;
    title = Screens::L("not enough gems");
    body = Screens::L("not enough gems desc");
    pic = PicsNames::Gems;
  }
  PopupManager* popups = gm ? gm->popupManager.get() : nullptr;
  if (IsSpeargun()) {
    if (static_cast<float>(profile->Pearls()) < Entry(EquipmentParams::pearlPrice)) {
      reason = Reason::NotEnoughPearls;
      title = Screens::L("not enough pearls");
      body = Screens::L("not enough pearls desc");
      pic = PicsNames::Pearl;
    }
    const float minLevel = Entry(EquipmentParams::minLevel);
    if (static_cast<float>(profile->UserLevel()) < minLevel) {
      // The variable has to be set before the "level required" text is looked up for the title
      // below.
      if (LocalizationManager* lm = LocalizationManager::Instance())
        lm->SetVariable("level required", "level", std::to_string(NumberText::Truncate(minLevel)));
      if (popups)
        popups->Add(PopupManager::Build(PopupType::Simple)
                        .AddTitle(Screens::L("level required"))
                        .AddBody(Screens::L("you need to get level desc"))
                        .AddImage(ConfigIcon(PicsNames::Level))
                        .AddButton(Screens::L("close"), {}, true));
      Screens::Sound(SoundsTitles::wrong);
      return;
    }
  }
  PopUpInfo info = PopupManager::Build(PopupType::Simple);
  info.AddTitle(title).AddBody(body).AddImage(ConfigIcon(pic));
  // Gems and pearls can be had in the currency store, so these popups offer a way there; a lack of
  // gold gets just a close button.
  if (reason == Reason::NotEnoughGems || reason == Reason::NotEnoughPearls) {
    info.AddButton(Screens::L("cancel"), {}, true);
    info.AddButton(Screens::L("buy"), [] {
      // The button is pressed later, when this row may be gone, so the handler captures nothing
      // and looks the manager up afresh.
      GameManager* g = GameManager::Instance();
      if (!g || !g->UiView) return;
      g->UiView->HideView(EquipViewTypes::Shop);
      g->UiView->ShowView(EquipViewTypes::InAppShop);
    }, true);
  } else {
    info.AddButton(Screens::L("close"), {}, true);
  }
  if (popups) popups->Add(std::move(info));
  Screens::Sound(SoundsTitles::wrong);
}
