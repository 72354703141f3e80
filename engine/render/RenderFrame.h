#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"

class Material;
class Mesh;
class RenderTexture;
struct UiDrawList;

/// One mesh (or submesh) to draw with one material.
struct DrawItem {
  const Mesh* mesh = nullptr;
  int submesh = 0;
  const Material* material = nullptr;
  Matrix4x4 model;
  Bounds worldBounds;
  int layer = 0;
  int queue = 2000;
  int sortingOrder = 0;
};

/// Camera-facing quads of one particle system, already in world space.
struct ParticleBatch {
  const Material* material = nullptr;
  struct Quad {
    Vector3 position;
    float size;
    Color color;
  };
  std::vector<Quad> quads;
  int layer = 0;
};

/// A strip through world points with widths and colours from start to end.
struct LineItem {
  const Material* material = nullptr;
  std::vector<Vector3> points;
  float startWidth = 1, endWidth = 1;
  Color startColor = Color::white, endColor = Color::white;
  bool loop = false;
  int layer = 0;
};

/// One camera's view of the frame.
struct CameraView {
  const Camera* camera = nullptr;
  Matrix4x4 view;
  Matrix4x4 projection;
  Vector3 position;
  Vector3 forward;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor;
  /// Pixels within the target.
  Rect pixelRect;
  /// Null: the screen.
  RenderTexture* target = nullptr;
  int cullingMask = -1;
  float nearClip = 0.3f, farClip = 1000;
};

struct LightItem {
  LightType type = LightType::Directional;
  Vector3 position;
  /// Where the light shines (directional and spot).
  Vector3 direction = Vector3::down;
  Color color = Color::white;
  float intensity = 1;
  float range = 10;
  float spotAngle = 30;
  const Texture2D* cookie = nullptr;
  float cookieSize = 10;
};

struct FogItem {
  bool enabled = false;
  FogMode mode = FogMode::ExponentialSquared;
  Color color;
  float start = 0, end = 300, density = 0.01f;
};

/// Everything a backend needs to draw one frame; built by the RenderSystem, read-only afterwards.
struct RenderFrame {
  int screenWidth = 0, screenHeight = 0;
  /// Seconds of game time, for animated shaders.
  float time = 0;
  /// In drawing order: by depth, render-texture cameras before the screen's.
  std::vector<CameraView> cameras;
  std::vector<DrawItem> items;
  std::vector<LightItem> lights;
  std::vector<ParticleBatch> particles;
  std::vector<LineItem> lines;
  FogItem fog;
  Color ambient;
  const Material* skybox = nullptr;
  Color skyZenith, skyHorizon;
  /// Keywords on for every material.
  std::vector<std::string> globalKeywords;
  /// The screen-space UI, drawn over the last screen camera; may be null.
  const UiDrawList* ui = nullptr;
  /// Draw commands in the UI list.
  int uiCommandCount = 0;

  void Clear();
};
