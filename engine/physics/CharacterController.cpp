#include "engine/physics/CharacterController.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkConvexCast.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/TerrainCollider.h"

using namespace physics_detail;

namespace {

// How far short of a surface a move stops, so the next sweep does not start touching it.
constexpr float kContactOffset = 0.005f;
// A surface whose normal is this close to square with the motion is slid along, not hit.
constexpr float kGrazing = 0.01f;
constexpr int kSlideIterations = 5;

Vector3 Abs(Vector3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

// Finds the first solid collider the controller's capsule meets along a move.
struct CharacterSweep : btCollisionWorld::ConvexResultCallback {
  const PhysicsWorld* world = nullptr;
  const btCollisionObject* self = nullptr;
  const Transform* root = nullptr;
  int layer = 0;
  btVector3 direction;
  Collider* collider = nullptr;
  btVector3 point, normal;
  // Terrains are swept apart: Bullet would test every triangle under the sweep's box.
  std::vector<TerrainCollider*>* terrains = nullptr;

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (o == self) return false;
    GameObject* g = OwnerOf(o);
    if (!g || !world->LayersCollide(layer, g->layer())) return false;
    if (o->getUserIndex() == kColliderObject && static_cast<Collider*>(o->getUserPointer())->isTrigger()) return false;
    if (g->transform()->IsChildOf(root)) return false;
    if (o->getCollisionShape()->getShapeType() == TERRAIN_SHAPE_PROXYTYPE) {
      terrains->push_back(static_cast<TerrainCollider*>(static_cast<Collider*>(o->getUserPointer())));
      return false;
    }
    return true;
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = ColliderOf(r.m_hitCollisionObject, child);
    if (!c || c->isTrigger()) return m_closestHitFraction;
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    if (n.length2() < 1e-12f) return m_closestHitFraction;
    n.normalize();
    // Leaving a surface or gliding along it is not a hit.
    if (n.dot(direction) > -kGrazing) return m_closestHitFraction;
    if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    collider = c;
    point = r.m_hitPointLocal;
    normal = n;
    return m_closestHitFraction;
  }
};

// The capsule's cast against a convex shape, as Bullet's own query makes it but with the plain
// GJK cast: the capsule's moves are short and straight, and the query's continuous cast costs
// several times as much for the same first contact.
void CastConvex(const btConvexShape& capsule, const btTransform& from, const btTransform& to, const btCollisionObject& o,
                CharacterSweep& cb) {
  btVoronoiSimplexSolver simplex;
  btGjkConvexCast cast(&capsule, static_cast<const btConvexShape*>(o.getCollisionShape()), &simplex);
  btConvexCast::CastResult result;
  result.m_fraction = cb.m_closestHitFraction;
  result.m_allowedPenetration = 0;
  const btTransform& at = o.getWorldTransform();
  if (!cast.calcTimeOfImpact(from, to, at, at, result)) return;
  if (result.m_normal.length2() <= btScalar(0.0001) || result.m_fraction >= cb.m_closestHitFraction) return;
  result.m_normal.normalize();
  btCollisionWorld::LocalConvexResult hit(&o, nullptr, result.m_normal, result.m_hitPoint, result.m_fraction);
  cb.addSingleResult(hit, true);
}

}  // namespace

struct CharacterController::SweepHit {
  float fraction = 1;
  Collider* collider = nullptr;
  Vector3 point, normal;
};

CharacterController::CharacterController() = default;
CharacterController::~CharacterController() = default;

void CharacterController::SetCenter(Vector3 c) {
  center_ = c;
  ShapeChanged();
}

void CharacterController::SetHeight(float h) {
  height_ = h;
  ShapeChanged();
}

void CharacterController::SetRadius(float r) {
  radius_ = r;
  ShapeChanged();
}

void CharacterController::SetSkinWidth(float w) { skinWidth_ = std::max(0.0f, w); }

void CharacterController::Measure(Vector3 scale) const {
  worldRadius_ = std::max(1e-4f, std::abs(radius_) * std::max(scale.x, scale.z));
  worldHalfSegment_ = std::max(0.0f, std::abs(height_) * scale.y * 0.5f - worldRadius_);
}

std::unique_ptr<btCollisionShape> CharacterController::BuildShape(Vector3 scale) const {
  Measure(scale);
  return std::make_unique<btCapsuleShape>(worldRadius_, worldHalfSegment_ * 2.0f);
}

Vector3 CharacterController::LocalClosestPoint(Vector3 p) const {
  const Vector3 s(0, Mathf::Clamp(p.y, -worldHalfSegment_, worldHalfSegment_), 0);
  const Vector3 v = p - s;
  if (v.sqrMagnitude() <= worldRadius_ * worldRadius_) return p;
  return s + v.normalized() * worldRadius_;
}

bool CharacterController::LocalContains(Vector3 p) const {
  const Vector3 s(0, Mathf::Clamp(p.y, -worldHalfSegment_, worldHalfSegment_), 0);
  return (p - s).sqrMagnitude() <= worldRadius_ * worldRadius_;
}

Vector3 CharacterController::WorldCenterOffset() const {
  Transform* t = transform();
  return t->rotation() * Vector3::Scale(center_, Abs(t->lossyScale()));
}

void CharacterController::EnsureSweepShape() const {
  Measure(Abs(transform()->lossyScale()));
  // The swept capsule carries the skin, so the controller keeps that gap from what it touches.
  const float r = worldRadius_ + skinWidth_;
  if (sweepShape_ && std::abs(r - sweepRadius_) < 1e-6f && std::abs(worldHalfSegment_ - sweepHalfHeight_) < 1e-6f) return;
  sweepRadius_ = r;
  sweepHalfHeight_ = worldHalfSegment_;
  sweepShape_ = std::make_unique<btCapsuleShape>(r, worldHalfSegment_ * 2.0f);
}

bool CharacterController::Sweep(Vector3 from, Vector3 to, SweepHit& hit) const {
  PhysicsWorld* w = PhysicsWorld::Existing();
  if (!w) return false;
  CharacterSweep cb;
  cb.world = w;
  cb.self = object_.get();
  cb.root = transform();
  cb.layer = gameObject()->layer();
  cb.direction = ToBt((to - from).normalized());
  // Moves are short: the box around the swept capsule finds the candidates faster than Bullet's
  // ray walk through the broadphase does.
  const btTransform fromT(btQuaternion::getIdentity(), ToBt(from));
  const btTransform toT(btQuaternion::getIdentity(), ToBt(to));
  btVector3 mn, mx, mn2, mx2;
  sweepShape_->getAabb(fromT, mn, mx);
  sweepShape_->getAabb(toT, mn2, mx2);
  mn.setMin(mn2);
  mx.setMax(mx2);
  // A lake of fish sweeps hundreds of times a frame: the lists are kept from one sweep to the next.
  static thread_local std::vector<btCollisionObject*> found;
  static thread_local std::vector<TerrainCollider*> terrains;
  terrains.clear();
  cb.terrains = &terrains;
  ObjectsInBox(*ImplOf(*w).world.getBroadphase(), mn, mx, found);
  // The capsule lies within this reach of its centre, whichever way a shape's frame turns it.
  const btScalar reach = sweepRadius_ + sweepHalfHeight_ + kContactOffset;
  const btVector3 a = ToBt(from), b = ToBt(to);
  for (btCollisionObject* o : found) {
    if (!cb.needsCollision(o->getBroadphaseHandle()) || !SegmentMayReach(o, a, b, reach)) continue;
    if (o->getCollisionShape()->isConvex()) {
      CastConvex(*sweepShape_, fromT, toT, *o, cb);
    } else {
      btCollisionWorld::objectQuerySingle(sweepShape_.get(), fromT, toT, o, o->getCollisionShape(),
                                          o->getWorldTransform(), cb, 0);
    }
  }
  if (!terrains.empty()) {
    // The capsule as a stack of spheres no further apart than their radius: ground and slopes meet
    // the capsule's round ends, and the gaps between spheres stay well inside the skin.
    const Vector3 motion = to - from;
    const Vector3 dir = motion.normalized();
    const int count = sweepHalfHeight_ > 0 ? static_cast<int>(std::ceil(2 * sweepHalfHeight_ / sweepRadius_)) + 1 : 1;
    for (TerrainCollider* terrain : terrains) {
      for (int i = 0; i < count; ++i) {
        const float y = count == 1 ? 0 : -sweepHalfHeight_ + 2 * sweepHalfHeight_ * static_cast<float>(i) / (count - 1);
        float fraction;
        Vector3 point, normal;
        if (!terrain->SweepSphere(from + Vector3(0, y, 0), motion, sweepRadius_, fraction, point, normal)) continue;
        if (Vector3::Dot(normal, dir) > -kGrazing || fraction >= cb.m_closestHitFraction) continue;
        cb.m_closestHitFraction = fraction;
        cb.collider = terrain;
        cb.point = ToBt(point);
        cb.normal = ToBt(normal);
      }
    }
  }
  if (!cb.collider) return false;
  hit.fraction = cb.m_closestHitFraction;
  hit.collider = cb.collider;
  hit.point = FromBt(cb.point);
  hit.normal = FromBt(cb.normal);
  return true;
}

CollisionFlags CharacterController::Classify(Vector3 capsuleCenter, Vector3 point) const {
  const float dy = point.y - capsuleCenter.y;
  if (dy < -worldHalfSegment_) return CollisionFlags::Below;
  if (dy > worldHalfSegment_) return CollisionFlags::Above;
  return CollisionFlags::Sides;
}

Vector3 CharacterController::Deflect(Vector3 remaining, Vector3 n) const {
  const Vector3 up = Vector3::up;
  const float minWalkableY = std::cos(slopeLimit_ * Mathf::Deg2Rad) - 1e-4f;
  const float v = Vector3::Dot(remaining, up);
  Vector3 h = remaining - up * v;
  if (n.y >= minWalkableY && n.y > 1e-3f) {
    // Ground: landing ends the fall; walking follows the ground's slope at the same pace.
    h = h - up * (Vector3::Dot(h, n) / n.y);
    return h;
  }
  if (n.y < 0) {
    // A ceiling or an overhang: slide along it.
    return remaining - n * Vector3::Dot(remaining, n);
  }
  // A wall or ground too steep to walk: it stops the horizontal push into it, never lifts,
  // and a fall slides down it.
  Vector3 nh = Vector3(n.x, 0, n.z).normalized();
  const float into = Vector3::Dot(h, nh);
  if (into < 0) h -= nh * into;
  if (v < 0) {
    Vector3 down = up * v;
    down -= n * Vector3::Dot(down, n);
    return h + down;
  }
  return h + up * v;
}

Vector3 CharacterController::SlideMove(Vector3 from, Vector3 motion, CollisionFlags& flags, std::vector<MoveHit>& hits,
                                       bool horizontalOnly) const {
  Vector3 pos = from;
  Vector3 remaining = motion;
  for (int i = 0; i < kSlideIterations; ++i) {
    const float length = remaining.magnitude();
    if (length < 1e-5f) break;
    SweepHit hit;
    if (!Sweep(pos, pos + remaining, hit)) {
      pos += remaining;
      break;
    }
    const float travel = std::max(0.0f, hit.fraction * length - kContactOffset);
    pos += remaining * (travel / length);
    flags |= Classify(pos, hit.point);
    hits.push_back({hit.collider, hit.point, hit.normal});
    remaining = Deflect(remaining * (1.0f - travel / length), hit.normal);
    if (horizontalOnly) remaining.y = 0;
  }
  return pos;
}

CollisionFlags CharacterController::Move(Vector3 motion) {
  if (!inWorld() || !object_) return CollisionFlags::None;
  PhysicsWorld* w = PhysicsWorld::Existing();
  if (!w) return CollisionFlags::None;
  if (motion.sqrMagnitude() < minMoveDistance_ * minMoveDistance_) {
    velocity_ = Vector3::zero;
    return collisionFlags_;
  }
  w->SyncForQuery();
  EnsureSweepShape();
  Transform* t = transform();
  const Vector3 offset = WorldCenterOffset();
  const Vector3 start = t->position() + offset;
  const bool wasGrounded = isGrounded();

  CollisionFlags flags = CollisionFlags::None;
  std::vector<MoveHit> hits;
  Vector3 end = SlideMove(start, motion, flags, hits, false);

  // Blocked by something steep while walking: try to climb over it if it is no taller than a step.
  const Vector3 horizontal(motion.x, 0, motion.z);
  const float minWalkableY = std::cos(slopeLimit_ * Mathf::Deg2Rad) - 1e-4f;
  bool blocked = false;
  for (const auto& h : hits)
    if (h.normal.y < minWalkableY && h.normal.y > -0.1f) blocked = true;
  if (blocked && stepOffset_ > 0 && horizontal.sqrMagnitude() > 1e-8f && (wasGrounded || motion.y <= 0)) {
    CollisionFlags stepFlags = CollisionFlags::None;
    std::vector<MoveHit> stepHits;
    SweepHit hit;
    Vector3 raised = start + Vector3::up * stepOffset_;
    if (Sweep(start, raised, hit)) raised = start + Vector3::up * std::max(0.0f, hit.fraction * stepOffset_ - kContactOffset);
    const float climbed = raised.y - start.y;
    Vector3 across = SlideMove(raised, horizontal, stepFlags, stepHits, true);
    const float drop = climbed + std::max(0.0f, -motion.y) + kContactOffset;
    Vector3 landed = across;
    if (Sweep(across, across + Vector3::down * drop, hit) && hit.normal.y >= minWalkableY) {
      landed = across + Vector3::down * std::max(0.0f, hit.fraction * drop - kContactOffset);
      stepHits.push_back({hit.collider, hit.point, hit.normal});
      stepFlags |= CollisionFlags::Below;
      auto progress = [&](Vector3 p) { return Vector3(p.x - start.x, 0, p.z - start.z).magnitude(); };
      if (progress(landed) > progress(end) + 1e-3f) {
        end = landed;
        flags = stepFlags;
        hits = std::move(stepHits);
      }
    }
  }

  t->SetPosition(end - offset);
  const float dt = Time::deltaTime();
  velocity_ = dt > 0 ? (end - start) / dt : Vector3::zero;
  collisionFlags_ = flags;

  // Keep the world's copy of the capsule where the controller now is, for queries and other controllers.
  syncedPosition_ = t->position();
  syncedRotation_ = t->rotation();
  syncedVersion_ = t->worldVersion();
  object_->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(end)));
  ImplOf(*w).world.RefreshBox(object_.get());

  if (!hits.empty()) {
    Ref<CharacterController> self(this);
    const Vector3 direction = motion.normalized();
    const float length = motion.magnitude();
    for (const auto& h : hits) {
      if (!self || !h.collider) break;
      ControllerColliderHit info{h.collider.get(), this, h.point, h.normal, direction, length};
      for (Component* c : gameObject()->components())
        if (c->alive()) c->OnControllerColliderHit(info);
    }
  }
  return flags;
}

bool CharacterController::SimpleMove(Vector3 speed) {
  const float dt = Time::deltaTime();
  const Vector3 g = Physics::gravity();
  fallSpeed_ = isGrounded() ? g.y * dt : fallSpeed_ + g.y * dt;
  Move(Vector3(speed.x * dt, fallSpeed_ * dt, speed.z * dt));
  return isGrounded();
}
