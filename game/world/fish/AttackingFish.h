#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/world/fish/iAttackingFish.h"

class Animator;
class CharacterController;

/// The attack of an ordinary predator: once set on, it turns to the diver, holds still, charges,
/// bites, turns away, swims off and turns again, until the fish dies.
class AttackingFish : public Component, public iAttackingFish {
 public:
  FishState currentState = FishState::None;
  Ref<GameObject> player;
  FishNPC* fishNPC = nullptr;
  Ref<Animator> animator;
  /// Charge and escape speed: the behaviour's own, whatever the fish's flight speed.
  float runspeed = 10;
  float freezeTime = 2;
  /// How far the fish swims off after a bite.
  float alertDist = 10;
  static constexpr float rotationSpeed = 3;
  float waterSurfaceLevel = 0;
  float freezeTimer = 0;
  CharacterController* controller = nullptr;

  void onInit(FishNPC* fishNpc, GameObject* player, float waterSurfaceLevel, float runspeed, float freezeTime,
              float alertDist) override;
  void Die() override { currentState = FishState::None; }
  void SetState(FishState newState) override { currentState = newState; }
  bool IsPlayerAlive() const { return true; }

  void Update() override;

 private:
  /// Turns toward `direction`; true once the fish faces it.
  bool TurnTo(Vector3 direction, float dt);
  void MoveBy(Vector3 motion);
};
