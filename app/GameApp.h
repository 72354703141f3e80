#pragma once
#include "app/AppOptions.h"

/// Sets up the engine for a run of the game, builds the scene and runs the frame loop.
/// Returns the process exit code.
int RunGame(const AppOptions& options);
