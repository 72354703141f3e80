/*
 * Tops the water around the diver up to `fishCnt` fish. `Update` turns his distance from the
 * origin into a radius step and an index into the sorted records, drops fish that are too far off
 * and refills the list through `CreateNewFish`. `SpawnObjects` is the other way in and scatters a
 * group over a grid. Both paths go through `StartCopy`, which needs `waterLevel`, and then
 * `Adopt`, which enters the fish in `fishes`, so `onStart` has to run first.
 */
#include "game/world/fish/FishSpawner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/TextFormat.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "game/world/fish/FishCatalogue.h"
#include "game/world/fish/FishNPC.h"
#include "game/world/fish/FishWorld.h"

namespace {
std::string KindName(const PassportPtr& p) { return p ? std::string(ToString(p->equipmentType)) : std::string(); }
}  // namespace

void FishSpawner::OnEnable() {
  // A killed fish leaves the list at once, so the spawner tops the water up again and never
  // measures a body that is gone.
  deathSub_ = FishNPC::OnDeath.Subscribe([this](FishNPC* fish) {
    GameObject* obj = fish ? fish->gameObject() : nullptr;
    std::erase_if(fishes, [obj](const Ref<GameObject>& f) { return f.rawUnchecked() == obj; });
  });
}

void FishSpawner::OnDisable() { deathSub_.Reset(); }

void FishSpawner::onStart(float _waterLevel) {
  waterLevel = _waterLevel;
  Transform* diver = FishWorld::Diver();
  player = diver ? diver->gameObject() : nullptr;
  fishContainer = GameObject::Create("FishContainer");
  sortedFishesRange = FishCatalogue::AllFishes();
  // A record without a ring id counts as ring 0 and sorts to the front; the stable sort keeps the
  // catalogue's order among equals. `currentFishIndex` points into this order, so a higher index
  // is a ring at least as far out.
  std::stable_sort(sortedFishesRange.begin(), sortedFishesRange.end(), [](const PassportPtr& a, const PassportPtr& b) {
    return a->GetParamOr(EquipmentParams::radiusId, 0) < b->GetParamOr(EquipmentParams::radiusId, 0);
  });
  fishes.clear();
}

void FishSpawner::InitializateFishes(int currLocation) {
  for (const auto& r : sortedFishesRange) {
    // The default of -1 for the ring keeps a record without a ring id from passing as ring 0.
    if (r->GetParamOr(EquipmentParams::locationId, -1) == static_cast<float>(currLocation) &&
        r->GetParamOr(EquipmentParams::radiusId, -1) == 0) {
      SpawnObjects(r, 20, 20, 20, 0, 0);
      return;
    }
  }
}

void FishSpawner::Adopt(GameObject* obj, const PassportPtr& fishPass) {
  auto* fish = obj->GetComponent<FishNPC>();
  // Until here the fish holds the shared catalogue record from `StartCopy`; its own item replaces
  // that, so the state set below belongs to this one fish.
  PassportPtr own = FishCatalogue::CreateOwnItem(*fishPass, true);
  fish->SetPassport(own);
  own->eqSer.isActive = false;
  own->gO = obj;
  fishes.push_back(obj);
}

void FishSpawner::SpawnObjects(const PassportPtr& fishPass, int n, float x, float z, float centerX, float centerZ) {
  // Comes before the grid maths: n = 0 would give zero rows and a division by zero.
  if (n <= 0) {
    Debug::LogError("Количество объектов (N) должно быть больше нуля.");
    return;
  }
  const Prefab* prefab = fishPass ? Resources::LoadPrefab(fishPass->prefabPath) : nullptr;
  // A near-square grid with one try per cell: 20 fish give ceil(4.47) = 5 rows and 4 columns, so a
  // 20 by 20 area has cells 5 wide and 4 deep.
  const int rows = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
  const int cols = static_cast<int>(std::ceil(static_cast<float>(n) / static_cast<float>(rows)));
  const float w = x / static_cast<float>(cols), h = z / static_cast<float>(rows);
  const float x0 = centerX - x / 2, z0 = centerZ - z / 2;
  const std::uint32_t floorMask = LayerMask::GetMask("plane");
  int visited = 0;
  for (int k = 0; k < n; ++k, ++visited) {
    const int row = k / cols, col = k % cols;
    const float cx = x0 + (static_cast<float>(col) + 0.5f) * w, cz = z0 + (static_cast<float>(row) + 0.5f) * h;
    // Reaches slightly past the cell: for a width of 5 that is 2.78 to either side of the centre
    // instead of 2.5, which blurs the grid.
    const float px = Random::Range(cx - w / 1.8f, cx + w / 1.8f);
    const float pz = Random::Range(cz - h / 1.8f, cz + h / 1.8f);
    RaycastHit hit;
    // The ray starts at height 100 and is 100 long, so it finds floors down to height 0. A cell
    // without a hit gets no fish.
    if (!prefab || !Physics::Raycast(Vector3(px, 100, pz), Vector3::down, hit, 100, floorMask)) continue;
    const float f = hit.point.y;
    if (f < 0 || f >= waterLevel) continue;
    const float d = waterLevel - f;
    // The spread reaches below the floor and above the surface; a fish is kept in the water,
    // half a metre over the floor and a metre under the surface.
    float y = Random::Range(f + 0.5f * d - 0.8f * d, f + 0.5f * d + 1.2f * d);
    // With the floor at 2 and the water at 12 the draw runs from -1 to 19 and is cut to 2.5 to 11.
    // In water shallower than 1.5 m both limits fall together at half a metre over the floor.
    y = Mathf::Clamp(y, f + 0.5f, Mathf::Max(f + 0.5f, waterLevel - 1));
    GameObject* obj = Instantiate(prefab, Vector3(px, y, pz), Quaternion::identity, fishContainer ? fishContainer->transform() : nullptr);
    if (!StartCopy(obj, fishPass, k)) continue;
    obj->SetActive(true);
    Adopt(obj, fishPass);
  }
  Debug::Log(Format("Создано {0} объектов из {1}.", visited, n));
}

FishNPC* FishSpawner::StartCopy(GameObject* obj, const PassportPtr& fishPass, int k) {
  obj->SetName(obj->name() + Format("_{0}", k));
  auto* fish = obj->GetComponent<FishNPC>();
  if (!fish) {
    Destroy(obj);
    return nullptr;
  }
  // The passport goes in before `onStart`, so the fish already has its record when it starts.
  fish->passport = fishPass;
  fish->onStart(waterLevel);
  return fish;
}

void FishSpawner::LogCurrentKind() const {
  Debug::Log(Format("Начался спаун рыб типа {0} с радиусом {1}", KindName(sortedFishesRange[static_cast<std::size_t>(currentFishIndex)]),
                    currentRadius));
}

void FishSpawner::Update() {
  if (!isInit || !player || sortedFishesRange.empty()) return;
  const Vector3 diver = player->transform()->position();
  // Length of the whole position vector, so height counts as well as the distance over the ground.
  playerRadius = diver.magnitude();
  const int last = static_cast<int>(sortedFishesRange.size()) - 1;
  // Moves one step a frame: a diver at 250 takes the radius from 100 to 200 and in the next frame
  // to 300.
  if (currentRadius < playerRadius) {
    currentRadius += 100;
    currentFishIndex = std::min(currentFishIndex + 1, last);
    LogCurrentKind();
  }
  // Cannot undo a step made just above, since the radius less 100 is then the old one, which he
  // had already passed.
  if (playerRadius < currentRadius - 100) {
    currentFishIndex = std::max(currentFishIndex - 1, 0);
    currentRadius = std::max(currentRadius - 100, 100.0f);
    LogCurrentKind();
  }
  std::erase_if(fishes, [&](const Ref<GameObject>& f) {
    if (!f) return true;
    if (Vector3::Distance(f->transform()->position(), diver) <= 1.5f * currentRadius) return false;
    Destroy(f.get());
    return true;
  });
  SpawnFishesIfNeeded();
}

void FishSpawner::SpawnFishesIfNeeded() {
  if (sortedFishesRange.empty()) return;
  const PassportPtr& kind = sortedFishesRange[static_cast<std::size_t>(std::clamp(currentFishIndex, 0, static_cast<int>(sortedFishesRange.size()) - 1))];
  for (int attempt = 0; attempt < maxCreateAttemptsPerFrame && static_cast<int>(fishes.size()) < fishCnt; ++attempt)
    CreateNewFish(kind, 1, 2, 20);
}

int FishSpawner::CreateNewFish(const PassportPtr& fishPass, int count, int minRange, int maxRange) {
  if (!fishPass || !player) return 0;
  const Prefab* prefab = Resources::LoadPrefab(fishPass->prefabPath);
  if (!prefab) return 0;
  const int n = count == 0 ? fishCnt : count;
  int made = 0;
  for (int i = 0; i < n; ++i) {
    GameObject* obj = Instantiate(prefab, fishContainer ? fishContainer->transform() : nullptr);
    FishNPC* fish = StartCopy(obj, fishPass, i);
    if (!fish) continue;
    const Vector3 p = fish->GetPosition(player->transform()->position(), minRange, maxRange, true);
    // A position at the origin is read as no place found: the copy is destroyed and not counted.
    if (p.sqrMagnitude() < 1e-10f) {
      Debug::Log(Format("Destroy fish {0}", p));
      Destroy(obj);
      continue;
    }
    obj->SetActive(true);
    obj->transform()->SetPosition(p);
    Adopt(obj, fishPass);
    ++made;
  }
  return made;
}
