#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

/// What a pool is made of: a template and how many copies to make.
struct ObjectPoolData {
  const Prefab* objectToPool = nullptr;
  int amountToPool = 0;
  bool shouldExpand = false;
};

/// Keeps inactive copies of one template and hands out a free one on request.
class ObjectPoolBehaviour : public Component {
 public:
  const ObjectPoolData* data = nullptr;
  std::vector<Ref<GameObject>> pooledObjects;

  void Awake() override { CreatePool(); }
  bool wantsFrameCalls() const override { return false; }

  void CreatePool();
  /// The first copy not active in the scene; a new one when all are in use and the pool may grow.
  /// The caller activates what it gets and deactivates it to give it back.
  GameObject* GetPooledObject();

 private:
  GameObject* MakeCopy();
};
