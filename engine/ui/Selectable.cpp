/*
 * Turns pointer, selection and interactability flags into one state and tints the target graphic
 * with that state's colour. The event handlers record a flag and call ApplyState, which derives
 * the state afresh instead of storing it. Update repeats this every frame, so a change in a group
 * above shows without an event.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"

void Selectable::Awake() {
  if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool v) {
  interactable_ = v;
  ApplyState();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(gameObject()); }

Selectable::SelectionState Selectable::currentSelectionState() const {
  // The order of the tests is the priority: a selected control under the pointer is Selected, not
  // Highlighted, and a held press that leaves the control falls back to Selected or Normal until
  // the pointer returns.
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
  if (selected_) return SelectionState::Selected;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::ApplyState() {
  Graphic* g = targetGraphic_.get();
  if (!g || transition_ != Transition::ColorTint) return;
  Color c = colors_.normalColor;
  switch (currentSelectionState()) {
    case SelectionState::Normal: c = colors_.normalColor; break;
    case SelectionState::Highlighted: c = colors_.highlightedColor; break;
    case SelectionState::Pressed: c = colors_.pressedColor; break;
    case SelectionState::Selected: c = colors_.selectedColor; break;
    case SelectionState::Disabled: c = colors_.disabledColor; break;
  }
  g->SetTint(c * colors_.colorMultiplier);
}

void Selectable::OnEnable() { ApplyState(); }

void Selectable::OnDisable() {
  // Cleared so that a press, hover or selection from before the disabling does not colour the
  // control when OnEnable applies the state again.
  pointerDown_ = false;
  pointerInside_ = false;
  selected_ = false;
  if (Graphic* g = targetGraphic_.get(); g && transition_ == Transition::ColorTint) g->SetTint(colors_.normalColor);
}

void Selectable::Update() {
  if (targetGraphic_ && transition_ == Transition::ColorTint) ApplyState();
}

void Selectable::OnPointerDown(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  pointerDown_ = true;
  ApplyState();
}
void Selectable::OnPointerUp(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  pointerDown_ = false;
  ApplyState();
}
void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  ApplyState();
}
void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  ApplyState();
}
