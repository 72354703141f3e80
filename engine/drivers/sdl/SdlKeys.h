#pragma once
#include <SDL2/SDL_keycode.h>

#include "engine/input/KeyCode.h"

/// The engine's key for an SDL key, or KeyCode::None for keys the game never asks about.
KeyCode KeyFromSdl(SDL_Keycode key);
