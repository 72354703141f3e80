/*
 * Checks the graphics tier on each Update and retags the renderer's material when it changes;
 * without a material the tier is not recorded, so the next Update tries again.
 */
#include "game/world/scene/WaterQuality.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "game/shell/platform/PlatformSDKs.h"

const char* WaterQuality::TagForTier(int tier) {
  switch (tier) {
    case 1:
      return "";
    case 2:
      return "Reflective";
    default:
      return "Refractive";
  }
}

void WaterQuality::Update() {
  auto* sdk = PlatformSDKs::Instance();
  const int tier = sdk && sdk->playerInfo() ? sdk->playerInfo()->Graphics() : 0;
  // applied_ starts at -1, so even tier 0 is written once.
  if (tier == applied_) return;
  auto* r = GetComponent<Renderer>();
  if (Material* m = r ? r->material() : nullptr) {
    m->SetOverrideTag("WATERMODE", TagForTier(tier));
    applied_ = tier;
  }
}
