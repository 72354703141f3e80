/*
 * Reads and writes one integer preference directly, so nothing is cached between calls.
 */
#include "game/shell/tiers/Global.h"

#include "engine/platform/PlayerPrefs.h"

namespace {
constexpr const char* kGraphicsKey = "Graphics";
}

int Global::Graphics() { return PlayerPrefs::GetInt(kGraphicsKey, 0); }

void Global::SetGraphics(int value) { PlayerPrefs::SetInt(kGraphicsKey, value); }
