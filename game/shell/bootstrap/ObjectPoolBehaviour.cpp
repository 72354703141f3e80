/*
 * Builds the copies up front, switched off, and finds a free one by scanning the list for an
 * inactive object.
 */
#include "game/shell/bootstrap/ObjectPoolBehaviour.h"

#include "engine/scene/Engine.h"

void ObjectPoolBehaviour::CreatePool() {
  pooledObjects.clear();
  if (!data) return;
  for (int i = 0; i < data->amountToPool; ++i) MakeCopy();
}

GameObject* ObjectPoolBehaviour::MakeCopy() {
  if (!data || !data->objectToPool) return nullptr;
  GameObject* copy = Instantiate(*data->objectToPool);
  copy->SetActive(false);
  pooledObjects.emplace_back(copy);
  return copy;
}

GameObject* ObjectPoolBehaviour::GetPooledObject() {
  for (const auto& r : pooledObjects)
    if (GameObject* g = r.get(); g && !g->activeInHierarchy()) return g;
  // With amountToPool 3 and three copies active, a pool that may expand makes a fourth and keeps
  // it for reuse.
  if (data && data->shouldExpand) return MakeCopy();
  return nullptr;
}
