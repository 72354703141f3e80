#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "game/catalogue/EquipmentPassport.h"

/// What the fish spawners share: the fish records of a lake, their rings, the depth band of a
/// kind, and the fish's own item.
namespace FishCatalogue {
/// Every fish record of the catalogue, in catalogue order.
std::vector<PassportPtr> AllFishes();
/// The fish records whose `locationId` is the lake, ordered by ring id (equal ids keep the
/// catalogue's order).
std::vector<PassportPtr> LakeFishes(int locationId);
/// The records whose ring id, rounded half to even, is `ring`.
std::vector<PassportPtr> InRing(const std::vector<PassportPtr>& records, int ring);
/// The spawn height of a kind over a point: a band of the water between floor and surface picked
/// by its ring id; the point unchanged when no floor below lies under the water.
Vector3 BandHeight(const EquipmentPassport& record, Vector3 position, float waterLevel);
/// The fish's own runtime item, made from its record under the level's scene container.
PassportPtr CreateOwnItem(const EquipmentPassport& record, bool transferOverNetwork);
}  // namespace FishCatalogue
