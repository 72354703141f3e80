#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/catalogue/EquipmentPassport.h"

class LoaderEquipment;

/// A pick-up placed in a level: the object stands for an item (a box with contents, one piece of
/// gear) that becomes a runtime item on the level's first visit.
class PickUpCreator : public Component {
 public:
  /// Catalogue record of the pick-up itself.
  PassportPtr mainPass;
  /// Catalogue records of its contents, in order.
  std::vector<PassportPtr> containerPass;
  /// The pick-up is one thing shown by this object: its contents are active and use this object.
  bool isSingleEquipment = false;
  Ref<LoaderEquipment> loaderEquipment;

  /// Makes the main item and its contents.
  void Init();
  void CreateChilderns(GameObject* mainNode);

  bool wantsFrameCalls() const override { return false; }
};
