#pragma once
#include <functional>

#include "engine/core/Math.h"

class Camera;
class RectTransform;

/// What the UI needs of the 3D renderer for canvases seen through a camera. The render module plugs it in;
/// until then camera canvases behave as overlays.
struct UiCameraProjection {
  /// A world point to screen pixels (bottom-left origin); z is the distance along the camera's view.
  std::function<Vector3(const Camera*, const Vector3& world)> worldToScreenPoint;
  /// A screen point (z = distance along the view) to a world point.
  std::function<Vector3(const Camera*, const Vector3& screen)> screenToWorldPoint;
};

/// Conversions between screen pixels and UI rectangles.
namespace RectTransformUtility {

void SetCameraProjection(UiCameraProjection projection);
const UiCameraProjection& cameraProjection();
/// True when a camera is given and a projection is plugged in.
bool CanProject(const Camera* camera);

/// The screen point as a point in the rectangle's local plane. Pass no camera for an overlay canvas.
/// False when the view ray runs parallel to the rectangle.
bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2& localPoint);
/// Whether the screen point falls inside the rectangle.
bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint, const Camera* camera = nullptr);
/// A world point to screen pixels; without a camera the point's x and y are taken as they are.
Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& world);
/// Whether a point lies inside the convex quad (corners in order around it).
bool QuadContains(const Vector2 quad[4], Vector2 p);

}  // namespace RectTransformUtility
