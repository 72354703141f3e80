#pragma once
#include "engine/physics/Collider.h"

/// A capsule: a cylinder with half-spheres at both ends, along one local axis.
class CapsuleCollider : public Collider {
 public:
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 c);
  float radius() const { return radius_; }
  void SetRadius(float r);
  /// Full height, end caps included.
  float height() const { return height_; }
  void SetHeight(float h);
  /// The axis the capsule lies along: 0 X, 1 Y, 2 Z.
  int direction() const { return direction_; }
  void SetDirection(int axis);

 protected:
  std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;
  void Measure(Vector3 scale) const override;
  Vector3 ShapeCenter() const override { return center_; }
  Vector3 LocalClosestPoint(Vector3 p) const override;
  bool LocalContains(Vector3 p) const override;

 private:
  Vector3 center_ = Vector3::zero;
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
  mutable float worldRadius_ = 0.5f, worldHalfSegment_ = 0.5f;
};
