/*
 * Ties a button to a switch for a list of objects, and offers one-way clearing of the fish and the
 * placed items.
 */
#include "game/shell/diagnostics/DisableObjects.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/diagnostics/DiagnosticsHooks.h"

void DisableObjects::Start() {
  if (auto* button = GetComponent<Button>()) button->onClick.AddListener([this] { Disable(); });
}

void DisableObjects::Disable() {
  // The flag is flipped first and then used as the new active state: from true, the first press
  // gives false and hides the objects.
  disable = !disable;
  for (const Ref<GameObject>& o : objectsToDisable) {
    if (o) o->SetActive(disable);
  }
}

void DisableObjects::RemoveFish() {
  if (GameManager* gm = GameManager::Instance()) gm->UnloadFishs();
}

void DisableObjects::RemoveNPC() {
  if (GameObject* root = Diagnostics().itemObjectsRoot ? Diagnostics().itemObjectsRoot() : nullptr) root->SetActive(false);
}
