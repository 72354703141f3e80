/*
 * Gives the screens free functions that look up the shell, the item system and the diver at the
 * moment of the call. PlayerItems builds on Inventory and DiverParam on Params, so a missing
 * singleton is dealt with there and turns into an empty list or the caller's fallback.
 */
#include "game/screens/common/Screens.h"

#include <algorithm>

#include "game/catalogue/EquipmentControllerExtensions.h"
#include "game/catalogue/EquipmentSystem.h"
#include "game/catalogue/LoaderEquipment.h"
#include "game/catalogue/PlayerParams.h"
#include "game/shell/audio/SoundManager.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/localization/LocalizationManager.h"
#include "game/shell/profile/PlayerInfo.h"

namespace Screens {

CurrentPlatform Platform() { return platformOverride.value_or(PlatformSDKs::currentPlatform); }

bool InAppsShown() {
  // The list names the platforms without a store. It is checked against Platform(), so an override
  // in a test changes this answer too.
  const auto& hidden = PlatformSDKs::noInApps();
  return std::find(hidden.begin(), hidden.end(), Platform()) == hidden.end();
}

PlayerInfo* Profile() {
  PlatformSDKs* sdk = PlatformSDKs::Instance();
  // The hub can exist before the player's data does, hence the flag: until it is set the caller
  // gets null.
  return sdk && sdk->isPlayerDataRecieved ? sdk->playerInfo() : nullptr;
}

std::string L(std::string_view key) {
  if (LocalizationManager* lm = LocalizationManager::Instance()) return lm->GetLocalizedValue(key);
  return std::string(key);
}

void Report(std::string_view event, std::string_view param, AnalyticsValue value, bool onlyFirstTime) {
  if (FAnalytics* a = FAnalytics::Instance()) a->LogEvent(event, param, std::move(value), onlyFirstTime);
}

void Sound(SoundsTitles title) { SoundManager::PlaySound(title); }

EquipmentControllerExtensions* Inventory() {
  EquipmentSystem* es = EquipmentSystem::Instance();
  return es ? es->equipmentControllerExt.get() : nullptr;
}

const std::vector<PassportPtr>& Catalogue() {
  // The result is a reference, so the empty case needs a vector that outlives the call.
  static const std::vector<PassportPtr> none;
  EquipmentSystem* es = EquipmentSystem::Instance();
  return es && es->loaderEquipment ? es->loaderEquipment->eqRes : none;
}

std::vector<PassportPtr> PlayerItems() {
  EquipmentControllerExtensions* ops = Inventory();
  return ops ? ops->GetAllPlayerEquipments() : std::vector<PassportPtr>{};
}

PlayerParams* Params() {
  if (GameManager* gm = GameManager::Instance(); gm && gm->playersParams) return gm->playersParams.get();
  return nullptr;
}

float DiverParam(EquipmentParams param, float fallback) {
  PlayerParams* p = Params();
  if (!p) return fallback;
  const float* v = p->playersParam.Find(param);
  // A stored 0 is returned as 0; only a missing key gives the fallback.
  return v ? *v : fallback;
}

}  // namespace Screens
