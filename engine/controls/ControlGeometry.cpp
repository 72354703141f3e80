/*
 * Picks the camera that the control's root canvas is seen through and leaves the conversion to
 * RectTransformUtility.
 */
#include "engine/controls/ControlGeometry.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

bool ScreenToControlLocal(const RectTransform* rect, Vector2 screen, Vector2& local) {
  if (!rect) return false;
  // Stays null without a canvas or for an overlay canvas, whose root is drawn straight to the
  // screen.
  const Camera* camera = nullptr;
  if (const Canvas* canvas = rect->gameObject()->GetComponentInParent<Canvas>()) {
    if (const Canvas* root = canvas->rootCanvas(); root && root->renderMode() != Canvas::RenderMode::ScreenSpaceOverlay)
      camera = root->worldCamera();
  }
  return RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screen, camera, local);
}
