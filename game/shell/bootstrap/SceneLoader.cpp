/*
 * Keeps the first instance across scene loads and destroys the object of a later duplicate.
 */
#include "game/shell/bootstrap/SceneLoader.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

void SceneLoader::Awake() {
  if (s_instance && s_instance.get() != this) {
    Destroy(gameObject());
    return;
  }
  s_instance = this;
  DontDestroyOnLoad(gameObject());
}

void SceneLoader::OnDestroy() {
  // A duplicate being destroyed must not clear the reference to the surviving instance.
  if (s_instance.get() == this) s_instance.reset();
}
