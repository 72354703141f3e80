/*
 * Turns a grid of height samples into a Bullet heightfield and answers point, sphere and sweep
 * tests against the grid's triangles itself. SetHeights fills the samples plus two coarser tables,
 * the highest corner per cell and per block of cells, which help to skip ground that lies too low.
 * Grid coordinates start at the field's corner, while the Local methods take scaled points
 * relative to ShapeCenter, so they divide by the scale_ that Measure stored and add the centre
 * back. SweepSphere reads the transform instead and keeps the earliest contact it finds.
 */
#include "engine/physics/TerrainCollider.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include "engine/physics/PhysicsInternal.h"

using namespace physics_detail;

namespace {
// Nearest point of the triangle abc to p.
Vector3 ClosestOnTriangle(Vector3 p, Vector3 a, Vector3 b, Vector3 c) {
  // Sorts p into a corner, edge or face region by signs. d1 to d6 are dot products with ab and ac,
  // taken from each corner in turn; va, vb and vc are unnormalised barycentric weights, and one
  // that is not positive puts p on or beyond the opposite edge. For a=(0,0,0), b=(4,0,0),
  // c=(0,0,4) and p=(1,3,-2), d1 is 4, d3 is -12 and vc is -128, so the answer is a + ab * 4/16 =
  // (1,0,0).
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
  // Missing samples stay 0 and surplus ones are ignored, so the array always holds width_ *
  // length_ entries. Heights are stored already multiplied by size.y; later code must not apply it
  // again.
  heights_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(length_), 0.0f);
  for (std::size_t i = 0; i < heights_.size() && i < heights.size(); ++i) heights_[i] = heights[i] * size.y;
  minHeight_ = maxHeight_ = heights_.empty() ? 0.0f : heights_.front();
  for (float h : heights_) {
    minHeight_ = std::min(minHeight_, h);
    maxHeight_ = std::max(maxHeight_, h);
  }
  // A flat field still needs some thickness for its bounding box.
  if (maxHeight_ - minHeight_ < 1e-3f) maxHeight_ = minHeight_ + 1e-3f;
  cellTop_.assign(heights_.size(), 0.0f);
  stamps_.assign(heights_.size(), 0u);
  for (int z = 0; z + 1 < length_; ++z) {
    for (int x = 0; x + 1 < width_; ++x) {
      auto h = [&](int i, int j) { return heights_[static_cast<std::size_t>(j * width_ + i)]; };
      cellTop_[static_cast<std::size_t>(z * width_ + x)] = std::max({h(x, z), h(x + 1, z), h(x, z + 1), h(x + 1, z + 1)});
    }
  }
  // Rounds up so that a partly filled block at the far edge still gets an entry. A block that
  // receives no cell keeps -1e30 and so never looks high enough to visit.
  blocksX_ = (width_ + kBlock - 1) / kBlock;
  const int blocksZ = (length_ + kBlock - 1) / kBlock;
  blockTop_.assign(static_cast<std::size_t>(blocksX_ * blocksZ), -1e30f);
  for (int z = 0; z + 1 < length_; ++z)
    for (int x = 0; x + 1 < width_; ++x) {
      float& top = blockTop_[static_cast<std::size_t>((z / kBlock) * blocksX_ + x / kBlock)];
      top = std::max(top, cellTop_[static_cast<std::size_t>(z * width_ + x)]);
    }
  ShapeChanged();
}

// Bullet centres a heightfield on the middle of its height range, so heights 2 to 6 give y = 4.
// The queries must use this same offset to line up with the shape.
Vector3 TerrainCollider::ShapeCenter() const { return {size_.x * 0.5f, (minHeight_ + maxHeight_) * 0.5f, size_.z * 0.5f}; }

void TerrainCollider::Measure(Vector3 scale) const { scale_ = scale; }

std::unique_ptr<btCollisionShape> TerrainCollider::BuildShape(Vector3 scale) const {
  Measure(scale);
  if (width_ < 2 || length_ < 2) {
    // Nothing to stand on yet: an empty box keeps the collider valid until heights arrive.
    return std::make_unique<btBoxShape>(btVector3(0, 0, 0));
  }
  // Bullet keeps the pointer to heights_ instead of copying the samples, so the array must outlive
  // the shape, and refilling it calls for a new shape.
  auto shape = std::make_unique<btHeightfieldTerrainShape>(width_, length_, heights_.data(), minHeight_, maxHeight_, 1,
                                                           false);
  // Bullet spaces samples one unit apart, so x and z scale to the cell size: size 100 with 51
  // samples gives 100 / 50 = 2. y carries only the transform's scale because size.y is already in
  // the heights.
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
  // Stops at the last cell so that x + 1 stays in the array: with 5 samples and gx = 4, x is 3 and
  // fx is 1.
  const int x = std::min(static_cast<int>(gx), width_ - 2);
  const int z = std::min(static_cast<int>(gz), length_ - 2);
  const float fx = gx - static_cast<float>(x), fz = gz - static_cast<float>(z);
  auto h = [&](int i, int j) { return heights_[static_cast<std::size_t>(j * width_ + i)]; };
  // Each cell is split along its (1,0)-(0,1) diagonal, as Bullet splits it.
  if (fx + fz <= 1) return h(x, z) + fx * (h(x + 1, z) - h(x, z)) + fz * (h(x, z + 1) - h(x, z));
  // Far triangle, measured back from corner (1,1): with heights 10 there, 8 at (0,1) and 4 at
  // (1,0), fx 0.75 and fz 0.5 give 10 - 0.5 - 3 = 6.5.
  return h(x + 1, z + 1) + (1 - fx) * (h(x, z + 1) - h(x + 1, z + 1)) + (1 - fz) * (h(x + 1, z) - h(x + 1, z + 1));
}

bool TerrainCollider::LocalContains(Vector3 p) const {
  if (width_ < 2 || length_ < 2) return false;
  const Vector3 q = Vector3(p.x / scale_.x, p.y / scale_.y, p.z / scale_.z) + ShapeCenter();
  if (q.x < 0 || q.z < 0 || q.x > size_.x || q.z > size_.z) return false;
  // There is no lower limit: a point at any depth beneath the surface counts as inside, which lets
  // LocalOverlapsSphere accept a buried centre at once.
  return q.y <= SampleHeight(q.x, q.z);
}

bool TerrainCollider::LocalOverlapsSphere(Vector3 p, float radius) const {
  if (width_ < 2 || length_ < 2) return false;
  if (LocalContains(p)) return true;
  const Vector3 origin = ShapeCenter();
  const Vector3 q = Vector3(p.x / scale_.x, p.y / scale_.y, p.z / scale_.z) + origin;
  // Dividing by the smallest scale gives an unscaled reach that is large enough on each axis:
  // radius 1 under scale (2, 0.5, 1) becomes 2. It only picks candidate cells; the final test
  // compares scaled points with the true radius.
  const float minScale = std::max(1e-6f, std::min({scale_.x, scale_.y, scale_.z}));
  const float reach = radius / minScale;
  if (q.y - reach > maxHeight_) return false;
  const float cellX = size_.x / static_cast<float>(width_ - 1);
  const float cellZ = size_.z / static_cast<float>(length_ - 1);
  const int x0 = std::max(0, static_cast<int>(std::floor((q.x - reach) / cellX)));
  const int x1 = std::min(width_ - 2, static_cast<int>(std::floor((q.x + reach) / cellX)));
  const int z0 = std::max(0, static_cast<int>(std::floor((q.z - reach) / cellZ)));
  const int z1 = std::min(length_ - 2, static_cast<int>(std::floor((q.z + reach) / cellZ)));
  auto v = [&](int i, int j) {
    return Vector3(static_cast<float>(i) * cellX * scale_.x, heights_[static_cast<std::size_t>(j * width_ + i)] * scale_.y,
                   static_cast<float>(j) * cellZ * scale_.z);
  };
  const Vector3 qs = Vector3::Scale(q, scale_);
  for (int z = z0; z <= z1; ++z) {
    for (int x = x0; x <= x1; ++x) {
      if (q.y - reach > cellTop_[static_cast<std::size_t>(z * width_ + x)]) continue;
      for (const Vector3& c : {ClosestOnTriangle(qs, v(x, z), v(x, z + 1), v(x + 1, z)),
                               ClosestOnTriangle(qs, v(x + 1, z), v(x, z + 1), v(x + 1, z + 1))}) {
        if ((c - qs).sqrMagnitude() <= radius * radius) return true;
      }
    }
  }
  return false;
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
  // Undoes the conversion of q, back to the caller's centre-relative, scaled coordinates.
  const Vector3 local = best - origin;
  return {local.x * scale_.x, local.y * scale_.y, local.z * scale_.z};
}

namespace {

bool InTriangle(Vector3 p, Vector3 a, Vector3 b, Vector3 c, Vector3 n) {
  return Vector3::Dot(Vector3::Cross(b - a, p - a), n) >= 0 && Vector3::Dot(Vector3::Cross(c - b, p - b), n) >= 0 &&
         Vector3::Dot(Vector3::Cross(a - c, p - c), n) >= 0;
}

void SweepTriangle(Vector3 c, Vector3 d, float r, Vector3 a, Vector3 b, Vector3 v2, SweepResult& best) {
  Vector3 n = Vector3::Cross(b - a, v2 - a);
  const float len = n.magnitude();
  if (len < 1e-12f) return;
  n = n / len;
  float dist = Vector3::Dot(c - a, n);
  // Turns n towards the sphere centre, so ground can be hit from either side and a negative vn
  // means approach.
  if (dist < 0) {
    n = -n;
    dist = -dist;
  }
  const float vn = Vector3::Dot(d, n);
  if (vn >= 0) {
    // Leaving the plane: nothing new is touched.
    return;
  }
  // The sphere already reaches the plane at the start. A foot inside the triangle is a contact at
  // t = 0; otherwise the sphere may still meet the border, so the edge and corner tests follow.
  if (dist <= r) {
    const Vector3 foot = c - n * dist;
    // Winding may be either way round: test with the normal that makes the triangle counter-clockwise.
    const Vector3 wn = Vector3::Cross(b - a, v2 - a);
    if (InTriangle(foot, a, b, v2, wn)) {
      if (0 < best.t) best = {0, foot, n};
      return;
    }
  } else {
    // Time at which the sphere's surface reaches the plane: centre 3 away, radius 1 and motion -4
    // along n give 0.5. Edges and corners lie in that plane and cannot be touched sooner, so a
    // time past the end or no better than best rules out the whole triangle.
    const float t = (dist - r) / -vn;
    if (t > 1 || t >= best.t) return;
    const Vector3 contact = c + d * t - n * r;
    const Vector3 wn = Vector3::Cross(b - a, v2 - a);
    if (InTriangle(contact, a, b, v2, wn)) {
      best = {t, contact, n};
      return;
    }
  }
  SweepEdge(c, d, r, a, b, best);
  SweepEdge(c, d, r, b, v2, best);
  SweepEdge(c, d, r, v2, a, best);
  SweepPoint(c, d, r, a, best);
  SweepPoint(c, d, r, b, best);
  SweepPoint(c, d, r, v2, best);
}

}  // namespace

bool TerrainCollider::SweepSphere(Vector3 from, Vector3 motion, float radius, float& fraction, Vector3& point,
                                  Vector3& normal) const {
  if (width_ < 2 || length_ < 2) return false;
  Transform* t = transform();
  const Vector3 origin = t->position();
  const Quaternion rot = t->rotation();
  const Quaternion inv = Quaternion::Inverse(rot);
  const Vector3 scale = t->lossyScale();
  const Vector3 sc(std::abs(scale.x), std::abs(scale.y), std::abs(scale.z));
  const float cellX = size_.x / static_cast<float>(width_ - 1);
  const float cellZ = size_.z / static_cast<float>(length_ - 1);
  // Gives corner-based coordinates in the units of size_ and heights_, used to choose cells. The
  // triangles go the other way, to world space, where the sphere is still round under a
  // non-uniform scale.
  auto toLocal = [&](Vector3 w) {
    const Vector3 l = inv * (w - origin);
    return Vector3(l.x / sc.x, l.y / sc.y, l.z / sc.z);
  };
  const bool plain = rot == Quaternion::identity && sc == Vector3::one;
  auto vertex = [&](int i, int j) {
    const Vector3 l(static_cast<float>(i) * cellX, heights_[static_cast<std::size_t>(j * width_ + i)],
                    static_cast<float>(j) * cellZ);
    return plain ? origin + l : origin + rot * Vector3::Scale(l, sc);
  };
  const Vector3 a = toLocal(from), b = toLocal(from + motion);
  const float minScale = std::max(1e-6f, std::min({sc.x, sc.y, sc.z}));
  const float reach = radius / minScale;
  // Whole sweep above the highest ground or outside the field: nothing to touch.
  if (std::min(a.y, b.y) - reach > maxHeight_) return false;
  if (std::max(a.x, b.x) + reach < 0 || std::min(a.x, b.x) - reach > size_.x) return false;
  if (std::max(a.z, b.z) + reach < 0 || std::min(a.z, b.z) - reach > size_.z) return false;

  // Walk the cells along the sweep's footprint in order, so the first hit ends the walk early.
  const float step = std::min(cellX, cellZ);
  const float horizontal = Vector2(b.x - a.x, b.z - a.z).magnitude();
  // Length 10 over step 4 rounds up to 3 stretches. A vertical sweep has length 0 and still gets
  // one, which avoids dividing by 0.
  const int samples = std::max(1, static_cast<int>(std::ceil(horizontal / step)));
  // A new number makes old marks stale without clearing the array; on wrap-around to 0, the value
  // of a cleared entry, the array is reset. The marks change although the method is const, so
  // sweeps of one collider must not overlap in time.
  if (++sweepStamp_ == 0) {
    std::fill(stamps_.begin(), stamps_.end(), 0u);
    sweepStamp_ = 1;
  }
  SweepResult best;
  // Sample points no further apart than a cell; a cell within reach of the segment is within
  // reach plus half that spacing of some sample.
  const float spacing = horizontal / static_cast<float>(samples);
  const float span = reach + spacing * 0.5f;
  const float invH = 1.0f / std::max(horizontal, 1e-6f);
  const Vector3 ab = b - a;
  for (int s = 0; s <= samples; ++s) {
    const float u = static_cast<float>(s) / static_cast<float>(samples);
    // With length 10, span 2 and a hit at 0.5, the sample at u = 0.8 reaches back only to 0.6, so
    // the walk stops.
    if (best.t <= 1 && u - span * invH > best.t) break;
    const Vector3 p = Vector3::LerpUnclamped(a, b, u);
    const float du = std::min(1.0f, span * invH);
    const float lowY = std::min(Vector3::LerpUnclamped(a, b, std::max(0.0f, u - du)).y,
                                Vector3::LerpUnclamped(a, b, std::min(1.0f, u + du)).y) -
                       reach;
    const int x0 = std::max(0, static_cast<int>(std::floor((p.x - span) / cellX)));
    const int x1 = std::min(width_ - 2, static_cast<int>(std::floor((p.x + span) / cellX)));
    const int z0 = std::max(0, static_cast<int>(std::floor((p.z - span) / cellZ)));
    const int z1 = std::min(length_ - 2, static_cast<int>(std::floor((p.z + span) / cellZ)));
    bool anyHigh = false;
    for (int bz = z0 / kBlock; bz <= z1 / kBlock && !anyHigh; ++bz)
      for (int bx = x0 / kBlock; bx <= x1 / kBlock && !anyHigh; ++bx)
        anyHigh = blockTop_[static_cast<std::size_t>(bz * blocksX_ + bx)] >= lowY;
    if (!anyHigh) continue;
    for (int z = z0; z <= z1; ++z) {
      for (int x = x0; x <= x1; ++x) {
        const auto id = static_cast<std::size_t>(z * width_ + x);
        if (stamps_[id] == sweepStamp_) continue;
        stamps_[id] = sweepStamp_;
        const float top = cellTop_[id];
        if (lowY > top) continue;
        // The cell's box, grown by the reach, against the segment: skip cells it misses or meets
        // only after the best hit so far.
        auto h = [&](int i, int j) { return heights_[static_cast<std::size_t>(j * width_ + i)]; };
        const float bottom = std::min({h(x, z), h(x + 1, z), h(x, z + 1), h(x + 1, z + 1)});
        const Vector3 lo(static_cast<float>(x) * cellX - reach, bottom - reach, static_cast<float>(z) * cellZ - reach);
        const Vector3 hi(static_cast<float>(x + 1) * cellX + reach, top + reach, static_cast<float>(z + 1) * cellZ + reach);
        // enter and leave narrow the part of the sweep inside the box, axis by axis: from o = 0
        // with dir 8, bounds 2 and 6 give 0.25 to 0.75. An axis with almost no motion is not
        // divided by; if the start lies outside its bounds, leave becomes -1 and the cell is
        // skipped.
        float enter = 0, leave = 1;
        for (int axis = 0; axis < 3 && enter <= leave; ++axis) {
          const float o = a[axis], dir = ab[axis];
          if (std::abs(dir) < 1e-9f) {
            if (o < lo[axis] || o > hi[axis]) leave = -1;
            continue;
          }
          float t0 = (lo[axis] - o) / dir, t1 = (hi[axis] - o) / dir;
          if (t0 > t1) std::swap(t0, t1);
          enter = std::max(enter, t0);
          leave = std::min(leave, t1);
        }
        if (enter > leave || enter > best.t) continue;
        const Vector3 v00 = vertex(x, z), v10 = vertex(x + 1, z), v01 = vertex(x, z + 1), v11 = vertex(x + 1, z + 1);
        SweepTriangle(from, motion, radius, v00, v01, v10, best);
        SweepTriangle(from, motion, radius, v10, v01, v11, best);
      }
    }
  }
  // A time above 1 means nothing was met within the motion; the output arguments are then left
  // untouched.
  if (best.t > 1) return false;
  fraction = best.t;
  point = best.point;
  normal = best.normal;
  return true;
}
