/*
 * Turns inventory announcements into saves. While the component is enabled, changed items and
 * newly announced ones take one path, which also works out whether the item is the diver's, and
 * destroyed items take another. Both raise the class's own event before calling the writer, and
 * without a writer only that event goes out.
 */
#include "game/catalogue/EventFollowerEquipment.h"

#include "engine/scene/GameObject.h"
#include "game/catalogue/Equipment.h"
#include "game/catalogue/EquipmentControllerExtensions.h"
#include "game/catalogue/EquipmentSystem.h"
#include "game/catalogue/LoaderEquipment.h"
#include "game/catalogue/SaverEquipment.h"

void EventFollowerEquipment::OnEnable() {
  subs_ += EquipmentControllerExtensions::onEquipmentChange.Subscribe(
      [this](const PassportPtr& item) { onEquipmentChanged(item); });
  subs_ += LoaderEquipment::onEquipmentInit.Subscribe([this](const PassportPtr& item) { onEquipmentChanged(item); });
  subs_ += EquipmentControllerExtensions::onEquipmentDestroyNetwork.Subscribe(
      [this](const PassportPtr& item) { onEquipmentDestroy(item); });
}

void EventFollowerEquipment::OnDisable() { subs_.Reset(); }

bool EventFollowerEquipment::IsPlayerOwn(const EquipmentPassport& item) {
  const EquipmentSystem* system = EquipmentSystem::Instance();
  if (!system || !system->person) return false;
  const EquipmentPassport* person = system->person.get();
  if (&item == person) return true;
  GameObject* node = item.virtualGO.get();
  // Ownership follows the node tree rather than `parentStr`, so it reflects where the item hangs
  // now. An item without a node counts as the diver's only when it is the person itself.
  for (Transform* t = node ? node->transform() : nullptr; t; t = t->parent()) {
    if (auto* eq = t->gameObject()->GetComponent<Equipment>(); eq && eq->equipment.get() == person) return true;
  }
  return false;
}

void EventFollowerEquipment::onEquipmentChanged(const PassportPtr& item) {
  if (!item) return;
  onEquipmentChange.Invoke(item);
  if (saverEquipment) saverEquipment->EquipmentChanged(item, true, IsPlayerOwn(*item));
}

void EventFollowerEquipment::onEquipmentDestroy(const PassportPtr& item) {
  onEquipmentChange.Invoke(item);
  if (saverEquipment) saverEquipment->DeleteItem(item);
}
