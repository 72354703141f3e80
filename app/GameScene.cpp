#include "app/GameScene.h"

#include "app/AppOptions.h"

#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiBuilder.h"
#include "game/catalogue/EquipmentSystem.h"
#include "game/catalogue/scene/CatalogueScene.h"
#include "game/diver/DiverWorld.h"
#include "game/diver/scene/DiverScene.h"
#include "game/shell/ads/AdPlaceholder.h"
#include "game/shell/ads/AdsManager.h"
#include "game/shell/analytics/AppmetrikaProvider.h"
#include "game/shell/platform/AuthManager.h"
#include "game/shell/analytics/FirebaseProvider.h"
#include "game/shell/platform/LeaderboardManager.h"
#include "game/shell/analytics/TenjinManager.h"
#include "game/shell/localization/EasyLocalizer.h"
#include "game/shell/bootstrap/GameConfig.h"
#include "game/shell/analytics/FAnalytics.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/localization/LocalizationManager.h"
#include "game/shell/tiers/PerformanceManager.h"
#include "game/shell/platform/PlatformSDKs.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/audio/SoundManager.h"
#include "game/shell/views/UIView.h"
#include "game/shell/scene/PopupLayouts.h"
#include "app/DiagnosticsScene.h"
#include "game/screens/scene/ScreensScene.h"
#include "game/screens/tournament/scene/TournamentScreens.h"
#include "game/world/fish/FishScene.h"
#include "game/world/rivals/scene/RivalPrefabs.h"
#include "game/world/scene/WorldScene.h"
#include "game/screens/scene/MenusScene.h"
#include "game/screens/scene/TasksScene.h"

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

/// Tables read once and kept for the whole run.
const GameConfig& Config() {
  static const GameConfig config = GameConfig::Load();
  return config;
}
const FallbackFontsData& Fonts() {
  static const FallbackFontsData fonts = FallbackFontsData::Load();
  return fonts;
}

void Build(const GameSceneOptions& options) {
  AndroidSDK::hostDeviceType = options.touch ? DeviceType::Mobile : DeviceType::Desktop;
  EventSystem::current();

  BuildScope scope;
  // The managers that live for the whole run, in the order their Awake must run.
  GameObject::Create("LocalizationManager")->AddComponent<LocalizationManager>();
  GameObject::Create("PlatformSDKs")->AddComponent<PlatformSDKs>();
  GameObject::Create("SoundManager")->AddComponent<SoundManager>();
  // The hub finds its providers on its own object when it wakes.
  GameObject* analytics = GameObject::Create("FAnalytics");
  analytics->AddComponent<AppmetrikaProvider>();
  analytics->AddComponent<FirebaseProvider>();
  analytics->AddComponent<FAnalytics>();
  GameObject::Create("TenjinManager")->AddComponent<TenjinManager>();
  GameObject::Create("AdsManager")->AddComponent<AdsManager>();

  auto* fonts = GameObject::Create("FallbackFonts")->AddComponent<FallbackFontsLoader>();
  fonts->mainFont = "NotoSans-Regular";
  fonts->fallbackFontsData = &Fonts();

  GameObject* managerObject = GameObject::Create("GameManager");
  auto* gm = managerObject->AddComponent<GameManager>();
  gm->gameConfig = &Config();
  gm->PerformanceManager = managerObject->AddComponent<PerformanceManager>();
  BuildUi(gm);
  // The board listens before sign-in starts.
  gm->Leaderboard = managerObject->AddComponent<LeaderboardManager>();
  GameObject::Create("AuthManager")->AddComponent<AuthManager>();
  if (!options.headless) AdPlaceholder::Create();

  const CatalogueSceneObjects catalogue = InstallCatalogue(nullptr, gm);
  auto& services = catalogue.equipmentSystem->services;
  services.playHarpoonBroken = [] { SoundManager::PlaySound(SoundsTitles::harpoonBroken); };
  services.showShop = [gm] {
    if (gm->UiView) gm->UiView->ShowView(EquipViewTypes::Shop);
  };

  const DiverSceneObjects diver = BuildDiverScene(gm, catalogue, DiverSceneOptions{options.touch});
  WorldScene::Build(gm, diver.services);
  FishScene::Build(gm);
  ScreensScene::Build(gm);
  MenusScene::Build(gm);
  // The floating reward over a killed fish is one of the menus' effects.
  if (diver.services) diver.services->showKillText = MenusScene::ShowKillText;
  // The task list, its screens and the first-run tutorial point at the display's and the shop's
  // controls, so they come once those are built.
  TasksScene::Build(gm);
  // Three rivals dive with the player and race him in the contests, whose screens sit on the HUD.
  TournamentScreens::Build(gm, RivalPrefabs::Build(gm, diver.services));
  // The developer's tools, only with --debug.
  if (AppOptions::placeDebugTools) DiagnosticsScene::Place(gm);
}

}  // namespace GameScene
