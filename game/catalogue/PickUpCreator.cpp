/*
 * Turns a placed pick-up into a runtime item and hangs its contents below it. Init creates the
 * main item through the loader, ties it to this object and then passes the created node to
 * CreateChilderns, which makes one child item per filled record.
 */
#include "game/catalogue/PickUpCreator.h"

#include "engine/scene/GameObject.h"
#include "game/catalogue/EnvObjectManager.h"
#include "game/catalogue/Equipment.h"
#include "game/catalogue/EquipmentSystem.h"
#include "game/catalogue/LoaderEquipment.h"

void PickUpCreator::Init() {
  EquipmentSystem* system = EquipmentSystem::Instance();
  loaderEquipment = system ? system->loaderEquipment.get() : nullptr;
  LoaderEquipment* loader = loaderEquipment.get();
  if (!loader || !mainPass) return;
  GameObject* sceneNode = loader->sceneContainer.get();
  GameObject* node = loader->CreateEquipment(*mainPass, false, sceneNode ? sceneNode->transform() : nullptr, false);
  const PassportPtr item = node->GetComponent<Equipment>()->equipment;
  item->gO = gameObject();
  item->eqSer.parentStr.clear();
  // The node and this object now refer to the same item. PickUpLoader::InitPickUpObj looks for
  // this component, so it stops early when Init returned before this point.
  gameObject()->AddComponent<Equipment>()->equipment = item;
  item->eqSer.isActive = true;
  item->eqSer.prefabName = gameObject()->name();
  if (auto* env = EnvObjectManager::Instance()) env->AddObject(item);
  CreateChilderns(node);
}

void PickUpCreator::CreateChilderns(GameObject* mainNode) {
  LoaderEquipment* loader = loaderEquipment.get();
  if (!loader || !mainNode) return;
  const PassportPtr main = mainNode->GetComponent<Equipment>()->equipment;
  for (std::size_t i = 0; i < containerPass.size(); ++i) {
    if (!containerPass[i]) continue;
    GameObject* node = loader->CreateEquipment(*containerPass[i], isSingleEquipment, mainNode->transform(), false);
    const PassportPtr item = node->GetComponent<Equipment>()->equipment;
    item->eqSer.parentStr = main->eqSer.id;
    // Orders start at 1 and an empty record leaves a gap: with the second of three empty, the
    // others get 1 and 3.
    item->eqSer.order = static_cast<int>(i) + 1;
    if (isSingleEquipment) item->gO = gameObject();
  }
}
