#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/VirtualInput.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventInterfaces.h"

class RectTransform;

/// An on-screen stick. It sits on the stick's base; a finger pressed on it pulls the knob (the
/// handle) up to movementRange canvas units from the base's centre, and the pull, -1..1 on each
/// axis, feeds the named axes through the virtual layer. Letting go returns the knob to the centre
/// (at once, or at returnSpeed). While disabled or hidden it adds nothing to the axes.
class Joystick : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IInitializePotentialDragHandler,
                 public IDragHandler {
 public:
  enum class AxisOption { Both, OnlyHorizontal, OnlyVertical };

  /// Canvas units from the centre that give full deflection.
  float movementRange = 100;
  /// Pulls shorter than this fraction of the range read as 0.
  float deadZone = 0.1f;
  AxisOption axesToUse = AxisOption::Both;
  std::string horizontalAxisName = "Horizontal";
  std::string verticalAxisName = "Vertical";
  /// Deflection units per second the knob glides back at; 0 snaps back.
  float returnSpeed = 0;
  /// The knob moved with the finger; may be empty.
  Ref<RectTransform> handle;

  /// The stick's value this frame, each axis -1..1.
  Vector2 value() const { return value_; }
  bool pressed() const { return pointerId_ != kNoPointer; }

  /// A finger went down at a screen point; only that finger moves the stick until it lifts.
  void Press(Vector2 screen, int pointerId = -1);
  void Move(Vector2 screen, int pointerId = -1);
  void Release(int pointerId = -1);

  void OnPointerDown(PointerEventData& eventData) override { Press(eventData.position, eventData.pointerId); }
  void OnInitializePotentialDrag(PointerEventData& eventData) override { eventData.useDragThreshold = false; }
  void OnDrag(PointerEventData& eventData) override { Move(eventData.position, eventData.pointerId); }
  void OnPointerUp(PointerEventData& eventData) override { Release(eventData.pointerId); }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Follow(Vector2 screen);
  void SetValue(Vector2 v);

  // The finger holding the stick; the mouse is -1, so "nobody" needs its own mark.
  static constexpr int kNoPointer = -1000;
  int pointerId_ = kNoPointer;
  Vector2 value_;
  Vector2 handleRest_;
  bool restKnown_ = false;
  std::unique_ptr<VirtualAxis> horizontal_, vertical_;
};
