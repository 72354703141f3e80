#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class Animator;
class FishNPC;

/// Swings a fish's tail from side to side, faster as the fish swims faster; a predator that has
/// charged beats at the pace its animator was set to.
class FishTailBeat : public Component {
 public:
  Ref<Transform> tail;
  /// Largest swing to either side, in degrees.
  float amplitude = 22;
  float phase = 0;

  void Awake() override;
  void Update() override;

 private:
  FishNPC* fish_ = nullptr;
  Ref<Animator> animator_;
};
