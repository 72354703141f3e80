/*
 * Passes the diver's requests on to the shell's services and keeps no state of its own. Apart from
 * PlaySound, which hands its title straight to SoundManager, the functions look their service up
 * again on every call, so one that appears later is used from then on.
 */
#include "game/diver/DiverTexts.h"

#include "game/shell/analytics/FAnalytics.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/localization/LocalizationManager.h"
#include "game/shell/platform/PlatformSDKs.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/audio/SoundManager.h"

namespace DiverShell {

PlayerInfo* Profile() {
  PlatformSDKs* sdk = PlatformSDKs::Instance();
  return sdk ? sdk->playerInfo() : nullptr;
}

std::string Localize(std::string_view key) {
  LocalizationManager* lm = LocalizationManager::Instance();
  return lm ? lm->GetLocalizedValue(key) : std::string();
}

void LogEvent(std::string_view name, std::string_view param, AnalyticsValue value, bool onlyFirstTime) {
  if (FAnalytics* hub = FAnalytics::Instance()) hub->LogEvent(name, param, std::move(value), onlyFirstTime);
}

void MiddleTip(std::string_view key) {
  GameManager* gm = GameManager::Instance();
  if (!gm || !gm->popupManager) return;
  // Without a localization manager the tip is still queued, with an empty title.
  gm->popupManager->Add(PopupManager::Build(PopupType::MiddleTip).AddTitle(Localize(key)));
}

void PlaySound(SoundsTitles title) { SoundManager::PlaySound(title); }

bool IsPaused() {
  GameManager* gm = GameManager::Instance();
  return gm && gm->isPaused;
}

}  // namespace DiverShell
