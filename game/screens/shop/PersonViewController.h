#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/catalogue/EquipmentPassport.h"

class Image;

/// The diver figure of the shop and the upgrade view: one slot per kind of gear, showing the worn
/// piece, or the empty look when nothing of that kind is worn.
class PersonViewController : public Component {
 public:
  std::vector<PassportPtr> playersEquip;
  /// Parallel lists, index for index.
  std::vector<EquipmentCategory> personViewsCats;
  std::vector<Ref<Image>> personViews;
  /// An entry may be empty.
  std::vector<Ref<Image>> emptyViews;

  void ShowPlayerClothes();
  bool wantsFrameCalls() const override { return false; }
};
