#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventInterfaces.h"

class DiverInputs;
class GameObject;

/// Copies the touch kit's named axes into the diver's input state every frame.
class TouchKitInputAdapter : public Component {
 public:
  Ref<DiverInputs> diverInputs;
  std::string moveHorizontalAxis = "Horizontal";
  std::string moveVerticalAxis = "Vertical";
  bool useLookInput = true;
  std::string lookHorizontalAxis = "Mouse X";
  std::string lookVerticalAxis = "Mouse Y";
  bool invertLookY = true;
  bool logDebug = false;

  void Awake() override;
  void Update() override;
};

/// The on-screen sticks and buttons' entry points into the diver's input state.
class UICanvasControllerInput : public Component {
 public:
  /// The look area and the move stick, hidden on the desktop.
  Ref<GameObject> look;
  Ref<GameObject> move;
  Ref<DiverInputs> diverInputs;
  /// Game time before which the fire state may not change.
  float timer = 0;
  /// The last container trigger heard (recorded only).
  bool containerInReach = false;

  void VirtualMoveInput(Vector2 v);
  void VirtualLookInput(Vector2 v);
  void VirtualMoveUpInput(bool b);
  void VirtualMoveDownInput(bool b);
  /// The fire state changes at most once every 0.5 s, so a quick tap cannot fire twice.
  void VirtualFireInput(bool b);

  void OnEnable() override;
  void OnDisable() override;
  bool wantsFrameCalls() const override { return false; }

 private:
  void OnDeviceType();
  SubscriptionSet subs_;
};

/// A button that reports press and release as one bool event.
class ButtonUI : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  using BoolEvent = Event<bool>;
  BoolEvent buttonStateOutputEvent;

  void OnPointerDown(PointerEventData&) override { buttonStateOutputEvent(true); }
  void OnPointerUp(PointerEventData&) override { buttonStateOutputEvent(false); }
  bool wantsFrameCalls() const override { return false; }
};

/// Shows the touch controls exactly while no full-screen view is open.
class TouchCanvasVisibilityController : public Component {
 public:
  /// Scene name of the touch controls' canvas, looked up when no root is set.
  static constexpr const char* kCanvasName = "TouchControlsCanvas";
  Ref<GameObject> touchCanvasRoot;

  void Refresh();
  void OnEnable() override;
  void OnDisable() override;
  bool wantsFrameCalls() const override { return false; }

 private:
  Subscription sub_;
};
