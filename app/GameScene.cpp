#include "app/GameScene.h"

#include "engine/scene/Engine.h"

namespace GameScene {
void Build(const GameSceneOptions& /*options*/) {
  BuildScope scope;
  GameObject::Create("GameManager");
}
}  // namespace GameScene
