#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "game/shell/profile/EquipmentEnums.h"

/// The fixed tables that say which item types belong to which category. Built in code once, before
/// their first use, and never changed afterwards.
class EquipmentData : public Component {
 public:
  /// One ingredient of a crafting recipe.
  struct RecipeItem {
    EquipmentType equipmentType = EquipmentType::None;
    std::int32_t count = 0;
    std::int32_t miningTime = 0;
  };
  /// Where a fish kind lives.
  struct FishLocation {
    EquipmentType equipmentType = EquipmentType::None;
    std::int32_t fishCnt = 0;
    std::int32_t location = 0;
    bool isBoss = false;
    std::int32_t minLevel = 0;
  };
  using CategoryTable = std::vector<std::pair<EquipmentCategory, std::vector<EquipmentType>>>;

  /// Every category with its types, in the order the shops list them; a type may stand in several.
  static const CategoryTable& Categories();
  /// The type list of one category (empty for a category without an entry).
  static const std::vector<EquipmentType>& TypesOf(EquipmentCategory category);
  /// True when the category's list holds the type.
  static bool Contains(EquipmentCategory category, EquipmentType type);

  static const std::vector<std::pair<EquipmentType, std::vector<std::vector<RecipeItem>>>>& creatorEquipRecipe();
  static const std::vector<FishLocation>& fishesLocation();
  static const std::vector<EquipmentCategory>& ApplyItems();
  static const std::vector<std::pair<EquipmentType, EquipmentType>>& equipCombine();

  bool wantsFrameCalls() const override { return false; }
};
