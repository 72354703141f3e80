/*
 * Narrows the catalogue's passports to fish, to one lake and to one ring, picks a depth for a
 * spawn point and makes the item of a single fish. The list functions return pointers to the
 * catalogue's own records, so a change made through one is seen by its other holders.
 * CreateOwnItem is the way to get a record that belongs to one fish.
 */
#include "game/world/fish/FishCatalogue.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "game/catalogue/Equipment.h"
#include "game/catalogue/EquipmentSystem.h"
#include "game/catalogue/LoaderEquipment.h"

namespace FishCatalogue {

std::vector<PassportPtr> AllFishes() {
  std::vector<PassportPtr> out;
  EquipmentSystem* es = EquipmentSystem::Instance();
  // Without an equipment system or loader the list is empty, so the functions built on it also
  // come back empty instead of failing.
  if (!es || !es->loaderEquipment) return out;
  for (const auto& r : es->loaderEquipment->eqRes)
    if (r && r->equipmentCategory == EquipmentCategory::Fishes) out.push_back(r);
  return out;
}

std::vector<PassportPtr> LakeFishes(int locationId) {
  std::vector<PassportPtr> out;
  for (const auto& r : AllFishes())
    if (r->GetParamOr(EquipmentParams::locationId, -1) == static_cast<float>(locationId)) out.push_back(r);
  std::stable_sort(out.begin(), out.end(), [](const PassportPtr& a, const PassportPtr& b) {
    return a->GetParamOr(EquipmentParams::radiusId, 0) < b->GetParamOr(EquipmentParams::radiusId, 0);
  });
  return out;
}

std::vector<PassportPtr> InRing(const std::vector<PassportPtr>& records, int ring) {
  std::vector<PassportPtr> out;
  for (const auto& r : records)
    if (Mathf::RoundToInt(r->GetParamOr(EquipmentParams::radiusId, 0)) == ring) out.push_back(r);
  return out;
}

Vector3 BandHeight(const EquipmentPassport& record, Vector3 position, float waterLevel) {
  RaycastHit hit;
  if (!Physics::Raycast(Vector3(position.x, 100, position.z), Vector3::down, hit, 100, LayerMask::GetMask("plane")))
    return position;
  const float f = hit.point.y;
  if (f < 0 || f >= waterLevel) return position;
  const float half = (waterLevel - f) / 2;
  const float mid = f + half;
  // Ring ids repeat their band every four, so 5 acts as 1. With the floor at 10 and the surface at
  // 50, half is 20 and mid 30: band 0 spans 30 to 39, band 1 21 to 30, band 2 12 to 21 and band 3
  // 39 to 46. A fractional id matches no band and gives exactly mid.
  const float band = std::fmod(record.GetParamOr(EquipmentParams::radiusId, 0), 4.0f);
  float from = mid, to = mid;
  if (band == 0) {
    to = mid + 0.45f * half;
  } else if (band == 1) {
    from = mid - 0.45f * half;
  } else if (band == 2) {
    from = mid - 0.9f * half;
    to = mid - 0.45f * half;
  } else if (band == 3) {
    from = mid + 0.45f * half;
    to = mid + 0.8f * half;
  }
  position.y = Random::Range(from, to);
  return position;
}

PassportPtr CreateOwnItem(const EquipmentPassport& record, bool transferOverNetwork) {
  EquipmentSystem* es = EquipmentSystem::Instance();
  if (es && es->loaderEquipment) {
    Transform* container = es->scene && es->scene->virtualGO ? es->scene->virtualGO->transform() : nullptr;
    // A node without an Equipment component, or with no item on it, falls through to the clone
    // below.
    if (GameObject* node = es->loaderEquipment->CreateEquipment(record, false, container, transferOverNetwork))
      if (auto* eq = node->GetComponent<Equipment>(); eq && eq->equipment) return eq->equipment;
  }
  // No item system in the scene (a bench, a bare test): the fish still gets a record of its own.
  auto own = std::make_shared<EquipmentPassport>(record.Clone());
  own->eqSer.isActive = false;
  return own;
}

}  // namespace FishCatalogue
