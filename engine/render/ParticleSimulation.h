#pragma once
#include "engine/scene/Engine.h"

/// Moves every playing particle system once per frame, after LateUpdate and before drawing.
class ParticleSimulation : public EngineSystem {
 public:
  void OnLayout() override;
  int order() const override { return -50; }
};
