#pragma once

class GameObject;
class GameManager;
class EquipmentSystem;
class PlayerParams;
class BrokeEquipment;
class SceneLoader;

/// The item system's objects in the game scene.
struct CatalogueSceneObjects {
  SceneLoader* sceneLoader = nullptr;
  EquipmentSystem* equipmentSystem = nullptr;
  PlayerParams* playerParams = nullptr;
  BrokeEquipment* brokeEquipment = nullptr;
};

/// Builds the item system under `root` (the scene's root when null): the scene name, the equipment
/// system with its loader, saver, inventory operations, pick-up loader, registry and autosave, the
/// diver's parameters and the broken-gear handler; and wires the game manager's start-up steps and
/// its catalogue-ready handler. The shell's popups, sounds and views and the diver's hooks are left
/// in `EquipmentSystem::services` for the scene assembly to fill.
CatalogueSceneObjects InstallCatalogue(GameObject* root, GameManager* gm);
