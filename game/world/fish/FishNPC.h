#pragma once
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/catalogue/EquipmentPassport.h"
#include "game/diver/DiverWorld.h"

class CharacterController;
class Collider;
class GameObject;
class HealthBar;
class Renderer;
class iAttackingFish;

/// One huntable fish, driven by its catalogue record: it wanders near the floor, flees from the
/// diver, hands itself to an attack behaviour when it is a predator, keeps between the floor and
/// the water's ceiling, and dies under the harpoons.
class FishNPC : public Component, public IFishTarget {
 public:
  enum class PredatorType { nonAtacking = 0, afterDamage = 1, alwaysAtacking = 2, bossFish = 3 };

  /// Raised once per killed fish, inside `SetState(Death)`.
  static inline Event<FishNPC*> OnDeath;

  PredatorType predatorType = PredatorType::nonAtacking;
  /// Pause before a predator's charge, handed to the attack behaviour.
  float freezeTime = 2;
  /// How far a predator swims off after a bite, handed to the attack behaviour.
  float attackDist = 10;
  /// Flight speed; replaced at set-up by the record's run speed.
  float runspeed = 5;
  /// A kill of this fish pays a pearl.
  bool hasPearl = false;
  CharacterController* controller = nullptr;
  /// What the fish watches: the diver's camera target.
  Ref<GameObject> diver;
  /// The marker of the point the fish swims to.
  Ref<GameObject> target;
  Ref<HealthBar> _healthBar;
  iAttackingFish* attackingFish = nullptr;
  Ref<Renderer> _aimRenderer;
  /// The catalogue record during set-up, the fish's own runtime item afterwards.
  PassportPtr passport;
  static constexpr float disableDist = 50;
  float nearAlertDist = 0;
  bool isThereAnyThing = false;
  float fishSpeed = 1;
  float walkspeed = 1;
  float lastHitTime = 0;
  static constexpr float deltaDamageTime = 2;
  float waterLevel = 0;
  float minDeepLevel = 0;
  std::uint32_t terrainLayerMask = 0;
  bool isInit = false;
  bool noTarget = false;

  /// Set-up, once the spawner has placed the template and set `passport` to the catalogue record.
  void onStart(float waterLevel);
  /// Makes `passport` the fish's own item and starts its health bar.
  void SetPassport(const PassportPtr& pass);
  void SetState(FishState state) override;
  FishState fishState() const { return _fishState; }
  void GetHit() override;
  /// One bite on the diver; a fish bites at most once every `deltaDamageTime` seconds.
  void ApplyDamage();
  /// A random swimming point near `pos`, or the zero vector when ten tries find none.
  Vector3 GetPosition(Vector3 pos, int minRange, int maxRange, bool randomHeight) const;
  Vector3 AimPoint() const override;
  float _alertDist() const { return nearAlertDist; }
  void SetFishSpeed(float speed, float run);
  /// A start for a fish placed in a scene by hand: it becomes a shark of its own.
  void StartFish();
  /// Whether the fish has been killed: from then on it does nothing and no harpoon finds it.
  bool isDead() const { return passport && passport->eqSer.isDead; }
  /// Whether the fish swims this frame: alive, started, and near enough to the diver.
  bool isSwimming() const { return swimming_; }
  /// Swimming, but too far off for the diver to see through the fog.
  bool isOutOfSight() const { return outOfSight_; }

  // What the speargun sees.
  PassportPtr FishPassport() const override { return passport; }
  bool FishHasPearl() const override { return hasPearl; }
  float FishNearAlertDist() const override { return nearAlertDist; }
  FishState FishCurrentState() const override { return _fishState; }
  Transform* FishTransform() const override { return transform(); }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  /// Swims for the time given, which spans the number of frames given.
  void Move(float dt, int frames);
  /// Swims this frame and the frames a distant fish has waited since it last swam.
  void SwimOwedAndThisFrame();
  bool Alarmed(float distance) const;
  /// Takes the fish's body and hit hull out of the physics world, or puts them back.
  void Rest(bool rest);
  static constexpr int kProbeEvery = 6;
  static constexpr int kFlightEvery = 3;
  /// Beyond this distance from the diver a wandering fish is hidden by the fog and moves on one
  /// frame in kFarSwimEvery.
  static constexpr float kNearSwim = 22;
  static constexpr int kFarSwimEvery = 3;
  static_assert(kProbeEvery % kFarSwimEvery == 0, "a distant fish looks ahead on frames it swims");
  Collider* hitCollider_ = nullptr;
  int probePhase_ = 0;
  bool swimming_ = false;
  bool outOfSight_ = false;
  bool obstacleAhead_ = false;
  /// The fish was alarmed on the frame before.
  bool fleeing_ = false;
  bool resting_ = false;
  bool floorKnown_ = false, hasFloor_ = false;
  Vector3 floorProbeAt_;
  float floorY_ = 0;
  /// Time and frames not yet swum by a distant fish.
  float pendingDt_ = 0;
  int pendingFrames_ = 0;
  FishState _fishState = FishState::None;
};
