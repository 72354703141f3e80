/*
 * Builds the catalogue's scene objects and ties them to the game manager. One object carries the
 * equipment system with its helper components, while the scene loader and the player parameters
 * get objects of their own; the caller receives plain pointers to the main ones. When a manager is
 * given, the popup services and the manager's init, load and unload hooks are filled with closures
 * that check their target when they run. Nothing is initialised or loaded here: that waits until
 * the hooks are called. Without a manager the objects still exist, but none of these services or
 * hooks is set.
 */
#include "game/catalogue/scene/CatalogueScene.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "game/catalogue/BrokeEquipment.h"
#include "game/catalogue/EnvObjectManager.h"
#include "game/catalogue/EquipmentControllerExtensions.h"
#include "game/catalogue/EquipmentSystem.h"
#include "game/catalogue/EventFollowerEquipment.h"
#include "game/catalogue/LoaderEquipment.h"
#include "game/catalogue/PickUpLoader.h"
#include "game/catalogue/PlayerParams.h"
#include "game/catalogue/SaverEquipment.h"
#include "game/shell/bootstrap/SceneLoader.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/popups/PopupManager.h"

CatalogueSceneObjects InstallCatalogue(GameObject* root, GameManager* gm) {
  CatalogueSceneObjects out;
  BuildScope scope;
  Transform* parent = root ? root->transform() : nullptr;

  // The game is one lake scene: its items are keyed as the first level.
  out.sceneLoader = GameObject::Create("SceneLoader", parent)->AddComponent<SceneLoader>();
  out.sceneLoader->currScene = SceneNames::Level1;

  GameObject* systemObject = GameObject::Create("EquipmentSystem", parent);
  EquipmentSystem* system = systemObject->AddComponent<EquipmentSystem>();
  system->equipmentControllerExt = systemObject->AddComponent<EquipmentControllerExtensions>();
  system->loaderEquipment = systemObject->AddComponent<LoaderEquipment>();
  // Kept in a local because two components must share the same saver: the system and the event
  // follower added below.
  auto* saver = systemObject->AddComponent<SaverEquipment>();
  system->saverEquipment = saver;
  system->PickUpLoader = systemObject->AddComponent<PickUpLoader>();
  systemObject->AddComponent<EnvObjectManager>();
  systemObject->AddComponent<EventFollowerEquipment>()->saverEquipment = saver;
  out.equipmentSystem = system;
  out.brokeEquipment = systemObject->AddComponent<BrokeEquipment>();

  out.playerParams = GameObject::Create("PlayerParams", parent)->AddComponent<PlayerParams>();

  if (gm) {
    // The popup queue is looked up at each request: the scene may set it after the item system.
    auto popups = [gm]() -> PopupManager* { return gm->popupManager.get(); };
    // The queue is tested on each call, so a popup requested while there is none is dropped, not
    // kept for later.
    system->services.middleTip = [popups](const std::string& title) {
      if (PopupManager* pm = popups()) pm->Add(PopupManager::Build(PopupType::MiddleTip).AddTitle(title));
    };
    system->services.loadingPopup = [popups](const std::string& title, const std::string& body) {
      if (PopupManager* pm = popups()) pm->Add(PopupManager::Build(PopupType::LoadingPopup).AddTitle(title).AddBody(body));
    };
    // Closing goes by popup type, so the code that opened the loading popup needs no handle to it.
    system->services.closeLoadingPopup = [popups] {
      if (PopupManager* pm = popups()) pm->Close(PopupType::LoadingPopup);
    };
    system->services.simplePopup = [popups](const std::string& title, const std::string& body,
                                            const std::string& button, std::function<void()> onButton) {
      if (PopupManager* pm = popups())
        pm->Add(PopupManager::Build(PopupType::Simple).AddTitle(title).AddBody(body).AddButton(button, std::move(onButton)));
    };
    gm->playersParams = out.playerParams;
    // The hooks are stored on the manager, so they hold a Ref and test it before use rather than
    // relying on the local pointers.
    Ref<EquipmentSystem> es = system;
    Ref<PlayerParams> params = out.playerParams;
    gm->systems.equipmentInit = [es] {
      if (es) es->onInit();
    };
    gm->systems.equipmentLoadLevel = [es] {
      if (es) es->StartRoutine(es->LoadLevel());
    };
    gm->systems.equipmentUnloadLevel = [es] {
      if (es) es->UnloadLevel();
    };
    gm->systems.playerParamsInit = [params] {
      if (params) params->OnInit();
    };
    // Keep whatever other subsystems already subscribe through the same hook.
    auto previous = std::move(gm->subscribeLaterSystems);
    // The earlier hook was moved out before this assignment replaces it, and it runs first.
    // Installing twice on one manager would chain this closure onto itself and subscribe the
    // handler twice, so install once per manager.
    gm->subscribeLaterSystems = [previous, gm](SubscriptionSet& subs) {
      if (previous) previous(subs);
      subs += EquipmentSystem::onLoadMainAssets.Subscribe([gm] { gm->OnLoadMainAssets(); });
    };
  }
  return out;
}
