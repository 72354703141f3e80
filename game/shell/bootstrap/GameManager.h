#pragma once
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "game/shell/views/EquipViewTypes.h"

class UIView;
class GamePlayUI;
class PopupManager;
class FishRingSpawner;
class Shooting;
class PlayerController;
class ChangePlayerView;
class PlayerHealth;
class PlayerParams;
class ResultView;
class Tournament;
class TerrainRearranger;
class Level;
class NPCController;
class DiverInputs;
class Tutorial;
class LevelCycle;
class PerformanceManager;
class ArrowPathIndicator;
class IslandTutorial;
class OfferBtn;
class LeaderboardManager;
class GameConfig;
class Transform;
class GameObject;

/// What the start-up asks of the systems of the later subsystems, wired by the scene assembly.
/// An empty step is skipped; the required ones log a warning when they are missing.
struct GameManagerSystems {
  std::function<void()> equipmentInit;
  std::function<void()> equipmentLoadLevel;
  std::function<void()> equipmentUnloadLevel;
  std::function<void()> playerParamsInit;
  std::function<void()> playerControllerStart;
  std::function<void(int lake)> changePlayerViewStart;
  std::function<void()> playerHealthStart;
  std::function<void(int lake)> levelLoad;
  std::function<void()> tutorialStart;
  std::function<bool()> terrainReady;
  std::function<void(int lake, float waterHeight)> spawnerStart;
  std::function<void()> spawnerUnload;
  /// Hands the heads-up view found in the registry to its subsystem (it sets GamePlayUi).
  std::function<void(GameObject* gamePlayViewObject)> gamePlayViewFound;
};

/// The scene-wide manager: starts the game in a fixed order and holds the references through
/// which the subsystems reach each other, the pause flag and the water height.
class GameManager : public Component {
 public:
  static constexpr const char* Version = "1.0.0";
  static GameManager* Instance() { return s_instance.get(); }
  /// Raised with the new pause state.
  static inline Event<bool> onPause;

  /// The values the scene gives the manager.
  struct Settings {
    /// Frames per second the engine is held to from start-up on.
    int targetFrameRate = 30;
    /// Water height handed to the fish spawner when a lake's fish are spawned.
    float spawnWaterHeight = 57.0f;
  };
  Settings settings;

  // The registry: the scene's systems, set by the scene assembly, through which the subsystems
  // reach each other.
  Ref<UIView> UiView;
  Ref<GamePlayUI> GamePlayUi;
  Ref<Object> player;
  Ref<PopupManager> popupManager;
  Ref<FishRingSpawner> fishRingSpawner;
  Ref<class Shooting> Shooting;
  Ref<Transform> CameraContainer;
  Ref<Transform> MainCamera;
  Ref<PlayerController> playerController;
  Ref<class ChangePlayerView> ChangePlayerView;
  Ref<PlayerHealth> playerHealth;
  Ref<PlayerParams> playersParams;
  Ref<class ResultView> ResultView;
  Ref<Tournament> tournament;
  Ref<class TerrainRearranger> TerrainRearranger;
  Ref<class Level> Level;
  std::vector<Ref<NPCController>> npcControllers;
  Ref<DiverInputs> _input;
  Ref<class Tutorial> Tutorial;
  Ref<class LevelCycle> LevelCycle;
  Ref<class PerformanceManager> PerformanceManager;
  Ref<class ArrowPathIndicator> ArrowPathIndicator;
  Ref<class IslandTutorial> IslandTutorial;
  Ref<class OfferBtn> OfferBtn;
  Ref<LeaderboardManager> Leaderboard;
  const GameConfig* gameConfig = nullptr;

  /// The start-up steps of the later subsystems, wired by the scene assembly.
  GameManagerSystems systems;
  /// Subscriptions to the events of the later subsystems, made by the scene assembly while the
  /// manager is enabled (their announcing classes live above the shell).
  std::function<void(SubscriptionSet&)> subscribeLaterSystems;

  // State the subsystems share through the manager.
  /// The game is paused: the per-frame logic of fish, rivals, the oxygen clock and the
  /// controllers does nothing meanwhile.
  bool isPaused = false;
  /// A dive is running; written by the dive cycle.
  bool onHunting = false;
  /// The diver is above the water, as last announced.
  bool isUpperWater = true;

  /// Start-up has run.
  bool isInit() const { return isInit_; }
  /// The equipment system announced that its catalogue is loaded.
  bool mainAssetsLoaded() const { return mainAssetsLoaded_; }
  /// The fish of the current dive have been spawned.
  bool fishSpawned() const { return fishSpawned_; }

  /// World height of the lake's water surface.
  static constexpr float waterLevel() { return 56.0f; }

  void SetGamePause(bool paused);
  /// Spawns the lake's fish once both the terrain and the catalogue are ready.
  void SpawnFishs(int locationId);
  void UnloadFishs();
  void UnloadLevel();
  /// The reset shortcut.
  void ResetData();

  // Handlers of the events the manager listens to.
  void OnLoadMainAssets();
  void IsUpperWater(bool upper);
  void OnSimpleViewOpenedType(EquipViewTypes type, bool isOpened);
  void AdsShowing(bool isShowing);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  /// The level-loading routine.
  Routine LoadLevel();

 private:
  static inline Ref<GameManager> s_instance;
  SubscriptionSet subs_;
  bool isInit_ = false;
  bool mainAssetsLoaded_ = false;
  bool fishSpawned_ = false;
  /// Presses of the reset key counted in the current series.
  float count_ = 0;
  /// Game time 2 s after the first press of the series.
  float timer_ = 0;
};
