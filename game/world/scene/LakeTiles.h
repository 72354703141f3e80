#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

/// One lake's floor as authored in "World/Lakes": its seed and the look of its sand, weeds and
/// rocks.
struct LakeFloorRecipe {
  std::string name;
  std::uint32_t seed = 1;
  /// Metres from the lowest to the highest point of the floor.
  float relief = 4;
  Color sand = Color::white, weed = Color::white, rock = Color::white;
  int rocks = 0;
  int weeds = 0;
  /// 0 to 1: how much of the tile rises into sandy shallows.
  float shallows = 0;
};

namespace LakeTiles {
/// Samples along a tile's side (one sample more than cells, the last repeating the first).
inline constexpr int kResolution = 65;
/// The tiles' side, as the floor's grid steps.
inline constexpr float kSize = 60;

/// The lakes of "World/Lakes", in location order; an error line and none when unreadable.
std::vector<LakeFloorRecipe> Load();
/// The floor heights of a lake, 0 to 1 of its relief, row by row (z outer, x inner). The field
/// repeats with the tile: its last row and column equal its first, so tiles meet without steps.
std::vector<float> Heights(const LakeFloorRecipe& recipe);
/// Registers "World/Tiles/Lake{n}" for every lake and returns their paths in lake order.
std::vector<std::string> RegisterTemplates(const std::vector<LakeFloorRecipe>& lakes);
}  // namespace LakeTiles
