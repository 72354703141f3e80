/*
 * Sets up one lake and takes it down again. LoadLevel stores the lake in the profile before it
 * starts the tiles, the fish, the colours, the music and the dive interface; UnloadLevel goes
 * through the same managers and services to clear the scene. Services are optional callbacks and
 * managers are checked for null, so a missing one costs only its own step.
 */
#include "game/world/Level.h"

#include "engine/core/Debug.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "game/shell/analytics/FAnalytics.h"
#include "game/shell/audio/SoundManager.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/platform/PlatformSDKs.h"
#include "game/world/TerrainRearranger.h"
#include "game/world/WorldServices.h"

namespace {
// Skips a callback that was not set.
template <class F, class... A>
void Call(const F& f, A... a) {
  if (f) f(a...);
}
}  // namespace

void Level::LoadLevel(int levelNum) {
  // A lake still standing goes first, so that two sets of tiles, fish and rivals never share the
  // lake (the post-dive views can start a dive while the start-up lake is still loaded).
  if (loaded_) UnloadLevel();
  loaded_ = true;
  const WorldServices& s = WorldServices::Current();
  if (auto* sdk = PlatformSDKs::Instance(); sdk && sdk->playerInfo()) sdk->playerInfo()->SetLake(levelNum);
  GameManager* gm = GameManager::Instance();
  if (gm && gm->TerrainRearranger) gm->TerrainRearranger->Init(levelNum);
  StartRoutine(SpawnFishs(levelNum));
  if (FAnalytics* a = FAnalytics::Instance()) a->LogEvent("LOAD_LEVEL", "count", std::int32_t{levelNum});
  SetLevelColors(levelNum);
  if (SoundManager* sm = SoundManager::Instance()) sm->PlayUnderwaterMusic();
  if (gm) {
    auto* sdk = PlatformSDKs::Instance();
    gm->SpawnFishs(sdk && sdk->playerInfo() ? sdk->playerInfo()->Lake() : levelNum);
  }
  Call(s.hideGamePlayUI, false);
  Call(s.setCrossHair, true);
  Call(s.showInAppShopBtn, false);
  Call(s.diverAnimatorTrigger, std::string("onDiveTrigger"));
  Call(s.tournamentStart);
}

void Level::UnloadLevel() {
  loaded_ = false;
  const WorldServices& s = WorldServices::Current();
  Call(s.resetPosition);
  GameManager* gm = GameManager::Instance();
  // Unloading the tiles is a routine, and the steps below do not wait for it to finish.
  if (gm && gm->TerrainRearranger) StartRoutine(gm->TerrainRearranger->UnloadTerrains());
  Call(s.tournamentDeleteFishers);
  Call(s.stopFollowTarget);
  Call(s.resetUpTimeWater);
  Call(s.setMaxHealth);
  if (gm) gm->UnloadFishs();
}

Routine Level::SpawnFishs(int levelNum) {
  co_await EndOfFrame();
  // The manager is looked up after the wait, not held across it.
  if (GameManager* gm = GameManager::Instance()) gm->SpawnFishs(levelNum);
}

void Level::SetLevelColors(int num) {
  if (watersGO) watersGO->SetActive(true);
  // The table has 20 entries, so ids 0 to 19 have a colour. Any other id leaves here with the
  // water surfaces already switched on.
  if (num < 0 || num >= static_cast<int>(clr.size())) {
    Debug::LogWarning("Lake " + std::to_string(num) + " has no water colour; the colours stay as they were");
    return;
  }
  Color colour;
  // A string that does not parse leaves the water, sea floor and fog as they were.
  if (!Color::ParseHtmlString(clr[static_cast<std::size_t>(num)], colour)) return;
  SetWaterColor(colour, water1.get());
  SetWaterColor(colour, water2.get());
  ChangeMaterialColor(colour);
  RenderSettings::SetFogColor(colour);
  RenderSettings::SetFog(true);
}

void Level::SetWaterColor(Color clr1, MeshRenderer* water) {
  if (!water) return;
  Material* m = water->material();
  if (!m) return;
  // When the shader is not found the material keeps its own and still gets both colours.
  if (Shader* shader = Shader::Find("FX/Water")) m->SetShader(shader);
  m->SetColor("_RefrColor", clr1);
  m->SetColor("_HorizonColor", clr1);
}

void Level::ChangeMaterialColor(Color newColor) {
  GameManager* gm = GameManager::Instance();
  if (!gm || !gm->TerrainRearranger || !gm->TerrainRearranger->square) return;
  // Each renderer keeps one instance of its own and only its colour changes, so a long game does
  // not pile up a copy per lake load.
  for (Renderer* r : gm->TerrainRearranger->square->gameObject()->GetComponentsInChildren<Renderer>()) {
    // Tested first, so a switched-off renderer is not asked for a material instance.
    if (!r->enabled()) continue;
    if (Material* m = r->material()) m->SetColor(newColor);
  }
}
