#pragma once
#include "engine/scene/Component.h"
#include "game/shell/profile/EquipmentEnums.h"
#include "game/shell/views/EquipViewTypes.h"

/// The equipment and money panel: its buttons grant items, gold, gems, experience and upgrade
/// levels through the profile and inventory operations, so each grant is saved like any change.
class DebugAddEquipment : public Component {
 public:
  /// The item kind `AddEquipment` grants.
  EquipmentType _equipmentType = EquipmentType::None;
  /// Kept for the panel's layout; no button reads it.
  EquipmentType fishType = EquipmentType::None;
  EquipViewTypes equipViewType = EquipViewTypes::Shop;
  int expCount = 200;
  int moneyCount = 100;
  EquipmentParams param = static_cast<EquipmentParams>(0);
  int oxygenLvl = 20;

  /// Puts an item of `_equipmentType` into the diver's pocket; a type without a catalogue record
  /// writes a warning and grants nothing.
  void AddEquipment();
  /// Experience += `expCount`.
  void AddExperience();
  /// Gold = `moneyCount` (set, not added, so a test starts from a known purse).
  void AddGold();
  /// Gems = `moneyCount`.
  void AddGems();
  void ShowEquipView();
  /// The upgrade level of `param` becomes `oxygenLvl`; the diver's parameters are recomputed.
  void SetOxygenLevel();
  void CaughtFish() {}
  void ApplyFishType() {}
  void SetNextStep() {}
  /// Reads "899 TST" (with a no-break space) as a number and a word, and logs what it read.
  void Test();

  bool wantsFrameCalls() const override { return false; }
};
