#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/catalogue/EquipmentPassport.h"

class SaverEquipment;

/// The autosave: hears every announced inventory change, new item and destroyed item, tells
/// whether the item is the diver's, and hands it to the writer of the owned items.
class EventFollowerEquipment : public Component {
 public:
  Ref<SaverEquipment> saverEquipment;
  /// Raised before each save or delete passed on.
  static inline Event<PassportPtr> onEquipmentChange;

  void onEquipmentChanged(const PassportPtr& item);
  void onEquipmentDestroy(const PassportPtr& item);
  /// True when the diver's person item is the item itself or one of its containers up the tree.
  static bool IsPlayerOwn(const EquipmentPassport& item);

  void OnEnable() override;
  void OnDisable() override;
  bool wantsFrameCalls() const override { return false; }

 private:
  SubscriptionSet subs_;
};
