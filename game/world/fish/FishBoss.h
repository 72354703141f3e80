#pragma once
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "game/diver/DiverWorld.h"
#include "game/world/fish/iAttackingFish.h"

class AudioClip;
class AudioSource;
class CharacterController;
struct Prefab;

/// The boss's fight: from its first harpoon hit it hops around its place and fires a salvo of
/// three volleys of seven shots at the diver every 15 s, while the diver's oxygen clock stands.
class FishBoss : public Component, public iAttackingFish {
 public:
  /// True when the fight starts, false when it ends, however it ends.
  static inline Event<bool>& isBossFightCallback = DiverWorldEvents::isBossFightCallback;

  FishState currentState = FishState::None;
  Ref<Transform> player;
  /// Ceiling of the shots.
  float waterLevel = 0;
  CharacterController* characterController = nullptr;
  /// The shot's template; it carries a `ShotMover`.
  const Prefab* projectile = nullptr;
  Ref<Transform> spawnPoint;
  std::shared_ptr<AudioClip> attackSound;
  const Prefab* spawnEffect = nullptr;
  Ref<AudioSource> audioSource;
  static constexpr float attackInterval = 15;
  static constexpr float moveSpeed = 4;
  static constexpr float rotationSpeed = 3;
  static constexpr float coneBaseRadius = 4;
  static constexpr int projectilesPerVolley = 7;
  static constexpr float spawnDelay = 7;
  /// How long a salvo's spawn effect stays before it is removed.
  float spawnEffectLifetime = 3;
  float timeSinceLastAttack = 0;
  Vector3 targetPoint;
  bool isBossFight = false;
  bool isInit = false;
  FishNPC* fishNpc = nullptr;

  void onInit(FishNPC* fishNpc, GameObject* player, float waterSurfaceLevel, float runspeed, float freezeTime,
              float alertDist) override;
  void Die() override;
  void SetState(FishState newState) override;

  void Update() override;
  void OnDisable() override;

 private:
  void EndFight();
  Routine Salvo();
  void FireVolley();
  Subscription killedSub_;
};
