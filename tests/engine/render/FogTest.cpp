/*
 * Checks how much of a surface's colour is left at a distance in fog, and the colour that results.
 * FogFactor gets its mode and distances as arguments, while ApplyFog uses the settings held by
 * RenderSettings, so the colour test resets those before and after.
 */
#include <gtest/gtest.h>

#include "engine/render/RenderSettings.h"

TEST(Fog, FactorFollowsTheModeFormulas) {
  struct Case {
    FogMode mode;
    float distance, start, end, density, expected;
  };
  // The factor is the share of the surface colour that remains: 1 is no fog, 0 is fog only. Linear
  // is (end - distance) / (end - start) held to 0..1, so 275 between 200 and 300 gives 25 / 100 =
  // 0.25. The squared mode squares density times distance: 40 * 0.05 = 2, hence exp(-4).
  const Case cases[] = {
      // The underwater look: linear from 5 to 20 metres.
      {FogMode::Linear, 0, 5, 20, 0, 1},
      {FogMode::Linear, 5, 5, 20, 0, 1},
      {FogMode::Linear, 12.5f, 5, 20, 0, 0.5f},
      {FogMode::Linear, 20, 5, 20, 0, 0},
      {FogMode::Linear, 100, 5, 20, 0, 0},
      // Above water: 200 to 300.
      {FogMode::Linear, 275, 200, 300, 0, 0.25f},
      {FogMode::Exponential, 0, 0, 0, 0.05f, 1},
      {FogMode::Exponential, 20, 0, 0, 0.05f, std::exp(-1.0f)},
      {FogMode::ExponentialSquared, 20, 0, 0, 0.05f, std::exp(-1.0f)},
      {FogMode::ExponentialSquared, 40, 0, 0, 0.05f, std::exp(-4.0f)},
      {FogMode::ExponentialSquared, 10, 0, 0, 0.05f, std::exp(-0.25f)},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(RenderSettings::FogFactor(c.mode, c.distance, c.start, c.end, c.density), c.expected, 1e-5f)
        << static_cast<int>(c.mode) << " at " << c.distance;
  }
}

TEST(Fog, ColourThroughFogBlendsTowardFogColourAndKeepsAlpha) {
  RenderSettings::Reset();
  const Color surface(1, 0, 0, 0.5f);
  EXPECT_EQ(RenderSettings::ApplyFog(surface, 1000), surface) << "fog is off by default";
  RenderSettings::SetFog(true);
  RenderSettings::SetFogMode(FogMode::Linear);
  RenderSettings::SetFogColor(Color(0, 0.619f, 0.78f));
  RenderSettings::SetFogStartDistance(5);
  RenderSettings::SetFogEndDistance(20);
  EXPECT_EQ(RenderSettings::ApplyFog(surface, 2), surface);
  EXPECT_EQ(RenderSettings::ApplyFog(surface, 30), Color(0, 0.619f, 0.78f, 0.5f));
  // The factor is (20 - 12.5) / 15 = 0.5, so red falls from 1 to 0.5 and green rises from 0 to
  // 0.619 / 2 = 0.3095. Alpha stays the surface's 0.5.
  EXPECT_EQ(RenderSettings::ApplyFog(surface, 12.5f), Color(0.5f, 0.3095f, 0.39f, 0.5f));
  RenderSettings::Reset();
}
