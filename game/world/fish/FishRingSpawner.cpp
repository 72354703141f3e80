/*
 * Keeps a lake stocked with fish around the diver. At the start of a dive it picks the lake's
 * records and fills three rings round the diver, then adds two slow fish close by while the
 * tutorial is unfinished. As the diver swims on, fish left too far behind are destroyed and
 * replaced by new ones along the half circle ahead of him. Spawned fish are held in one list,
 * which spawning, clean-up, deaths and unloading share. `onStart` has to run before `Update` does
 * any work.
 */
#include "game/world/fish/FishRingSpawner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/TextFormat.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "game/catalogue/Equipment.h"
#include "game/catalogue/EquipmentSystem.h"
#include "game/catalogue/LoaderEquipment.h"
#include "game/shell/platform/PlatformSDKs.h"
#include "game/shell/profile/PlayerInfo.h"
#include "game/world/fish/FishCatalogue.h"
#include "game/world/fish/FishNPC.h"
#include "game/world/fish/FishWorld.h"

void FishRingSpawner::OnEnable() {
  deathSub_ = FishNPC::OnDeath.Subscribe([this](FishNPC* fish) { OnFishDeath(fish); });
}

// The death event is static and can outlive this spawner, while the handler captures `this`, so
// the subscription must end here.
void FishRingSpawner::OnDisable() { deathSub_.Reset(); }

void FishRingSpawner::onStart(int locationId, float _waterLevel) {
  waterLevel = _waterLevel;
  player = FishWorld::Diver();
  fishContainer = GameObject::Create("FishContainer");
  if (player) lastPlayerPosition = player->position();

  sortedFishesRange = FishCatalogue::LakeFishes(locationId);
  Debug::Log(Format("FishRingSpawner {0}", static_cast<int>(sortedFishesRange.size())));
  if (sortedFishesRange.empty()) sortedFishesRange = FishCatalogue::LakeFishes(0);
  if (sortedFishesRange.empty()) {
    // Without any fish record there is no ring to fill; the dive goes on empty.
    Debug::LogError("FishRingSpawner: the catalogue holds no fish");
    // `isInit` is still false here, so `Update` stays idle for the whole dive.
    return;
  }
  maxRadius = 0;
  // The outermost ring any record names; `SpawnNewFishes` draws from 0 to this when a spot lies
  // farther out.
  for (const auto& r : sortedFishesRange)
    maxRadius = std::max(maxRadius, static_cast<int>(r->GetParamOr(EquipmentParams::radiusId, 0)));

  for (int ring = 0; ring < 3; ++ring) {
    std::vector<PassportPtr> inRing = FishCatalogue::InRing(sortedFishesRange, ring);
    Debug::Log(Format("fishesInThisRing {0}", static_cast<int>(inRing.size())));
    SpawnFishInRing(ring, inRing);
  }
  isInit = true;

  PlayerInfo* profile = PlatformSDKs::Instance() ? PlatformSDKs::Instance()->playerInfo() : nullptr;
  if (profile && !profile->TutorialCompleted()) {
    PassportPtr tutorialFish;
    for (const auto& r : sortedFishesRange) {
      // The fallback of -1 keeps a record without a location or ring from passing as a match for
      // ring 0.
      if (r->GetParamOr(EquipmentParams::locationId, -1) == static_cast<float>(locationId) &&
          r->GetParamOr(EquipmentParams::radiusId, -1) == 0) {
        tutorialFish = r;
        break;
      }
    }
    if (tutorialFish) {
      for (Vector3 at : {Vector3(-1.19f, 52.73f, 5.94f), Vector3(-3.83f, 53, 5.47f)}) {
        // The points are exact, so the height is not recomputed. The speeds are set after
        // `CreateFish` because the fish's own `onStart` overwrites them from the record.
        if (FishNPC* fish = CreateFish(at, tutorialFish, 0, false)) {
          fish->runspeed = 0.1f;
          fish->fishSpeed = 0.1f;
          fish->walkspeed = 0.1f;
        }
      }
    }
  }
}

void FishRingSpawner::SpawnFishInRing(int radiusId, const std::vector<PassportPtr>& fishesInRing) {
  if (fishesInRing.empty()) return;
  // One fish per `circleLength` of the ring's outer edge, so outer rings hold more. With a
  // `baseRadius` twice `circleLength`, rings 0, 1 and 2 get 13, 25 and 38 fish.
  const int count = Mathf::RoundToInt(2 * Mathf::PI * baseRadius * static_cast<float>(radiusId + 1) / circleLength);
  for (int k = 0; k < count; ++k) {
    const PassportPtr& record = fishesInRing[static_cast<std::size_t>(Random::Range(0, static_cast<int>(fishesInRing.size())))];
    const float r = Random::Range(baseRadius * static_cast<float>(radiusId), baseRadius * static_cast<float>(radiusId + 1));
    CreateFish(GetPositionAtAngle(r, 360.0f / static_cast<float>(count) * static_cast<float>(k)), record, radiusId, true);
  }
}

FishNPC* FishRingSpawner::CreateFish(Vector3 pos, const PassportPtr& fishType, int radiusId, bool doGetY) {
  if (!fishType) return nullptr;
  if (doGetY) pos = GetYPos(*fishType, pos);
  const Prefab* prefab = Resources::LoadPrefab(fishType->prefabPath);
  if (!prefab) {
    Debug::LogError(Format("No fish template {0}", fishType->prefabPath));
    return nullptr;
  }
  GameObject* obj = Instantiate(prefab, pos, Quaternion::identity, fishContainer ? fishContainer->transform() : nullptr);
  obj->SetName(obj->name() + Format("_Radius{0}", radiusId));
  auto* fish = obj->GetComponent<FishNPC>();
  if (!fish) {
    Destroy(obj);
    return nullptr;
  }
  // The order matters: `onStart` reads speeds and predator type from the catalogue record, and
  // afterwards the fish gets an item of its own. Death is marked on the passport, so a fish still
  // holding the shared record would mark it dead for its whole kind.
  fish->passport = fishType;
  fish->onStart(waterLevel);
  obj->SetActive(true);
  PassportPtr own = FishCatalogue::CreateOwnItem(*fishType, false);
  fish->SetPassport(own);
  own->eqSer.isActive = false;
  own->gO = obj;
  spawnedFishes.push_back(FishData{obj, own, radiusId});
  return fish;
}

// Angles are in degrees, 0 along +X and 90 along +Z, at the diver's own height; without a diver
// the circle is centred on the world's origin.
Vector3 FishRingSpawner::GetPositionAtAngle(float radius, float angle) const {
  const Vector3 c = player ? player->position() : Vector3::zero;
  const float a = angle * Mathf::Deg2Rad;
  return Vector3(c.x + std::cos(a) * radius, c.y, c.z + std::sin(a) * radius);
}

Vector3 FishRingSpawner::GetYPos(const EquipmentPassport& passport, Vector3 position) const {
  return FishCatalogue::BandHeight(passport, position, waterLevel);
}

Vector3 FishRingSpawner::GetSpawnPositionInCrescent(float outerRadius, float innerRadius, Vector3 playerPosition) const {
  const float a = Random::Range(0.0f, Mathf::PI);
  const float r = Random::Range(innerRadius, outerRadius);
  return Vector3(playerPosition.x + std::cos(a) * r, playerPosition.y, playerPosition.z + std::sin(a) * r);
}

std::vector<PassportPtr> FishRingSpawner::allFishes() const {
  std::vector<PassportPtr> out;
  out.reserve(spawnedFishes.size());
  for (const auto& f : spawnedFishes) out.push_back(f.fishPassport);
  return out;
}

void FishRingSpawner::UnloadFishes() {
  for (auto& f : spawnedFishes)
    if (f.Fish) Destroy(f.Fish.get());
  spawnedFishes.clear();
  // The container of a dive is not reused: the next dive makes its own.
  if (fishContainer) Destroy(fishContainer.get());
  fishContainer = nullptr;
}

void FishRingSpawner::Update() {
  if (!isInit) return;
  if (!player) player = FishWorld::Diver();
  if (!player) return;
  const Vector3 pos = player->position();
  if (Vector3::Distance(pos, lastPlayerPosition) >= minDistance) {
    // This must come before `lastPlayerPosition` is updated, since `SpawnNewFishes` takes the
    // diver's heading from the difference between the two positions.
    UpdateFishes();
    lastPlayerPosition = pos;
  }
}

void FishRingSpawner::UpdateFishes() {
  const Vector3 pos = player->position();
  int far = 0;
  std::erase_if(spawnedFishes, [&](const FishData& f) {
    if (!f.Fish) return true;  // gone some other way: nothing to replace
    if (Vector3::Distance(f.Fish->transform()->position(), pos) <= 3 * baseRadius) return false;
    Destroy(f.Fish.get());
    // Just the fish dropped for distance are counted, so killed fish are not made up for.
    ++far;
    return true;
  });
  SpawnNewFishes(far);
}

void FishRingSpawner::SpawnNewFishes(int n) {
  if (n <= 0 || sortedFishesRange.empty()) return;
  const Vector3 delta = player->position() - lastPlayerPosition;
  const float theta = std::atan2(delta.z, delta.x) * Mathf::Rad2Deg;
  const Vector3 centre(0, waterLevel, 0);
  for (int i = 0; i < n; ++i) {
    // Spreads the fish evenly over the 180 degrees centred on the diver's heading, each in the
    // middle of its slice: three fish land at -60, 0 and +60 degrees from it.
    const float angle = theta - 90 + (180.0f / static_cast<float>(n)) * (static_cast<float>(i) + 0.5f);
    const float r = Random::Range(3 * baseRadius - minDistance, 3 * baseRadius);
    const Vector3 point = GetPositionAtAngle(r, angle);
    // Here the ring is measured from the world's vertical axis at water level, not from the diver
    // as in the first filling, so the kinds change as he crosses the lake.
    int ring = Mathf::RoundToInt(Vector3::Distance(point, centre) / baseRadius);
    if (ring > maxRadius) ring = Random::Range(0, maxRadius + 1);
    std::vector<PassportPtr> kinds = FishCatalogue::InRing(sortedFishesRange, ring);
    // A lake whose records leave out a ring gets no fish for that slot.
    if (kinds.empty()) continue;
    CreateFish(point, kinds[static_cast<std::size_t>(Random::Range(0, static_cast<int>(kinds.size())))], ring, true);
  }
}

// Runs inside the fish's `SetState(Death)`, while its body still lingers; dropping the entry now
// keeps a dying fish out of `allFishes` and the distance check.
void FishRingSpawner::OnFishDeath(FishNPC* fish) {
  GameObject* obj = fish ? fish->gameObject() : nullptr;
  auto it = std::find_if(spawnedFishes.begin(), spawnedFishes.end(),
                         [obj](const FishData& f) { return f.Fish.rawUnchecked() == obj; });
  if (it != spawnedFishes.end()) spawnedFishes.erase(it);
}
