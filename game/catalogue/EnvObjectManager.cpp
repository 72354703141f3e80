/*
 * Keeps two separate records of the scene's items: a flat list of passports and a table of real
 * objects grouped by kind. Adding to one does not touch the other, so a caller that removes an
 * item for good must clear both. The first component to wake becomes the shared instance.
 */
#include "game/catalogue/EnvObjectManager.h"

#include <algorithm>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/catalogue/Equipment.h"

void EnvObjectManager::Awake() {
  if (s_instance && s_instance.get() != this) {
    Destroy(gameObject());
    return;
  }
  s_instance = this;
}

// A surplus copy destroyed in Awake ends up here too, so the instance is cleared only by its
// holder.
void EnvObjectManager::OnDestroy() {
  if (s_instance.get() == this) s_instance.reset();
}

void EnvObjectManager::Initialize() { EnvObjects.emplace(); }

void EnvObjectManager::AddObject(const PassportPtr& item) {
  if (!EnvObjects) EnvObjects.emplace();
  if (!item) return;
  (*EnvObjects)[item->equipmentType].push_back(item);
}

void EnvObjectManager::RemoveObject(GameObject* object) {
  if (!EnvObjects || !object) return;
  auto* eq = object->GetComponent<Equipment>();
  if (!eq || !eq->equipment) return;
  auto it = EnvObjects->find(eq->equipment->equipmentType);
  if (it == EnvObjects->end()) return;
  auto& list = it->second;
  if (auto found = std::find(list.begin(), list.end(), eq->equipment); found != list.end()) list.erase(found);
}

// A kind whose items are all locked or removed gives an empty list, while a kind never added gives
// no list.
std::optional<std::vector<GameObject*>> EnvObjectManager::GetObjectList(EquipmentType type) const {
  if (!EnvObjects) return std::nullopt;
  auto it = EnvObjects->find(type);
  if (it == EnvObjects->end()) return std::nullopt;
  std::vector<GameObject*> out;
  for (const auto& item : it->second)
    if (!item->eqSer.isLocked) out.push_back(item->gO.get());
  return out;
}

void EnvObjectManager::AddPassport(const PassportPtr& item) { scenePassports.push_back(item); }

// Removes the first match only, as AddPassport does not check for duplicates.
void EnvObjectManager::RemovePassport(const PassportPtr& item) {
  if (auto it = std::find(scenePassports.begin(), scenePassports.end(), item); it != scenePassports.end())
    scenePassports.erase(it);
}

bool EnvObjectManager::HasPassport(const EquipmentPassport* item) const {
  return std::any_of(scenePassports.begin(), scenePassports.end(),
                     [item](const PassportPtr& p) { return p.get() == item; });
}
