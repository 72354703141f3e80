/*
 * Switches the direct children on or off, touching only those whose own active flag differs; the
 * root object itself is left as it is.
 */
#include "engine/controls/TouchControls.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

void TouchControls::SetVisible(bool value) {
  visible_ = value;
  Transform* t = transform();
  for (int i = 0; i < t->childCount(); ++i) {
    GameObject* child = t->GetChild(i)->gameObject();
    if (child->activeSelf() != value) child->SetActive(value);
  }
}

TouchControls* TouchControls::Find() { return FindObjectOfType<TouchControls>(true); }
