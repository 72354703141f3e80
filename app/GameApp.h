#pragma once
#include "app/AppOptions.h"

/// Sets up the engine for a run of the game, builds the scene and runs the frame loop.
/// Returns the process exit code: kExitNotSaved when the player's progress could not be written.
int RunGame(const AppOptions& options);

inline constexpr int kExitNotSaved = 3;
