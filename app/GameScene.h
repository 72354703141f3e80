#pragma once

/// Builds the game's scene: which objects carry which components, and the references between them.
namespace GameScene {
void Build();
}
