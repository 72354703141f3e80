/*
 * Changes fog, clipping, background and water meshes when a camera crosses a water zone's height,
 * swaps two cameras on a key press, and steps through the pictures of a projecting light. The
 * trigger callbacks only record the zone's height; Update compares the camera with it and calls
 * SetUnderwater when the side changes. The camera manager resets the camera it leaves, because fog
 * settings are shared by the whole scene. The texture animation is independent of both and runs as
 * a routine.
 */
#include "game/diver/CameraUnderwater.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

void CameraUnderwater::Start() {
  if (!camManager) {
    const auto managers = FindObjectsOfType<CameraManager>();
    if (!managers.empty()) camManager = managers.front();
  }
  // Taken before the first switch under water, because surfacing restores this colour.
  startingFogColor = RenderSettings::fogColor();
}

void CameraUnderwater::OnTriggerEnter(Collider* other) {
  if (other && other->gameObject()->CompareTag("Water")) waterLevel = other->transform()->position().y;
}

void CameraUnderwater::OnTriggerExit(Collider* other) {
  if (other && other->gameObject()->CompareTag("Water")) waterLevel = -999;
}

// A camera exactly at the water height counts as above. The flag limits the work to changes of
// side.
void CameraUnderwater::Update() {
  const float y = transform()->position().y;
  if (y < waterLevel && !cameraUnderwater)
    SetUnderwater(true);
  else if (y >= waterLevel && cameraUnderwater)
    SetUnderwater(false);
}

void CameraUnderwater::SetUnderwater(bool under) {
  // With either mesh unset nothing changes, the flag included, so Update tries again on the next
  // frame.
  if (!aboveWaterMesh || !belowWaterMesh) return;
  cameraUnderwater = under;
  RenderSettings::SetFogMode(FogMode::Linear);
  RenderSettings::SetFogStartDistance(under ? 5.0f : 200.0f);
  RenderSettings::SetFogEndDistance(under ? 20.0f : 300.0f);
  RenderSettings::SetFogColor(under ? underwaterFogColor : startingFogColor);
  Camera* main = Camera::main();
  if (main) {
    main->farClipPlane = under ? 100.0f : 400.0f;
    main->clearFlags = under ? CameraClearFlags::SolidColor : CameraClearFlags::Skybox;
    if (under) main->backgroundColor = underwaterFogColor;
  }
  aboveWaterMesh->SetEnabled(!under);
  belowWaterMesh->SetEnabled(under);
  depthOfField = under;
  if (causticLight) causticLight->SetActive(under);
}

void CameraUnderwater::ResetCamera() {
  SetUnderwater(false);
  // After a reset the camera counts as above water until it enters a water zone again.
  waterLevel = -999;
}

void CameraManager::Start() {
  if (primaryCamera) primaryCamera->gameObject()->SetActive(true);
}

void CameraManager::Update() {
  if (!Input::GetKeyDown(KeyCode::V)) return;
  Ref<Camera> leaving = activeCamera;
  Ref<Camera> next = activeCamera == primaryCamera ? secondaryCamera : primaryCamera;
  if (leaving) {
    // The reset runs before the next camera is activated, so a Start triggered by that activation
    // reads the restored fog colour and not the underwater one.
    if (auto* under = leaving->gameObject()->GetComponent<CameraUnderwater>()) under->ResetCamera();
    leaving->gameObject()->SetActive(false);
  }
  if (next) next->gameObject()->SetActive(true);
  activeCamera = next;
  currentCameraInput = currentCameraInput == CameraInputType::FirstPersonCamera ? CameraInputType::ThirdPersonCamera
                                                                                  : CameraInputType::FirstPersonCamera;
}

// The ordered modes wrap at the ends: with 4 pictures, forwards goes from 3 to 0 and backwards
// from 0 to 3.
int AnimateCookieTexture::NextFrame() const {
  const int n = static_cast<int>(textures.size());
  if (n == 0) return 0;
  switch (animMode) {
    case AnimMode::forwards:
      return frameNr + 1 >= n ? 0 : frameNr + 1;
    case AnimMode::backwards:
      return frameNr - 1 < 0 ? n - 1 : frameNr - 1;
    case AnimMode::random:
      return Random::Range(0, n);
  }
  return 0;
}

void AnimateCookieTexture::Start() {
  cLight = GetComponent<Light>();
  if (!cLight) {
    Debug::LogWarning(std::string("AnimateCookieTexture: no light found on ") + gameObject()->name());
    SetEnabled(false);
    return;
  }
  StartRoutine(Animate());
}

Routine AnimateCookieTexture::Animate() {
  for (;;) {
    // The modulo keeps a frame number set past the end in range: 7 with 4 pictures shows picture
    // 3.
    if (!textures.empty()) cookie = textures[static_cast<std::size_t>(frameNr) % textures.size()];
    // fps must stay above zero; 15 gives a step of about 67 ms.
    co_await Seconds(1.0 / fps);
    frameNr = NextFrame();
  }
}

void AnimateCookieTexture::Update() {
  if (cLight) transform()->Translate(moveDelta * Time::deltaTime(), Space::World);
}
