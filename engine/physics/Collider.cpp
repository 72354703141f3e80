/*
 * Ties a collider to the physics world and answers bounds, point and sphere queries about it.
 * Enabling registers it, disabling or destroying unregisters it, and a changed parameter requests
 * a rebuild only while it is registered. Point and sphere queries share one path: WorldFrame finds
 * the shape's centre and rotation, Measure refreshes the sizes, and the position is taken into the
 * shape's frame for the Local* functions to judge. Their defaults here ask Bullet; derived shapes
 * can override them with exact formulas.
 */
#include "engine/physics/Collider.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "engine/physics/PhysicsInternal.h"
#include "engine/scene/GameObject.h"

using namespace physics_detail;

namespace {
Vector3 Abs(Vector3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

// Distance query between a convex shape at the identity and a point; positive outside.
bool ConvexPointQuery(const btConvexShape* shape, Vector3 p, Vector3& closest, float& distance) {
  // A sphere of radius zero stands in for the point, since the detector compares two convex
  // shapes.
  btSphereShape point(0);
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver epa;
  btGjkPairDetector gjk(shape, &point, &simplex, &epa);
  btGjkPairDetector::ClosestPointInput in;
  in.m_transformA.setIdentity();
  in.m_transformB.setIdentity();
  in.m_transformB.setOrigin(ToBt(p));
  btPointCollector out;
  gjk.getClosestPoints(in, out, nullptr);
  if (!out.m_hasResult) return false;
  distance = out.m_distance;
  // The collector reports the point on the sphere and a normal towards the shape, so stepping by
  // the distance lands on the shape's surface: p at x = 3, normal -X and distance 2 give x = 1.
  closest = FromBt(out.m_pointInWorld + out.m_normalOnBInWorld * out.m_distance);
  return true;
}
}  // namespace


Transform* Collision::transform() const { return gameObject ? gameObject->transform() : nullptr; }
GameObject* ControllerColliderHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Transform* ControllerColliderHit::transform() const { return collider ? collider->transform() : nullptr; }
Rigidbody* ControllerColliderHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

Collider::Collider() = default;

Collider::~Collider() {
  // The derived part is already destroyed here, so unregistering must not depend on BuildShape or
  // any other override.
  if (registered_) {
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->Unregister(this);
  }
}

void Collider::OnEnable() {
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->Register(this);
}

void Collider::OnDisable() {
  if (PhysicsWorld* w = PhysicsWorld::Existing()) w->Unregister(this);
}

void Collider::SetIsTrigger(bool value) {
  if (isTrigger_ == value) return;
  isTrigger_ = value;
  ShapeChanged();
}

void Collider::ShapeChanged() {
  if (!registered_) return;
  if (PhysicsWorld* w = PhysicsWorld::Existing()) w->RebuildCollider(this);
}

Rigidbody* Collider::attachedRigidbody() const {
  // While registered, the body recorded by the world answers; otherwise the hierarchy is searched
  // on each call.
  if (registered_) return attached_;
  return gameObject() ? GetComponentInParent<Rigidbody>() : nullptr;
}

int Collider::layer() const { return gameObject() ? gameObject()->layer() : 0; }

void Collider::WorldFrame(Vector3 position, Quaternion rotation, Vector3 scale, Vector3& center,
                          Quaternion& frame) const {
  // The offset is scaled before it is rotated: offset (1, 0, 0) at scale 2 with a half turn about
  // Y lands at position + (-2, 0, 0).
  center = position + rotation * Vector3::Scale(ShapeCenter(), scale);
  // A character's capsule stays upright whatever way its object faces.
  frame = isCharacter() ? Quaternion::identity : rotation;
}

Bounds Collider::bounds() const {
  Transform* t = transform();
  const Vector3 scale = Abs(t->lossyScale());
  Vector3 center;
  Quaternion frame;
  WorldFrame(t->position(), t->rotation(), scale, center, frame);
  std::unique_ptr<btCollisionShape> temp;
  const btCollisionShape* shape = shape_.get();
  // The stored shape fits only the scale it was synced at; otherwise temp owns a substitute that
  // must outlive the getAabb call.
  if (!shape || syncedScale_ != scale) {
    temp = BuildShape(scale);
    shape = temp.get();
  }
  btVector3 mn, mx;
  shape->getAabb(MakeTransform(center, frame), mn, mx);
  Bounds b;
  b.SetMinMax(FromBt(mn), FromBt(mx));
  return b;
}

Vector3 Collider::ClosestPoint(Vector3 position) const {
  Transform* t = transform();
  const Vector3 scale = Abs(t->lossyScale());
  Vector3 center;
  Quaternion frame;
  WorldFrame(t->position(), t->rotation(), scale, center, frame);
  Measure(scale);
  // Only translation and rotation are undone, so local lengths are still world lengths and match
  // the measured sizes.
  const Vector3 local = Quaternion::Inverse(frame) * (position - center);
  return center + frame * LocalClosestPoint(local);
}

bool Collider::ContainsPoint(Vector3 position) const {
  Transform* t = transform();
  const Vector3 scale = Abs(t->lossyScale());
  Vector3 center;
  Quaternion frame;
  WorldFrame(t->position(), t->rotation(), scale, center, frame);
  Measure(scale);
  return LocalContains(Quaternion::Inverse(frame) * (position - center));
}

bool Collider::OverlapsSphere(Vector3 position, float radius) const {
  Transform* t = transform();
  const Vector3 scale = Abs(t->lossyScale());
  Vector3 center;
  Quaternion frame;
  WorldFrame(t->position(), t->rotation(), scale, center, frame);
  Measure(scale);
  // The radius passes through unconverted because the shape's frame keeps world scale.
  return LocalOverlapsSphere(Quaternion::Inverse(frame) * (position - center), radius);
}

bool Collider::LocalPointQuery(Vector3 p, Vector3& closest, float& distance) const {
  // A collider not in the world yet has no shape of its own: a temporary one answers for it.
  std::unique_ptr<btCollisionShape> temp;
  const btCollisionShape* shape = shape_.get();
  if (!shape) {
    temp = BuildShape(Abs(transform()->lossyScale()));
    shape = temp.get();
  }
  // The cast below is valid only for convex shapes.
  if (!shape->isConvex()) return false;
  return ConvexPointQuery(static_cast<const btConvexShape*>(shape), p, closest, distance);
}

Vector3 Collider::LocalClosestPoint(Vector3 p) const {
  Vector3 closest;
  float distance = 0;
  // Zero or negative distance means p is on or inside the shape, so p is its own nearest point.
  if (!LocalPointQuery(p, closest, distance) || distance <= 0) return p;
  return closest;
}

bool Collider::LocalContains(Vector3 p) const {
  Vector3 closest;
  float distance = 0;
  // The small tolerance lets points on the surface count as contained despite rounding in the
  // query.
  return LocalPointQuery(p, closest, distance) && distance <= 1e-5f;
}
