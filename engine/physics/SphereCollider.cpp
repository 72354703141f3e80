/*
 * Derives a scaled radius from the largest scale axis and answers shape, closest-point and
 * containment requests with it, in coordinates centred on the sphere.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/physics/PhysicsInternal.h"

void SphereCollider::SetCenter(Vector3 c) {
  center_ = c;
  ShapeChanged();
}

void SphereCollider::SetRadius(float r) {
  radius_ = r;
  ShapeChanged();
}

void SphereCollider::Measure(Vector3 scale) const {
  worldRadius_ = std::abs(radius_) * std::max({scale.x, scale.y, scale.z});
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(Vector3 scale) const {
  Measure(scale);
  // The floor applies to Bullet's shape only; worldRadius_ keeps the exact value.
  return std::make_unique<btSphereShape>(std::max(worldRadius_, 1e-4f));
}

Vector3 SphereCollider::LocalClosestPoint(Vector3 p) const {
  // Also catches p at the centre, where normalized() has no direction to give.
  if (p.sqrMagnitude() <= worldRadius_ * worldRadius_) return p;
  return p.normalized() * worldRadius_;
}

bool SphereCollider::LocalContains(Vector3 p) const { return p.sqrMagnitude() <= worldRadius_ * worldRadius_; }
