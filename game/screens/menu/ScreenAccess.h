#pragma once
// Short ways for the menu screens to reach the shell's services; each answers null or a neutral
// value while its service is missing, so a screen built alone in a test still runs.
#include <string>
#include <string_view>

#include "engine/core/TextFormat.h"
#include "game/shell/analytics/FAnalytics.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/localization/LocalizationManager.h"
#include "game/shell/platform/PlatformSDKs.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/profile/PlayerInfo.h"
#include "game/shell/views/UIView.h"

namespace Screens {

/// The live profile, or null before the platform layer exists.
inline PlayerInfo* Profile() {
  auto* sdk = PlatformSDKs::Instance();
  return sdk ? sdk->playerInfo() : nullptr;
}

/// The view registry of the scene.
inline UIView* Views() {
  auto* gm = GameManager::Instance();
  return gm ? gm->UiView.get() : nullptr;
}

/// The popup queue of the scene.
inline PopupManager* Popups() {
  auto* gm = GameManager::Instance();
  return gm ? gm->popupManager.get() : nullptr;
}

/// The text of a key in the current language; empty without a localisation manager.
inline std::string L(std::string_view key) {
  auto* lm = LocalizationManager::Instance();
  return lm ? lm->GetLocalizedValue(key) : std::string();
}

/// An analytics event with one parameter.
inline void Report(std::string_view name, std::string_view param = "", AnalyticsValue value = {}) {
  if (auto* a = FAnalytics::Instance()) a->LogEvent(name, param, std::move(value), false);
}

/// A number in its shortest decimal form ("3", "12.5"), never in the device's locale.
inline std::string Shortest(float value) { return ToInvariantString(value); }

/// Queues a popup on the scene's popup queue.
inline void Queue(PopUpInfo info) {
  if (auto* p = Popups()) p->Add(std::move(info));
}

}  // namespace Screens
