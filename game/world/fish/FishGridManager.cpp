/*
 * Divides the horizontal plane into square cells and keeps those near the diver stocked. onStart
 * has to run first: it loads the lake's records, lays out the first grid and sets isInit, after
 * which Update lays the grid out again whenever the diver has moved far enough. UpdateGrid first
 * tries to refill a new cell with fish left behind and spawns only where the cell is still empty.
 * fishInAreas records which fish belongs to which cell and allFishes holds their items, so code
 * that removes a fish must update both.
 */
#include "game/world/fish/FishGridManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/TextFormat.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/platform/PlatformSDKs.h"
#include "game/shell/profile/PlayerInfo.h"
#include "game/world/fish/FishCatalogue.h"
#include "game/world/fish/FishNPC.h"
#include "game/world/fish/FishWorld.h"

namespace {
float RingOf(const PassportPtr& r) { return r->GetParamOr(EquipmentParams::radiusId, 0); }
}  // namespace

FishGridManager::Cell FishGridManager::CellOf(Vector3 p) {
  // Floor, not truncation, keeps cells equal in size across zero: x = -1 falls in cell -1, while
  // cell 0 covers 0 up to 13.
  return {Mathf::FloorToInt(p.x / gridSize), Mathf::FloorToInt(p.z / gridSize)};
}

int FishGridManager::CalculateC(float r) {
  for (int i = 0; i < 9; ++i)
    if (static_cast<float>(i) <= r && r < static_cast<float>(i + 1)) return i;
  return 9;
}

void FishGridManager::OnEnable() {
  // The handler captures this, so the subscription has to end in OnDisable.
  deathSub_ = FishNPC::OnDeath.Subscribe([this](FishNPC* fish) {
    if (!fish) return;
    Forget(fish->gameObject());
    std::erase(allFishes, fish->passport);
  });
}

void FishGridManager::OnDisable() { deathSub_.Reset(); }

void FishGridManager::Forget(GameObject* fish) {
  // Every cell may have to be searched, because a transfer can have moved the fish away from the
  // cell it was spawned in. A fish is listed in one cell at a time, so the search ends at the
  // first match.
  for (auto& [cell, list] : fishInAreas) {
    auto it = std::find_if(list.begin(), list.end(), [fish](const Ref<GameObject>& f) { return f.rawUnchecked() == fish; });
    if (it != list.end()) {
      list.erase(it);
      return;
    }
  }
}

void FishGridManager::onStart(int _locationId, float _waterLevel) {
  locationId = _locationId;
  waterLevel = _waterLevel;
  currentRadius = 0;
  StartSet = true;
  // Twice the diagonal of a cell, about 36.77 for a cell of 13. Distances are divided by it to get
  // a ring number.
  radius = radius0 = 2 * std::sqrt(2 * gridSize * gridSize);
  fishContainer = GameObject::Create("FishContainer");
  player = FishWorld::Diver();
  if (player) lastPlayerPosition = player->position();
  allFishes.clear();
  sortedFishesRange = FishCatalogue::AllFishes();
  std::stable_sort(sortedFishesRange.begin(), sortedFishesRange.end(),
                   [](const PassportPtr& a, const PassportPtr& b) { return RingOf(a) < RingOf(b); });
  fishesInArea = FishCatalogue::LakeFishes(locationId);
  fishPassport = nullptr;
  for (const auto& r : fishesInArea)
    if (RingOf(r) == 0) {
      fishPassport = r;
      break;
    }
  radiusMax = 0;
  for (const auto& r : fishesInArea) radiusMax = std::max(radiusMax, RingOf(r));
  UpdateGrid();
  // Set only after the first UpdateGrid, which reads the false value as the sign to thin out its
  // spawns.
  isInit = true;

  PlayerInfo* profile = PlatformSDKs::Instance() ? PlatformSDKs::Instance()->playerInfo() : nullptr;
  if (profile && profile->CurrentLevelCycle() == 0 && fishPassport) {
    int i = 0;
    // These two fish are entered in neither fishInAreas nor allFishes, so the grid does not count
    // or move them.
    for (Vector3 at : {Vector3(-1.19f, 52.73f, 5.94f), Vector3(-3.83f, 53, 5.47f)})
      if (FishNPC* fish = CreateFish(at, fishPassport, i++)) {
        fish->runspeed = fish->fishSpeed = fish->walkspeed = 0.1f;
      }
  }
}

void FishGridManager::Update() {
  if (!isInit) return;
  if (!player) player = FishWorld::Diver();
  if (!player) return;
  if (Vector3::Distance(player->position(), lastPlayerPosition) >= minDistance) UpdateGrid();
}

void FishGridManager::UpdateGrid() {
  if (!player) return;
  const Vector3 diver = player->position();
  const Cell centre = CellOf(diver);
  // The set is a member so that TransferFishToArea can tell the cells of the new grid from those
  // left behind.
  std::set<Cell>& wanted = wanted_;
  wanted.clear();
  for (int i = -activeRadius; i <= activeRadius; ++i)
    for (int j = -activeRadius; j <= activeRadius; ++j) wanted.insert({centre.first + i, centre.second + j});

  for (const Cell& cell : wanted) {
    // A cell that stays active is not restocked, so one emptied by deaths remains empty until it
    // has left the grid and come back.
    if (activeAreas.count(cell)) continue;
    auto& list = fishInAreas[cell];
    if (!StartSet && static_cast<int>(list.size()) < fishPerArea)
      TransferFishToArea(cell, fishPerArea - static_cast<int>(list.size()));
    // Looked up again because the transfer may have delivered a fish, or found none that fits.
    if (!fishInAreas[cell].empty()) continue;
    const Vector3 from(0, GameManager::waterLevel() - 3, 0);
    const Vector3 to((static_cast<float>(cell.first) + 0.5f) * gridSize, diver.y, (static_cast<float>(cell.second) + 0.5f) * gridSize);
    // The distance runs from a point 3 below the surface at x = z = 0 to the cell's centre at the
    // diver's depth. With the diver level with that point, cell (6, 0) has its centre at (84.5,
    // 6.5), 84.75 away; divided by 36.77 that is 2.3, so ring 2.
    const int ring = CalculateC(std::floor(Vector3::Distance(from, to) / radius0));
    for (const auto& record : fishesInArea) {
      // The comparison is exact, so a record with a fractional ring id is never spawned here.
      if (RingOf(record) != static_cast<float>(ring)) continue;
      // The first filling of the grid leaves about half the cells empty, so the lake does not
      // open crowded around the boat.
      if (!isInit && Random::Range(1, 7) >= 4) continue;
      // Runs once per matching record, so a ring with three kinds can put three fish into one
      // cell.
      SpawnFishInArea(cell, record);
    }
  }
  StartSet = false;
  // Replaced only after the loop. Until then the old grid still counts as active, so cells the
  // diver has just left start giving fish away at the next update.
  activeAreas = wanted;
  wanted_.clear();
  lastPlayerPosition = diver;
}

void FishGridManager::TransferFishToArea(Cell targetArea, int count) {
  const Vector3 p = player ? player->position() : Vector3::zero;
  const float distanceToPlayer = Vector2(p.x, p.z).magnitude();
  Debug::Log(Format("distanceToPlayer = {0} radius = {1} currentRadius = {2} radiusMax = {3}", distanceToPlayer, radius,
                    currentRadius, radiusMax));
  // Here the ring comes from the diver's horizontal distance to the origin, not from the target
  // cell: 80 divided by 36.77 gives ring 2.
  const int ring = static_cast<int>(distanceToPlayer / radius);
  std::vector<PassportPtr> usable;
  // The call that notices a new ring within the lake's range narrows the usable kinds to that
  // ring. While the ring is unchanged, or beyond the range, all kinds of the lake will do.
  if (ring != currentRadius && static_cast<float>(ring) < radiusMax + 1) {
    currentRadius = ring;
    fishPassport = nullptr;
    for (const auto& r : fishesInArea)
      if (RingOf(r) == static_cast<float>(ring)) {
        if (!fishPassport) fishPassport = r;
        usable.push_back(r);
      }
  } else {
    usable = fishesInArea;
  }
  for (auto& [cell, list] : fishInAreas) {
    if (count <= 0) break;
    // Only cells left behind give fish away: a cell of the grid being laid out now keeps what it
    // was just given, or each new cell would take the fish of the one before it.
    if (activeAreas.count(cell) || wanted_.count(cell) || list.empty()) continue;
    // Copied before the erase, which destroys the list's own reference.
    Ref<GameObject> fish = list.front();
    list.erase(list.begin());
    // Lowered before the fish is examined, so a dead reference or an unsuitable fish also uses up
    // the request. The target may then stay empty, and UpdateGrid spawns into it.
    --count;
    if (!fish) continue;
    FishNPC* npc = fish->GetComponent<FishNPC>();
    // Kinds are compared by type because the fish's item need not be the same object as the
    // catalogue record.
    const bool fits = npc && npc->passport &&
                      std::any_of(usable.begin(), usable.end(),
                                  [&](const PassportPtr& r) { return r->equipmentType == npc->passport->equipmentType; });
    if (fits) {
      // The position is drawn with the fish's own item, so its depth band is worked out afresh for
      // the floor of the new cell.
      fish->transform()->SetPosition(GetRandomPositionInArea(targetArea, npc->passport));
      fishInAreas[targetArea].push_back(fish);
    } else {
      // A fish of no usable kind (or none usable at all) leaves the lake rather than linger
      // unlisted until the unload.
      if (npc) std::erase(allFishes, npc->passport);
      Destroy(fish.get());
    }
  }
}

void FishGridManager::SpawnFishInArea(Cell area, const PassportPtr& fishInArea) {
  for (int i = 0; i < fishPerArea; ++i) {
    FishNPC* fish = CreateFish(GetRandomPositionInArea(area, fishInArea), fishInArea, i);
    if (!fish) continue;
    const auto kind = std::find(PearlFishes.begin(), PearlFishes.end(), fishInArea->equipmentType);
    if (kind != PearlFishes.end()) {
      // The two pearl lists are paired by position, and a kind without a limit entry gets no
      // pearl. With limits 2 and 5 and three pearl fish so far, the first kind gets no more while
      // the second still can.
      const auto index = static_cast<std::size_t>(kind - PearlFishes.begin());
      // One count for all kinds, held against the limit of the kind at hand.
      if (index < PearlFishesCnt.size() && pearlFishCnt < PearlFishesCnt[index]) {
        ++pearlFishCnt;
        fish->hasPearl = true;
        Color pearl;
        if (Renderer* r = fish->GetComponentInChildren<Renderer>(true); r && Color::ParseHtmlString("#FCBD85", pearl))
          if (Material* m = r->material()) m->SetColor(pearl);
      }
    }
    fishInAreas[area].push_back(fish->gameObject());
    allFishes.push_back(fish->passport);
  }
}

Vector3 FishGridManager::GetRandomPositionInArea(Cell area, const PassportPtr& fishInArea) const {
  const float x = Random::Range(static_cast<float>(area.first) * gridSize, static_cast<float>(area.first + 1) * gridSize);
  const float z = Random::Range(static_cast<float>(area.second) * gridSize, static_cast<float>(area.second + 1) * gridSize);
  // The height passed in is the surface, so a fish stays there when BandHeight finds no usable
  // floor.
  return FishCatalogue::BandHeight(*fishInArea, Vector3(x, waterLevel, z), waterLevel);
}

FishNPC* FishGridManager::CreateFish(Vector3 pos, const PassportPtr& fishInArea, int cnt) {
  return FishCatalogue::SpawnFish(fishInArea, pos, fishContainer ? fishContainer->transform() : nullptr,
                                  Format("_{0}", cnt), waterLevel, false);
}

void FishGridManager::UnloadFishes() {
  for (auto& [cell, list] : fishInAreas)
    for (auto& f : list)
      if (f) Destroy(f.get());
  // Cleared after the loop above, which needs these references to destroy the fish. With isInit
  // false, Update then does nothing until the next onStart.
  fishInAreas.clear();
  activeAreas.clear();
  allFishes.clear();
  if (fishContainer) Destroy(fishContainer.get());
  fishContainer = nullptr;
  pearlFishCnt = 0;
  isInit = false;
}
