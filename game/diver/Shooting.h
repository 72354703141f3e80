#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventInterfaces.h"
#include "game/catalogue/EquipmentPassport.h"
#include "game/diver/DiverWorld.h"

class Animator;
class FP_Input;
class GameObject;
class Image;
class LineRenderer;
class RectTransform;
class Text;
class Transform;
struct Prefab;

/// The diver's speargun: finds the fish under the screen centre, locks and follows it, fires,
/// applies the hit, reloads and pays the kill.
class Shooting : public Component {
 public:
  enum class HarpoonState { ReadyToShoot = 0, FollowTarget = 1, onShoot = 2, MoveArrow = 3, HitFish = 4, EndShooting = 5 };

  /// Raised once per kill (not per shot).
  static inline Event<> onPlayerShoot;
  /// Raised once per shot.
  static inline Event<> StartShooting;
  /// Never raised by the game's flow.
  static inline Event<> StartReloading;
  /// Raised once per kill with the diver's person item, the fish item (now in the pocket) and the
  /// experience paid.
  static inline Event<PassportPtr, PassportPtr, int> GetFish;
  /// True when a lock starts, false when it ends and on the reset to the boat.
  static inline Event<bool> onPlayerFollow;
  /// True on entering the lock, false when it ends.
  static inline Event<bool> onDisableControls;

  // Settings and scene references.
  float reloadingTime = 0;
  float shootingRadius = 0;
  float shootingLength = 0;
  bool isEquipShowing = false;
  bool isPopupShowing = false;
  Ref<Transform> harpoonParent;
  Ref<GameObject> crossHairSet;
  Ref<GameObject> crossHairNotSet;
  Ref<GameObject> crossHairButton;
  Ref<GameObject> reloadingPanel;
  /// Template of the fired projectile, set from the worn gun's effect.
  const Prefab* projectile = nullptr;
  Ref<Image> reloadingImg;
  Ref<Image> aim;
  Ref<GameObject> distanceTxt;
  Ref<GameObject> fishTitleGO;
  Ref<GameObject> upgradeGO;
  Ref<Text> distanceVal;
  Ref<Text> fishTitle;
  float aimUiScreenOffsetY = 40;
  float distanceUiOffsetY = -55;
  /// The fire button of the heads-up view, shown only while a fish is locked.
  Ref<GameObject> btnShoot;
  /// The calls into the world and the screens.
  const DiverServices* services = nullptr;

  // State.
  Ref<Animator> _animator;
  Ref<GameObject> harpoon;
  Ref<GameObject> arrow;
  Ref<GameObject> arrowParent;
  Vector3 arrowDefPos;
  Vector3 arrowDefRot;
  Ref<Transform> target;
  Ref<Transform> emptyTarget;
  Ref<FP_Input> _input;
  PassportPtr harpoonPass;
  /// The fish last found by the search; kept after a shot until the next search.
  Ref<IFishTarget> fishFollowTarget;
  bool isInit = false;
  bool fire = false;
  bool isDestroyed = false;
  Ref<LineRenderer> lr;
  Color green;
  Color red;

  /// Start-up, once, from the diver controller.
  void onStart();
  void UpdateParams();
  void IsClicked(bool value) { fire = value; }
  void PopupOpen(bool value) { isPopupShowing = value; }
  HarpoonState harpoonState() const { return _harpoonState; }
  void SetHarpoonState(HarpoonState state);
  /// Drops the aimed fish and makes the gun ready.
  void StopFollowTarget();
  void DisableCrossHair();
  bool IsFollowingTarget() const { return _harpoonState == HarpoonState::FollowTarget && fishFollowTarget; }
  float FollowBreakDistance() const { return 1.15f * shootingLength; }
  void EndShooting();
  void FishHitted(bool);
  /// A debug line at the arrow.
  void DrawLine();
  /// The UI elements under the mouse.
  std::vector<RaycastResult> GetEventSystemRaycastResults() const;

  /// Creates the worn gun's model in the hand.
  void SetHarpoon(const PassportPtr& pass);
  void DestroyHarpoon();

  /// Pays a kill.
  void ApplyFishDeath(IFishTarget* fishNPC);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  bool CanUpdate() const;
  void FindTarget();
  bool CheckIfNPCTarget(IFishTarget* fish) const;
  void StopFollowConditions();
  void UpdateAimUIPosition();
  void HandleFire();
  void onShootButton();
  void StartShoot();
  void CreateVFXShoot();
  float DistanceTo(const IFishTarget& fish) const;
  void SetLabels(bool distance, bool title, bool upgrade);
  Routine StartFollow();
  Routine StopFollow();
  Routine onReload();
  Routine HitTarget(Ref<IFishTarget> fish);
  Routine Recoil();

  HarpoonState _harpoonState = HarpoonState::ReadyToShoot;
  Ref<RectTransform> _aimRectTransform, _crossHairSetRectTransform, _crossHairButtonRectTransform, _distanceRectTransform;
  Vector2 _aimDefaultAnchoredPosition, _crossHairSetDefaultAnchoredPosition, _crossHairButtonDefaultAnchoredPosition,
      _distanceDefaultAnchoredPosition;
  /// The fish of the shot being fired, alive at the moment of firing.
  Ref<IFishTarget> shotFish_;
  RoutineHandle recoil_;
  Vector3 recoilRest_;
  bool recoilRestKnown_ = false;
  SubscriptionSet subs_;
  Subscription fireSub_;
};
