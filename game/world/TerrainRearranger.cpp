/*
 * Builds a grid of one lake's tiles and keeps it centred under the diver by moving tiles instead
 * of making new ones. Init starts CreateTerrains, which sets isInit once the grid stands. From
 * then on Update looks for the tile below the diver and passes a new one through SafeRearrange and
 * RearrangeTerrains to SetTerrains, which fills the free places.
 */
#include "game/world/TerrainRearranger.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Terrain.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/tiers/PerformanceManager.h"
#include "game/world/WorldServices.h"

void TerrainRearranger::Start() {
  if (terrainPref.empty()) Debug::LogError("The lake floor has no tile templates; no lake can be loaded");
}

void TerrainRearranger::Init(int levelNum) {
  Debug::Log("Create terrains from level " + std::to_string(levelNum));
  // The container must exist before CreateTerrains runs, because the copies are parented to it.
  container = GameObject::Create("TerrainContainer")->transform();
  const auto& diver = WorldServices::Current().diverTransform;
  player = diver ? diver() : nullptr;
  StartRoutine(CreateTerrains(levelNum));
  SetSquare();
}

Routine TerrainRearranger::CreateTerrains(int levelNum) {
  terrains.clear();
  if (terrainPref.empty()) co_return;
  const int count = static_cast<int>(terrainPref.size());
  // Numbers outside the list wrap, negative ones too: with 4 templates, level 5 uses index 1 and
  // level -1 uses index 3.
  const int index = levelNum >= 0 && levelNum <= count - 1 ? levelNum : ((levelNum % count) + count) % count;
  const Prefab* tile = terrainPref[static_cast<std::size_t>(index)];
  for (int i = 0; i < 9; ++i) {
    GameObject* copy = Instantiate(tile, initialPos, Quaternion::identity, container.get());
    if (!copy) continue;
    copy->SetName(copy->name() + std::to_string(i));
    terrains.emplace_back(copy);
  }
  co_await EndOfFrame();
  if (terrains.empty()) co_return;
  // All nine copies still lie on one spot. SetTerrains skips the centre while a tile is there, so
  // the first eight go to the outer places and the last one stays as the centre.
  currentTerrain = terrains.back();
  SetTerrains(terrains);
  // Unlike the tiles, scenery does not wrap: a lake beyond the list has none.
  if (levelNum >= 0 && levelNum < static_cast<int>(envPref.size()) && envPref[static_cast<std::size_t>(levelNum)])
    currentEnv = Instantiate(envPref[static_cast<std::size_t>(levelNum)]);
  else
    currentEnv = nullptr;
  if (GameManager* gm = GameManager::Instance(); gm && gm->PerformanceManager) gm->PerformanceManager->onStart();
  isInit = true;
}

void TerrainRearranger::SetSquare() {
  if (!player) return;
  const Vector3 p = player->position();
  prevPlayerPos = p;
  // Both pieces follow in x and z only and keep their own height.
  if (square) square->SetPosition(Vector3(p.x + 15, square->position().y, p.z + 15));
  if (water) water->SetPosition(Vector3(p.x, water->position().y, p.z));
}

void TerrainRearranger::Update() {
  // Runs on one frame in 30, and not while a rearrangement is pending, so two never overlap.
  if (!isInit || Time::frameCount() % 30 != 1 || isRearranging || !player) return;
  const Vector3 p = player->position();
  if (Vector3::Distance(p, prevPlayerPos) > 5) SetSquare();
  RaycastHit hit;
  if (!Physics::Raycast(p, Vector3::down, hit, 200, LayerMask::GetMask("plane"))) return;
  // Only a tile of the standing grid counts: a lake being unloaded keeps its old tiles for two
  // frames, and taking one of those as the centre would leave the grid built on a destroyed tile.
  GameObject* tile = hit.collider ? TileOf(hit.collider->gameObject()) : nullptr;
  if (!tile || tile == currentTerrain.get()) return;
  StartRoutine(SafeRearrange(Ref<GameObject>(tile)));
}

GameObject* TerrainRearranger::TileOf(GameObject* hit) const {
  // The ray may hit a child of a tile, so the search climbs the parents until it meets a tile of
  // the grid.
  for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent()) {
    for (const Ref<GameObject>& tile : terrains)
      if (tile.get() == t->gameObject()) return tile.get();
  }
  return nullptr;
}

Routine TerrainRearranger::SafeRearrange(Ref<GameObject> newTerrain) {
  isRearranging = true;
  co_await NextFrame();
  // The tile can be destroyed during the frame waited for, so the reference is tested again here.
  if (newTerrain) RearrangeTerrains(newTerrain.get());
  isRearranging = false;
}

void TerrainRearranger::RearrangeTerrains(GameObject* newTerrain) {
  if (!newTerrain || !currentTerrain) return;
  const Vector3 n = newTerrain->transform()->position();
  const Vector3 c = currentTerrain->transform()->position();
  std::vector<Ref<GameObject>> moving;
  for (const Ref<GameObject>& tile : terrains) {
    if (!tile) continue;
    const Vector3 t = tile->transform()->position();
    // A tile two steps from the new centre, along an axis on which the centre changed, is left
    // behind. Going from x = -15 to x = 45, the column at x = -75 is 120 away and moves;
    // SetTerrains then puts it at x = 105. A diagonal step moves five tiles. The exact comparison
    // works because positions are whole numbers, -15 plus steps of 60.
    const bool behindX = n.x != c.x && std::fabs(t.x - n.x) == 2 * width;
    const bool behindZ = n.z != c.z && std::fabs(t.z - n.z) == 2 * width;
    if (behindX || behindZ) moving.push_back(tile);
  }
  // Must come before SetTerrains, which lays the grid around currentTerrain.
  currentTerrain = newTerrain;
  SetTerrains(std::move(moving));
}

void TerrainRearranger::SetTerrains(std::vector<Ref<GameObject>> terrainsForMoving) {
  if (terrainsForMoving.empty() || !currentTerrain) return;
  const Vector3 m = currentTerrain->transform()->position();
  auto occupied = [this](Vector3 place) {
    return std::any_of(terrains.begin(), terrains.end(), [&](const Ref<GameObject>& t) {
      if (!t) return false;
      const Vector3 p = t->transform()->position();
      return p.x == place.x && p.z == place.z;
    });
  };
  std::size_t next = 0;
  for (float dx : {-width, 0.0f, width}) {
    for (float dz : {-width, 0.0f, width}) {
      if (next >= terrainsForMoving.size()) return;
      const Vector3 place(m.x + dx, m.y, m.z + dz);
      if (occupied(place)) continue;
      if (GameObject* tile = terrainsForMoving[next++].get()) tile->transform()->SetPosition(place);
    }
  }
}

Routine TerrainRearranger::UnloadTerrains() {
  // Copied before the first wait, so that a new Init can refill the members without its lake being
  // destroyed below.
  std::vector<Ref<GameObject>> tiles = terrains;
  Ref<GameObject> env = currentEnv;
  Ref<Transform> oldContainer = container;
  isInit = false;
  // The old tiles stay in sight for two more frames; out of the floor's layer queries they
  // cannot be taken for the tile under the diver.
  for (const Ref<GameObject>& tile : tiles) {
    if (!tile) continue;
    for (Collider* c : tile->GetComponentsInChildren<Collider>(true)) c->SetEnabled(false);
  }
  co_await EndOfFrame();
  co_await EndOfFrame();
  for (const Ref<GameObject>& tile : tiles) Destroy(tile);
  Destroy(env);
  // Every initialisation makes its own container, so this one is empty now.
  if (oldContainer) Destroy(oldContainer->gameObject());
}

// The pointers own nothing and hold only as long as the current tiles do.
std::vector<Terrain*> TerrainRearranger::TileTerrains() const {
  std::vector<Terrain*> out;
  for (const Ref<GameObject>& tile : terrains)
    if (tile)
      for (Terrain* t : tile->GetComponentsInChildren<Terrain>(true)) out.push_back(t);
  return out;
}
