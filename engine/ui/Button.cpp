/*
 * Invokes onClick for a left click or a direct Press, provided the button is alive, active and
 * interactable.
 */
#include "engine/ui/Button.h"

void Button::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  Press();
}

void Button::Press() {
  if (!alive() || !isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}
