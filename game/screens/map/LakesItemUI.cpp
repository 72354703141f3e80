/*
 * Fills one lake row from its catalogue record and carries out the purchase when the row is
 * pressed. Init derives the markers and `isAvailiable` from the user level; LakesUI reads that
 * flag and the record's price to choose a row, then runs Call on it just as a press would. Call
 * tests level and gold against the live profile, since both can change after the row was filled.
 * The price is taken and the lake announced through OpenLocation once both tests pass.
 */
#include "game/screens/map/LakesItemUI.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "game/catalogue/EquipmentControllerExtensions.h"
#include "game/catalogue/EquipmentSystem.h"
#include "game/screens/map/LakesUI.h"
#include "game/screens/menu/ScreenAccess.h"

using namespace Screens;

namespace {
float MinLevel(const EquipmentPassport& p) { return p.GetParamOr(EquipmentParams::minLevel, 0); }
float LocationId(const EquipmentPassport& p) { return p.GetParamOr(EquipmentParams::locationId, 0); }

void SetText(const Ref<Text>& t, const std::string& s) {
  if (t) t->SetText(s);
}
void SetOn(const Ref<GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
// An unset marker counts as off.
bool IsOn(const Ref<GameObject>& go) { return go && go->activeSelf(); }

/// "Not enough coins" with the way to the catch-selling view; `onCancel` runs on the first button.
PopUpInfo NotEnoughCoins(std::function<void()> onCancel) {
  return PopupManager::Build(PopupType::Simple)
      .AddTitle(L("Not enough coins"))
      .AddBody(L("Catch fish"))
      .AddButton(L("cancel"), std::move(onCancel), true)
      .AddButton(L("sell fish"),
                 [] {
                   if (UIView* v = Views()) {
                     v->HideAllView();
                     v->ShowView(EquipViewTypes::FishingPond);
                   }
                 },
                 true);
}
}  // namespace

void LakesItemUI::Init(const PassportPtr& pass, LakesUI* owner) {
  passport = pass;
  lakesUi = owner;
  if (!pass) return;
  SetText(title, pass->GetTitle());
  SetText(price, std::to_string(pass->goldPrice));
  SetText(level, "Level " + Shortest(MinLevel(*pass)));
  // `locationId` counts from 0 and the displayed number from 1: id 2 is shown as "3".
  SetText(num, Shortest(LocationId(*pass) + 1));
  if (btn) {
    // The map fills its rows again at each showing. Without this the listeners would pile up, and
    // one press would run Call, and pay, several times.
    btn->onClick.RemoveAllListeners();
    btn->onClick.AddListener([this] { Call(); });
  }
  // Must come before the tests below, which read the markers back: one left on by an earlier fill
  // would decide this one.
  DisableAll();
  const PlayerInfo* p = Profile();
  const int userLevel = p ? p->UserLevel() : 0;
  // A level equal to the minimum is enough: a lake asking for 5 is locked at level 4 and open at
  // 5. Without a profile the level counts as 0.
  if (MinLevel(*pass) > static_cast<float>(userLevel)) SetOn(locked, true);
  if (!IsOn(done) && !IsOn(locked)) SetOn(availiable, true);
  isAvailiable = !IsOn(done) && !IsOn(locked);
  if (IsOn(locked) || IsOn(done)) {
    // The id without the + 1 is the displayed number of the lake before: the row shown as "4" has
    // id 3, and its condition names location 3.
    SetText(require_cond, L("Kill all the fish in the location") + " " + Shortest(LocationId(*pass)));
    if (require_cond) require_cond->gameObject()->SetActive(true);
  }
}

void LakesItemUI::DisableAll() {
  SetOn(availiable, false);
  SetOn(locked, false);
  SetOn(done, false);
}

void LakesItemUI::Call() {
  PlayerInfo* p = Profile();
  if (!passport || !p) return;
  Report("LAKE_ICON_BUTTON", "count", p->CurrentLevelCycle());
  const float minLevel = MinLevel(*passport);
  if (minLevel > static_cast<float>(p->UserLevel())) {
    // The level goes into a copy of the text: setting it on the stored text would leave the first
    // locked lake's level in every later popup until the language reloads.
    Queue(PopupManager::Build(PopupType::Simple)
              .AddTitle(LocalizationTextFormatter::Format("level required", {{"level", Shortest(minLevel)}}))
              .AddBody(L("you need to get level desc"))
              .AddButton(L("close"), nullptr, true));
    return;
  }
  // Gold equal to the price is enough: 500 for a 500 lake leaves 0.
  if (p->Gold() < passport->goldPrice) {
    Queue(NotEnoughCoins(nullptr));
    return;
  }
  p->SetGold(p->Gold() - passport->goldPrice);
  const PassportPtr lake = passport;  // the listeners may refill this row
  OpenLocation.Invoke(lake);
  if (auto* es = EquipmentSystem::Instance(); es && es->equipmentControllerExt)
    es->equipmentControllerExt->CraftOrCreateEquipment(*lake);
  Debug::Log(Format("Go hunting {0} {1}", std::string(ToString(lake->equipmentType)), Time::time()));
  if (UIView* v = Views()) v->HideAllView();
}

PopUpInfo LakesItemUI::NotEnoughCoinsPopup(std::function<void()> onCancel) { return NotEnoughCoins(std::move(onCancel)); }
