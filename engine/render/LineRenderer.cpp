/*
 * Stores the strip's points and derives their world positions and bounds on demand.
 */
#include "engine/render/LineRenderer.h"

#include "engine/scene/GameObject.h"

void LineRenderer::SetPosition(int index, Vector3 p) {
  // An index out of range is ignored and the list does not grow, so SetPositionCount or
  // SetPositions must come first.
  if (index >= 0 && index < positionCount()) positions_[static_cast<std::size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return Vector3::zero;
  return positions_[static_cast<std::size_t>(index)];
}

std::vector<Vector3> LineRenderer::worldPositions() const {
  if (useWorldSpace) return positions_;
  std::vector<Vector3> out;
  const Matrix4x4 m = transform()->localToWorldMatrix();
  for (const auto& p : positions_) out.push_back(m.MultiplyPoint3x4(p));
  return out;
}

Bounds LineRenderer::bounds() const {
  const auto pts = worldPositions();
  if (pts.empty()) return Renderer::bounds();
  Bounds b(pts[0], Vector3::zero);
  for (const auto& p : pts) b.Encapsulate(p);
  // The points alone have no thickness; widths 1 and 3 with multiplier 2 expand the box by 6.
  b.Expand(Mathf::Max(startWidth, endWidth) * widthMultiplier);
  return b;
}
