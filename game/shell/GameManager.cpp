/*
 * Keeps the first GameManager alive across scene loads, destroys later duplicates, and stores the
 * pause flag before announcing it.
 */
#include "game/shell/GameManager.h"

#include "engine/scene/Engine.h"

void GameManager::Awake() {
  if (s_instance && s_instance.get() != this) {
    Destroy(gameObject());
    return;
  }
  s_instance = this;
  DontDestroyOnLoad(gameObject());
}

void GameManager::OnDestroy() {
  if (s_instance.get() == this) s_instance.reset();
}

void GameManager::SetGamePause(bool paused) {
  isPaused = paused;
  onPause.Invoke(paused);
}
