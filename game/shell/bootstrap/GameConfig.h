#pragma once
#include <map>
#include <string>
#include <vector>

#include "game/shell/profile/EquipmentEnums.h"

enum class PicsNames : std::int32_t { Gold, Gems, Pearl, Fish, Level };

struct EquipmentCategoryIcons {
  EquipmentCategory Category = EquipmentCategory::None;
  std::string Icon;
};

/// Icon tables of the shop screens, as sprite resource paths.
struct GameConfig {
  std::map<PicsNames, std::string> icons;
  std::vector<EquipmentCategoryIcons> categoryIcons;

  /// The shipped tables ("GameConfig" in the assets); a missing file logs an error.
  static GameConfig Load(const std::string& resourcePath = "GameConfig");
  /// The icon of a category, or "" when it has none.
  std::string CategoryIcon(EquipmentCategory category) const;
};
