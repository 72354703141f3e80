/*
 * Computes fog from one shared static state, which Reset replaces as a whole.
 */
#include "engine/render/RenderSettings.h"

float RenderSettings::FogFactor(FogMode mode, float distance, float start, float end, float density) {
  float f = 1.0f;
  switch (mode) {
    case FogMode::Linear:
      // From 0 to 300, distance 75 gives 0.75. If end is not beyond start, a hard step at start
      // avoids dividing by zero.
      f = end > start ? (end - distance) / (end - start) : (distance < start ? 1.0f : 0.0f);
      break;
    case FogMode::Exponential:
      f = std::exp(-density * distance);
      break;
    case FogMode::ExponentialSquared: {
      const float d = density * distance;
      f = std::exp(-d * d);
      break;
    }
  }
  return Mathf::Clamp01(f);
}

float RenderSettings::FogFactor(float distance) {
  if (!s_.fog) return 1.0f;
  return FogFactor(s_.fogMode, distance, s_.fogStart, s_.fogEnd, s_.fogDensity);
}

Color RenderSettings::ApplyFog(Color surface, float distance) {
  const float f = FogFactor(distance);
  Color c = Color::LerpUnclamped(s_.fogColor, surface, f);
  // The blend covers alpha too, so the surface's own is restored.
  c.a = surface.a;
  return c;
}

void RenderSettings::Reset() { s_ = RenderSettingsState{}; }
