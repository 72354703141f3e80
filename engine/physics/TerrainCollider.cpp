#include "engine/physics/TerrainCollider.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include "engine/physics/PhysicsInternal.h"

using namespace physics_detail;

namespace {
// Nearest point of the triangle abc to p.
Vector3 ClosestOnTriangle(Vector3 p, Vector3 a, Vector3 b, Vector3 c) {
  const Vector3 ab = b - a, ac = c - a, ap = p - a;
  const float d1 = Vector3::Dot(ab, ap), d2 = Vector3::Dot(ac, ap);
  if (d1 <= 0 && d2 <= 0) return a;
  const Vector3 bp = p - b;
  const float d3 = Vector3::Dot(ab, bp), d4 = Vector3::Dot(ac, bp);
  if (d3 >= 0 && d4 <= d3) return b;
  const float vc = d1 * d4 - d3 * d2;
  if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
  const Vector3 cp = p - c;
  const float d5 = Vector3::Dot(ab, cp), d6 = Vector3::Dot(ac, cp);
  if (d6 >= 0 && d5 <= d6) return c;
  const float vb = d5 * d2 - d1 * d6;
  if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
  const float va = d3 * d6 - d5 * d4;
  if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  const float denom = 1.0f / (va + vb + vc);
  return a + ab * (vb * denom) + ac * (vc * denom);
}
}  // namespace

void TerrainCollider::SetHeights(int width, int length, std::vector<float> heights, Vector3 size) {
  width_ = std::max(0, width);
  length_ = std::max(0, length);
  size_ = size;
  heights_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(length_), 0.0f);
  for (std::size_t i = 0; i < heights_.size() && i < heights.size(); ++i) heights_[i] = heights[i] * size.y;
  minHeight_ = maxHeight_ = heights_.empty() ? 0.0f : heights_.front();
  for (float h : heights_) {
    minHeight_ = std::min(minHeight_, h);
    maxHeight_ = std::max(maxHeight_, h);
  }
  // A flat field still needs some thickness for its bounding box.
  if (maxHeight_ - minHeight_ < 1e-3f) maxHeight_ = minHeight_ + 1e-3f;
  ShapeChanged();
}

Vector3 TerrainCollider::ShapeCenter() const { return {size_.x * 0.5f, (minHeight_ + maxHeight_) * 0.5f, size_.z * 0.5f}; }

void TerrainCollider::Measure(Vector3 scale) const { scale_ = scale; }

std::unique_ptr<btCollisionShape> TerrainCollider::BuildShape(Vector3 scale) const {
  Measure(scale);
  if (width_ < 2 || length_ < 2) {
    // Nothing to stand on yet: an empty box keeps the collider valid until heights arrive.
    return std::make_unique<btBoxShape>(btVector3(0, 0, 0));
  }
  auto shape = std::make_unique<btHeightfieldTerrainShape>(width_, length_, heights_.data(), minHeight_, maxHeight_, 1,
                                                           false);
  shape->setLocalScaling(btVector3(size_.x / static_cast<float>(width_ - 1) * scale.x, scale.y,
                                   size_.z / static_cast<float>(length_ - 1) * scale.z));
  return shape;
}

float TerrainCollider::SampleHeight(float localX, float localZ) const {
  if (width_ < 2 || length_ < 2) return 0;
  const float cellX = size_.x / static_cast<float>(width_ - 1);
  const float cellZ = size_.z / static_cast<float>(length_ - 1);
  const float gx = Mathf::Clamp(localX / cellX, 0.0f, static_cast<float>(width_ - 1));
  const float gz = Mathf::Clamp(localZ / cellZ, 0.0f, static_cast<float>(length_ - 1));
  const int x = std::min(static_cast<int>(gx), width_ - 2);
  const int z = std::min(static_cast<int>(gz), length_ - 2);
  const float fx = gx - static_cast<float>(x), fz = gz - static_cast<float>(z);
  auto h = [&](int i, int j) { return heights_[static_cast<std::size_t>(j * width_ + i)]; };
  // Each cell is split along its (1,0)-(0,1) diagonal, as Bullet splits it.
  if (fx + fz <= 1) return h(x, z) + fx * (h(x + 1, z) - h(x, z)) + fz * (h(x, z + 1) - h(x, z));
  return h(x + 1, z + 1) + (1 - fx) * (h(x, z + 1) - h(x + 1, z + 1)) + (1 - fz) * (h(x + 1, z) - h(x + 1, z + 1));
}

bool TerrainCollider::LocalContains(Vector3 p) const {
  if (width_ < 2 || length_ < 2) return false;
  const Vector3 q = Vector3(p.x / scale_.x, p.y / scale_.y, p.z / scale_.z) + ShapeCenter();
  if (q.x < 0 || q.z < 0 || q.x > size_.x || q.z > size_.z) return false;
  return q.y <= SampleHeight(q.x, q.z);
}

Vector3 TerrainCollider::LocalClosestPoint(Vector3 p) const {
  if (width_ < 2 || length_ < 2) return p;
  const Vector3 origin = ShapeCenter();
  const Vector3 q = Vector3(p.x / scale_.x, p.y / scale_.y, p.z / scale_.z) + origin;
  if (LocalContains(p)) return p;
  // The surface point straight below (or beside) bounds the search to the cells within that distance.
  const float cx = Mathf::Clamp(q.x, 0.0f, size_.x), cz = Mathf::Clamp(q.z, 0.0f, size_.z);
  Vector3 best(cx, SampleHeight(cx, cz), cz);
  float bestSq = (best - q).sqrMagnitude();
  const float reach = std::sqrt(bestSq);
  const float cellX = size_.x / static_cast<float>(width_ - 1);
  const float cellZ = size_.z / static_cast<float>(length_ - 1);
  const int x0 = std::max(0, static_cast<int>((q.x - reach) / cellX));
  const int x1 = std::min(width_ - 2, static_cast<int>((q.x + reach) / cellX));
  const int z0 = std::max(0, static_cast<int>((q.z - reach) / cellZ));
  const int z1 = std::min(length_ - 2, static_cast<int>((q.z + reach) / cellZ));
  auto v = [&](int i, int j) {
    return Vector3(static_cast<float>(i) * cellX, heights_[static_cast<std::size_t>(j * width_ + i)],
                   static_cast<float>(j) * cellZ);
  };
  constexpr int kMaxCells = 64;
  for (int z = z0; z <= z1 && z - z0 < kMaxCells; ++z) {
    for (int x = x0; x <= x1 && x - x0 < kMaxCells; ++x) {
      for (const Vector3& c : {ClosestOnTriangle(q, v(x, z), v(x, z + 1), v(x + 1, z)),
                               ClosestOnTriangle(q, v(x + 1, z), v(x, z + 1), v(x + 1, z + 1))}) {
        const float d = (c - q).sqrMagnitude();
        if (d < bestSq) {
          bestSq = d;
          best = c;
        }
      }
    }
  }
  const Vector3 local = best - origin;
  return {local.x * scale_.x, local.y * scale_.y, local.z * scale_.z};
}
