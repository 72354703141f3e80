#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/render/Ray.h"
#include "engine/scene/Component.h"

class RenderTexture;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

/// A view into the scene. Screen points are pixels from the bottom-left corner of the screen
/// (or of the target texture), with z the distance in world units in front of the camera.
class Camera : public Component {
 public:
  Camera();
  ~Camera() override;

  /// The enabled camera tagged "MainCamera" with the highest depth, else the first enabled camera.
  static Camera* main();
  /// Every enabled camera on an active object, in creation order.
  static std::vector<Camera*> allCameras();

  float fieldOfView = 60.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  bool orthographic = false;
  /// Half the view's height in world units, when orthographic.
  float orthographicSize = 5.0f;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 0.0f};
  /// Layers drawn, one bit per layer.
  int cullingMask = -1;
  /// Cameras draw from the lowest depth up.
  float depth = 0.0f;
  /// Null draws to the screen.
  RenderTexture* targetTexture = nullptr;
  /// The part of the target drawn into, in 0..1 of its size.
  Rect rect{0, 0, 1, 1};

  /// Raised before the frame's objects are collected for this camera (planar reflections use it).
  Event<Camera*> onPreCull;

  /// The rectangle drawn into, in pixels.
  Rect pixelRect() const;
  int pixelWidth() const { return static_cast<int>(pixelRect().width); }
  int pixelHeight() const { return static_cast<int>(pixelRect().height); }
  float aspect() const;

  /// World to the camera's own space (+Z forward, left-handed; scale ignored).
  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 cameraToWorldMatrix() const;
  /// The GL-style clip-space projection of the camera's space.
  Matrix4x4 projectionMatrix() const;

  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  /// From the near plane through the screen point.
  Ray ScreenPointToRay(Vector3 screen) const;
  Ray ViewportPointToRay(Vector3 viewport) const;

 private:
  Vector2 targetSize() const;
};
