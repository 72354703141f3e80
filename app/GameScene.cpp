#include "app/GameScene.h"

namespace GameScene {
void Build() {}
}  // namespace GameScene
