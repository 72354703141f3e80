#pragma once
#include <string_view>

#include "engine/core/Math.h"
#include "game/shell/profile/EquipmentEnums.h"

class GameObject;
class GameManager;
struct DiverServices;
class Tournament;

/// The rivals' templates and their place in the game scene.
namespace RivalPrefabs {
inline constexpr const char* kHarpoon = "NPC/Harpoon";
inline constexpr const char* kArmRig = "NPC/ArmRig";

/// The gear a rival type wears: its own suit, mask, fins and tank.
struct RivalLook {
  EquipmentType suit, mask, fins, tank;
};
RivalLook LookOf(EquipmentType rivalType);

/// A rival's body on a root: the diver's shapes in the type's own colours, with a humanoid
/// skeleton (hips, spine, chest, head, both arms) whose right arm the gun's grip pulls.
void BuildRivalBody(GameObject& root, EquipmentType rivalType);

/// Registers the template of every rival type of the catalogue under its record's path, the
/// rivals' speargun and the arm rig.
void RegisterPrefabs();

/// Puts the contest into the game scene: the `Tournament` component on the boat's four seats,
/// the rivals' services and the world's calls on a lake load and unload. `diverServices` (may be
/// null) gets the rivals list and the boat seats.
Tournament* Build(GameManager* gm, DiverServices* diverServices);
}  // namespace RivalPrefabs
