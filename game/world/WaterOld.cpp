/*
 * Each frame, Update selects the shader keyword for a water mode the material supports and scrolls
 * the waves by game time.
 */
#include "game/world/WaterOld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

WaterOld::WaterMode WaterOld::FindHardwareWaterSupport(const Material& m) {
  const std::string tag = m.GetTag("WATERMODE");
  if (tag == "Refractive") return WaterMode::Refractive;
  if (tag == "Reflective") return WaterMode::Reflective;
  // A missing or unknown tag counts as Simple.
  return WaterMode::Simple;
}

WaterOld::WaterMode WaterOld::GetWaterMode(const Material& m) const {
  // The smaller number wins, so the material's tag caps the wished mode; this relies on WaterMode
  // being numbered from the simplest up.
  return static_cast<WaterMode>(std::min(static_cast<int>(waterMode), static_cast<int>(FindHardwareWaterSupport(m))));
}

void WaterOld::SetKeywords(Material& m, WaterMode mode) {
  // The order must match the numbers of WaterMode, since the index is compared with the mode.
  static constexpr const char* kKeywords[] = {"WATER_SIMPLE", "WATER_REFLECTIVE", "WATER_REFRACTIVE"};
  for (int i = 0; i < 3; ++i) {
    if (i == static_cast<int>(mode)) {
      m.EnableKeyword(kKeywords[i]);
    } else {
      m.DisableKeyword(kKeywords[i]);
    }
  }
}

void WaterOld::SetWaves(Material& m, double secondsSinceLoad) {
  const Vector4 s = m.GetVector("WaveSpeed");
  const float k = m.GetFloat("_WaveScale");
  const double t = secondsSinceLoad / 20.0;
  const Vector4 scale4(k, k, k * 0.4f, k * 0.45f);
  m.SetVector("_WaveScale4", scale4);
  auto offset = [t](float speed, float scale) {
    // Whole turns are dropped in double, leaving -0.5 to 0.5, so the float stays precise in long
    // sessions. Speed 10, scale 0.1 and 26 seconds give 1.3, stored as about 0.3.
    return static_cast<float>(std::remainder(static_cast<double>(speed) * scale * t, 1.0));
  };
  m.SetVector("_WaveOffset", Vector4(offset(s.x, scale4.x), offset(s.y, scale4.y), offset(s.z, scale4.z),
                                     offset(s.w, scale4.w)));
}

void WaterOld::Update() {
  auto* r = GetComponent<Renderer>();
  if (!r || !r->enabled()) return;
  Material* m = r->material();
  if (!m) return;
  SetKeywords(*m, GetWaterMode(*m));
  SetWaves(*m, Time::timeAsDouble());
}
