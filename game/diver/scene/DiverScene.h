#pragma once

class ChangePlayerView;
class DiverInputs;
class GameManager;
class GameObject;
class OxygenDeathController;
class PlayerController;
class PlayerHealth;
class Shooting;
struct CatalogueSceneObjects;
struct DiverServices;

struct DiverSceneOptions {
  /// The touch controls instead of the keyboard and mouse.
  bool touch = false;
};

/// The diver's objects in the game scene.
struct DiverSceneObjects {
  GameObject* player = nullptr;
  PlayerController* controller = nullptr;
  Shooting* shooting = nullptr;
  DiverInputs* inputs = nullptr;
  PlayerHealth* health = nullptr;
  OxygenDeathController* drowning = nullptr;
  ChangePlayerView* view = nullptr;
  GameObject* boat = nullptr;
  GameObject* camera = nullptr;
  /// The calls into the world; the world's scene part fills them when it lands.
  DiverServices* services = nullptr;
};

/// Builds the diver: the body on the boat with its clothes, gun, cameras and controls, the
/// oxygen clock and its display, the drowning effects, the water view, the boat, and the small
/// stand-ins of the lake until the world provides it; wires the game manager's references and
/// start-up steps and the item system's hooks into the diver.
DiverSceneObjects BuildDiverScene(GameManager* gm, const CatalogueSceneObjects& catalogue, const DiverSceneOptions& options);
