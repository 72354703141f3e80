#pragma once
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/input/VirtualInput.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventInterfaces.h"

/// An on-screen button that holds a named virtual button while a finger is on it, so the game
/// reads it with Input::GetButton like a key. Hiding or disabling it lets the button go.
class ButtonHandler : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  /// The named button pressed ("Jump", "Fire1", ...).
  std::string Name = "Jump";
  /// Raised with true on press and false on release.
  Event<bool> stateChanged;

  bool held() const { return button_ && button_->GetButton(); }
  void SetDownState();
  void SetUpState();

  void OnPointerDown(PointerEventData&) override { SetDownState(); }
  void OnPointerUp(PointerEventData&) override { SetUpState(); }

  void OnEnable() override;
  void OnDisable() override;
  bool wantsFrameCalls() const override { return false; }

 private:
  std::unique_ptr<VirtualButton> button_;
};
