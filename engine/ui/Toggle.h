#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

/// An on/off switch; its check graphic shows while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  /// Sets the value and tells the listeners when it changed.
  void SetIsOn(bool v);
  void SetIsOnWithoutNotify(bool v);
  Graphic* graphic() const { return graphic_.get(); }
  void SetGraphic(Graphic* g);

  void OnPointerClick(PointerEventData& e) override;

 private:
  void UpdateGraphic();
  bool isOn_ = false;
  Ref<Graphic> graphic_;
};
