#pragma once
#include "engine/scene/Component.h"

struct Prefab;

namespace Game {

/// Fires a body from the object's place along the main camera's view, to try the physics of a shot.
class ProjectileTest : public Component {
 public:
  /// The template fired; it carries a rigid body.
  const Prefab* particle = nullptr;
  static constexpr float kForce = 5000;

  void Shoot();
  bool wantsFrameCalls() const override { return false; }
};

/// Kept for the test scene's layout; it holds nothing.
class PlayerStats {};

}  // namespace Game
