#pragma once
// Bullet-facing pieces shared by the physics sources; nothing outside engine/physics includes this.
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace physics_detail {

inline btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline btTransform MakeTransform(Vector3 p, Quaternion q) { return btTransform(ToBt(q), ToBt(p)); }

// What a btCollisionObject's user pointer holds, told apart by its user index.
enum ObjectKind : int { kColliderObject = 1, kBodyObject = 2 };

/// Any collider of the object (the first child of a compound), for filters that only need the layer.
inline Collider* AnyColliderOf(const btCollisionObject* o) { return PhysicsWorld::ColliderOf(o, 0); }

inline GameObject* OwnerOf(const btCollisionObject* o) {
  if (!o) return nullptr;
  if (o->getUserIndex() == kColliderObject) return static_cast<Collider*>(o->getUserPointer())->gameObject();
  if (o->getUserIndex() == kBodyObject) return static_cast<Rigidbody*>(o->getUserPointer())->gameObject();
  return nullptr;
}

/// How a pair of colliders is touching after a step.
struct Touch {
  Collider* a = nullptr;
  Collider* b = nullptr;
  bool trigger = false;
  float minSeparation = 1e30f;
  std::vector<ContactPoint> contacts;  // as seen by a: normals point from b toward a
};

struct PairKey {
  const Collider* a;
  const Collider* b;
  bool operator==(const PairKey&) const = default;
};
struct PairKeyHash {
  std::size_t operator()(const PairKey& k) const {
    return std::hash<const void*>()(k.a) * 31u ^ std::hash<const void*>()(k.b);
  }
};

struct PairState {
  Ref<Collider> a, b;
  bool trigger = false;
  std::int64_t seenStep = 0;
};

}  // namespace physics_detail

// Asks the world which pairs may touch, every step, so layer changes and IgnoreLayerCollision
// take effect at once (Bullet's own rule would also skip pairs of sleeping and static objects).
class PhysicsDispatcher : public btCollisionDispatcher {
 public:
  PhysicsDispatcher(btCollisionConfiguration* c, const PhysicsWorld::Impl* impl);
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;

 private:
  const PhysicsWorld::Impl* impl_;
};

struct PhysicsWorld::Impl {
  btDefaultCollisionConfiguration config;
  PhysicsDispatcher dispatcher{&config, this};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  std::unique_ptr<btOverlapFilterCallback> filter;

  std::vector<Collider*> colliders;  // registered standalone and compound colliders
  std::vector<Rigidbody*> bodies;
  std::unordered_map<physics_detail::PairKey, physics_detail::PairState, physics_detail::PairKeyHash> pairs;
  // Contacts found by sweeping kinematic bodies before the step; merged with the step's own.
  std::vector<physics_detail::Touch> swept;
  bool dispatching = false;
  struct PendingExit {
    Collider* leaving;
    Ref<Collider> other;
    Ref<Collider> leavingRef;
  };
  std::vector<PendingExit> pendingExits;

  Impl();
  /// Whether two Bullet objects may touch at all (layers, own hierarchy, static against static).
  bool PairAllowed(const btCollisionObject* a, const btCollisionObject* b) const;
  PhysicsWorld* owner = nullptr;
};

namespace physics_detail {
/// Whether a query with this mask and trigger rule may report the collider.
bool QueryAccepts(const Collider* c, std::uint32_t mask, bool hitTriggers);
/// Calls a hook on every live component of the collider's object and of its rigid body's object.
template <class F>
void ForEachReceiver(Collider* c, F&& f);
}  // namespace physics_detail

#include "engine/scene/GameObject.h"

template <class F>
void physics_detail::ForEachReceiver(Collider* c, F&& f) {
  GameObject* g = c->gameObject();
  if (!g) return;
  for (Component* comp : g->components())
    if (comp->alive()) f(comp);
  Rigidbody* body = c->attachedRigidbody();
  if (body && body->gameObject() != g && body->alive()) {
    for (Component* comp : body->gameObject()->components())
      if (comp->alive()) f(comp);
  }
}
