/*
 * Translates a material into what the surface program needs: a SurfaceKind that selects the look,
 * then uniform values. KindOf reads the shader name, keywords, tags and properties, and its result
 * steers SetMaterialUniforms. Missing properties fall back to built-in colours or to the frame's
 * sky. The setters take only locations from the Program and write to whichever program is in use,
 * so that same program must be bound first.
 */
#include "engine/drivers/gl/GlMaterials.h"

#include <string>

#include "engine/render/Material.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/ShaderNames.h"

namespace {
// From this queue up a material draws with the transparent ones.
constexpr int kTransparentQueue = 2500;
}  // namespace

namespace GlMaterials {

SurfaceKind KindOf(const Material& m) {
  namespace S = ShaderName;
  SurfaceKind k;
  // A material without a shader counts as lit, which also gives it the 0.3 gloss below.
  const std::string_view s = m.shader() ? std::string_view(m.shader()->name()) : S::kLit;
  k.textured = static_cast<bool>(m.GetTexture(MaterialProperty::kBaseMap));
  if (s == S::kFlatColor) {
    k.unlit = true;
    // Flat colour ignores a base map even when the material has one.
    k.textured = false;
  } else if (s == S::kFlatTexture || s == S::kFlatTransparent) {
    k.unlit = true;
  } else if (s == S::kTerrain || s == S::kTerrainLayered) {
    k.terrain = true;
  } else if (s == S::kWater || s == S::kFxWater) {
    k.water = true;
    k.textured = false;
    const std::string tag = m.GetTag("WATERMODE");
    // Reflective is tested first, so it wins when a keyword asks for one look and the tag for the
    // other; with neither, the mode stays Simple.
    if (m.IsKeywordEnabled("WATER_REFLECTIVE") || tag == "Reflective") {
      k.waterMode = SurfaceKind::WaterMode::Reflective;
    } else if (m.IsKeywordEnabled("WATER_REFRACTIVE") || tag == "Refractive") {
      k.waterMode = SurfaceKind::WaterMode::Refractive;
    }
  } else if (s == S::kSpecular) {
    k.gloss = 0.6f;
  } else if (s == S::kLit) {
    k.gloss = 0.3f;
  }
  // An explicit smoothness replaces the default of any shader kind, including an explicit 0, which
  // removes the highlight.
  if (m.HasProperty(MaterialProperty::kSmoothness)) k.gloss = m.GetFloat(MaterialProperty::kSmoothness);
  // Either test suffices: a material in queue 2000 with alpha 0.5 is transparent, and so is an
  // opaque colour in queue 3000.
  k.transparent = m.renderQueue() >= kTransparentQueue || m.color().a < 0.999f;
  return k;
}

void SetMaterialUniforms(GlPrograms::Program& p, const Material& m, const SurfaceKind& k, const RenderFrame& frame) {
  namespace P = MaterialProperty;
  const auto& u = p.slot;
  // Without a tiling property the base map is scaled by one and not shifted.
  const Vector4 st = m.HasProperty(P::kBaseMapTiling) ? m.GetVector(P::kBaseMapTiling) : Vector4(1, 1, 0, 0);
  glUniform4f(u[GlPrograms::kSlotBaseMapTiling], st.x, st.y, st.z, st.w);
  Color c = m.color();
  if (k.water) {
    // The refraction colour comes before the base colour, then a fixed blue-green. Whatever alpha
    // it carries is overwritten by the mode's own.
    c = m.HasProperty(P::kRefrColor) ? m.GetColor(P::kRefrColor)
                                     : (m.HasProperty(P::kBaseColor) ? m.color() : Color(0.1f, 0.35f, 0.45f));
    // The clearer the look, the more of the lake floor shows through.
    c.a = k.waterMode == SurfaceKind::WaterMode::Refractive   ? 0.55f
          : k.waterMode == SurfaceKind::WaterMode::Reflective ? 0.85f
                                                              : 0.75f;
    const Color hz = m.HasProperty(P::kHorizonColor) ? m.GetColor(P::kHorizonColor) : frame.skyHorizon;
    glUniform4f(u[GlPrograms::kSlotHorizonColor], hz.r, hz.g, hz.b, 1);
  }
  glUniform4f(u[GlPrograms::kSlotColor], c.r, c.g, c.b, c.a);
  if (k.terrain) {
    // Each band colour falls back by itself, so a material may set just one of them.
    auto col = [&](std::string_view name, Color d) { return m.HasProperty(name) ? m.GetColor(name) : d; };
    const Color sand = col(P::kSandColor, Color(0.76f, 0.70f, 0.50f));
    const Color grass = col(P::kGrassColor, Color(0.33f, 0.45f, 0.22f));
    const Color rock = col(P::kRockColor, Color(0.45f, 0.42f, 0.40f));
    glUniform4f(u[GlPrograms::kSlotSandColor], sand.r, sand.g, sand.b, 1);
    glUniform4f(u[GlPrograms::kSlotGrassColor], grass.r, grass.g, grass.b, 1);
    glUniform4f(u[GlPrograms::kSlotRockColor], rock.r, rock.g, rock.b, 1);
  }
  glUniform1f(u[GlPrograms::kSlotGloss], k.gloss);
}

// Kept apart from the other material uniforms because the base height belongs to the tile: tiles
// sharing a material still need their own call. The vector holds the sand, grass and rock heights,
// then the base.
void SetTerrainBands(GlPrograms::Program& p, const Material& m, float baseHeight) {
  namespace P = MaterialProperty;
  auto num = [&](std::string_view name, float d) { return m.HasProperty(name) ? m.GetFloat(name) : d; };
  glUniform4f(p.slot[GlPrograms::kSlotBands], num(P::kSandHeight, 3), num(P::kGrassHeight, 20),
              num(P::kRockHeight, 35), baseHeight);
}

// The frame's colours are written first, so both outputs are set even without a skybox, and a
// skybox may replace just one of them.
void SkyColors(const RenderFrame& frame, Color& zenith, Color& horizon) {
  zenith = frame.skyZenith;
  horizon = frame.skyHorizon;
  if (!frame.skybox) return;
  if (frame.skybox->HasProperty(MaterialProperty::kSkyTint)) zenith = frame.skybox->GetColor(MaterialProperty::kSkyTint);
  if (frame.skybox->HasProperty(MaterialProperty::kGroundColor))
    horizon = frame.skybox->GetColor(MaterialProperty::kGroundColor);
}

bool IsHoleMask(const Material* m) { return m && m->shader() && m->shader()->name() == ShaderName::kCanvasHoleMask; }

}  // namespace GlMaterials
