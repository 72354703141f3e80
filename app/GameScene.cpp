#include "app/GameScene.h"

#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiBuilder.h"
#include "game/shell/AdsManager.h"
#include "game/shell/FAnalytics.h"
#include "game/shell/GameManager.h"
#include "game/shell/LocalizationManager.h"
#include "game/shell/PlatformSDKs.h"
#include "game/shell/PopupManager.h"
#include "game/shell/SoundManager.h"
#include "game/shell/UIView.h"
#include "game/shell/scene/PopupLayouts.h"

namespace GameScene {

namespace {
/// The game's UI: one canvas whose registry holds the full-screen views, with the popup layer
/// above them.
void BuildUi(GameManager* gm) {
  UiNode canvas = UiBuilder::Canvas("UICanvas", 0, 0.5f);
  gm->UiView = canvas.gameObject()->AddComponent<UIView>();
  gm->popupManager = BuildPopupManager(canvas.gameObject()->transform());
}
}  // namespace

void Build(const GameSceneOptions& options) {
  AndroidSDK::hostDeviceType = options.touch ? DeviceType::Mobile : DeviceType::Desktop;
  EventSystem::current();

  BuildScope scope;
  // The managers that live for the whole run, in the order their Awake must run.
  GameObject::Create("LocalizationManager")->AddComponent<LocalizationManager>();
  GameObject::Create("PlatformSDKs")->AddComponent<PlatformSDKs>();
  GameObject::Create("SoundManager")->AddComponent<SoundManager>();
  GameObject::Create("FAnalytics")->AddComponent<FAnalytics>();
  GameObject::Create("AdsManager")->AddComponent<AdsManager>();

  GameObject* managerObject = GameObject::Create("GameManager");
  auto* gm = managerObject->AddComponent<GameManager>();
  BuildUi(gm);
}

}  // namespace GameScene
