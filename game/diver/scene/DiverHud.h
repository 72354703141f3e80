#pragma once
#include "engine/core/Ref.h"

class GameObject;
class Image;
class PlayerHealth;
class Shooting;
class Slider;
class Text;
class CameraEffectsController;

/// What the diver's heads-up layer hands to the components that draw on it.
struct DiverHudParts {
  GameObject* canvas = nullptr;
  Image* vignette = nullptr;
  Image* desaturation = nullptr;
  Image* blur = nullptr;
  Image* fadeToBlack = nullptr;
  /// The on-screen fire button (touch only).
  GameObject* fireButton = nullptr;
  /// The touch controls' root (touch only).
  GameObject* touchRoot = nullptr;
  GameObject* moveStick = nullptr;
  GameObject* lookPad = nullptr;
  GameObject* upButton = nullptr;
  GameObject* downButton = nullptr;
};

/// Builds the diver's own screen layer: the crosshairs, aim marker, distance and fish labels,
/// upgrade hint, reload bar, oxygen bar and air count, health bar, warning and drowning overlays,
/// and with `touch` the sticks and buttons. Fills the speargun's and the oxygen clock's fields.
DiverHudParts BuildDiverHud(Shooting* gun, PlayerHealth* health, bool touch);
