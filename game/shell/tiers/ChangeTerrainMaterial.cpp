/*
 * Each operation first rebuilds the tile list from the current lake, so tiles of a lake left
 * earlier are not touched, and empty references are skipped.
 */
#include "game/shell/tiers/ChangeTerrainMaterial.h"

#include "engine/core/Debug.h"
#include "engine/core/TextFormat.h"
#include "engine/render/Terrain.h"
#include "game/shell/tiers/PerformanceManager.h"

void ChangeTerrainMaterial::Refresh() {
  terrains.clear();
  for (Terrain* t : PerformanceManager::LakeTerrains()) terrains.emplace_back(t);
}

void ChangeTerrainMaterial::ChangeMaterial() {
  Refresh();
  // From the initial false, the first call applies material2 and the second material1.
  const auto& material = isChanged ? material1 : material2;
  for (const Ref<Terrain>& t : terrains)
    if (t) t->SetMaterialTemplate(material);
  isChanged = !isChanged;
}

// Each tile flips its own flag, so tiles that differed before still differ.
void ChangeTerrainMaterial::Trees() {
  Refresh();
  for (const Ref<Terrain>& t : terrains)
    if (t) t->drawTreesAndFoliage = !t->drawTreesAndFoliage;
}

void ChangeTerrainMaterial::BaseMapDist(int dist) {
  Refresh();
  for (const Ref<Terrain>& t : terrains) {
    if (!t) continue;
    t->basemapDistance = static_cast<float>(dist);
    Debug::Log(Format("Base Map Distance {0} изменено на: {1}", dist, t->basemapDistance));
  }
}
