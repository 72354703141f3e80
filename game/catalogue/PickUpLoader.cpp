/*
 * Gathers the pick-up creators of a level and either makes their items or hides the whole group,
 * depending on whether the profile already lists the level. LoadPickUpItems fills the two lists
 * that CreatePickUpItems then walks, and UnloadItems empties them. LoadSceneItems and
 * CreatePickUpObjSecondTime deal with items that already exist, and need Init to have supplied the
 * loader for their work with it.
 */
#include "game/catalogue/PickUpLoader.h"

#include "engine/scene/GameObject.h"
#include "game/catalogue/CatalogueProfile.h"
#include "game/catalogue/Equipment.h"
#include "game/catalogue/EquipmentSystem.h"
#include "game/catalogue/LoaderEquipment.h"
#include "game/catalogue/PickUpCreator.h"
#include "game/shell/bootstrap/SceneLoader.h"

void PickUpLoader::Init(Transform* sceneNode, LoaderEquipment* loader) {
  scene = sceneNode;
  _loaderEquipment = loader;
}

// Creators are looked for exactly two steps below the root, in active groups. The lists are
// appended to, so a second call without UnloadItems would enter the same creators again.
void PickUpLoader::LoadPickUpItems() {
  GameObject* root = GameObject::Find(kRootName);
  if (!root) return;
  if (EquipmentSystem* system = EquipmentSystem::Instance()) system->PickUpContainer = root->transform();
  for (Transform* group : root->transform()->children()) {
    if (!group->gameObject()->activeSelf()) continue;
    for (Transform* child : group->children()) {
      if (!child->gameObject()->activeSelf()) continue;
      if (auto* creator = child->gameObject()->GetComponent<PickUpCreator>()) {
        prefabsThings.emplace_back(child->gameObject());
        allPickupObj.emplace_back(creator);
      }
    }
  }
  PlayerInfo* profile = CatalogueProfile();
  const SceneNames current = SceneLoader::Current();
  // Without a profile this stays false, so the items are made but the visit is not recorded.
  bool visited = false;
  if (profile && profile->PickUpList())
    for (SceneNames s : *profile->PickUpList()) visited = visited || s == current;
  // A level's pick-ups are made once per profile: on a later visit they are hidden.
  if (visited) {
    root->SetActive(false);
  } else {
    CreatePickUpItems();
  }
}

void PickUpLoader::CreatePickUpItems() {
  if (PlayerInfo* profile = CatalogueProfile()) {
    OptList<SceneNames> list = profile->PickUpList();
    if (!list) list.emplace();
    list->push_back(SceneLoader::Current());
    profile->SetPickUpList(std::move(list));
  }
  for (const auto& creator : allPickupObj)
    if (creator) InitPickUpObj(creator.get());
}

void PickUpLoader::InitPickUpObj(PickUpCreator* creator) {
  // Init has to come first: it adds the Equipment component read below and creates the contents
  // before the children are counted.
  creator->Init();
  auto* eq = creator->gameObject()->GetComponent<Equipment>();
  if (!eq || !eq->equipment) return;
  const PassportPtr& item = eq->equipment;
  // Only a things container gets its capacity here, equal to the number of children under its
  // virtualGO, or 0 without that node.
  if (item->equipmentType == EquipmentType::ThingsContainer) {
    GameObject* node = item->virtualGO.get();
    item->eqSer.capacity = node ? node->transform()->childCount() : 0;
  }
}

void PickUpLoader::LoadSceneItems() {
  LoaderEquipment* loader = _loaderEquipment.get();
  if (!loader || !loader->scene) return;
  loader->LoadObjects(loader->scene, true, loader->eqScene, false);
}

void PickUpLoader::UnloadItems() {
  allPickupObj.clear();
  prefabsThings.clear();
}

void PickUpLoader::CreatePickUpObjSecondTime(PickUpCreator* creator, GameObject* node) {
  if (!creator || !node) return;
  auto* bound = node->GetComponent<Equipment>();
  if (!bound || !bound->equipment) return;
  // The creator object gets the item already bound to the node, so both refer to one passport and
  // no new item is created.
  const PassportPtr item = bound->equipment;
  GameObject* object = creator->gameObject();
  item->gO = object;
  item->eqSer.parentStr.clear();
  object->AddComponent<Equipment>()->equipment = item;
  item->eqSer.isActive = true;
  LoaderEquipment* loader = _loaderEquipment.get();
  if (loader && loader->goContainer) object->transform()->SetParent(loader->goContainer->transform());
}
