#pragma once
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventInterfaces.h"

class RectTransform;

/// An on-screen button of the first-person controls.
class FP_Button : public Component, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
 public:
  float defaultAlpha = 0.5f;
  float activeAlpha = 1;
  bool Interactable = true;
  bool Dynamic = false;
  bool isPressed = false;
  bool toggle = false;
  /// Set for the one frame after a press or a release.
  bool clicked = false;
  bool released = false;
  /// Drag speed in canvas units per second.
  Vector2 touchInput;
  Vector2 prevDelta;
  Vector2 dragInput;
  /// True on press, false on release.
  Event<bool> isClicked;

  bool IsPressed() const { return isPressed; }
  void OnPress(Vector2 position);
  void OnRelease();
  void OnDragTo(Vector2 position) { dragInput = position; }

  void OnPointerDown(PointerEventData& e) override { OnPress(e.position); }
  void OnPointerUp(PointerEventData&) override { OnRelease(); }
  void OnDrag(PointerEventData& e) override { OnDragTo(e.position); }
  void Update() override;

 private:
  std::int64_t pressFrame_ = -1, releaseFrame_ = -1;
};

/// An on-screen stick of the first-person controls.
class FP_Joystick : public Component, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
 public:
  Ref<RectTransform> stick;
  float returnRate = 15;
  /// Canvas units from the centre that give full deflection.
  float dragRadius = 65;
  Vector2 colorAlpha{0.5f, 1};
  Event<> OnStartJoystickMovement;
  Event<Vector2> OnJoystickMovement;
  Event<> OnEndJoystickMovement;
  bool pressed = false;
  bool isEnabled = true;
  /// The stick's offset from its centre in canvas units.
  Vector2 stickOffset;

  /// The offset over the radius, each axis -1..1; the unit direction once the radius is reached.
  Vector2 Coordinates() const;
  bool IsPressed() const { return pressed; }
  void Enable(bool enable) { isEnabled = enable; }
  /// Moves the stick by a drag, within the radius of its centre.
  void DragTo(Vector2 offset);

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData&) override;
  void OnDrag(PointerEventData& e) override;
  void FixedUpdate() override;

 private:
  Vector2 pressPosition_;
};

/// A touch area whose drag speed turns the first-person view.
class FP_Lookpad : public Component, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
 public:
  /// Drag speed in canvas units per second.
  Vector2 touchInput;
  Vector2 prevDelta;
  Vector2 dragInput;
  bool isPressed = false;

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData&) override { isPressed = false; }
  void OnDrag(PointerEventData& e) override { dragInput = e.position; }
  void Update() override;
};

/// The controls the first-person input reads; each may be missing.
struct Inputs {
  Ref<FP_Joystick> moveJoystick;
  Ref<FP_Lookpad> lookPad;
  Ref<FP_Button> runButton, jumpButton, crouchButton, shotButton, reloadButton, moveUp, moveDown;
};

/// The older input source: reads the on-screen first-person controls at the moment of the call.
class FP_Input : public Component {
 public:
  bool UseMobileInput = true;
  Inputs mobileInputs;

  /// (stick x, 0, stick y).
  Vector3 MoveInput() const;
  Vector2 LookInput() const;
  Vector2 ShotInput() const;
  bool Run() const { return Pressed(mobileInputs.runButton); }
  bool Jump() const { return Pressed(mobileInputs.jumpButton); }
  bool Crouch() const { return Pressed(mobileInputs.crouchButton); }
  bool Shoot() const { return Pressed(mobileInputs.shotButton); }
  bool Reload() const { return Pressed(mobileInputs.reloadButton); }
  bool MoveUp() const { return Pressed(mobileInputs.moveUp); }
  bool MoveDown() const { return Pressed(mobileInputs.moveDown); }
  bool wantsFrameCalls() const override { return false; }

 private:
  static bool Pressed(const Ref<FP_Button>& b) { return b && b->IsPressed(); }
};
