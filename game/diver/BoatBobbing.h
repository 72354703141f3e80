#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// Rocks the boat gently up and down on the water.
class BoatBobbing : public Component {
 public:
  float amplitude = 0.5f;
  /// Radians per second.
  float frequency = 1;
  Vector3 initialPosition;

  void Start() override;
  void Update() override;
};
