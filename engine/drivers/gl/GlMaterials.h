#pragma once
#include "engine/core/Math.h"
#include "engine/drivers/gl/GlPrograms.h"

class Material;
struct RenderFrame;

/// What a material's shader kind and properties ask of the surface program.
struct SurfaceKind {
  /// Water's three looks: a flat colour, the mirrored world, or a clearer see-through surface.
  enum class WaterMode { Simple, Reflective, Refractive };
  /// No lighting: the colour (and base map) as they are.
  bool unlit = false;
  /// The base map is sampled.
  bool textured = false;
  /// Height bands of sand, grass and rock.
  bool terrain = false;
  /// The water surface.
  bool water = false;
  /// Drawn after the opaque world, blended and back to front.
  bool transparent = false;
  /// Strength of the highlight, 0 for none.
  float gloss = 0;
  /// For water: which look.
  WaterMode waterMode = WaterMode::Simple;
};

/// Reading materials for the GL renderer: the kind of surface a material is, and the uniform
/// values its properties give.
namespace GlMaterials {
/// The surface kind of a material, from its shader name, keywords, tags, queue and properties.
SurfaceKind KindOf(const Material& m);
/// Sets the uniforms that depend on the material alone (colour, tiling, gloss, water and terrain
/// colours) on a surface program.
void SetMaterialUniforms(GlPrograms::Program& p, const Material& m, const SurfaceKind& k, const RenderFrame& frame);
/// Sets the terrain bands, which stand on the drawn tile's own base height.
void SetTerrainBands(GlPrograms::Program& p, const Material& m, float baseHeight);
/// The sky's overhead and horizon colours: the skybox material's, else the frame's.
void SkyColors(const RenderFrame& frame, Color& zenith, Color& horizon);
/// True for a material drawn with the hole mask.
bool IsHoleMask(const Material* m);
}  // namespace GlMaterials
