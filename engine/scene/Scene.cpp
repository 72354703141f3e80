/*
 * Lists a scene's roots, leaving out destroyed objects still held in roots_.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/GameObject.h"

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  for (GameObject* g : roots_)
    if (!g->isDestroyed()) out.push_back(g);
  return out;
}
