/*
 * Stores heights as fractions in one row-major array and scales them by the box's height only when
 * they are read, so SetSize stretches the relief without touching the samples. Each setter that
 * takes effect raises the version, which Terrain compares to know when its mesh is out of date.
 * The interpolating reads rest on GetHeightSample, which clamps indices to the grid.
 */
#include "engine/render/TerrainData.h"

TerrainData::TerrainData() { SetHeightmapResolution(resolution_); }

void TerrainData::SetHeightmapResolution(int resolution) {
  // At least two samples per side keep resolution_ - 1, used as a divisor, above zero and leave
  // one cell to interpolate in.
  resolution_ = Mathf::Clamp(resolution, 2, 4097);
  heights_.assign(static_cast<std::size_t>(resolution_) * static_cast<std::size_t>(resolution_), 0.0f);
  ++version_;
}

void TerrainData::SetSize(Vector3 s) {
  size_ = s;
  ++version_;
}

float TerrainData::GetHeightSample(int x, int y) const {
  x = Mathf::Clamp(x, 0, resolution_ - 1);
  y = Mathf::Clamp(y, 0, resolution_ - 1);
  return heights_[static_cast<std::size_t>(y) * static_cast<std::size_t>(resolution_) + static_cast<std::size_t>(x)];
}

std::vector<float> TerrainData::GetHeights(int xBase, int yBase, int width, int height) const {
  std::vector<float> out;
  for (int row = yBase; row < yBase + height; ++row) {
    if (row < 0 || row >= resolution_) continue;
    for (int col = xBase; col < xBase + width; ++col) {
      // Skipped columns shorten the row instead of padding it: at resolution 33, xBase 30 and
      // width 5 give three values per row.
      if (col < 0 || col >= resolution_) continue;
      out.push_back(GetHeightSample(col, row));
    }
  }
  return out;
}

void TerrainData::SetHeights(int xBase, int yBase, const std::vector<float>& heights, int width) {
  if (width <= 0) return;
  // Whole division drops an unfinished last row: 10 values at width 4 write two rows.
  const int rows = static_cast<int>(heights.size()) / width;
  for (int r = 0; r < rows; ++r) {
    const int y = yBase + r;
    if (y < 0 || y >= resolution_) continue;
    for (int c = 0; c < width; ++c) {
      const int x = xBase + c;
      if (x < 0 || x >= resolution_) continue;
      heights_[static_cast<std::size_t>(y) * static_cast<std::size_t>(resolution_) + static_cast<std::size_t>(x)] =
          Mathf::Clamp01(heights[static_cast<std::size_t>(r) * static_cast<std::size_t>(width) + static_cast<std::size_t>(c)]);
    }
  }
  ++version_;
}

float TerrainData::GetInterpolatedHeight(float u, float v) const {
  const float fx = Mathf::Clamp01(u) * static_cast<float>(resolution_ - 1);
  const float fy = Mathf::Clamp01(v) * static_cast<float>(resolution_ - 1);
  // The cap keeps x0 + 1 on the grid at the far edge: at resolution 33, u = 1 gives fx = 32, x0 =
  // 31 and tx = 1.
  const int x0 = Mathf::Min(static_cast<int>(fx), resolution_ - 2);
  const int y0 = Mathf::Min(static_cast<int>(fy), resolution_ - 2);
  const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
  const float h00 = GetHeightSample(x0, y0), h10 = GetHeightSample(x0 + 1, y0);
  const float h01 = GetHeightSample(x0, y0 + 1), h11 = GetHeightSample(x0 + 1, y0 + 1);
  // Each cell is split along its (x0, y0)-(x0+1, y0+1) diagonal, as the mesh is.
  float h;
  // Walks two edges of the triangle, here along X and then along Z. With h00 = 0, h10 = 0.2, h11 =
  // 0.6, tx = 0.5 and ty = 0.25, h is 0.1 + 0.1 = 0.2. On the diagonal both branches agree.
  if (tx >= ty) {
    h = h00 + (h10 - h00) * tx + (h11 - h10) * ty;
  } else {
    h = h00 + (h01 - h00) * ty + (h11 - h01) * tx;
  }
  return h * size_.y;
}

Vector3 TerrainData::GetInterpolatedNormal(float u, float v) const {
  const float du = 1.0f / static_cast<float>(resolution_ - 1);
  const float hl = GetInterpolatedHeight(u - du, v), hr = GetInterpolatedHeight(u + du, v);
  const float hd = GetInterpolatedHeight(u, v - du), hu = GetInterpolatedHeight(u, v + du);
  const float sx = size_.x * du * 2.0f, sz = size_.z * du * 2.0f;
  // The normal leans away from the rising side: a slope of 1 along X gives (-1, 1, 0) before
  // normalising.
  return Vector3(-(hr - hl) / sx, 1.0f, -(hu - hd) / sz).normalized();
}
