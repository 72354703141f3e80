/*
 * Cuts a clear rectangle in the dark mask by measuring a control on screen and handing its centre
 * and size to the mask material. UpdateMask measures in fractions of the screen and passes the
 * hole on to MaskClick as well, whose clicks go out through a static event. A control that
 * measures empty starts RetryUpdateMask, which calls UpdateMask again on later frames.
 */
#include "game/screens/tutorial/ScreenMaskController.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderNames.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

void MaskClick::SetHoleData(Vector2 center, Vector2 size, Camera* camera) {
  holeCenter = center;
  holeSizeNormalized = size;
  cam = camera;
}

void MaskClick::OnPointerClick(PointerEventData& eventData) {
  (void)eventData;
  OnHoleClick();
}

Camera* ScreenMaskController::ResolveCameraFor(RectTransform* rect) const {
  if (rect) {
    if (auto* canvas = rect->gameObject()->GetComponentInParent<Canvas>()) {
      Canvas* root = canvas->rootCanvas() ? canvas->rootCanvas() : canvas;
      // The corners of a control on an overlay canvas are in screen pixels already, so no camera
      // is needed to project them.
      if (root->renderMode() == Canvas::RenderMode::ScreenSpaceOverlay) return nullptr;
      if (root->worldCamera()) return root->worldCamera();
    }
  }
  return uiCamera ? uiCamera : Camera::main();
}

void ScreenMaskController::UpdateMask(RectTransform* rect) {
  if (!rect || !maskMaterial) return;
  Camera* camera = ResolveCameraFor(rect);
  if (forceCanvasOnTop)
    if (auto* canvas = gameObject()->GetComponentInParent<Canvas>()) {
      canvas->SetOverrideSorting(true);
      canvas->SetSortingOrder(forcedSortingOrder);
    }
  // Pending layout has to be applied before the corners are read, or the hole would be cut where
  // the control used to be.
  Canvas::ForceUpdateCanvases();
  LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
  Vector3 corners[4];
  rect->GetWorldCorners(corners);
  auto toScreen = [camera](Vector3 w) { return camera ? camera->WorldToScreenPoint(w) : w; };
  const Vector3 bottomLeft = toScreen(corners[0]);
  const Vector3 topRight = toScreen(corners[2]);
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  if (w <= 0 || h <= 0) return;
  // On a screen 1000 wide, corners at x 200 and 400 give a centre of 0.3 and a width of 0.2; with
  // a multiplier of 1.06 and no padding the material receives 0.212.
  holeCenter = Vector2((bottomLeft.x + topRight.x) * 0.5f / w, (bottomLeft.y + topRight.y) * 0.5f / h);
  holeSizeNormalized = Vector2(std::abs(topRight.x - bottomLeft.x) / w, std::abs(topRight.y - bottomLeft.y) / h);
  lastTarget = rect;
  // inRetry_ keeps a measurement made by the retry routine from stopping that same routine and
  // refilling its retriesLeft_.
  if ((holeSizeNormalized.x <= 0.0001f || holeSizeNormalized.y <= 0.0001f) && autoRetryFramesIfZero > 0 && !inRetry_) {
    if (retry_) StopRoutine(retry_);
    retriesLeft_ = maxRetryFrames;
    retry_ = StartRoutine(RetryUpdateMask(Ref<RectTransform>(rect), autoRetryFramesIfZero));
  }
  const float k = std::max(holeSizeMultiplier, 0.01f);
  maskMaterial->SetVector(MaterialProperty::kHoleCenter, Vector4(holeCenter.x, holeCenter.y, 0, 0));
  maskMaterial->SetVector(MaterialProperty::kHoleSize,
                          Vector4(std::max(holeSizeNormalized.x * k + holePaddingNormalized.x, 0.001f),
                                  std::max(holeSizeNormalized.y * k + holePaddingNormalized.y, 0.001f), 0, 0));
  if (maskClick) maskClick->SetHoleData(holeCenter, holeSizeNormalized, camera);
}

Routine ScreenMaskController::RetryUpdateMask(Ref<RectTransform> rect, int frames) {
  // Frames in which the control is missing or inactive count toward `frames`; an active control
  // that still measures empty is measured again on the next frame, up to `maxRetryFrames` times.
  for (int i = 0; i < frames && retriesLeft_ > 0;) {
    co_await NextFrame();
    if (rect && rect->gameObject()->activeInHierarchy()) {
      --retriesLeft_;
      inRetry_ = true;
      UpdateMask(rect.get());
      inRetry_ = false;
      if (holeSizeNormalized.x > 0.0001f && holeSizeNormalized.y > 0.0001f) break;
    } else {
      ++i;
    }
  }
  // Cleared so that a later UpdateMask does not try to stop a routine that has ended.
  retry_ = {};
}
