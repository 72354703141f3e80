#include "app/GameScene.h"

#include "engine/scene/Engine.h"
#include "game/shell/GameManager.h"
#include "game/shell/LocalizationManager.h"
#include "game/shell/PlatformSDKs.h"

namespace GameScene {

void Build(const GameSceneOptions& options) {
  AndroidSDK::hostDeviceType = options.touch ? DeviceType::Mobile : DeviceType::Desktop;

  BuildScope scope;
  // The managers that live for the whole run, in the order their Awake must run.
  GameObject::Create("LocalizationManager")->AddComponent<LocalizationManager>();
  GameObject::Create("PlatformSDKs")->AddComponent<PlatformSDKs>();

  GameObject* managerObject = GameObject::Create("GameManager");
  auto* gm = managerObject->AddComponent<GameManager>();
  (void)gm;
}

}  // namespace GameScene
