#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

/// A square grid of heights over a box. Heights are 0..1 of size().y; sample (x, y) lies at
/// x / (resolution - 1) of the width along X and y / (resolution - 1) of the length along Z.
class TerrainData {
 public:
  TerrainData();
  /// Samples per side; the grid is resolution x resolution. Changing it clears the heights.
  int heightmapResolution() const { return resolution_; }
  void SetHeightmapResolution(int resolution);
  /// Width (X), height (Y) and length (Z) in world units.
  Vector3 size() const { return size_; }
  void SetSize(Vector3 s);

  /// height rows of width values, row-major: result[row * width + column] is sample
  /// (xBase + column, yBase + row). Out of range rows and columns are left out.
  std::vector<float> GetHeights(int xBase, int yBase, int width, int height) const;
  /// Writes rows of `width` values (row-major, as GetHeights returns them) from (xBase, yBase).
  void SetHeights(int xBase, int yBase, const std::vector<float>& heights, int width);
  /// One sample, 0..1.
  float GetHeightSample(int x, int y) const;
  /// Height in world units at one sample.
  float GetHeight(int x, int y) const { return GetHeightSample(x, y) * size_.y; }
  /// Height in world units at (u, v) in 0..1 across the grid, interpolated over the triangle
  /// the point falls in (the same triangles the terrain mesh is built from).
  float GetInterpolatedHeight(float u, float v) const;
  /// The surface normal at (u, v).
  Vector3 GetInterpolatedNormal(float u, float v) const;

  std::uint64_t version() const { return version_; }

 private:
  int resolution_ = 33;
  Vector3 size_{100, 30, 100};
  std::vector<float> heights_;
  std::uint64_t version_ = 1;
};
