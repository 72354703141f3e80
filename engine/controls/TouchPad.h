#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/input/VirtualInput.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventInterfaces.h"

/// A look area: a finger dragged anywhere in its rectangle turns the view. Each frame the drag's
/// movement in screen pixels, times sensitivity, feeds the named axes through the virtual layer,
/// like a mouse's movement feeds "Mouse X" and "Mouse Y" (the default sensitivity matches the
/// mouse's scale). Frames without movement read 0.
class TouchPad : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IInitializePotentialDragHandler,
                 public IDragHandler {
 public:
  float sensitivity = 0.1f;
  std::string horizontalAxisName = "Mouse X";
  std::string verticalAxisName = "Mouse Y";

  bool pressed() const { return pointerId_ != kNoPointer; }
  /// The movement fed this frame, already scaled.
  Vector2 frameDelta() const { return delta_; }

  void Press(Vector2 screen, int pointerId = -1);
  void Move(Vector2 screen, int pointerId = -1);
  void Release(int pointerId = -1);
  /// Drops this frame's movement; the engine does it at the start of every frame.
  void ClearFrame();

  void OnPointerDown(PointerEventData& eventData) override { Press(eventData.position, eventData.pointerId); }
  void OnInitializePotentialDrag(PointerEventData& eventData) override { eventData.useDragThreshold = false; }
  void OnDrag(PointerEventData& eventData) override { Move(eventData.position, eventData.pointerId); }
  void OnPointerUp(PointerEventData& eventData) override { Release(eventData.pointerId); }

  void OnEnable() override;
  void OnDisable() override;
  bool wantsFrameCalls() const override { return false; }

 private:
  void Feed();

  static constexpr int kNoPointer = -1000;
  int pointerId_ = kNoPointer;
  Vector2 last_;
  Vector2 delta_;
  std::unique_ptr<VirtualAxis> horizontal_, vertical_;
};

/// Alias kept for scenes that call the look pad by its other name.
using LookArea = TouchPad;
