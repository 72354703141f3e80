#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/Engine.h"

class Collider;
class Rigidbody;
namespace physics_detail {
struct WorldAccess;
}

/// The engine's physics service: keeps the collision world in step with the colliders and bodies of
/// the scene, steps it once per fixed step, and calls the trigger and collision hooks after each step.
/// Get it with Engine::current()->GetSystem<PhysicsWorld>().
class PhysicsWorld final : public EngineSystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  /// The world of the current engine, made on first use; nullptr without an engine.
  static PhysicsWorld* Current();
  /// The world of the current engine only if it exists already.
  static PhysicsWorld* Existing();

  /// One fixed step: moved transforms in, the simulation, poses out, then the contact hooks.
  void OnFixedStep() override;
  /// A destroyed object's colliders and body leave the world.
  void OnObjectDestroyed(GameObject* obj) override;

  /// The acceleration of every dynamic body that uses gravity, in metres per second squared.
  Vector3 gravity() const { return gravity_; }
  /// Sets the gravity and wakes the sleeping bodies so they feel it.
  void SetGravity(Vector3 g);
  /// Whether ray, sphere and overlap queries report trigger colliders when the query leaves it open.
  bool queriesHitTriggers = true;
  /// Whether every query first pushes moved transforms into the world, instead of once a frame.
  bool autoSyncTransforms = false;
  /// Colliders on layers a and b pass through each other while ignore holds.
  void IgnoreLayerCollision(int a, int b, bool ignore);
  /// Whether colliders on layers a and b may touch; layers outside 0..31 always may.
  bool LayersCollide(int a, int b) const;

  /// Pushes moved transforms into the world.
  void SyncTransforms();
  /// Before a query: syncs once a frame, or every time with autoSyncTransforms.
  void SyncForQuery();

 private:
  friend class Collider;
  friend class Rigidbody;
  friend struct physics_detail::WorldAccess;
  struct Impl;

  void Register(Collider* c);
  void Unregister(Collider* c);
  void Register(Rigidbody* b);
  void Unregister(Rigidbody* b);
  /// Re-registers the colliders a body change affects (its own object and the objects below).
  void RefreshCollidersOf(Rigidbody* b);

  void RebuildBody(Rigidbody* b);
  void ConfigureBody(Rigidbody* b);
  void RebuildCollider(Collider* c);
  void SweepKinematic(Rigidbody* b, Vector3 fromPos, Quaternion fromRot, Vector3 toPos, Quaternion toRot);
  void DeliverPendingExits();
  void WakeBodies();
  void PushPoses(bool forStep);
  void PullPoses();
  void CollectAndDispatch();
  void DropPairsOf(Collider* c);

  std::unique_ptr<Impl> impl_;
  Vector3 gravity_{0, -9.81f, 0};
  std::uint32_t layerMasks_[32];
  std::int64_t stepCount_ = 0;
  std::int64_t syncedFrame_ = -1;
};
