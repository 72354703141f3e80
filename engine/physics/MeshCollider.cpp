#include "engine/physics/MeshCollider.h"

#include "engine/physics/PhysicsInternal.h"

using namespace physics_detail;

void MeshCollider::SetPoints(std::vector<Vector3> points) {
  points_ = std::move(points);
  ShapeChanged();
}

void MeshCollider::Measure(Vector3 /*scale*/) const {}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(Vector3 scale) const {
  auto hull = std::make_unique<btConvexHullShape>();
  for (const Vector3& p : points_) hull->addPoint(ToBt(p), false);
  if (points_.empty()) hull->addPoint(btVector3(0, 0, 0), false);
  hull->setLocalScaling(ToBt(scale));
  hull->recalcLocalAabb();
  // Bullet grows a hull by its margin; the default would fatten a small fish by 4 cm all round.
  hull->setMargin(0.01f);
  return hull;
}
