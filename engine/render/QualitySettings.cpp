/*
 * Turns a quality index into a row of preset figures and copies that row into the shared current
 * state, so the single-value setters never alter the presets.
 */
#include "engine/render/QualitySettings.h"

#include "engine/core/Math.h"

namespace {
const std::vector<std::string> kNames = {"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
// Rows pair with kNames by position, and the index clamps use the size of kNames, so both lists
// must grow together.
const QualitySettings::Level kLevels[] = {
    {ShadowQuality::Disable, ShadowResolution::Low, 15, 0, 0.3f, 0, 0},
    {ShadowQuality::Disable, ShadowResolution::Low, 20, 0, 0.4f, 0, 0},
    {ShadowQuality::HardOnly, ShadowResolution::Low, 20, 0, 0.7f, 1, 1},
    {ShadowQuality::HardOnly, ShadowResolution::Medium, 40, 0, 1.0f, 2, 1},
    {ShadowQuality::All, ShadowResolution::High, 70, 2, 1.5f, 3, 1},
    {ShadowQuality::All, ShadowResolution::High, 150, 2, 2.0f, 4, 1},
};
}  // namespace

const std::vector<std::string>& QualitySettings::names() { return kNames; }

const QualitySettings::Level& QualitySettings::level(int index) {
  return kLevels[Mathf::Clamp(index, 0, static_cast<int>(kNames.size()) - 1)];
}

void QualitySettings::SetQualityLevel(int index, bool /*applyExpensiveChanges*/) {
  s_level = Mathf::Clamp(index, 0, static_cast<int>(kNames.size()) - 1);
  s_ = level(s_level);
}
