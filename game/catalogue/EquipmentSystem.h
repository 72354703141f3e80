#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "game/catalogue/CatalogueServices.h"
#include "game/catalogue/EquipmentPassport.h"

class EquipmentControllerExtensions;
class LoaderEquipment;
class SaverEquipment;
class PickUpLoader;
class Transform;

/// The single access point of the item system: loads the catalogue at start-up, builds the level's
/// item tree from the saved profile, holds the diver's and the level's containers, and announces
/// when the tree is ready.
class EquipmentSystem : public Component {
 public:
  static EquipmentSystem* Instance() { return s_instance.get(); }

  /// The diver's `Person` item (root of everything the diver owns).
  PassportPtr person;
  PassportPtr pocket;
  /// None while the diver has no backpack.
  PassportPtr backpack;
  /// The level's `Scene` item (root of the items lying in the level).
  PassportPtr scene;
  Ref<EquipmentControllerExtensions> equipmentControllerExt;
  Ref<LoaderEquipment> loaderEquipment;
  Ref<SaverEquipment> saverEquipment;
  /// Root of the level's pick-ups; none after unload.
  Ref<Transform> PickUpContainer;
  Ref<class PickUpLoader> PickUpLoader;
  /// Raised once the level's item tree is built and saved.
  static inline Event<> onLoadMainAssets;
  static inline Event<> onLoadAdditionalAssets;
  /// Load the level at once (true) or behind a loading popup that waits for the catalogue.
  bool isLoadFromRes = true;
  /// The shell's and the diver's services, wired by the scene.
  CatalogueServices services;

  /// Start-up: loads the catalogue, starts the registry and the saver.
  void onInit();
  /// Builds the current level's items; runs inside the call unless it must wait for the catalogue.
  Routine LoadLevel();
  /// Takes the level's items down.
  void UnloadLevel();

  void Awake() override;
  void OnDestroy() override;
  bool wantsFrameCalls() const override { return false; }

 private:
  bool LoadLevelSteps();
  static inline Ref<EquipmentSystem> s_instance;
};
