/*
 * Gives the collider base a box shape: the setters request a rebuild, and the Local* tests compare
 * a point with the half extents that Measure last stored, so Measure has to run before them.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/PhysicsInternal.h"

using namespace physics_detail;

void BoxCollider::SetCenter(Vector3 c) {
  center_ = c;
  ShapeChanged();
}

void BoxCollider::SetSize(Vector3 s) {
  size_ = s;
  ShapeChanged();
}

void BoxCollider::Measure(Vector3 scale) const {
  const Vector3 s = Vector3::Scale(size_, scale) * 0.5f;
  halfExtents_ = {std::abs(s.x), std::abs(s.y), std::abs(s.z)};
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(Vector3 scale) const {
  Measure(scale);
  auto shape = std::make_unique<btBoxShape>(ToBt(halfExtents_));
  // Bullet keeps its margin inside the box, so a thin box must not have a margin thicker than itself.
  const float smallest = std::min({halfExtents_.x, halfExtents_.y, halfExtents_.z});
  // Half the smallest half extent, held between 0.001 and 0.04: 0.02 gives 0.01, while 0.5 gives
  // 0.25 and is capped at 0.04.
  shape->setMargin(std::min(0.04f, std::max(0.001f, smallest * 0.5f)));
  return shape;
}

Vector3 BoxCollider::LocalClosestPoint(Vector3 p) const {
  const Vector3 h = halfExtents_;
  return {Mathf::Clamp(p.x, -h.x, h.x), Mathf::Clamp(p.y, -h.y, h.y), Mathf::Clamp(p.z, -h.z, h.z)};
}

bool BoxCollider::LocalContains(Vector3 p) const {
  const Vector3 h = halfExtents_;
  return std::abs(p.x) <= h.x && std::abs(p.y) <= h.y && std::abs(p.z) <= h.z;
}
