/*
 * Declares a sphere collider with a settable local centre and radius, and caches the scaled radius
 * for its geometry queries.
 */
#pragma once
#include "engine/physics/Collider.h"

/// A sphere; under a non-uniform scale it takes the largest axis.
class SphereCollider : public Collider {
 public:
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 c);
  float radius() const { return radius_; }
  void SetRadius(float r);

 protected:
  std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;
  void Measure(Vector3 scale) const override;
  Vector3 ShapeCenter() const override { return center_; }
  Vector3 LocalClosestPoint(Vector3 p) const override;
  bool LocalContains(Vector3 p) const override;

 private:
  Vector3 center_ = Vector3::zero;
  float radius_ = 0.5f;
  // Written by the const Measure, which must run after a radius or scale change before the queries
  // read it.
  mutable float worldRadius_ = 0.5f;
};
