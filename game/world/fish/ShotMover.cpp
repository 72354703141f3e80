/*
 * Flies a shot from start to target by elapsed time, testing for contacts along each frame's step.
 * `Update` moves the body and sweeps the step, and hands the first collider that counts to
 * `OnContact`, which the trigger callback also reaches. `OnContact` hurts the diver if it was he,
 * then `End` plays the effect and removes the object. `_isDestroyed` is shared by every exit, so a
 * shot hurts and ends once even when sweep and trigger report the same collider.
 */
#include "game/world/fish/ShotMover.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "game/diver/PlayerHealth.h"
#include "game/world/fish/FishWorld.h"

namespace {
bool Ignored(const GameObject* other) {
  static const int enemyLayer = LayerMask::NameToLayer("enemy");
  return other->CompareTag("Enemy") || other->CompareTag("Missile") || other->layer() == enemyLayer;
}
// Climbs the parents, so a collider on a limb or on carried gear counts as the player too.
bool IsPlayer(const Transform* t) {
  for (; t; t = t->parent())
    if (t->gameObject()->CompareTag("Player")) return true;
  return false;
}
}  // namespace

void ShotMover::Initialize(Vector3 startPosition, Vector3 targetPosition, float water) {
  startPoint = startPosition;
  targetPoint = targetPosition;
  waterLevel = water;
}

void ShotMover::OnEnable() {
  // The diver's death removes the shot without the collision effect.
  killedSub_ = PlayerHealth::PlayerKilled.Subscribe([this] {
    if (_isDestroyed) return;
    _isDestroyed = true;
    Destroy(gameObject());
  });
}

void ShotMover::OnDisable() { killedSub_.Reset(); }

void ShotMover::End() {
  if (_isDestroyed) return;
  _isDestroyed = true;
  if (collisionEffect) {
    GameObject* fx = Instantiate(collisionEffect, transform()->position(), Quaternion::identity);
    Destroy(fx, 1);
  }
  Destroy(gameObject());
}

void ShotMover::OnContact(Collider* other) {
  if (_isDestroyed || !other || other->gameObject() == gameObject()) return;
  if (Ignored(other->gameObject())) return;
  if (IsPlayer(other->transform())) {
    if (PlayerHealth* health = FishWorld::DiverHealth()) health->GetHit(damage);
  }
  End();
}

void ShotMover::Update() {
  if (_isDestroyed) return;
  elapsedTime += Time::deltaTime();
  // Share of the flight done: 0.5 s of the 2 s gives 0.25, a quarter of the way.
  const float t = elapsedTime / travelTime;
  const Vector3 from = transform()->position();
  const Vector3 to = Vector3::Lerp(startPoint, targetPoint, t);
  transform()->SetPosition(to);
  // The shot jumps a fair way each frame: what lies on the way is found by sweeping its body
  // along the step, nearest first, so it cannot pass through the diver between two frames.
  const Vector3 step = to - from;
  const float length = step.magnitude();
  if (length > 1e-5f) {
    auto hits = Physics::SphereCastAll(from, radius, step / length, length, Physics::DefaultRaycastLayers,
                                       QueryTriggerInteraction::Ignore);
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    for (const RaycastHit& hit : hits) {
      if (!hit.collider || hit.collider->gameObject() == gameObject() || Ignored(hit.collider->gameObject())) continue;
      // Pulled back to the point of contact first, because `End` spawns the effect at the current
      // position.
      transform()->SetPosition(from + step / length * hit.distance);
      OnContact(hit.collider);
      return;
    }
  }
  if (t >= 1) {
    End();
    return;
  }
  // Leaving the water removes the shot quietly, with no effect.
  if (transform()->position().y > waterLevel) {
    _isDestroyed = true;
    Destroy(gameObject());
  }
}
