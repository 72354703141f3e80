#pragma once
#include "game/diver/DiverWorld.h"

class FishNPC;
class GameObject;

/// An attack behaviour a fish hands its movement to once it attacks.
class iAttackingFish {
 public:
  virtual ~iAttackingFish() = default;
  /// Called once when the fish's set-up ends; an implementation takes what it needs.
  virtual void onInit(FishNPC* fishNpc, GameObject* player, float waterSurfaceLevel, float runspeed, float freezeTime,
                      float alertDist) = 0;
  /// The fish has been killed.
  virtual void Die() = 0;
  /// A state request from the fish (it only ever sends `Attacking`).
  virtual void SetState(FishState newState) = 0;
};
