/*
 * Takes a broken item away in stages: the diver puts it off, a popup leads to the shop, and the
 * item is destroyed at the end. BrokeEquip drives the sequence as a routine and calls ShowPopup,
 * and for a speargun GetBalance as well. The scene's services are reached through the single
 * EquipmentSystem, and an entry that is not wired is skipped. Catches arrive through GetFish,
 * which passes only the fish on.
 */
#include "game/catalogue/BrokeEquipment.h"

#include "engine/core/Debug.h"
#include "engine/core/TextFormat.h"
#include "game/catalogue/CatalogueProfile.h"
#include "game/catalogue/EquipmentControllerExtensions.h"
#include "game/catalogue/EquipmentSystem.h"
#include "game/catalogue/LoaderEquipment.h"
#include "game/shell/localization/LocalizationManager.h"

namespace {

// Gives an empty text, not the key, while no localization manager exists.
std::string Localized(const char* key) {
  const LocalizationManager* lm = LocalizationManager::Instance();
  return lm ? lm->GetLocalizedValue(key) : std::string();
}

}  // namespace

void BrokeEquipment::GetFish(const PassportPtr& /*person*/, const PassportPtr& fish, int /*experience*/) {
  UpdateEquipWear(fish);
}

// Gear does not wear out yet: the hooks stay so that wear can come without new wiring.
void BrokeEquipment::UpdateEquipWear(const PassportPtr& /*fish*/) {}

void BrokeEquipment::UpdateEquipHealth(const PassportPtr& /*item*/, const PassportPtr& /*fish*/) {}

// The item comes by value, so the routine's own frame holds a reference to it across both waits.
Routine BrokeEquipment::BrokeEquip(PassportPtr item) {
  EquipmentSystem* system = EquipmentSystem::Instance();
  if (!item || !system) co_return;
  if (item->equipmentCategory == EquipmentCategory::Arrows) {
    ShowPopup(kArrowTitle, kArrowBody);
  } else {
    if (system->services.putOffPersonEquipment) system->services.putOffPersonEquipment(item);
    if (item->equipmentCategory == EquipmentCategory::Spearguns) {
      // The gold is topped up before the popup opens, so the shop behind its button already finds
      // the new balance. Arrows get no top-up.
      GetBalance();
      ShowPopup(kGunTitle, kGunBody);
    }
  }
  co_await EndOfFrame();
  if (system->services.destroyHarpoon) system->services.destroyHarpoon();
  co_await EndOfFrame();
  if (system->equipmentControllerExt) system->equipmentControllerExt->DestroyItem(item);
}

void BrokeEquipment::ShowPopup(const char* titleKey, const char* bodyKey) {
  EquipmentSystem* system = EquipmentSystem::Instance();
  if (!system) return;
  if (system->services.simplePopup) {
    // The button's handler keeps its own copy of the service, so a later press does not look the
    // system up again.
    auto showShop = system->services.showShop;
    system->services.simplePopup(Localized(titleKey), Localized(bodyKey), Localized(kBuyKey), [showShop] {
      if (showShop) showShop();
    });
  }
  if (system->services.playHarpoonBroken) system->services.playHarpoonBroken();
}

void BrokeEquipment::GetBalance() {
  EquipmentSystem* system = EquipmentSystem::Instance();
  PlayerInfo* profile = CatalogueProfile();
  if (!system || !system->equipmentControllerExt || !system->loaderEquipment || !profile) return;
  int fishValue = 0;
  for (const auto& item : system->equipmentControllerExt->GetAllPlayerEquipments())
    if (item->equipmentCategory == EquipmentCategory::Fishes) fishValue += item->goldPrice;
  Debug::Log(Format("playersFish {0}", fishValue));
  const PassportPtr gun = system->loaderEquipment->FindRecordOfCategory(EquipmentCategory::Spearguns);
  if (!gun) {
    Debug::LogWarning("No speargun in the catalogue: the player's gold is left as it is");
    return;
  }
  const int price = gun->goldPrice;
  Debug::Log(Format("playersFish + silver {0} haproonPrice {1}", fishValue + profile->Gold(), price));
  // With fish worth 30, 10 gold and a price of 100, 40 is below 100 and the gold becomes 105. A
  // sum equal to the price leaves the gold alone.
  if (fishValue + profile->Gold() < price) profile->SetGold(price + 5);
}
