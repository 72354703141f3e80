#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/catalogue/EquipmentPassport.h"

class Transform;
class GameObject;

// What the diver uses of the underwater world, the dive cycle and the screens. Those layers sit
// above the diver in the build, so the diver never includes their headers: the world's classes
// implement the interfaces below, announce through the event channels below, and the scene
// assembly fills `DiverServices`. Until they land the diver runs against small stand-ins.

/// The state of a fish and of its attack component.
enum class FishState {
  None = 0,
  FindTarget = 1,
  Moving = 2,
  Attacking = 3,
  Freeze = 4,
  ChargePlayer = 5,
  RotateAway = 6,
  FleeFromPlayer = 7,
  /// The request to kill the fish; a fish never stays in it.
  Death = 8,
};

/// The status of a rival diver.
enum class NPCStatus { Idle = 0, FindTarget = 1, GotoTarget = 2, TargetReached = 3, AttackTarget = 4 };

/// A step of the first-run tutorial, as the oxygen clock hears it.
enum class HelpState {
  WaitFireButton = 0,
  FirePressed = 1,
  LookToFish = 2,
  ShowLookToFishHelp = 3,
  MovePlayer = 4,
  ShowMovePlayerHelp = 5,
  ShowFishingPond = 6,
  SellAllFish = 7,
  WaitSellBtn = 8,
  ShowShop = 9,
  WaitUpgradeSpeargun = 10,
  ChooseMasks = 11,
  WaitBuyMask = 12,
  BuyMask = 13,
  EndHelpScreen = 14,
  None = 15,
};

/// A huntable fish as the speargun sees it. The world's `FishNPC` (a component) implements it; the
/// speargun finds it with `GetComponent<IFishTarget>()` on the grandparent of a collider on the
/// "enemy" layer and holds it as `Ref<IFishTarget>`, so a destroyed fish reads as gone.
class IFishTarget {
 public:
  virtual ~IFishTarget() = default;
  /// The fish's own runtime item (`FishNPC::passport`): `eqSer.healthAmount` is its health,
  /// `eqSer.isDead` marks it dead.
  virtual PassportPtr FishPassport() const = 0;
  /// `FishNPC::hasPearl`: a kill pays a pearl.
  virtual bool FishHasPearl() const = 0;
  /// `FishNPC::nearAlertDist` in metres; above the gun's range the upgrade hint shows.
  virtual float FishNearAlertDist() const = 0;
  /// `FishNPC::_fishState`.
  virtual FishState FishCurrentState() const = 0;
  /// The point the diver aims at: the centre of the fish's renderer bounds, or its position.
  virtual Vector3 AimPoint() const = 0;
  /// The fish's transform (hit motions, the floating reward text, the catch position).
  virtual Transform* FishTransform() const = 0;
  /// The fish's reaction to a harpoon hit, called after its health was lowered.
  virtual void GetHit() = 0;
  /// `Death` marks the item dead, removes the fish a second later and announces it.
  virtual void SetState(FishState state) = 0;
};

/// A rival diver as the speargun sees it (the world's `NPCController`).
class IRivalDiver {
 public:
  virtual ~IRivalDiver() = default;
  /// The fish the rival goes for (`NPCController::target`), or none.
  virtual IFishTarget* RivalTargetFish() const = 0;
  /// Clears `NPCController::target`.
  virtual void ClearRivalTarget() = 0;
  /// `NPCController::npcStatus`.
  virtual NPCStatus RivalStatus() const = 0;
  virtual void SetStatus(NPCStatus status) = 0;
};

/// The events of the world and the screens that the diver hears. The announcing classes alias
/// them as their own static members, e.g. in `LevelCycle`:
/// `static inline Event<bool>& onHunting = DiverWorldEvents::onHunting;`
struct DiverWorldEvents {
  /// `LevelCycle::onHunting`: true when a dive starts (lake loaded, tank filled), false at its end.
  static inline Event<bool> onHunting;
  /// `PlayerTriggers::OxygenIncreaser`: the diver entered an oxygen-increaser zone.
  static inline Event<> OxygenIncreaser;
  /// `ObjectMover::ShowLevel`: true at the start of the lake fly-over, false 2 s after its end.
  static inline Event<bool> ShowLevel;
  /// `FishBoss::isBossFightCallback`: true while the boss fights.
  static inline Event<bool> isBossFightCallback;
  /// `LevelStepsOxygen::onIsland`: true back on the island, false when the hunt begins.
  static inline Event<bool> onIsland;
  /// `HelpView::onHelpStateChanged`: the tutorial's current step.
  static inline Event<HelpState> onHelpStateChanged;
  /// `ShopsItemUI::ReloadParams`: the diver's parameters must be recomputed. The diver raises it
  /// after every put-on and take-off; the scene assembly makes the parameters listen.
  static inline Event<> ReloadParams;
};

/// Calls the diver makes into the world and the screens, filled by the scene assembly. An empty
/// entry falls back to the diver's own stand-in or is skipped.
struct DiverServices {
  /// `Tournament::SetPosition(transform, place)`: seats the transform at a boat place. Empty: the
  /// diver's own boat places.
  std::function<void(Transform* transform, int place)> setBoatPlace;
  /// The rival divers of the current dive (`GameManager::npcControllers`), in list order.
  std::function<std::vector<IRivalDiver*>()> rivals;
  /// Floating kill text over the fish (`TextAnimation` copies of `FishExpUI` / `FishPearlUI`).
  std::function<void(Vector3 position, const std::string& text, bool pearl)> showKillText;
  /// Height of the lake floor under a point; the flat stand-in floor when empty.
  std::function<float(Vector3 position)> floorHeight;
};
