#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class ChangePlayerView;
class PlayerController;
class PlayerHealth;
class Shooting;

/// The smallest stand-in for the dive cycle and the boat mover of the world, until the world
/// takes their place: the diver leaves the boat by the fire control or Space and is carried into
/// the water; a death puts him back on the boat with a full tank and full health; surfacing stops
/// the underwater ambience and diving starts it.
class DiveStandIn : public Component {
 public:
  Ref<PlayerController> player;
  Ref<PlayerHealth> health;
  Ref<Shooting> gun;
  Ref<ChangePlayerView> view;
  /// Depth below the surface at which the dive off the boat ends.
  float diveDepth = 3;

  /// Raised by the touch fire button while the diver sits on the boat.
  void RequestDive() { diveRequested_ = true; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void BackToTheBoat();
  Routine CarryIntoTheWater();
  bool diveRequested_ = false;
  SubscriptionSet subs_;
};
