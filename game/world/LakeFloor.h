#pragma once
#include "engine/core/Math.h"

/// The lake floor as the diver and the fish ask about it.
namespace LakeFloor {
/// The tiles' base height: a floor that has not been built yet is taken as flat there.
inline constexpr float kBaseHeight = 45;
/// Height of the floor under a point: the first tile hit by a ray from high above, straight
/// down on the floor's layer; the base height where no tile stands.
float HeightAt(Vector3 position);
}  // namespace LakeFloor
