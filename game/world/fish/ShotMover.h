#pragma once
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Collider;
struct Prefab;

/// A boss's shot: flies a straight line for two seconds, hurts the diver it touches, flies
/// through fish and other shots, and ends on anything else or above the water.
class ShotMover : public Component {
 public:
  static constexpr float damage = 5;
  /// Radius of the shot's body when it sweeps for contacts.
  float radius = 0.25f;
  Vector3 startPoint;
  Vector3 targetPoint;
  float waterLevel = 0;
  static constexpr float travelTime = 2;
  float elapsedTime = 0;
  const Prefab* collisionEffect = nullptr;
  bool _isDestroyed = false;

  void Initialize(Vector3 startPosition, Vector3 targetPosition, float water);
  /// A contact with another collider.
  void OnContact(Collider* other);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnTriggerEnter(Collider* other) override { OnContact(other); }

 private:
  void End();
  Subscription killedSub_;
};
