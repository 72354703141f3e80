/*
 * Tracks live cameras and converts points between world space, the viewport (0..1 across the
 * camera's rectangle) and screen pixels. World-to-screen goes through the viewport, and
 * screen-to-world undoes the same two stages in reverse. Both directions take their shape from the
 * pixel rectangle and its aspect, so they agree as long as the fields do not change in between.
 * Nothing is cached: matrices and rectangles are rebuilt from the public fields and the transform
 * on each call.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/render/Registry.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"

Camera::Camera() { Registry<Camera>::Add(this); }
Camera::~Camera() { Registry<Camera>::Remove(this); }

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (Camera* c : Registry<Camera>::items())
    if (c->alive() && c->isActiveAndEnabled()) out.push_back(c);
  return out;
}

Camera* Camera::main() {
  Camera* best = nullptr;
  Camera* first = nullptr;
  for (Camera* c : allCameras()) {
    if (!first) first = c;
    // The strict comparison keeps the earlier camera on a tie: tagged cameras with depths 0, 2 and
    // 2 give the second.
    if (c->CompareTag("MainCamera") && (!best || c->depth > best->depth)) best = c;
  }
  return best ? best : first;
}

Vector2 Camera::targetSize() const {
  if (targetTexture) return Vector2(static_cast<float>(targetTexture->width()), static_cast<float>(targetTexture->height()));
  return Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

Rect Camera::pixelRect() const {
  const Vector2 s = targetSize();
  return Rect(rect.x * s.x, rect.y * s.y, rect.width * s.x, rect.height * s.y);
}

float Camera::aspect() const {
  const Rect r = pixelRect();
  // A rectangle with no height gives a square aspect instead of a division by zero.
  return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
  // Unit scale keeps view-space z in world units, which the z of viewport and screen points
  // depends on.
  return Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one);
}

Matrix4x4 Camera::worldToCameraMatrix() const { return cameraToWorldMatrix().inverse(); }

Matrix4x4 Camera::projectionMatrix() const {
  if (orthographic) {
    const float h = orthographicSize, w = h * aspect();
    return Matrix4x4::Ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
  }
  return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 v = worldToCameraMatrix().MultiplyPoint3x4(world);
  const Vector4 clip = projectionMatrix() * Vector4(v, 1.0f);
  const float w = orthographic ? 1.0f : clip.w;
  // Behind the camera w is negative and the division mirrors the point; we keep that rather than
  // clamp, and callers tell a point behind the camera by its negative z.
  const float inv = w != 0 ? 1.0f / w : 0.0f;
  // Maps -1..1 to 0..1, so a point on the view axis lands at 0.5. The returned z is the view-space
  // distance, not the clip depth, so ViewportToWorldPoint can take the result back.
  return Vector3((clip.x * inv + 1.0f) * 0.5f, (clip.y * inv + 1.0f) * 0.5f, v.z);
}

Vector3 Camera::ViewportToScreenPoint(Vector3 vp) const {
  const Rect r = pixelRect();
  return Vector3(r.x + vp.x * r.width, r.y + vp.y * r.height, vp.z);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 sp) const {
  const Rect r = pixelRect();
  return Vector3(r.width > 0 ? (sp.x - r.x) / r.width : 0, r.height > 0 ? (sp.y - r.y) / r.height : 0, sp.z);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ViewportToWorldPoint(Vector3 vp) const {
  const float nx = vp.x * 2.0f - 1.0f, ny = vp.y * 2.0f - 1.0f;
  Vector3 local;
  if (orthographic) {
    local = Vector3(nx * orthographicSize * aspect(), ny * orthographicSize, vp.z);
  } else {
    const float t = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    // The view's half height at distance z is t * z: with a field of view of 60 and z = 10 the top
    // edge is about 5.77 up. At z = 0 every viewport point collapses onto the camera's position.
    local = Vector3(nx * t * aspect() * vp.z, ny * t * vp.z, vp.z);
  }
  return cameraToWorldMatrix().MultiplyPoint3x4(local);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 sp) const { return ViewportToWorldPoint(ScreenToViewportPoint(sp)); }

Ray Camera::ViewportPointToRay(Vector3 vp) const {
  const Vector3 nearPoint = ViewportToWorldPoint(Vector3(vp.x, vp.y, nearClipPlane));
  // Two depths at one viewport position lie on the same line of sight in either projection; the
  // caller's z plays no part.
  const Vector3 farPoint = ViewportToWorldPoint(Vector3(vp.x, vp.y, nearClipPlane + 1.0f));
  return Ray(nearPoint, farPoint - nearPoint);
}

Ray Camera::ScreenPointToRay(Vector3 sp) const { return ViewportPointToRay(ScreenToViewportPoint(sp)); }
