#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

/// A control that runs its listeners when clicked.
class Button : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<> onClick;

  void OnPointerClick(PointerEventData& e) override;
  /// Clicks it as the pointer would, when it is active and interactable.
  void Press();
};
