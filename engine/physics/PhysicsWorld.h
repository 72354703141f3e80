#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/Engine.h"

class Collider;
class Rigidbody;
class btCollisionObject;

/// The engine's physics service: keeps the Bullet world in step with the colliders and bodies of the
/// scene, steps it once per fixed step, and calls the trigger and collision hooks after each step.
/// Get it with Engine::current()->GetSystem<PhysicsWorld>().
class PhysicsWorld final : public EngineSystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  /// The world of the current engine, made on first use; nullptr without an engine.
  static PhysicsWorld* Current();
  /// The world of the current engine only if it exists already.
  static PhysicsWorld* Existing();

  void OnFixedStep() override;
  void OnObjectDestroyed(GameObject* obj) override;

  Vector3 gravity() const { return gravity_; }
  void SetGravity(Vector3 g);
  bool queriesHitTriggers = true;
  bool autoSyncTransforms = false;
  void IgnoreLayerCollision(int a, int b, bool ignore);
  bool LayersCollide(int a, int b) const;

  /// Pushes moved transforms into the world.
  void SyncTransforms();
  /// Before a query: syncs once a frame, or every time with autoSyncTransforms.
  void SyncForQuery();

  /// Number of physics steps run so far.
  std::int64_t stepCount() const { return stepCount_; }

  struct Impl;
  Impl& impl() { return *impl_; }
  /// The collider a Bullet object stands for (for a rigid body's compound, its child at childIndex).
  static Collider* ColliderOf(const btCollisionObject* o, int childIndex);

 private:
  friend class Collider;
  friend class Rigidbody;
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
