/*
 * Moves, stacks, creates and destroys items by keeping three things in step: the item's saved
 * fields, its node in the item tree and its entry in the scene registry. The node tree decides how
 * much room a container has, while listings come from the registry by parent id. Mutating methods
 * finish their field changes before they raise an event, because listeners act on the state they
 * find at that moment. Pocket, backpack and person come from the single EquipmentSystem, and the
 * backpack may be missing.
 */
#include "game/catalogue/EquipmentControllerExtensions.h"

#include <algorithm>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/catalogue/EnvObjectManager.h"
#include "game/catalogue/Equipment.h"
#include "game/catalogue/EquipmentSystem.h"
#include "game/catalogue/LoaderEquipment.h"
#include "game/catalogue/SaverEquipment.h"
#include "game/shell/localization/LocalizationManager.h"

namespace {

EquipmentSystem* System() { return EquipmentSystem::Instance(); }

// Counts nodes, not units: a stack of 20 fills one place, and a container without a node counts as
// empty.
int ChildCount(const EquipmentPassport& container) {
  GameObject* node = container.virtualGO.get();
  return node ? node->transform()->childCount() : 0;
}

// An amount of 0 stands for a single unit, so two such items add up to 2.
int Units(int amount) { return amount == 0 ? 1 : amount; }

// Without a localization manager the key itself is shown; without the tip service nothing happens.
void ShowTip(const char* key) {
  EquipmentSystem* system = System();
  if (!system || !system->services.middleTip) return;
  const LocalizationManager* lm = LocalizationManager::Instance();
  system->services.middleTip(lm ? lm->GetLocalizedValue(key) : std::string(key));
}

}  // namespace

// Works in two passes. The first walks the child nodes, writes this container's id into each item
// and registers those the registry lacks. The second picks out of the registry the items that
// carry the id. So a listing also repairs data, although the method is const, and the result is a
// copy that stays valid when the caller destroys items while looping over it.
std::vector<PassportPtr> EquipmentControllerExtensions::GetEquipmentsFromContainer(const PassportPtr& container) const {
  std::vector<PassportPtr> out;
  if (!container) return out;
  GameObject* node = container->virtualGO.get();
  if (!node) return out;
  // A backpack counts only while it is worn, that is while it hangs directly on the person.
  if (container->equipmentType == EquipmentType::BackPack) {
    Transform* up = node->transform()->parent();
    auto* holder = up ? up->gameObject()->GetComponent<Equipment>() : nullptr;
    if (!holder || !holder->equipment || holder->equipment->equipmentType != EquipmentType::Person) return out;
  }
  EnvObjectManager* env = EnvObjectManager::Instance();
  const std::string& id = container->eqSer.id;
  for (Transform* child : node->transform()->children()) {
    auto* eq = child->gameObject()->GetComponent<Equipment>();
    if (!eq || !eq->equipment) continue;
    eq->equipment->eqSer.parentStr = id;
    if (env && !env->HasPassport(eq->equipment.get())) env->AddPassport(eq->equipment);
  }
  if (!env) return out;
  for (const auto& item : env->scenePassports)
    if (item->eqSer.parentStr == id) out.push_back(item);
  return out;
}

PassportPtr EquipmentControllerExtensions::GetEquipmentByType(EquipmentType type) const {
  EquipmentSystem* system = System();
  return system && system->loaderEquipment ? system->loaderEquipment->FindRecord(type) : nullptr;
}

PassportPtr EquipmentControllerExtensions::GetEquipmentFromSceneById(const std::string& id) const {
  if (EnvObjectManager* env = EnvObjectManager::Instance())
    for (const auto& item : env->scenePassports)
      if (item->eqSer.id == id) return item;
  return nullptr;
}

// Without a pocket the list is empty, even if a backpack or a person exists.
std::vector<PassportPtr> EquipmentControllerExtensions::GetAllPlayerEquipments() const {
  std::vector<PassportPtr> out;
  EquipmentSystem* system = System();
  if (!system || !system->pocket) return out;
  for (const auto& container : {system->pocket, system->backpack, system->person}) {
    if (!container) continue;
    auto items = GetEquipmentsFromContainer(container);
    out.insert(out.end(), items.begin(), items.end());
  }
  return out;
}

int EquipmentControllerExtensions::GetContainerAvailCapacity(const PassportPtr& container) const {
  return container ? container->eqSer.capacity - ChildCount(*container) : 0;
}

int EquipmentControllerExtensions::CheckPlayerFreeSpace() const {
  EquipmentSystem* system = System();
  if (!system) return 0;
  return GetContainerAvailCapacity(system->pocket) + (system->backpack ? GetContainerAvailCapacity(system->backpack) : 0);
}

int EquipmentControllerExtensions::GetItemCount(EquipmentType type) const {
  EquipmentSystem* system = System();
  if (!system) return 0;
  int count = 0;
  for (const auto& container : {system->pocket, system->backpack}) {
    if (!container) continue;
    for (const auto& item : GetEquipmentsFromContainer(container))
      if (item->equipmentType == type) count += item->eqSer.amount;
  }
  return count;
}

void EquipmentControllerExtensions::LockEquipment(const PassportPtr& item, bool isLocked) const {
  if (!item) return;
  item->eqSer.isLocked = isLocked;
  onEquipmentChange.Invoke(item);
}

// Checks first and changes nothing on a refusal. The person and the scene skip the room check, and
// an NPC destination passes it whatever its capacity. A null item or destination counts as a
// refusal and can show the tip too.
bool EquipmentControllerExtensions::ChangeParent(const PassportPtr& item, const PassportPtr& destination,
                                                 bool showNotEnoughMessage) const {
  EquipmentSystem* system = System();
  bool allowed = false;
  if (item && destination) {
    const EquipmentType kind = destination->equipmentType;
    if (kind == EquipmentType::Person || kind == EquipmentType::Scene) {
      allowed = true;
    } else {
      const bool room = GetContainerAvailCapacity(destination) > 0 ||
                        destination->equipmentCategory == EquipmentCategory::NPC;
      // A backpack accepts items only while the system has a current backpack set.
      const bool backpackOk = kind != EquipmentType::BackPack || (system && system->backpack);
      allowed = room && backpackOk;
    }
  }
  if (!allowed) {
    if (showNotEnoughMessage) ShowTip(kNoRoomToMoveKey);
    return false;
  }
  // Putting a backpack on the person makes it the current one. This comes before the event, so
  // listeners already see the new backpack.
  if (system && item->equipmentType == EquipmentType::BackPack && destination == system->person)
    system->backpack = item;
  // The order is kept only on the person; in any other destination it starts again from 0.
  if (destination->equipmentType != EquipmentType::Person) item->eqSer.order = 0;
  item->eqSer.parentStr = destination->eqSer.id;
  if (GameObject* node = item->virtualGO.get()) {
    GameObject* destNode = destination->virtualGO.get();
    node->transform()->SetParent(destNode ? destNode->transform() : nullptr);
  }
  // The event comes last, when the parent id and the node both point to the new place. Raised
  // earlier, it would let a listener save or read the old one.
  onEquipmentChange.Invoke(item);
  return true;
}

// The registry entry goes before the event, so a listener that walks the registry no longer meets
// the item. The nodes go after it, so they are still there for listeners.
void EquipmentControllerExtensions::DestroyItem(const PassportPtr& item) const {
  if (!item) return;
  if (EnvObjectManager* env = EnvObjectManager::Instance()) env->RemovePassport(item);
  onEquipmentDestroyNetwork.Invoke(item);
  if (item->eqSer.isActive && item->gO) Destroy(item->gO.get());
  if (item->virtualGO) Destroy(item->virtualGO.get());
}

// Loose means that the item's node hangs directly under the scene's node. No event is raised here,
// so the save row has to be dropped by hand.
void EquipmentControllerExtensions::ForgetLooseItem(const PassportPtr& item) const {
  const EquipmentSystem* system = EquipmentSystem::Instance();
  if (!item || !system || !system->scene || !system->scene->virtualGO) return;
  GameObject* node = item->virtualGO.get();
  if (!node || node->transform()->parent() != system->scene->virtualGO->transform()) return;
  if (EnvObjectManager* env = EnvObjectManager::Instance()) env->RemovePassport(item);
  if (system->saverEquipment) system->saverEquipment->ForgetRow(item->eqSer.id);
  Destroy(node);
}

// Searches the pocket before the backpack. A stack of 19 qualifies and grows to 20; from then on
// it is passed over and another stack or a new item is used.
PassportPtr EquipmentControllerExtensions::GetDestCombineItem(const EquipmentPassport& record) const {
  // `canCombine` true means "owned piece by piece": only records that say false ever stack.
  if (record.canCombine) return nullptr;
  EquipmentSystem* system = System();
  if (!system) return nullptr;
  for (const auto& container : {system->pocket, system->backpack}) {
    if (!container) continue;
    for (const auto& item : GetEquipmentsFromContainer(container))
      if (item->equipmentType == record.equipmentType && item->eqSer.amount < kStackLimit) return item;
  }
  return nullptr;
}

// Joining a stack needs no free place, so it is tried before the room check and works with a full
// inventory.
PassportPtr EquipmentControllerExtensions::CraftOrCreateEquipment(const EquipmentPassport& record) const {
  if (PassportPtr target = GetDestCombineItem(record)) {
    target->eqSer.amount += 1;
    onEquipmentChange.Invoke(target);
    return target;
  }
  EquipmentSystem* system = System();
  if (!system || !system->loaderEquipment) return nullptr;
  const int pocketRoom = GetContainerAvailCapacity(system->pocket);
  const int backpackRoom = system->backpack ? GetContainerAvailCapacity(system->backpack) : 0;
  if (pocketRoom <= 0 && backpackRoom <= 0) {
    ShowTip(kNoRoomToCreateKey);
    return nullptr;
  }
  // The check above leaves at least one positive figure, so when the pocket is full the backpack
  // exists and has room.
  const PassportPtr& container = pocketRoom > 0 ? system->pocket : system->backpack;
  // The catalogue record is shared by every later purchase: what this one sets goes on its copy.
  EquipmentPassport bought = record.Clone();
  bought.eqSer.parentStr = container->eqSer.id;
  if (bought.eqSer.amount == 0) bought.eqSer.amount = 1;
  GameObject* parentNode = container->virtualGO.get();
  GameObject* node = system->loaderEquipment->CreateEquipment(bought, false, parentNode ? parentNode->transform() : nullptr, true);
  auto* eq = node ? node->GetComponent<Equipment>() : nullptr;
  // No item is returned when the loader gives no node or the node has no bound item.
  return eq ? eq->equipment : nullptr;
}

// The given item is used alone if it covers the whole count; otherwise all the player's items are
// searched, in pocket, backpack, person order. Taking 25 from stacks of 20 and 10 destroys the
// first, leaves 5 to take and cuts the second to 5. If the items run out, what is left of the
// count is dropped without notice.
void EquipmentControllerExtensions::DecreaseItem(int count, EquipmentType type, const PassportPtr& item) const {
  std::vector<PassportPtr> candidates;
  if (item && item->eqSer.amount >= count) {
    candidates.push_back(item);
  } else {
    candidates = GetAllPlayerEquipments();
  }
  for (const auto& c : candidates) {
    if (c->equipmentType != type) continue;
    if (c->eqSer.amount < count) {
      DestroyItem(c);
      // The amount can still be read after the destruction, because the candidate list holds its
      // own reference to the item.
      count -= c->eqSer.amount;
    } else if (c->eqSer.amount == count) {
      DestroyItem(c);
      return;
    } else {
      c->eqSer.amount -= count;
      onEquipmentChange.Invoke(c);
      return;
    }
  }
}

void EquipmentControllerExtensions::ChangeItemPosition(const PassportPtr& item, float x, float y, float z) const {
  if (!item) return;
  item->eqSer.pos = Vector3(x, y, z);
  // The position is stored even when the item has no real object to move.
  if (item->gO) item->gO->transform()->SetPosition(item->eqSer.pos);
  onEquipmentChange.Invoke(item);
}

// Looks for a stack that can take the whole item; units are never split between stacks. With 5
// units in hand a stack of 15 reaches 20 and accepts them, while one of 16 would reach 21 and is
// skipped.
void EquipmentControllerExtensions::PickUpEquipment(const PassportPtr& item) const {
  EquipmentSystem* system = System();
  if (!item || !system) return;
  for (const auto& container : {system->pocket, system->backpack}) {
    if (!container) continue;
    for (const auto& stack : GetEquipmentsFromContainer(container)) {
      if (stack == item || stack->equipmentType != item->equipmentType) continue;
      const int sum = Units(stack->eqSer.amount) + Units(item->eqSer.amount);
      if (sum > kStackLimit) continue;
      // The grown stack reaches the save with the write the taken item's destruction makes.
      stack->eqSer.amount = sum;
      DestroyItem(item);
      return;
    }
  }
  // The pocket is tried silently, so the tip appears only when the backpack refuses as well or is
  // missing.
  if (!ChangeParent(item, system->pocket, false)) ChangeParent(item, system->backpack, true);
}
