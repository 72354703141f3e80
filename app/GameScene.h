#pragma once

struct GameSceneOptions {
  bool headless = false;
  bool touch = false;
};

/// Builds the game's scene: which objects carry which components, and the references between them.
namespace GameScene {
void Build(const GameSceneOptions& options);
}
