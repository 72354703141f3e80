/*
 * Maps screen points onto UI rectangles and tests whether they hit. A point becomes a view ray,
 * the ray is cut with the rectangle's plane, and the hit is taken into local space. The ray comes
 * from the plugged-in camera projection when CanProject allows it, and otherwise runs straight
 * along z.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace RectTransformUtility {
namespace {
UiCameraProjection& Projection() {
  static UiCameraProjection p;
  return p;
}
}  // namespace

void SetCameraProjection(UiCameraProjection projection) { Projection() = std::move(projection); }
const UiCameraProjection& cameraProjection() { return Projection(); }

// Both functions are required, since calling an empty std::function throws.
bool CanProject(const Camera* camera) {
  return camera && Projection().worldToScreenPoint && Projection().screenToWorldPoint;
}

Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& world) {
  if (!CanProject(camera)) return {world.x, world.y};
  const Vector3 s = Projection().worldToScreenPoint(camera, world);
  return {s.x, s.y};
}

bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2& localPoint) {
  if (!rect) return false;
  Vector3 origin, dir;
  if (CanProject(camera)) {
    origin = Projection().screenToWorldPoint(camera, {screenPoint.x, screenPoint.y, 0});
    // The direction is the step between depths 0 and 1. Its length does not matter, because t
    // below is measured in the same steps.
    dir = Projection().screenToWorldPoint(camera, {screenPoint.x, screenPoint.y, 1}) - origin;
  } else {
    // Overlay canvases live in screen pixels: the view runs straight along +z.
    origin = {screenPoint.x, screenPoint.y, -1e4f};
    dir = {0, 0, 1};
  }
  const Vector3 normal = rect->rotation() * Vector3(0, 0, -1);
  const float denom = Vector3::Dot(dir, normal);
  // A ray nearly parallel to the plane would divide by almost zero; localPoint is then left
  // untouched.
  if (std::fabs(denom) < 1e-8f) return false;
  const float t = Vector3::Dot(rect->position() - origin, normal) / denom;
  const Vector3 hit = origin + dir * t;
  const Vector3 local = rect->InverseTransformPoint(hit);
  localPoint = {local.x, local.y};
  return true;
}

// The test runs in local space, so it holds for rotated and scaled rectangles too. A null
// rectangle gives false before it is read, and points on the border count as inside.
bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint, const Camera* camera) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
  const Rect r = rect->rect();
  return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

bool QuadContains(const Vector2 quad[4], Vector2 p) {
  // A quad without area (a rect of zero width or height) covers no point. The side tests below
  // would all read zero for it and so take every point of the screen.
  float twiceArea = 0;
  for (int i = 0; i < 4; ++i) twiceArea += quad[i].x * quad[(i + 1) % 4].y - quad[(i + 1) % 4].x * quad[i].y;
  if (std::fabs(twiceArea) < 1e-6f) return false;
  bool pos = false, neg = false;
  // A point inside lies on the same side of all four edges, whichever way the corners run. For a
  // square from 0 to 10, (5, 5) gives four equal signs, while (15, 5) gives both signs and is
  // rejected. Points on an edge count as inside.
  for (int i = 0; i < 4; ++i) {
    const Vector2 a = quad[i], b = quad[(i + 1) % 4];
    const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    if (cross > 1e-6f) pos = true;
    if (cross < -1e-6f) neg = true;
    if (pos && neg) return false;
  }
  return true;
}

}  // namespace RectTransformUtility
