#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class Camera;
class GameObject;
class Light;
class Renderer;
class Texture2D;
class ThirdPersonSwimmerController;

class CameraManager;

/// Fog, clip distance and water meshes of one camera by its own height against a water zone.
class CameraUnderwater : public Component {
 public:
  Ref<GameObject> causticLight;
  Color underwaterFogColor{0, 0.619f, 0.78f, 1};
  /// The height of the water zone the camera is in; -999 outside any.
  float waterLevel = -999;
  Ref<Renderer> aboveWaterMesh;
  Ref<Renderer> belowWaterMesh;
  bool cameraUnderwater = false;
  Ref<CameraManager> camManager;
  /// Whether the camera's depth of field is on (the effect itself belongs to the renderer).
  bool depthOfField = false;
  Color startingFogColor;

  void ResetCamera();
  void SetUnderwater(bool under);

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider* other) override;
  void OnTriggerExit(Collider* other) override;
};

/// Switches between two cameras with the V key.
class CameraManager : public Component {
 public:
  enum class CameraInputType { FirstPersonCamera = 0, ThirdPersonCamera = 1 };
  Ref<Camera> primaryCamera;
  Ref<Camera> secondaryCamera;
  Ref<ThirdPersonSwimmerController> playerController;
  CameraInputType currentCameraInput = CameraInputType::FirstPersonCamera;
  Ref<Camera> activeCamera;

  void Awake() override { activeCamera = primaryCamera; }
  void Start() override;
  void Update() override;
};

/// An animated caustic pattern projected by a light.
class AnimateCookieTexture : public Component {
 public:
  enum class AnimMode { forwards = 0, backwards = 1, random = 2 };
  /// Units per second the light drifts.
  Vector3 moveDelta;
  std::vector<const Texture2D*> textures;
  float fps = 15;
  AnimMode animMode = AnimMode::forwards;
  int frameNr = 0;
  Ref<Light> cLight;
  /// The picture the light projects now.
  const Texture2D* cookie = nullptr;

  /// The next frame number after `frameNr`.
  int NextFrame() const;

  void Start() override;
  void Update() override;

 private:
  Routine Animate();
};
