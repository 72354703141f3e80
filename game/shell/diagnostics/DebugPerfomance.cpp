/*
 * Switches heavy parts of the running game for performance tests and wipes the saved data after a
 * quick series of presses. Most switches flip a flag that is true while the part is off, then pass
 * the result to the game manager, the diagnostics hooks or the lake's terrains. The wipe keeps a
 * copy of the profile before it deletes anything.
 */
#include "game/shell/diagnostics/DebugPerfomance.h"

#include <fstream>

#include "engine/core/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/Terrain.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/diagnostics/DiagnosticsHooks.h"
#include "game/shell/platform/PlatformSDKs.h"
#include "game/shell/tiers/PerformanceManager.h"

void DebugPerfomance::DisableFish() {
  isFish = !isFish;
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  if (isFish) {
    gm->UnloadFishs();
  } else {
    const PlatformSDKs* sdk = PlatformSDKs::Instance();
    // Without a profile the fish of lake 0 are spawned.
    gm->SpawnFishs(sdk && sdk->playerInfo() ? sdk->playerInfo()->Lake() : 0);
  }
}

void DebugPerfomance::DisableFishers() {
  isDivers = !isDivers;
  const DiagnosticsHooks& hooks = Diagnostics();
  const auto& action = isDivers ? hooks.deleteRivals : hooks.createRivals;
  if (action) action();
}

void DebugPerfomance::DisableTrees() {
  isTrees = !isTrees;
  for (Terrain* t : PerformanceManager::LakeTerrains()) t->drawTreesAndFoliage = !isTrees;
}

void DebugPerfomance::ChangeMaterials() {
  // The index is used before it advances, so the button shows the material just applied. It must
  // stay within 0-3; after 3 the step gives (3 + 1) % 4 = 0.
  const char* name = kMaterials[material];
  auto chosen = MaterialLibrary::Find(name);
  for (Terrain* t : PerformanceManager::LakeTerrains()) t->SetMaterialTemplate(chosen);
  if (materialBtn) materialBtn->SetText(name);
  material = (material + 1) % 4;
}

void DebugPerfomance::DisablePlayer() {
  isPlayer = !isPlayer;
  if (Diagnostics().setDiverEnabled) Diagnostics().setDiverEnabled(!isPlayer);
}

void DebugPerfomance::DisableTerrains() {
  // The diver's tile stays on. Without a hook or a current tile nothing is spared, and a second
  // press does not bring the tiles back.
  GameObject* keep = Diagnostics().currentTile ? Diagnostics().currentTile() : nullptr;
  for (Terrain* t : PerformanceManager::LakeTerrains()) {
    if (t->gameObject() != keep) t->gameObject()->SetActive(false);
  }
}

void DebugPerfomance::DisableEffects() {
  isEffects = !isEffects;
  if (effects) effects->SetActive(!isEffects);
}

void DebugPerfomance::DisableWater() {
  isWater = !isWater;
  if (water) water->SetActive(!isWater);
}

void DebugPerfomance::ResetData() {
  // The first press opens the window. Pressed first at 10.0 s, the series may wipe until just
  // before 12.0 s: a sixth press at 11.5 s does, one at 12.0 s does not. Late presses still count,
  // and the ninth sets the count to 0, so the tenth opens a new window.
  if (count == 0) timer = Time::time() + 2.0f;
  count += 1;
  if (count > 8) {
    count = 0;
    return;
  }
  if (count <= 5 || Time::time() >= timer) return;

  // A wipe is for starting over on a test device, never for losing a profile: the saved one is
  // written next to the store first, and nothing is deleted when it cannot be.
  const std::filesystem::path kept = Application::persistentDataPath() / kKeptProfileFile;
  const std::string key = PlatformSDKs::PlayerDataKey();
  // With no stored profile there is nothing to keep, and the wipe goes ahead.
  if (PlayerPrefs::HasKey(key)) {
    std::ofstream out(kept, std::ios::binary | std::ios::trunc);
    out << PlayerPrefs::GetString(key);
    // Closing flushes the buffer, so a write that fails late, as on a full disk, is caught by the
    // check below.
    out.close();
    if (!out) {
      Debug::LogError("The saved data was not deleted: the profile cannot be kept in " + kept.string());
      count = 0;
      return;
    }
  }
  PlayerPrefs::DeleteAll();
  // The deletion reaches the disk before the game ends, or the next start would find it all again.
  PlayerPrefs::Save();
  PlayerPrefs::Flush();
  Debug::Log("All saved data was deleted; the profile was kept in " + kept.string());
  Application::Quit();
}
