#pragma once
#include <cstdint>
#include <vector>

#include "engine/physics/Collider.h"

/// A height field: width x length samples on a regular grid, the first sample at the object's origin,
/// rows running along +X and successive rows along +Z.
class TerrainCollider : public Collider {
 public:
  /// heights are 0..1 of size.y, row by row (index z * width + x); size is the world extent
  /// (x across the width, y the full height, z across the length).
  void SetHeights(int width, int length, std::vector<float> heights, Vector3 size);
  int width() const { return width_; }
  int length() const { return length_; }
  Vector3 size() const { return size_; }
  const std::vector<float>& heights() const { return heights_; }
  /// Surface height (local, metres) at a local x/z, interpolated over the grid triangles.
  float SampleHeight(float localX, float localZ) const;
  /// The first contact of a sphere moved from `from` by `motion` (world space) with the surface:
  /// the fraction of the motion made, the contact point and the surface normal. A sphere that already
  /// touches the surface only counts when it moves further into it.
  bool SweepSphere(Vector3 from, Vector3 motion, float radius, float& fraction, Vector3& point,
                   Vector3& normal) const;

 protected:
  std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;
  void Measure(Vector3 scale) const override;
  Vector3 ShapeCenter() const override;
  Vector3 LocalClosestPoint(Vector3 p) const override;
  bool LocalOverlapsSphere(Vector3 p, float radius) const override;
  bool LocalContains(Vector3 p) const override;

 private:
  int width_ = 0, length_ = 0;
  std::vector<float> heights_;  // metres, as Bullet reads them
  Vector3 size_ = Vector3::zero;
  float minHeight_ = 0, maxHeight_ = 0;
  mutable Vector3 scale_ = Vector3::one;
  std::vector<float> cellTop_;                 // highest corner of each cell, for quick rejection
  std::vector<float> blockTop_;                // the same over blocks of kBlock x kBlock cells
  int blocksX_ = 0;
  static constexpr int kBlock = 8;
  mutable std::vector<std::uint32_t> stamps_;  // last sweep that visited each cell
  mutable std::uint32_t sweepStamp_ = 0;
};
