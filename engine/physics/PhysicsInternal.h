#pragma once
// Bullet-facing pieces shared by the physics sources; nothing outside engine/physics includes this.
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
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

/// How the physics sources reach the Bullet side of the world and of the bodies, which their public
/// headers keep private.
struct WorldAccess {
  using Impl = PhysicsWorld::Impl;
  static Impl& Of(PhysicsWorld& w) { return *w.impl_; }
  /// The collider a Bullet object stands for (for a rigid body's compound, its child at childIndex).
  static Collider* ColliderOf(const btCollisionObject* o, int childIndex);
};
using WorldImpl = WorldAccess::Impl;

inline WorldImpl& ImplOf(PhysicsWorld& w) { return WorldAccess::Of(w); }
inline Collider* ColliderOf(const btCollisionObject* o, int childIndex) {
  return WorldAccess::ColliderOf(o, childIndex);
}
/// Any collider of the object (the first child of a compound), for filters that only need the layer.
inline Collider* AnyColliderOf(const btCollisionObject* o) { return ColliderOf(o, 0); }

inline GameObject* OwnerOf(const btCollisionObject* o) {
  if (!o) return nullptr;
  if (o->getUserIndex() == kColliderObject) return static_cast<Collider*>(o->getUserPointer())->gameObject();
  if (o->getUserIndex() == kBodyObject) return static_cast<Rigidbody*>(o->getUserPointer())->gameObject();
  return nullptr;
}

/// Whether the segment a to b, grown by reach on every side, can meet the object's shape. The test
/// is against the shape's own box in the shape's own frame, far tighter than the broadphase's fat
/// world box, and lets a query skip Bullet's exact cast for most candidates. Shapes that are not
/// convex always pass.
inline bool SegmentMayReach(const btCollisionObject* o, const btVector3& a, const btVector3& b, btScalar reach) {
  const btCollisionShape* shape = o->getCollisionShape();
  if (!shape->isConvex()) return true;
  btVector3 mn, mx;
  shape->getAabb(btTransform::getIdentity(), mn, mx);
  const btVector3 grow(reach, reach, reach);
  mn -= grow;
  mx += grow;
  const btTransform toLocal = o->getWorldTransform().inverse();
  const btVector3 la = toLocal(a);
  const btVector3 d = toLocal(b) - la;
  btScalar t0 = 0, t1 = 1;
  for (int i = 0; i < 3; ++i) {
    if (std::abs(d[i]) < btScalar(1e-9)) {
      if (la[i] < mn[i] || la[i] > mx[i]) return false;
      continue;
    }
    btScalar ta = (mn[i] - la[i]) / d[i];
    btScalar tb = (mx[i] - la[i]) / d[i];
    if (ta > tb) std::swap(ta, tb);
    t0 = std::max(t0, ta);
    t1 = std::min(t1, tb);
    if (t0 > t1) return false;
  }
  return true;
}

/// Every Bullet object whose broadphase box meets the box from mn to mx, into out (cleared first).
inline void ObjectsInBox(btBroadphaseInterface& broadphase, const btVector3& mn, const btVector3& mx,
                         std::vector<btCollisionObject*>& out) {
  struct Collector : btBroadphaseAabbCallback {
    std::vector<btCollisionObject*>* list = nullptr;
    bool process(const btBroadphaseProxy* proxy) override {
      list->push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
      return true;
    }
  } collector;
  out.clear();
  collector.list = &out;
  broadphase.aabbTest(mn, mx, collector);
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
  PhysicsDispatcher(btCollisionConfiguration* c, const physics_detail::WorldImpl* impl);
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;

 private:
  const physics_detail::WorldImpl* impl_;
};

// Bullet's world, but its step leaves alone the boxes of scenery this world has never moved:
// their boxes hold, and the broadphase settles them into its tree of things that stand still.
// Everything that moves, including a static collider once it has been moved, is refreshed as
// Bullet would.
class PhysicsDynamicsWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
  /// Marks on a static object whether this world has ever moved it.
  static constexpr int kNeverMoved = 0, kMoved = 1;
  void updateAabbs() override {
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
      btCollisionObject* o = m_collisionObjects[i];
      if (o->isStaticObject() && o->getUserIndex2() == kNeverMoved) continue;
      // Its box was refreshed by this world's own move since the last step.
      if (o->getUserIndex3() == stamp_) continue;
      if (m_forceUpdateAllAabbs || o->isActive()) updateSingleAabb(o);
    }
    ++stamp_;
  }
  /// Refreshes the box of an object this world has just moved; the coming step leaves it be.
  void RefreshBox(btCollisionObject* o) {
    updateSingleAabb(o);
    o->setUserIndex3(stamp_);
  }

 private:
  int stamp_ = 0;
};

struct PhysicsWorld::Impl {
  // Keeps out of the broadphase's pairs those the step would always turn away: a character meets
  // only triggers and dynamic bodies in the step (it meets every other collider by its own sweeps),
  // and a lake of fish would otherwise hold a pair of each fish with its own hull and the ground.
  // Whether a collider is a trigger is fixed while it is registered: a change registers it again.
  struct CharacterPairFilter : btOverlapFilterCallback {
    static bool PlainCollider(const btCollisionObject* o) {
      return o->getUserIndex() == physics_detail::kColliderObject && !static_cast<Collider*>(o->getUserPointer())->isTrigger();
    }
    static bool Character(const btCollisionObject* o) {
      return o->getUserIndex() == physics_detail::kColliderObject && static_cast<Collider*>(o->getUserPointer())->isCharacter();
    }
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
      if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) || !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
        return false;
      const auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
      const auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
      return !((Character(a) && PlainCollider(b)) || (Character(b) && PlainCollider(a)));
    }
  };

  btDefaultCollisionConfiguration config;
  CharacterPairFilter pairFilter;
  PhysicsDispatcher dispatcher{&config, this};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  PhysicsDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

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
/// The first contact of a moving sphere: t is the fraction of its motion (above 1: none yet).
struct SweepResult {
  float t = 2;
  Vector3 point, normal;
};

// A sphere of radius r moving from c by d (t in 0..1) against the point v.
inline void SweepPoint(Vector3 c, Vector3 d, float r, Vector3 v, SweepResult& best) {
  const Vector3 m = c - v;
  const float a = Vector3::Dot(d, d);
  const float b = Vector3::Dot(m, d);
  const float cc = Vector3::Dot(m, m) - r * r;
  if (a < 1e-12f) return;
  if (cc < 0) {
    // Already touching: only a move further in counts, and it is stopped at once.
    if (b < 0 && 0 < best.t) best = {0, v, m.normalized()};
    return;
  }
  const float disc = b * b - a * cc;
  if (disc < 0 || b > 0) return;
  const float t = (-b - std::sqrt(disc)) / a;
  if (t < 0 || t > 1 || t >= best.t) return;
  best = {t, v, (m + d * t).normalized()};
}

// Against a capsule of radius r around the edge p-q: the moving centre against the segment.
inline void SweepEdge(Vector3 c, Vector3 d, float r, Vector3 p, Vector3 q, SweepResult& best) {
  const Vector3 e = q - p, m = c - p;
  const float ee = Vector3::Dot(e, e), md = Vector3::Dot(m, e), nd = Vector3::Dot(d, e);
  const float dd = Vector3::Dot(d, d), mn = Vector3::Dot(m, d), mm = Vector3::Dot(m, m);
  const float a = ee * dd - nd * nd;
  const float b = ee * mn - md * nd;
  const float k = ee * (mm - r * r) - md * md;
  if (a < 1e-12f || ee < 1e-12f) return;
  if (k < 0) return;  // starts within the edge's reach: the face or the vertex tests decide
  const float disc = b * b - a * k;
  if (disc < 0 || b > 0) return;
  const float t = (-b - std::sqrt(disc)) / a;
  if (t < 0 || t > 1 || t >= best.t) return;
  const float s = (md + t * nd) / ee;
  if (s < 0 || s > 1) return;
  const Vector3 onEdge = p + e * s;
  best = {t, onEdge, (c + d * t - onEdge).normalized()};
}

/// Whether a query with this mask and trigger rule may report the collider.
bool QueryAccepts(const Collider* c, std::uint32_t mask, bool hitTriggers);
/// Calls a hook on every live component of the collider's object and of its rigid body's object.
template <class F>
void ForEachReceiver(Collider* c, F&& f);
}  // namespace physics_detail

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
