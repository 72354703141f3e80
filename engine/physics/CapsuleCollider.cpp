/*
 * Treats a capsule as a segment along one local axis plus a radius. Measure turns radius, height
 * and scale into the world radius and half segment. BuildShape and the Local* point tests read
 * those, so Measure has to run before them.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/physics/PhysicsInternal.h"

namespace {
Vector3 Axis(int direction) { return direction == 0 ? Vector3::right : (direction == 2 ? Vector3::forward : Vector3::up); }

// Nearest point of a capsule (segment along axis with half length hs, radius r) to p.
Vector3 CapsuleClosest(Vector3 p, Vector3 axis, float hs, float r) {
  const Vector3 s = axis * Mathf::Clamp(Vector3::Dot(p, axis), -hs, hs);
  const Vector3 v = p - s;
  // Returning here also keeps a zero v, from a p on the segment itself, out of the normalisation
  // below.
  if (v.sqrMagnitude() <= r * r) return p;
  return s + v.normalized() * r;
}
}  // namespace

void CapsuleCollider::SetCenter(Vector3 c) {
  center_ = c;
  ShapeChanged();
}

void CapsuleCollider::SetRadius(float r) {
  radius_ = r;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float h) {
  height_ = h;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
  direction_ = Mathf::Clamp(axis, 0, 2);
  ShapeChanged();
}

void CapsuleCollider::Measure(Vector3 scale) const {
  const int d = direction_;
  const float along = scale[d];
  // The cross-section must stay round, so the larger of the other two scales wins.
  const float across = std::max(scale[(d + 1) % 3], scale[(d + 2) % 3]);
  worldRadius_ = std::max(1e-4f, std::abs(radius_) * across);
  // The caps count towards the height: height 2 and radius 0.5 leave 0.5, while height 0.8 would
  // give -0.1 and becomes 0, a sphere.
  worldHalfSegment_ = std::max(0.0f, std::abs(height_) * along * 0.5f - worldRadius_);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(Vector3 scale) const {
  Measure(scale);
  const float h = worldHalfSegment_ * 2.0f;
  if (direction_ == 0) return std::make_unique<btCapsuleShapeX>(worldRadius_, h);
  if (direction_ == 2) return std::make_unique<btCapsuleShapeZ>(worldRadius_, h);
  return std::make_unique<btCapsuleShape>(worldRadius_, h);
}

Vector3 CapsuleCollider::LocalClosestPoint(Vector3 p) const {
  return CapsuleClosest(p, Axis(direction_), worldHalfSegment_, worldRadius_);
}

bool CapsuleCollider::LocalContains(Vector3 p) const {
  const Vector3 axis = Axis(direction_);
  const Vector3 s = axis * Mathf::Clamp(Vector3::Dot(p, axis), -worldHalfSegment_, worldHalfSegment_);
  return (p - s).sqrMagnitude() <= worldRadius_ * worldRadius_;
}
