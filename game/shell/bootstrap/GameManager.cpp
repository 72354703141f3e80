/*
 * Runs the game's start-up and then keeps the shared pause and fish-spawning state. Awake
 * registers the single instance, OnEnable subscribes to events, and Start launches LoadLevel,
 * which waits for the player data and the texts before starting the other systems through their
 * hooks. After that, view and ad events drive the pause flag, and Update handles the reset and
 * back keys.
 */
#include "game/shell/bootstrap/GameManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Engine.h"
#include "game/shell/localization/LocalizationManager.h"
#include "game/shell/ads/AdsManager.h"
#include "game/shell/analytics/FAnalytics.h"
#include "game/shell/platform/LeaderboardManager.h"
#include "game/shell/platform/PlatformSDKs.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/views/UIView.h"
#include "game/shell/views/iSimpleView.h"

namespace {
void Warn(const char* what) { Debug::LogWarning(std::string("GameManager: ") + what + " is not set in the scene"); }
}  // namespace

void GameManager::Awake() {
  if (s_instance && s_instance.get() != this) {
    Destroy(gameObject());
    return;
  }
  s_instance = this;
  DontDestroyOnLoad(gameObject());
}

void GameManager::OnDestroy() {
  // Only the registered instance clears the reference; the destruction of a duplicate must leave
  // the real manager reachable.
  if (s_instance.get() == this) s_instance.reset();
}

void GameManager::OnEnable() {
  // Every subscription goes into subs_, so that OnDisable drops them together and enabling again
  // does not double them.
  if (subscribeLaterSystems) subscribeLaterSystems(subs_);
  subs_ += UIView::onSimpleViewOpenedType.Subscribe([this](EquipViewTypes t, bool open) { OnSimpleViewOpenedType(t, open); });
  subs_ += AdsManager::AdsShowing.Subscribe([this](bool showing) { AdsShowing(showing); });
}

void GameManager::OnDisable() { subs_.Reset(); }

void GameManager::Start() {
  // Keeps a duplicate rejected in Awake from running the start-up a second time.
  if (s_instance.get() != this) return;
  if (auto* analytics = FAnalytics::Instance()) analytics->LogEvent("GAME_STARTED", "", std::int32_t{0}, true);
  Application::SetTargetFrameRate(settings.targetFrameRate);
  if (auto* sdk = PlatformSDKs::Instance()) {
    sdk->Init();
  } else {
    Warn("PlatformSDKs");
  }
  if (systems.equipmentInit) systems.equipmentInit();
  Leaderboard = GetComponent<LeaderboardManager>();
  StartRoutine(LoadLevel());
  // Set once the routine has been started, not when it has finished: LoadLevel may still be
  // waiting for the player data.
  isInit_ = true;
}

Routine GameManager::LoadLevel() {
  if (popupManager) popupManager->onStart();
  for (;;) {
    // Both instances are fetched anew each frame, as either may appear late. There is no timeout:
    // the level does not start until both flags are set.
    auto* sdk = PlatformSDKs::Instance();
    auto* lm = LocalizationManager::Instance();
    if (sdk && sdk->isPlayerDataRecieved && lm && lm->isLocalizerLoaded) break;
    co_await NextFrame();
  }
  PlayerInfo* profile = PlatformSDKs::Instance()->playerInfo();
  // Counted after the wait, so that the increment builds on the received profile: 4 sessions
  // become 5.
  profile->SetSessionCount(profile->SessionCount() + 1);

  if (UIView* views = UiView.get()) {
    views->onStart();
    // The heads-up view is shown directly: it is the game itself, so it does not pause it.
    if (iSimpleView* hud = views->GetView(EquipViewTypes::GamePlay)) {
      if (systems.gamePlayViewFound) systems.gamePlayViewFound(hud->GetViewObject());
      hud->Show();
    }
  } else {
    Warn("UiView");
  }
  // The hooks run in a fixed order, with the tutorial after the level. Unset ones are skipped
  // silently, except levelLoad, which warns.
  if (systems.equipmentLoadLevel) systems.equipmentLoadLevel();
  if (systems.playerParamsInit) systems.playerParamsInit();
  if (systems.playerControllerStart) systems.playerControllerStart();
  if (systems.changePlayerViewStart) systems.changePlayerViewStart(profile->Lake());
  if (systems.playerHealthStart) systems.playerHealthStart();
  if (systems.levelLoad) {
    systems.levelLoad(profile->Lake());
  } else {
    Warn("Level");
  }
  if (systems.tutorialStart) systems.tutorialStart();
  if (PlatformSDKs::currentPlatform == CurrentPlatform::GameDistribution) {
    if (auto* ads = AdsManager::instance()) ads->ShowInterstitial(false);
  }
  SetGamePause(false);
}

void GameManager::SetGamePause(bool paused) {
  // The flag changes before the event, so a listener that reads isPaused sees the new state. The
  // event is raised even when the value is unchanged.
  isPaused = paused;
  onPause.Invoke(paused);
}

void GameManager::SpawnFishs(int locationId) {
  const bool terrain = systems.terrainReady && systems.terrainReady();
  // A call made too early is not remembered, so it has to be repeated once the missing condition
  // holds. After a spawn, further calls do nothing until UnloadFishs clears the flag. An unset
  // terrainReady counts as not ready.
  if (terrain && mainAssetsLoaded_ && !fishSpawned_) {
    if (systems.spawnerStart) systems.spawnerStart(locationId, settings.spawnWaterHeight);
    fishSpawned_ = true;
  }
}

void GameManager::UnloadFishs() {
  if (systems.spawnerUnload) systems.spawnerUnload();
  fishSpawned_ = false;
}

void GameManager::UnloadLevel() {
  if (systems.equipmentUnloadLevel) systems.equipmentUnloadLevel();
}

void GameManager::OnLoadMainAssets() {
  mainAssetsLoaded_ = true;
  // The catalogue may arrive after the lake's terrain: the fish are then those of the current lake.
  auto* sdk = PlatformSDKs::Instance();
  // Lake 0 stands in when there is no profile yet.
  SpawnFishs(sdk && sdk->playerInfo() ? sdk->playerInfo()->Lake() : 0);
}

void GameManager::IsUpperWater(bool upper) { isUpperWater = upper; }

void GameManager::OnSimpleViewOpenedType(EquipViewTypes type, bool isOpened) {
  if (type == EquipViewTypes::GamePlay) return;
  if (isOpened) {
    isPaused = true;
  } else if (UiView && UiView->activeView.empty()) {
    isPaused = false;
  }
}

void GameManager::AdsShowing(bool isShowing) {
  if (PlatformSDKs::currentPlatform == CurrentPlatform::Yandex) SetGamePause(isShowing);
}

void GameManager::Update() {
  if (Input::GetKeyDown(KeyCode::L)) ResetData();
  // The back key, on a desktop too (there Escape is what a player presses to go back): a fresh
  // press, so that one long press does not open the shop and quit.
  if (Input::GetKeyDown(KeyCode::Escape) && !Application::isWebPlayer()) {
    if (UIView* views = UiView.get()) {
      // The first press opens the shop and a second one, with the shop open, quits.
      if (views->IsOpen(EquipViewTypes::Shop)) {
        Application::Quit();
      } else {
        views->ShowView(EquipViewTypes::Shop);
      }
    }
  }
}

void GameManager::ResetData() {
  // The first press of a series fixes the time limit: pressed at 10 s, timer_ is 12. A sixth press
  // at 11.5 s does nothing, but a seventh at 12.5 s deletes the preferences. The ninth press
  // resets the count, so the tenth starts a new series; time alone never ends one.
  if (count_ == 0) timer_ = Time::time() + 2.0f;
  count_ += 1;
  if (count_ > 8) {
    count_ = 0;
  } else if (count_ > 5 && timer_ < Time::time()) {
    PlayerPrefs::DeleteAll();
    Debug::Log("All saved preferences were deleted");
    // The live profile is written back at once, so quitting right now cannot lose it.
    if (auto* sdk = PlatformSDKs::Instance()) sdk->SavePlayerInfo();
    PlayerPrefs::Save();
  }
}
