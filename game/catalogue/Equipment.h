#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/catalogue/EquipmentPassport.h"

/// Binds a scene object (an item's node in the item tree, or its real object in the world) to its
/// runtime item, and lets an emptied container lying in the level remove itself.
class Equipment : public Component {
 public:
  /// The runtime item bound to this object.
  PassportPtr equipment;
  /// Set once the component has begun removing its container; later changes are ignored.
  bool isDestroying = false;

  /// Handler of every announced inventory change; acts on this component's own item only.
  void DestroyItem(const PassportPtr& changed);

  void OnEnable() override;
  void OnDisable() override;
  bool wantsFrameCalls() const override { return false; }

 private:
  Subscription changeSub_;
};
