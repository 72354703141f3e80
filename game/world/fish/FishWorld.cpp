/*
 * Finds the diver and his parts through the `GameManager` singleton, looked up afresh on each
 * call. Without a manager the pointer getters give null and `IsPaused` gives false, so callers
 * must check what they get.
 */
#include "game/world/fish/FishWorld.h"

#include "engine/scene/GameObject.h"
#include "game/diver/PlayerController.h"
#include "game/diver/PlayerHealth.h"
#include "game/diver/Shooting.h"
#include "game/diver/ThirdPersonController.h"
#include "game/shell/bootstrap/GameManager.h"

namespace FishWorld {

GameObject* DiverTarget() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return nullptr;
  // The cast gives null if `player` is empty or is not a `GameObject`; the player controller's
  // object then stands in.
  auto* player = dynamic_cast<GameObject*>(gm->player.get());
  if (player) {
    if (auto* swim = player->GetComponent<ThirdPersonController>(); swim && swim->CameraTarget) return swim->CameraTarget.get();
    return player;
  }
  if (gm->playerController) return gm->playerController->gameObject();
  return nullptr;
}

Transform* Diver() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return nullptr;
  // Gives the body even when a camera target is set, unlike `DiverTarget`.
  if (auto* player = dynamic_cast<GameObject*>(gm->player.get())) return player->transform();
  if (gm->playerController) return gm->playerController->transform();
  return nullptr;
}

PlayerHealth* DiverHealth() {
  GameManager* gm = GameManager::Instance();
  return gm ? gm->playerHealth.get() : nullptr;
}

Shooting* DiverShooting() {
  GameManager* gm = GameManager::Instance();
  return gm ? gm->Shooting.get() : nullptr;
}

bool IsPaused() {
  GameManager* gm = GameManager::Instance();
  return gm && gm->isPaused;
}

}  // namespace FishWorld
