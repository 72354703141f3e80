#pragma once
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "game/catalogue/EquipmentPassport.h"
#include "game/shell/profile/PlayerInfoSave.h"
#include "game/shell/views/EquipViewTypes.h"

class Transform;

/// The events of the screens that the world hears. The screens sit above the world in the build,
/// so their classes alias these channels as their own static members, e.g. in `LakesItemUI`:
/// `static inline Event<PassportPtr>& OpenLocation = WorldScreenEvents::OpenLocation;`
struct WorldScreenEvents {
  /// `LakesItemUI::OpenLocation`: the player opened a lake on the map.
  static inline Event<PassportPtr> OpenLocation;
  /// `PreloaderUI::FireNextStep`, `FishingPondUI::FireNextStep`, `UpgradeView::FireNextStep`,
  /// `QuestView::FireNextStep`: a view asks the dive cycle for its next step.
  static inline Event<EquipViewTypes> PreloaderFireNextStep;
  static inline Event<EquipViewTypes> FishingPondFireNextStep;
  static inline Event<EquipViewTypes> UpgradeFireNextStep;
  static inline Event<EquipViewTypes> QuestFireNextStep;
};

/// The calls the world makes into the diver, the screens and the world's own later parts (fish,
/// rivals), filled by the scene assembly. An empty entry is skipped, so the world runs before
/// any of them has landed.
struct WorldServices {
  // The diver.
  /// The diver's transform (`GameManager::playerController`).
  std::function<Transform*()> diverTransform;
  /// `PlayerController::ResetPosition`: back on the boat.
  std::function<void()> resetPosition;
  /// `PlayerHealth::ResetUpTimeWater`: a full tank.
  std::function<void()> resetUpTimeWater;
  /// `PlayerHealth::SetMaxHealth`.
  std::function<void()> setMaxHealth;
  /// `Shooting::StopFollowTarget`.
  std::function<void()> stopFollowTarget;
  /// `ChangePlayerView::StartUnderwaterLoop` / `StopUnderwaterLoop`; empty while the diver's view
  /// is missing.
  std::function<void()> startUnderwaterLoop;
  std::function<void()> stopUnderwaterLoop;
  /// A trigger of the diver's animation state machine ("onDiveTrigger", "onAirTrigger").
  std::function<void(const std::string& trigger)> diverAnimatorTrigger;
  /// Subscribes the dive cycle's handlers to the diver's events (`PlayerHealth::PlayerDeath`,
  /// `PlayerHealth::PlayerKilled`, `ChangePlayerView::isUpperWater`, `DiveOffBoat::isUpperWater`).
  struct DiverEventHandlers {
    std::function<void()> playerDeath;
    std::function<void()> playerKilled;
    std::function<void(bool)> upperWaterChanged;
  };
  std::function<void(SubscriptionSet&, const DiverEventHandlers&)> subscribeDiverEvents;
  /// The swim controller's `isPlayerFollow` and the controller's `diveProcess` (the fly-over).
  std::function<void(bool)> setPlayerFollow;
  std::function<void(bool)> setDiveProcess;

  // The screens.
  /// `GamePlayUI::HideGamePlayUI(hide)`.
  std::function<void(bool hide)> hideGamePlayUI;
  /// The heads-up display's crosshair object on or off.
  std::function<void(bool on)> setCrossHair;
  /// `GamePlayUI::ShowInAppShopBtn(show)`.
  std::function<void(bool show)> showInAppShopBtn;
  /// `IslandTutorial::currSteps`; empty: no island tutorial, read as `None`.
  std::function<IslandSteps()> islandTutorialStep;

  // The rivals.
  /// `Tournament::onStart` and `Tournament::DeleteFishers`.
  std::function<void()> tournamentStart;
  std::function<void()> tournamentDeleteFishers;

  /// The services the world's components use.
  static WorldServices& Current();
  /// Drops every entry (tests, and a scene built anew).
  static void Reset() { Current() = WorldServices{}; }
};

inline WorldServices& WorldServices::Current() {
  static WorldServices current;
  return current;
}
