/*
 * Answers ray, sphere-sweep and overlap queries against the current physics world, and reads and
 * writes that world's settings. The public functions pass queries to RunRay, RunSphere or
 * RunOverlap, which first fetch the world through QueryWorld so that transforms are synced before
 * anything is tested. Candidates are filtered per Bullet object, then per collider. Ray and sweep
 * hits gather in a HitSet, which keeps one hit per collider, while overlaps gather in a plain
 * list. Without a current world, queries find nothing, getters return fixed defaults and setters
 * do nothing.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <unordered_map>

#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/TerrainCollider.h"

using namespace physics_detail;

namespace {

// Rays have to end somewhere for Bullet; no lake is this big.
constexpr float kMaxRayLength = 5000.0f;
// Rays up to this long look for their candidates in the box around them.
constexpr float kShortRay = 8.0f;

// May return null, so callers check the result before they use it.
PhysicsWorld* QueryWorld() {
  PhysicsWorld* w = PhysicsWorld::Current();
  if (w) w->SyncForQuery();
  return w;
}

// Ignore and Collide override the world's setting; only UseGlobal reads it.
bool HitTriggers(const PhysicsWorld& w, QueryTriggerInteraction q) {
  return q == QueryTriggerInteraction::UseGlobal ? w.queriesHitTriggers : q == QueryTriggerInteraction::Collide;
}

// Broadphase filter shared by rays and sweeps: the object's layer and, for a plain collider, its trigger flag.
bool ObjectPasses(const btCollisionObject* o, std::uint32_t mask, bool triggers) {
  GameObject* g = OwnerOf(o);
  if (!g || !LayerMask(mask).Contains(g->layer())) return false;
  // A rigid body's compound passes here whatever its children are, since triggers and plain
  // colliders may share one body. QueryAccepts judges the child that was hit later on.
  if (o->getUserIndex() == kColliderObject && !triggers && static_cast<Collider*>(o->getUserPointer())->isTrigger())
    return false;
  return true;
}

// Keeps the nearest hit of each collider, skipping colliders the query starts inside.
struct HitSet {
  std::vector<RaycastHit> hits;
  // Remembers the answer of the inside test, so a collider offered many times, say once per
  // triangle, is tested once per query.
  std::unordered_map<const Collider*, bool> startsInside;
  // Starts above 1, the end of the query, so the first accepted hit always lowers it.
  float nearest = 2.0f;  // as a fraction of the query length

  template <class InsideTest>
  void Offer(Collider* c, float fraction, float length, Vector3 point, Vector3 normal, InsideTest&& inside) {
    // The inside test runs only for a collider not seen before. One that holds the start is
    // dropped before nearest changes, so it can't cut the query short and hide what lies behind
    // it.
    auto [it, fresh] = startsInside.try_emplace(c, false);
    if (fresh) it->second = inside(c);
    if (it->second) return;
    // A later offer replaces the stored hit only if it is nearer. With length 10, fractions 0.5
    // and then 0.3 leave one hit at distance 3 and nearest at 0.3.
    for (auto& h : hits) {
      if (h.collider != c) continue;
      if (fraction * length < h.distance) h = {c, c->attachedRigidbody(), point, normal, fraction * length};
      nearest = std::min(nearest, fraction);
      return;
    }
    hits.push_back({c, c->attachedRigidbody(), point, normal, fraction * length});
    nearest = std::min(nearest, fraction);
  }
  // Leaves out untouched when there are no hits.
  bool PickNearest(RaycastHit& out) const {
    if (hits.empty()) return false;
    out = *std::min_element(hits.begin(), hits.end(),
                            [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return true;
  }
};

// Bullet asks needsCollision before the exact test and reports each hit to addSingleResult, whose
// return value is the fraction beyond which Bullet may ignore further hits.
struct RayQuery : btCollisionWorld::RayResultCallback {
  std::uint32_t mask;
  bool triggers;
  bool nearestOnly;
  Vector3 from, to;
  float length;
  HitSet set;

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    // A small margin keeps rays that graze a box face in the exact test.
    return ObjectPasses(o, mask, triggers) && SegmentMayReach(o, ToBt(from), ToBt(to), 1e-3f);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // For a compound, Bullet passes the child's index in m_triangleIndex; -1 stands for no shape
    // info.
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = ColliderOf(r.m_collisionObject, child);
    // Returning the fraction unchanged lets the ray go on past a collider the query doesn't
    // accept.
    if (!QueryAccepts(c, mask, triggers)) return m_closestHitFraction;
    const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                           : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    const Vector3 point = Vector3::LerpUnclamped(from, to, r.m_hitFraction);
    set.Offer(c, r.m_hitFraction, length, point, FromBt(n).normalized(),
              [this](Collider* col) { return col->ContainsPoint(from); });
    // Only a nearest-hit query shortens the ray. When all hits are wanted the fraction stays at 1,
    // so colliders behind the first are still reported.
    if (nearestOnly && set.nearest < m_closestHitFraction) {
      m_closestHitFraction = set.nearest;
      m_collisionObject = r.m_collisionObject;
    }
    return m_closestHitFraction;
  }
};

// Besides filtering, needsCollision sets terrains and round colliders aside for RunSphere to sweep
// itself. It is const in Bullet's interface, which is why the two lists are mutable.
struct SphereQuery : btCollisionWorld::ConvexResultCallback {
  std::uint32_t mask;
  bool triggers;
  bool nearestOnly;
  Vector3 from;
  float radius;
  float length;
  HitSet set;
  // Bullet would test every triangle under the sweep's box; terrains get a sweep of their own.
  mutable std::vector<TerrainCollider*> terrains;
  // Spheres and capsules (fish, divers) have exact answers far cheaper than Bullet's general cast.
  mutable std::vector<const btCollisionObject*> rounds;

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (!ObjectPasses(o, mask, triggers)) return false;
    const int type = o->getCollisionShape()->getShapeType();
    if (type == TERRAIN_SHAPE_PROXYTYPE) {
      // The user pointer holds a Collider*, so it is cast back to that type before the step down
      // to TerrainCollider.
      terrains.push_back(static_cast<TerrainCollider*>(static_cast<Collider*>(o->getUserPointer())));
      return false;
    }
    // Only standalone colliders are set aside. A rigid body's object holds a compound, and Bullet
    // sweeps against its children.
    if (o->getUserIndex() == kColliderObject && (type == SPHERE_SHAPE_PROXYTYPE || type == CAPSULE_SHAPE_PROXYTYPE)) {
      rounds.push_back(o);
      return false;
    }
    return true;
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = ColliderOf(r.m_hitCollisionObject, child);
    if (!QueryAccepts(c, mask, triggers)) return m_closestHitFraction;
    const btVector3 n = normalInWorldSpace
                            ? r.m_hitNormalLocal
                            : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // Despite its name, m_hitPointLocal comes from Bullet's sweep in world space, so only the
    // normal may need rotating.
    set.Offer(c, r.m_hitFraction, length, FromBt(r.m_hitPointLocal), FromBt(n).normalized(), [this](Collider* col) {
      return col->OverlapsSphere(from, radius);
    });
    if (nearestOnly && set.nearest < m_closestHitFraction) m_closestHitFraction = set.nearest;
    return m_closestHitFraction;
  }
};

// Direction need not be unit length. When it returns false for bad input or a missing world, out
// is left as it was.
bool RunRay(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t mask, QueryTriggerInteraction q,
            bool nearestOnly, HitSet& out) {
  PhysicsWorld* w = QueryWorld();
  const Vector3 dir = direction.normalized();
  // Written as a negated comparison so that a NaN distance is refused too.
  if (!w || dir == Vector3::zero || !(maxDistance > 0)) return false;
  RayQuery ray;
  ray.mask = mask;
  ray.triggers = HitTriggers(*w, q);
  ray.nearestOnly = nearestOnly;
  // Makes an infinite maxDistance finite before the end point is computed. Hit fractions refer to
  // this clamped length: 0.01 of an unbounded ray is 50 units.
  ray.length = std::min(maxDistance, kMaxRayLength);
  ray.from = origin;
  ray.to = origin + dir * ray.length;
  if (ray.length > kShortRay) {
    ImplOf(*w).world.rayTest(ToBt(ray.from), ToBt(ray.to), ray);
  } else {
    // A short ray's candidates come faster from the box around it than from Bullet's walk along
    // it; each candidate then gets the same exact test the walk would give it.
    const btVector3 from = ToBt(ray.from), to = ToBt(ray.to);
    // The ray may run toward negative axes, so the corners are sorted per axis: (5,0,0) to (2,0,1)
    // gives the box (2,0,0) to (5,0,1).
    btVector3 mn = from, mx = from;
    mn.setMin(to);
    mx.setMax(to);
    // Keeps its storage between calls on a thread. ObjectsInBox clears it, so nothing called from
    // the loop below may start another short ray.
    static thread_local std::vector<btCollisionObject*> found;
    ObjectsInBox(*ImplOf(*w).world.getBroadphase(), mn, mx, found);
    const btTransform fromT(btQuaternion::getIdentity(), from), toT(btQuaternion::getIdentity(), to);
    for (btCollisionObject* o : found) {
      // A hit at the very start can't be beaten. This happens only for nearest-hit queries, as
      // others keep the fraction at 1.
      if (ray.m_closestHitFraction == 0) break;
      // rayTestSingle doesn't consult the filter, so it is asked by hand here.
      if (!ray.needsCollision(o->getBroadphaseHandle())) continue;
      btCollisionWorld::rayTestSingle(fromT, toT, o, o->getCollisionShape(), o->getWorldTransform(), ray);
    }
  }
  out = std::move(ray.set);
  return !out.hits.empty();
}

// Merges three sources into one HitSet: Bullet's own sweep, round colliders and terrains. The last
// two aren't cut at the nearest hit so far; PickNearest sorts that out.
bool RunSphere(Vector3 origin, float radius, Vector3 direction, float maxDistance, std::uint32_t mask,
               QueryTriggerInteraction q, bool nearestOnly, HitSet& out) {
  PhysicsWorld* w = QueryWorld();
  const Vector3 dir = direction.normalized();
  if (!w || dir == Vector3::zero || !(maxDistance > 0) || !(radius > 0)) return false;
  SphereQuery sweep;
  sweep.mask = mask;
  sweep.triggers = HitTriggers(*w, q);
  sweep.nearestOnly = nearestOnly;
  sweep.from = origin;
  sweep.radius = radius;
  sweep.length = std::min(maxDistance, kMaxRayLength);
  btSphereShape sphere(radius);
  const btTransform from(btQuaternion::getIdentity(), ToBt(origin));
  const btTransform to(btQuaternion::getIdentity(), ToBt(origin + dir * sweep.length));
  // Has to run before the loops below, because its filter calls fill rounds and terrains.
  ImplOf(*w).world.convexSweepTest(&sphere, from, to, sweep);
  const Vector3 motion = dir * sweep.length;
  for (const btCollisionObject* o : sweep.rounds) {
    Collider* c = static_cast<Collider*>(o->getUserPointer());
    if (!QueryAccepts(c, mask, sweep.triggers)) continue;
    const btTransform& tr = o->getWorldTransform();
    const Vector3 center = FromBt(tr.getOrigin());
    float reach;
    // For a sphere p and q both stay at the centre; for a capsule they become the ends of its
    // inner segment, without the caps.
    Vector3 p = center, q = center;
    if (o->getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
      reach = static_cast<const btSphereShape*>(o->getCollisionShape())->getRadius();
    } else {
      const auto* capsule = static_cast<const btCapsuleShape*>(o->getCollisionShape());
      reach = capsule->getRadius();
      const Vector3 axis = FromBt(tr.getBasis().getColumn(capsule->getUpAxis())) * capsule->getHalfHeight();
      p = center - axis;
      q = center + axis;
    }
    // Sweeping a sphere against a round shape equals sweeping its centre against the same shape
    // grown by the sphere's radius.
    const float total = reach + radius;
    // Starting inside or touching: not reported.
    const Vector3 pq = q - p;
    // Finds the place on the segment closest to the origin, from 0 at p to 1 at q. A sphere has no
    // segment, and the check avoids dividing by zero.
    const float k = pq.sqrMagnitude() > 0 ? Mathf::Clamp01(Vector3::Dot(origin - p, pq) / pq.sqrMagnitude()) : 0.0f;
    if ((origin - (p + pq * k)).sqrMagnitude() <= total * total) continue;
    SweepResult best;
    // The edge covers the capsule's side and the two points its caps; each call replaces best only
    // with an earlier contact. A sphere needs just the one point.
    if (p != q) SweepEdge(origin, motion, total, p, q, best);
    SweepPoint(origin, motion, total, p, best);
    if (p != q) SweepPoint(origin, motion, total, q, best);
    // t starts at 2 and stays there when nothing was touched.
    if (best.t > 1) continue;
    // best.point lies on the centre line, so reach along the normal brings it to the surface. A
    // 0.5 sphere moving 10 along x from 0 toward a 0.3 sphere at x = 5 gives t = 0.42, distance
    // 4.2 and contact at x = 4.7. Overlap at the start was ruled out above.
    sweep.set.Offer(c, best.t, sweep.length, best.point + best.normal * reach, best.normal,
                    [](Collider*) { return false; });
  }
  for (TerrainCollider* t : sweep.terrains) {
    if (!QueryAccepts(t, mask, sweep.triggers)) continue;
    float fraction;
    Vector3 point, normal;
    // The fraction, point and normal are used only when the sweep reports a hit.
    if (!t->SweepSphere(origin, motion, radius, fraction, point, normal)) continue;
    sweep.set.Offer(t, fraction, sweep.length, point, normal, [&](Collider* col) {
      return col->OverlapsSphere(origin, radius);
    });
  }
  out = std::move(sweep.set);
  return !out.hits.empty();
}

struct OverlapQuery : btBroadphaseAabbCallback {
  std::uint32_t mask;
  bool triggers;
  Vector3 center;
  float radius;
  bool firstOnly;
  std::vector<Collider*> found;

  void Test(Collider* c) {
    if (!QueryAccepts(c, mask, triggers)) return;
    if (c->OverlapsSphere(center, radius)) found.push_back(c);
  }
  bool process(const btBroadphaseProxy* proxy) override {
    // Once something is found, later objects are skipped without an exact test.
    if (firstOnly && !found.empty()) return false;
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (o->getUserIndex() == kColliderObject) {
      Test(static_cast<Collider*>(o->getUserPointer()));
    } else if (o->getUserIndex() == kBodyObject) {
      const auto* shape = static_cast<const btCompoundShape*>(o->getCollisionShape());
      // Each child is tested by itself, so one body can add several colliders, even with
      // firstOnly, whose caller looks only at whether the list is empty.
      for (int i = 0; i < shape->getNumChildShapes(); ++i) Test(ColliderOf(o, i));
    }
    return true;
  }
};

// Unlike a sweep, a radius of zero is allowed.
std::vector<Collider*> RunOverlap(Vector3 center, float radius, std::uint32_t mask, QueryTriggerInteraction q,
                                  bool firstOnly) {
  PhysicsWorld* w = QueryWorld();
  if (!w || radius < 0) return {};
  OverlapQuery overlap;
  overlap.mask = mask;
  overlap.triggers = HitTriggers(*w, q);
  overlap.center = center;
  overlap.radius = radius;
  overlap.firstOnly = firstOnly;
  const btVector3 r(radius, radius, radius);
  // The box only picks candidates. With radius 1 its corner region reaches points about 1.7 from
  // the centre, which OverlapsSphere then turns away.
  ImplOf(*w).world.getBroadphase()->aabbTest(ToBt(center) - r, ToBt(center) + r, overlap);
  return std::move(overlap.found);
}

}  // namespace

Transform* RaycastHit::transform() const {
  if (rigidbody) return rigidbody->transform();
  return collider ? collider->transform() : nullptr;
}

Vector3 Physics::gravity() {
  PhysicsWorld* w = PhysicsWorld::Current();
  return w ? w->gravity() : Vector3(0, -9.81f, 0);
}

void Physics::SetGravity(Vector3 g) {
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->SetGravity(g);
}

bool Physics::queriesHitTriggers() {
  PhysicsWorld* w = PhysicsWorld::Current();
  return w ? w->queriesHitTriggers : true;
}

void Physics::SetQueriesHitTriggers(bool value) {
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->queriesHitTriggers = value;
}

bool Physics::autoSyncTransforms() {
  PhysicsWorld* w = PhysicsWorld::Current();
  return w && w->autoSyncTransforms;
}

void Physics::SetAutoSyncTransforms(bool value) {
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->autoSyncTransforms = value;
}

void Physics::SyncTransforms() {
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->SyncTransforms();
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->IgnoreLayerCollision(layer1, layer2, ignore);
}

// False without a world, which reads as no layers being ignored.
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
  PhysicsWorld* w = PhysicsWorld::Current();
  return w && !w->LayersCollide(layer1, layer2);
}

// hit is written only when the result is true.
bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, std::uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
  HitSet set;
  return RunRay(origin, direction, maxDistance, layerMask, triggers, true, set) && set.PickNearest(hit);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
  RaycastHit hit;
  return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

// A refused query leaves set empty, so the return value isn't needed.
std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            std::uint32_t layerMask, QueryTriggerInteraction triggers) {
  HitSet set;
  RunRay(origin, direction, maxDistance, layerMask, triggers, false, set);
  return std::move(set.hits);
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         std::uint32_t layerMask, QueryTriggerInteraction triggers) {
  HitSet set;
  return RunSphere(origin, radius, direction, maxDistance, layerMask, triggers, true, set) && set.PickNearest(hit);
}

std::vector<RaycastHit> Physics::SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                               std::uint32_t layerMask, QueryTriggerInteraction triggers) {
  HitSet set;
  RunSphere(origin, radius, direction, maxDistance, layerMask, triggers, false, set);
  return std::move(set.hits);
}

bool Physics::CheckSphere(Vector3 position, float radius, std::uint32_t layerMask, QueryTriggerInteraction triggers) {
  return !RunOverlap(position, radius, layerMask, triggers, true).empty();
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, std::uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
  return RunOverlap(position, radius, layerMask, triggers, false);
}

bool Physics::Linecast(Vector3 start, Vector3 end, std::uint32_t layerMask, QueryTriggerInteraction triggers) {
  RaycastHit hit;
  return Linecast(start, end, hit, layerMask, triggers);
}

// The length serves as the maximum distance, so nothing past end is reported: (0,0,0) to (3,0,4)
// becomes direction (0.6,0,0.8) and distance 5. Equal points return false before the division.
bool Physics::Linecast(Vector3 start, Vector3 end, RaycastHit& hit, std::uint32_t layerMask,
                       QueryTriggerInteraction triggers) {
  const Vector3 d = end - start;
  const float length = d.magnitude();
  if (length <= 0) return false;
  return Raycast(start, d / length, hit, length, layerMask, triggers);
}
