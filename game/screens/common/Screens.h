#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/catalogue/EquipmentPassport.h"
#include "game/shell/analytics/FAnalytics.h"
#include "game/shell/audio/SoundsTitles.h"
#include "game/shell/platform/PlatformSDKs.h"

class EquipmentControllerExtensions;
class PlayerInfo;
class PlayerParams;

/// What every screen reaches of the shell, the catalogue and the diver, each read fresh and null
/// when that part of the game is not there.
namespace Screens {
/// The platform the screens behave as: the build's, unless a test puts another in its place.
inline std::optional<CurrentPlatform> platformOverride;
CurrentPlatform Platform();
/// The currency store and its offers are shown on this platform (not in `noInApps`).
bool InAppsShown();

/// The live profile, once it has been received.
PlayerInfo* Profile();
/// The localized text of a key; the key itself without localization.
std::string L(std::string_view key);
/// Analytics, dropped without the hub.
void Report(std::string_view event, std::string_view param = "", AnalyticsValue value = {}, bool onlyFirstTime = false);
void Sound(SoundsTitles title);

EquipmentControllerExtensions* Inventory();
/// Every catalogue record, in catalogue order; empty without the item system.
const std::vector<PassportPtr>& Catalogue();
/// The player's items: pocket, backpack, person.
std::vector<PassportPtr> PlayerItems();
/// The diver's parameter model.
PlayerParams* Params();
/// The diver's effective value of a parameter; the fallback without the model or the key.
float DiverParam(EquipmentParams param, float fallback = 0);
}  // namespace Screens
