#pragma once
#include "game/shell/platform/PlatformSDKs.h"
#include "game/shell/profile/PlayerInfo.h"

/// The live profile, or none before the platform layer has loaded it.
inline PlayerInfo* CatalogueProfile() {
  PlatformSDKs* sdk = PlatformSDKs::Instance();
  return sdk ? sdk->playerInfo() : nullptr;
}
