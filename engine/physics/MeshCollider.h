#pragma once
#include <vector>

#include "engine/physics/Collider.h"

/// A convex hull around a list of points in the object's local space (a mesh's vertices).
class MeshCollider : public Collider {
 public:
  const std::vector<Vector3>& points() const { return points_; }
  void SetPoints(std::vector<Vector3> points);
  /// Only convex hulls are built; the flag is kept for the callers that set it.
  bool convex() const { return convex_; }
  void SetConvex(bool value) { convex_ = value; }

 protected:
  std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;
  void Measure(Vector3 scale) const override;

 private:
  std::vector<Vector3> points_;
  bool convex_ = true;
};
