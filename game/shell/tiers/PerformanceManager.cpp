/*
 * Turns a tier number into concrete scene settings. Each tier is one constant row of figures and
 * member pointers, and Apply plays a row onto the manager: analytics, profile, terrains, then
 * object visibility. onStart gathers the lake's terrains and then takes the tier from the profile,
 * or from the device figures when none is stored; a choice arriving through the subscription uses
 * the same SetGraphics path. The terrain list has to be filled before a tier is applied, because
 * Apply reaches only the tiles in it.
 */
#include "game/shell/tiers/PerformanceManager.h"

#include "engine/core/Debug.h"
#include "engine/core/TextFormat.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/Registry.h"
#include "engine/render/Terrain.h"
#include "game/shell/analytics/FAnalytics.h"
#include "game/shell/platform/PlatformSDKs.h"

namespace {
using PM = PerformanceManager;

// One row per tier. The member pointers let a constant row name fields of a manager, so distances
// and object lists are read from the instance at the moment of applying, with whatever the scene
// has set there.
struct Tier {
  int value;
  const char* analyticsEvent;
  int PM::*baseMapDist;
  float heightmapPixelError;
  float treeDistance;
  float treeBillboardDistance;
  std::vector<Ref<GameObject>> PM::*shown;
  std::vector<Ref<GameObject>> PM::*hidden[2];
};

// Going up the rows the pixel error halves (200, 100, 50) while the tree distances grow (35, 60,
// 100).
const Tier kLow{1, "LOW_PERFOMANCE", &PM::lowBaseMapDist, 200, 35, 5, &PM::lowGo, {&PM::highGo, &PM::mediumGo}};
const Tier kMedium{2, "MEDIUM_PERFOMANCE", &PM::lowBaseMapDist, 100, 60, 15, &PM::mediumGo, {&PM::highGo, &PM::lowGo}};
const Tier kHigh{3, "HIGH_PERFOMANCE", &PM::highBaseMapDist, 50, 100, 30, &PM::highGo, {&PM::lowGo, &PM::mediumGo}};

constexpr int kHighTierGraphicsMemory = 1024;

PlayerInfo* Profile() {
  auto* sdk = PlatformSDKs::Instance();
  return sdk ? sdk->playerInfo() : nullptr;
}

// Without a platform layer the build's own device kind stands.
DeviceType Device() {
  auto* sdk = PlatformSDKs::Instance();
  return sdk ? sdk->deviceType() : DeviceType::Mobile;
}

void SetActive(const Ref<GameObject>& go, bool active) {
  if (go) go->SetActive(active);
}
}  // namespace

std::vector<Terrain*> PerformanceManager::LakeTerrains() {
  // A list supplied by the world is returned as it is; the filter below applies only to the
  // registry.
  if (lakeTerrainsSource) return lakeTerrainsSource();
  // Inactive tiles count too: they must look like the others once the lake shows them.
  std::vector<Terrain*> out;
  for (Terrain* t : Registry<Terrain>::items())
    if (t->alive() && t->gameObject() && !t->gameObject()->isDestroyed()) out.push_back(t);
  return out;
}

void PerformanceManager::OnEnable() {
  // The handler captures this, so the subscription is held in a member and OnDisable can drop it.
  if (subscribeSetGraphics) setGraphicsSub_ = subscribeSetGraphics([this](int tier) { SetGraphics(tier); });
}

void PerformanceManager::OnDisable() { setGraphicsSub_.Reset(); }

int PerformanceManager::AutomaticTier(int systemMemoryMB, int graphicsMemoryMB) const {
  // A phone playing in a browser gets Low before any memory figure is looked at.
  if (Device() == DeviceType::Mobile && Application::isWebPlayer()) return kLow.value;
  constexpr CurrentPlatform platform = PlatformSDKs::currentPlatform;
  // Memory counts only on Android and Amazon; the other platforms start at High.
  if (platform != CurrentPlatform::Android && platform != CurrentPlatform::Amazon) return kHigh.value;
  // Both comparisons are strict. With the default limit of 3100, a device with 4000 MB of system
  // memory and 1024 MB of graphics memory gets Low, and one with 1025 MB gets High.
  return systemMemoryMB > lowMemory && graphicsMemoryMB > kHighTierGraphicsMemory ? kHigh.value : kLow.value;
}

void PerformanceManager::onStart() {
  terrains.clear();
  for (Terrain* t : LakeTerrains()) terrains.emplace_back(t);

  PlayerInfo* profile = Profile();
  // Zero or less means no tier has been chosen yet.
  if (profile && profile->Graphics() > 0) {
    SetGraphics(profile->Graphics());
    return;
  }
  const int cores = SystemInfo::processorCount();
  const int vram = SystemInfo::graphicsMemorySize();
  const int width = Screen::width();
  const int height = Screen::height();
  const int memory = SystemInfo::systemMemorySize();
  const int tier = AutomaticTier(memory, vram);
  SetGraphics(tier);
  // Read back after SetGraphics, since applying the tier has just written it to the profile;
  // without a profile the computed tier is logged.
  const int stored = profile ? profile->Graphics() : tier;
  Debug::Log(Format("Устройство: {0} ядер, {1} МБ VRAM, systemMemory: {2} разрешение экрана: {3}x{4} уровени графики: {5}",
                    cores, vram, memory, width, height, stored));
}

void PerformanceManager::SetGraphics(int obj) {
  switch (obj) {
    case 1:
      SetLowTierSettings();
      break;
    case 2:
      SetMediumSettings();
      break;
    case 3:
      SetHighTierSettings();
      break;
    default:
      break;
  }
}

namespace {
void Apply(PerformanceManager& pm, const Tier& tier) {
  if (auto* analytics = FAnalytics::Instance()) analytics->LogEvent(tier.analyticsEvent, "", std::string(), true);
  if (PlayerInfo* profile = Profile()) profile->SetGraphics(tier.value);
  for (const Ref<Terrain>& t : pm.terrains) {
    if (!t) continue;
    t->basemapDistance = static_cast<float>(pm.*tier.baseMapDist);
    t->heightmapPixelError = tier.heightmapPixelError;
    t->treeDistance = tier.treeDistance;
    t->treeBillboardDistance = tier.treeBillboardDistance;
  }
  // Hidden first, so an object listed for this tier and another one ends up shown.
  for (auto list : tier.hidden)
    for (const Ref<GameObject>& go : pm.*list) SetActive(go, false);
  for (const Ref<GameObject>& go : pm.*tier.shown) SetActive(go, true);
}
}  // namespace

void PerformanceManager::SetLowTierSettings() {
  Apply(*this, kLow);
  // The animated water is cheaper on phones playing in a browser; nothing switches it back.
  if (PlatformSDKs::currentPlatform == CurrentPlatform::CrazyGame && Device() == DeviceType::Mobile) {
    SetActive(waterStandard, false);
    SetActive(waterAnimated, true);
  }
}

void PerformanceManager::SetMediumSettings() { Apply(*this, kMedium); }

void PerformanceManager::SetHighTierSettings() {
  Apply(*this, kHigh);
  ChangeMaterials();
}

// Asks for the lake's tiles afresh instead of using the list onStart keeps.
void PerformanceManager::ChangeMaterials() {
  // When no material was registered under the asset's name, the shader it is named after stands
  // in, shared by every tile.
  auto material = MaterialLibrary::Find(kTerrainMaterial);
  if (!material) material = MaterialLibrary::Find(ShaderName::kTerrainLayered);
  // The lower tiers keep whatever material the tiles have, so this one stays once set.
  for (Terrain* t : LakeTerrains()) t->SetMaterialTemplate(material);
}
