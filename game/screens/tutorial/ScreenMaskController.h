#pragma once
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventInterfaces.h"

class Camera;
class Material;
class RectTransform;

/// The click catcher on the tutorial's dark mask: every click on it, inside the hole or not,
/// tells the tutorial the player has tapped.
class MaskClick : public Component, public IPointerClickHandler {
 public:
  Camera* cam = nullptr;
  Vector2 holeSizeNormalized{0, 0};
  Vector2 holeCenter{0, 0};
  /// The mask was clicked.
  static inline Event<> OnHoleClick;

  void SetHoleData(Vector2 center, Vector2 size, Camera* camera);
  void OnPointerClick(PointerEventData& eventData) override;
  bool wantsFrameCalls() const override { return false; }
};

/// The full-screen dark mask with one clear rectangle over the control the tutorial points at.
class ScreenMaskController : public Component {
 public:
  std::shared_ptr<Material> maskMaterial;
  Vector2 holeCenter{0, 0};
  Vector2 holeSizeNormalized{0, 0};
  Camera* uiCamera = nullptr;
  Ref<MaskClick> maskClick;
  float holeSizeMultiplier = 1.06f;
  Vector2 holePaddingNormalized{0, 0};
  bool forceCanvasOnTop = false;
  int forcedSortingOrder = 5000;
  int autoRetryFramesIfZero = 3;
  /// Measurements of a control that stays empty while active; past them it is no longer
  /// measured every frame for ever.
  int maxRetryFrames = 300;
  Ref<RectTransform> lastTarget;

  /// Cuts the hole over a control.
  void UpdateMask(RectTransform* rect);
  /// The camera a control is projected with; none for a screen-overlay canvas.
  Camera* ResolveCameraFor(RectTransform* rect) const;
  Routine RetryUpdateMask(Ref<RectTransform> rect, int frames);
  bool wantsFrameCalls() const override { return false; }

 private:
  RoutineHandle retry_;
  int retriesLeft_ = 0;
  bool inRetry_ = false;
};
