/*
 * Runs the item system's life cycle: it registers a single instance, starts the loader and saver,
 * and loads and unloads a level's items. LoadLevel waits for the loader when needed, hands over to
 * LoadLevelSteps and announces success through onLoadMainAssets. UnloadLevel saves before it lets
 * the loader drop its items.
 */
#include "game/catalogue/EquipmentSystem.h"

#include <exception>
#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/catalogue/EnvObjectManager.h"
#include "game/catalogue/EquipmentControllerExtensions.h"
#include "game/catalogue/LoaderEquipment.h"
#include "game/catalogue/PickUpLoader.h"
#include "game/catalogue/SaverEquipment.h"
#include "game/shell/localization/LocalizationManager.h"

namespace {

// An empty result counts as no translation, so the fallback also covers the time before a
// localisation manager exists.
std::string TextOr(const char* key, const char* fallback) {
  const LocalizationManager* lm = LocalizationManager::Instance();
  std::string text = lm ? lm->GetLocalizedValue(key) : std::string();
  return text.empty() ? std::string(fallback) : text;
}

PassportPtr FirstOfType(const std::vector<PassportPtr>& items, EquipmentType type) {
  for (const auto& item : items)
    if (item->equipmentType == type) return item;
  return nullptr;
}

}  // namespace

void EquipmentSystem::Awake() {
  // A second instance removes its own object and leaves the first one registered.
  if (s_instance && s_instance.get() != this) {
    Destroy(gameObject());
    return;
  }
  s_instance = this;
  DontDestroyOnLoad(gameObject());
}

void EquipmentSystem::OnDestroy() {
  // The test keeps a surplus instance, destroyed from Awake, from clearing the registration of the
  // one in use.
  if (s_instance.get() == this) s_instance.reset();
}

void EquipmentSystem::onInit() {
  if (loaderEquipment) loaderEquipment->LoadFromResources();
  if (auto* env = EnvObjectManager::Instance()) env->Initialize();
  if (saverEquipment) saverEquipment->OnStart(loaderEquipment.get());
}

Routine EquipmentSystem::LoadLevel() {
  bool popupShown = false;
  // Both the loader pointer and its flag are tested again each frame, so the loader may be
  // assigned while this routine is waiting.
  if (!isLoadFromRes) {
    if (services.loadingPopup)
      services.loadingPopup(TextOr("Please wait", "Please wait"),
                            TextOr("Data loading in progress", "Data loading in progress..."));
    popupShown = true;
    while (!loaderEquipment || !loaderEquipment->isLoaded1) co_await NextFrame();
    if (services.closeLoadingPopup) services.closeLoadingPopup();
    popupShown = false;
  }
  if (!LoadLevelSteps()) {
    // A failed load must not leave the player behind a popup that nothing will close.
    if (popupShown && services.closeLoadingPopup) services.closeLoadingPopup();
    co_return;
  }
  onLoadMainAssets.Invoke();
}

// Standard exceptions end here as a log entry and false. Members assigned before the throw keep
// their new values.
bool EquipmentSystem::LoadLevelSteps() {
  if (!loaderEquipment || !saverEquipment) {
    Debug::LogError("EquipmentSystem: the loader and the saver must be set before a level loads");
    return false;
  }
  try {
    LoaderEquipment& loader = *loaderEquipment;
    loader.LoadMainPassFromPrefs();
    const std::vector<PassportPtr> personList = loader.GetPersonEquipment();
    person = FirstOfType(personList, EquipmentType::Person);
    pocket = FirstOfType(personList, EquipmentType::Pocket);
    backpack = FirstOfType(personList, EquipmentType::BackPack);
    scene = loader.scene;
    loader.LoadObjects(nullptr, true, personList, false);
    // The class keyword is needed because a member of the same name hides the type.
    if (class PickUpLoader* pickUps = PickUpLoader.get()) {
      GameObject* sceneNode = loader.sceneContainer.get();
      pickUps->Init(sceneNode ? sceneNode->transform() : nullptr, &loader);
      pickUps->LoadPickUpItems();
      pickUps->LoadSceneItems();
    }
    // Comes last inside the try block, so a load that throws partway never reaches this save.
    saverEquipment->SaveEquipmentFromScene();
  } catch (const std::exception& e) {
    Debug::LogError(fmt::format("The level's items could not be loaded: {}", e.what()));
    return false;
  }
  return true;
}

void EquipmentSystem::UnloadLevel() {
  if (equipmentControllerExt) {
    for (const auto& item : equipmentControllerExt->GetAllPlayerEquipments())
      if (item->gO) Destroy(item->gO.get());
  }
  if (saverEquipment) saverEquipment->SaveEquipmentFromScene();
  if (loaderEquipment) loaderEquipment->UnLoadEquipment();
  PickUpContainer = nullptr;
  if (PickUpLoader) PickUpLoader->UnloadItems();
}
