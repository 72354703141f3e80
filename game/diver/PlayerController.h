#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/catalogue/EquipmentPassport.h"
#include "game/diver/DiverWorld.h"

class CapsuleCollider;
class ClothesController;
class EquipmentControllerExtensions;
class GameObject;
class Rigidbody;
class Shooting;
class ThirdPersonController;
class Transform;

/// The diver's body: ties the diver to the owned items (puts worn items on, guarantees a speargun),
/// is the one way equipment goes on and off, holds the dive flags and puts the diver back on the
/// boat.
class PlayerController : public Component, public AnimatorMoveReceiver {
 public:
  /// True when the dive off the boat starts, false when it stops.
  static inline Event<bool> onDisableControls;

  /// What the diver holds: the worn speargun, or the `Hand` record.
  PassportPtr current_equipment;
  PassportPtr person;
  PassportPtr pocket;
  PassportPtr backpack;
  /// The body shown while the diver sits on the boat.
  Ref<GameObject> skin;
  Ref<Transform> CameraRootAir;
  Ref<Transform> CameraRootUnderwater;
  /// The nearest container in reach.
  PassportPtr equipTrigger;
  Ref<Animator> _animator;
  Ref<Rigidbody> _rigidbody;
  Ref<CapsuleCollider> _collider;
  Ref<EquipmentControllerExtensions> controller;
  Ref<ThirdPersonController> _thirdPersonController;
  Ref<Shooting> _shooting;
  Ref<ClothesController> _clothesController;
  bool isInit = false;
  bool hasDived = false;
  bool finishedDiving = false;
  bool diveProcess = false;
  /// The calls into the world; empty entries use the diver's own stand-ins.
  const DiverServices* services = nullptr;
  /// The boat's places, used while the world provides none.
  std::vector<Ref<Transform>> boatPlaces;

  void onStart();
  void PutOnStart();
  void isSpeargunExist();
  void PutOnPersonEquipment(const PassportPtr& personEq);
  void PutOffPersonEquipment(const PassportPtr& pass);
  void PutOffSpeargun();
  void LoadEmptyHand();
  void ResetPosition();
  void StopDive();
  void InitDiveProcess();
  void OnIsland(bool onIsland);
  /// The routine that parents the camera container to the underwater anchor.
  Routine StartPose();

  void OnAnimatorMove() override;
  void OnEnable() override;
  void OnDisable() override;
  bool wantsFrameCalls() const override { return false; }

 private:
  std::vector<PassportPtr> PlayerItems() const;
  void TakeOff(const PassportPtr& pass);
  Routine DiveRoutine();
  Subscription islandSub_;
};
