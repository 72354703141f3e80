#pragma once
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "game/catalogue/EquipmentPassport.h"

/// Broken gear: hears every catch, and carries the sequence that takes a broken speargun or arrow
/// off the diver, tells the player, offers the shop and destroys the item, with the guarantee that
/// the player can still afford a new speargun. No gear wears out yet, so catches change nothing.
class BrokeEquipment : public Component {
 public:
  static constexpr const char* kArrowTitle = "The arrow broke";
  static constexpr const char* kArrowBody = "Buy a new harpoon arrow to continue your hunt";
  static constexpr const char* kGunTitle = "The harpoon is broken";
  static constexpr const char* kGunBody = "Buy a new harpoon to continue your hunt";
  static constexpr const char* kBuyKey = "Buy";

  /// Catches that would wear an item out.
  float fishCountTotalWear = 20;

  /// Handler of each kill (the diver wires it to its kill event).
  void GetFish(const PassportPtr& person, const PassportPtr& fish, int experience);
  void UpdateEquipWear(const PassportPtr& fish);
  void UpdateEquipHealth(const PassportPtr& item, const PassportPtr& fish);
  /// The broken-gear sequence; it destroys the item two end-of-frames later.
  Routine BrokeEquip(PassportPtr item);
  void ShowPopup(const char* titleKey, const char* bodyKey);
  /// Tops the gold up so that the fish the diver carries plus his gold buy the first speargun.
  void GetBalance();

  bool wantsFrameCalls() const override { return false; }
};
