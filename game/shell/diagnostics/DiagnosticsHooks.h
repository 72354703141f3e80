#pragma once
#include <functional>
#include <optional>

#include "engine/core/Math.h"
#include "game/shell/profile/EquipmentEnums.h"

class GameObject;

/// What the debug tools reach above the shell: the diver, the rivals, the lake's tiles and the item
/// tree. The scene assembly fills the entries once those systems are built; an empty entry reads as
/// "not there" (the input log prints its null form, a switch does nothing).
struct DiagnosticsHooks {
  /// The diver's input state this frame (move, look); nullopt when there is no diver.
  std::function<std::optional<std::pair<Vector2, Vector2>>()> diverInputs;
  /// The touch-controls kit's axes "Horizontal", "Vertical", "Mouse X", "Mouse Y"; empty without
  /// a kit. May throw when the kit cannot be read.
  std::function<Vector4()> touchKitAxes;
  /// The first-person reader's move (x, y, z) and look; empty without a reader. May throw.
  std::function<std::pair<Vector3, Vector2>()> fpInput;
  /// Removes the rival divers of the dive, and makes them again.
  std::function<void()> deleteRivals;
  std::function<void()> createRivals;
  /// Switches the diver's swim controller and shooting on or off.
  std::function<void(bool enabled)> setDiverEnabled;
  /// The tile the diver is on.
  std::function<GameObject*()> currentTile;
  /// Creates an item of the type in the diver's pocket with a saved amount of 1; false when the
  /// catalogue has no record of the type.
  std::function<bool(EquipmentType type)> grantItem;
  /// Makes the diver's parameters be recomputed.
  std::function<void()> reloadParams;
  /// The root of the items' real objects placed in the world.
  std::function<GameObject*()> itemObjectsRoot;
};

/// The hooks the tools of this run use, filled by the scene assembly.
DiagnosticsHooks& Diagnostics();
