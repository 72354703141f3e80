#pragma once
#include "engine/physics/Collider.h"

/// An oriented box.
class BoxCollider : public Collider {
 public:
  /// Centre of the box in the object's local space.
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 c);
  /// Full size of the box in the object's local space.
  Vector3 size() const { return size_; }
  void SetSize(Vector3 s);

 protected:
  std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;
  void Measure(Vector3 scale) const override;
  Vector3 ShapeCenter() const override { return center_; }
  Vector3 LocalClosestPoint(Vector3 p) const override;
  bool LocalContains(Vector3 p) const override;

 private:
  Vector3 center_ = Vector3::zero;
  Vector3 size_ = Vector3::one;
  mutable Vector3 halfExtents_ = Vector3::one * 0.5f;  // at world scale, as last built
};
