/*
 * Keeps a boolean and shows it by enabling or disabling a graphic; a left click goes through
 * SetIsOn, so listeners hear of it.
 */
#include "engine/ui/Toggle.h"

void Toggle::SetIsOn(bool v) {
  if (isOn_ == v) return;
  isOn_ = v;
  // Updated first, so listeners find the graphic already matching.
  UpdateGraphic();
  onValueChanged.Invoke(v);
}

void Toggle::SetIsOnWithoutNotify(bool v) {
  isOn_ = v;
  UpdateGraphic();
}

void Toggle::SetGraphic(Graphic* g) {
  graphic_ = g;
  UpdateGraphic();
}

void Toggle::UpdateGraphic() {
  if (Graphic* g = graphic_.get()) g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}
