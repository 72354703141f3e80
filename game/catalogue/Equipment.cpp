#include "game/catalogue/Equipment.h"

#include <algorithm>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/catalogue/EnvObjectManager.h"
#include "game/catalogue/EquipmentControllerExtensions.h"

void Equipment::OnEnable() {
  changeSub_ = EquipmentControllerExtensions::onEquipmentChange.Subscribe(
      [this](const PassportPtr& changed) { DestroyItem(changed); });
}

void Equipment::OnDisable() { changeSub_.Reset(); }

void Equipment::DestroyItem(const PassportPtr& /*changed*/) {
  if (isDestroying || !equipment) return;
  // Only a container lying in the level empties itself away; every other item ignores changes.
  if (equipment->equipmentType != EquipmentType::ThingsContainer) return;
  GameObject* node = equipment->virtualGO.get();
  const int children = node ? node->transform()->childCount() : 0;
  // Such a container never has free room: things can be taken out, nothing put in.
  equipment->eqSer.capacity = children;
  if (children > 0) return;
  isDestroying = true;
  if (auto* env = EnvObjectManager::Instance()) {
    env->RemoveObject(gameObject());
    // The container is gone for good: a listing of the level must not hand it out any more.
    while (env->HasPassport(equipment.get())) env->RemovePassport(equipment);
  }
  if (node) Destroy(node);
  Destroy(gameObject());
}
