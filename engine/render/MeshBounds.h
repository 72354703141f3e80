#pragma once
#include "engine/core/Math.h"

/// The world box around a local box carried by a matrix: the box of its eight corners.
inline Bounds TransformBounds(const Bounds& local, const Matrix4x4& m) {
  const Vector3 c = m.MultiplyPoint3x4(local.center);
  Vector3 e;
  for (int row = 0; row < 3; ++row) {
    e[row] = Mathf::Abs(m.Get(row, 0)) * local.extents.x + Mathf::Abs(m.Get(row, 1)) * local.extents.y +
             Mathf::Abs(m.Get(row, 2)) * local.extents.z;
  }
  Bounds b;
  b.center = c;
  b.extents = e;
  return b;
}
