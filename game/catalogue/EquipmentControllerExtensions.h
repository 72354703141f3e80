#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/catalogue/EquipmentPassport.h"

/// Every operation that reads or changes what the player and the level own. Stateless: it works on
/// the single equipment system and the single scene registry, and announces every change through
/// its events, on which the autosave writes the profile before the operation returns.
class EquipmentControllerExtensions : public Component {
 public:
  /// Units one stack holds at most.
  static constexpr int kStackLimit = 20;
  /// Tip key of a refused move.
  static constexpr const char* kNoRoomToMoveKey = "6";
  /// Tip key of a creation without free room.
  static constexpr const char* kNoRoomToCreateKey = "7";

  /// The changed item, after a move, a lock, a stack change or a new position.
  static inline Event<PassportPtr> onEquipmentChange;
  /// The destroyed item.
  static inline Event<PassportPtr> onEquipmentDestroyNetwork;
  static inline Event<> onEquipmentDestroy;

  /// The items directly inside a container, in registry order; empty for a missing container or a
  /// backpack that is not worn.
  std::vector<PassportPtr> GetEquipmentsFromContainer(const PassportPtr& container) const;
  /// The first catalogue record of the type, or none.
  PassportPtr GetEquipmentByType(EquipmentType type) const;
  PassportPtr GetEquipmentFromResByType(EquipmentType type) const { return GetEquipmentByType(type); }
  /// The first registered item with the id, or none.
  PassportPtr GetEquipmentFromSceneById(const std::string& id) const;
  /// The items of the pocket, then of the backpack, then of the person.
  std::vector<PassportPtr> GetAllPlayerEquipments() const;
  /// Free room of the pocket plus that of the backpack.
  int CheckPlayerFreeSpace() const;
  /// `capacity` minus the number of child nodes; may be negative.
  int GetContainerAvailCapacity(const PassportPtr& container) const;
  /// Units of a kind in the pocket and the backpack.
  int GetItemCount(EquipmentType type) const;
  void LockEquipment(const PassportPtr& item, bool isLocked) const;
  /// Moves an item into a container when it has room (the person, the level and rival divers take
  /// anything); otherwise, when asked, shows tip "6". True when moved.
  bool ChangeParent(const PassportPtr& item, const PassportPtr& destination, bool showNotEnoughMessage) const;
  /// The item leaves the registry, its save row goes and its objects are destroyed.
  void DestroyItem(const PassportPtr& item) const;
  /// An item still lying loose in the level (a creature's own record, say) leaves the registry, its
  /// row and its node, without a save: loose items are not part of the diver's saved rows. Items in
  /// any other container are left alone.
  void ForgetLooseItem(const PassportPtr& item) const;
  /// One unit more on a stack of the kind, or a new item in the pocket (else the backpack); none,
  /// with tip "7", when there is no room. The record itself is left untouched.
  PassportPtr CraftOrCreateEquipment(const EquipmentPassport& record) const;
  /// The stack a creation would join, or none.
  PassportPtr GetDestCombineItem(const EquipmentPassport& record) const;
  /// Removes `count` units of a kind, from the given item or else from the player's items.
  void DecreaseItem(int count, EquipmentType type, const PassportPtr& item) const;
  void ChangeItemPosition(const PassportPtr& item, float x, float y, float z) const;
  /// Takes an existing item into the inventory: onto a stack with room, else into the pocket, else
  /// into the backpack.
  void PickUpEquipment(const PassportPtr& item) const;

  bool wantsFrameCalls() const override { return false; }
};
