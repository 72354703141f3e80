#pragma once
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/catalogue/EquipmentPassport.h"

class Transform;

/// Shows on the avatar the model of each worn clothing item. The avatar carries one model per
/// clothing kind under `modelContainer`, named after the kind; at most one model per category is
/// shown, and the bare body stands in when the wetsuit comes off.
class ClothesController : public Component {
 public:
  /// One clone of the catalogue record per avatar model, pointing at its model.
  std::vector<PassportPtr> clothesAll;
  Ref<Transform> modelContainer;
  /// What a category shows when it is empty: the bare body for wetsuits.
  std::map<EquipmentCategory, PassportPtr> defaultClothes;
  /// The item whose model is shown, per category.
  std::map<EquipmentCategory, PassportPtr> currentClothes;
  const std::vector<EquipmentCategory> clothesCategory{EquipmentCategory::WetSuits, EquipmentCategory::Fins,
                                                       EquipmentCategory::Aqualungs, EquipmentCategory::Masks};

  /// Pairs the models with the catalogue and shows the defaults; called once before any put-on.
  void Init();
  void PutOnClothes(const PassportPtr& clothes);
  /// Takes the shown item of the item's category off, whatever item is passed.
  void PutOffClothes(const PassportPtr& clothes);
  void TurnOnPersonModel(bool enable);
  void DisableAllClothes();

  bool wantsFrameCalls() const override { return false; }

 private:
  PassportPtr FirstCloneOf(EquipmentType type) const;
  static void Show(const PassportPtr& item, bool show);
};
