/*
 * Feeds on-screen and touch-kit values into the diver's input state and decides when the touch
 * controls are visible. The adapter polls named axes every frame, while the canvas controller
 * waits for its entry points to be called; both end in the same DiverInputs setters. Device,
 * container and view changes arrive as events, subscribed in OnEnable and dropped in OnDisable.
 */
#include "game/diver/TouchInput.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "game/diver/DiverInputs.h"
#include "game/diver/DiverTexts.h"
#include "game/diver/PlayerTrigger.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/platform/PlatformSDKs.h"
#include "game/shell/views/UIView.h"

void TouchKitInputAdapter::Awake() {
  // A reference set beforehand wins, then a DiverInputs on the same object, then the game
  // manager's. If all three fail, Update does nothing.
  if (!diverInputs) diverInputs = GetComponent<DiverInputs>();
  if (!diverInputs)
    if (GameManager* gm = GameManager::Instance()) diverInputs = gm->_input;
}

void TouchKitInputAdapter::Update() {
  DiverInputs* target = diverInputs.get();
  if (!target) return;
  const Vector2 moveV{Input::GetAxis(moveHorizontalAxis), Input::GetAxis(moveVerticalAxis)};
  target->MoveInput(moveV);
  Vector2 lookV;
  if (useLookInput) {
    const float y = Input::GetAxis(lookVerticalAxis);
    lookV = {Input::GetAxis(lookHorizontalAxis), invertLookY ? -y : y};
    target->LookInput(lookV);
  }
  if (logDebug) Debug::Log(fmt::format("move ({}, {}) look ({}, {})", moveV.x, moveV.y, lookV.x, lookV.y));
}

void UICanvasControllerInput::VirtualMoveInput(Vector2 v) {
  if (diverInputs) diverInputs->MoveInput(v);
}
void UICanvasControllerInput::VirtualLookInput(Vector2 v) {
  if (diverInputs) diverInputs->LookInput(v);
}
void UICanvasControllerInput::VirtualMoveUpInput(bool b) {
  if (diverInputs) diverInputs->MoveUpInput(b);
}
void UICanvasControllerInput::VirtualMoveDownInput(bool b) {
  if (diverInputs) diverInputs->MoveDownInput(b);
}

void UICanvasControllerInput::VirtualFireInput(bool b) {
  if (Time::time() <= timer) return;
  // The interval starts even when no input state is attached. A call accepted at 10.0 s sets the
  // timer to 10.5, and the next one passes only after that.
  timer = Time::time() + 0.5f;
  if (!diverInputs) return;
  diverInputs->FireInput(b);
}

void UICanvasControllerInput::OnDeviceType() {
  PlatformSDKs* sdk = PlatformSDKs::Instance();
  if (!sdk) return;
  const DeviceType type = sdk->deviceType();
  Debug::Log(fmt::format(fmt::runtime(DiverTexts::kDeviceTypeLog), type == DeviceType::Desktop ? "Desktop" : "Mobile"));
  if (type == DeviceType::Desktop) {
    if (look) look->SetActive(false);
    if (move) move->SetActive(false);
  }
}

void UICanvasControllerInput::OnEnable() {
  subs_ += PlatformSDKs::OnDeviceType.Subscribe([this] { OnDeviceType(); });
  subs_ += PlayerTrigger::onContainerTrigger.Subscribe([this](bool inReach) { containerInReach = inReach; });
}

void UICanvasControllerInput::OnDisable() { subs_.Reset(); }

void TouchCanvasVisibilityController::Refresh() {
  if (!touchCanvasRoot) return;
  GameManager* gm = GameManager::Instance();
  // A missing manager or view counts as no view open, so the controls show in a scene without the
  // shell.
  const bool show = !gm || !gm->UiView || gm->UiView->activeView.empty();
  if (touchCanvasRoot->activeSelf() != show) touchCanvasRoot->SetActive(show);
}

void TouchCanvasVisibilityController::OnEnable() {
  if (!touchCanvasRoot) touchCanvasRoot = GameObject::Find(kCanvasName);
  sub_ = UIView::onSimpleViewOpened.Subscribe([this](bool) { Refresh(); });
  // A view may already be open before the subscription exists, so the state is read once here.
  Refresh();
}

void TouchCanvasVisibilityController::OnDisable() { sub_.Reset(); }
