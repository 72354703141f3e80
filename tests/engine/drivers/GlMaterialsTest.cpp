// What the GL renderer makes of a material: the kind name, keywords, tags, queue and properties
// decide whether a surface is lit, textured, banded, water or blended. A kind the shader table
// knows but the renderer reads wrongly would draw silently in the wrong look.
#include <gtest/gtest.h>

#include <functional>

#include "engine/drivers/gl/GlMaterials.h"
#include "engine/render/Material.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Texture2D.h"

namespace {
using Mode = SurfaceKind::WaterMode;

// One row of the table: a shader name, a change made to the material, and the surface expected
// from the two together. The flags are filled by position, so their order here must match the
// rows.
struct Case {
  const char* shader;
  std::function<void(Material&)> setup;
  bool unlit, textured, terrain, water, transparent;
  float gloss;
  Mode waterMode;
};
}  // namespace

TEST(GlMaterials, EachKindAndPropertyGivesItsSurface) {
  // Created before any material and, as the first local, destroyed after them all.
  TestEngine te;
  // Kept in a local for the whole test, since the materials are handed only a raw pointer to it.
  const auto picture = Texture2D::whiteTexture();
  const auto withPicture = [&](Material& m) { m.SetMainTexture(picture.get()); };
  const auto none = [](Material&) {};
  // Neighboring rows differ in one thing, to show what decides each flag. The same picture makes
  // Lit textured but not Flat/Color or Water, so the kind has a say too. An alpha of 0.5 turns Lit
  // transparent with no change of shader. Water mode can come from a keyword or from a tag, and
  // Simple is the result when neither is set.
  const Case cases[] = {
      {"Lit", none, false, false, false, false, false, 0.3f, Mode::Simple},
      {"Lit", withPicture, false, true, false, false, false, 0.3f, Mode::Simple},
      {"Lit", [](Material& m) { m.SetFloat("smoothness", 0.9f); }, false, false, false, false, false, 0.9f, Mode::Simple},
      {"Lit", [](Material& m) { m.SetColor(Color(1, 1, 1, 0.5f)); }, false, false, false, false, true, 0.3f, Mode::Simple},
      {"Lit/Matte", none, false, false, false, false, false, 0.0f, Mode::Simple},
      {"Specular", none, false, false, false, false, false, 0.6f, Mode::Simple},
      {"Flat/Color", withPicture, true, false, false, false, false, 0.0f, Mode::Simple},
      {"Flat/Texture", withPicture, true, true, false, false, false, 0.0f, Mode::Simple},
      {"Flat/Transparent", withPicture, true, true, false, false, true, 0.0f, Mode::Simple},
      {"Terrain", none, false, false, true, false, false, 0.0f, Mode::Simple},
      {"Terrain/Layered", none, false, false, true, false, false, 0.0f, Mode::Simple},
      {"Water", withPicture, false, false, false, true, true, 0.0f, Mode::Simple},
      {"FX/Water", [](Material& m) { m.EnableKeyword("WATER_REFLECTIVE"); }, false, false, false, true, true, 0.0f,
       Mode::Reflective},
      {"FX/Water", [](Material& m) { m.SetOverrideTag("WATERMODE", "Refractive"); }, false, false, false, true, true,
       0.0f, Mode::Refractive},
  };
  for (const Case& c : cases) {
    Material m(c.shader);
    // Stops the test here if the name led to another shader, since the surface checks would then
    // describe the wrong kind.
    ASSERT_EQ(m.shader()->name(), c.shader) << "the shader table knows " << c.shader;
    c.setup(m);
    // Read after the setup has run, because the result reflects the keywords, tags and properties
    // set at that moment.
    const SurfaceKind k = GlMaterials::KindOf(m);
    SCOPED_TRACE(c.shader);
    EXPECT_EQ(k.unlit, c.unlit);
    EXPECT_EQ(k.textured, c.textured);
    EXPECT_EQ(k.terrain, c.terrain);
    EXPECT_EQ(k.water, c.water);
    EXPECT_EQ(k.transparent, c.transparent);
    EXPECT_FLOAT_EQ(k.gloss, c.gloss);
    EXPECT_EQ(k.waterMode, c.waterMode);
  }
}

TEST(GlMaterials, OnlyTheHoleMaskKindCutsAHole) {
  const Material hole("Canvas/HoleMask"), canvas("Canvas");
  EXPECT_TRUE(GlMaterials::IsHoleMask(&hole));
  EXPECT_FALSE(GlMaterials::IsHoleMask(&canvas));
  // A null material is a valid question and gives false, so callers need no check of their own.
  EXPECT_FALSE(GlMaterials::IsHoleMask(nullptr));
}
