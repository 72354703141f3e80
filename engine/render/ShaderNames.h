#pragma once
#include <string_view>

/// Our shader kinds, by the name a material asks for. A kind says how a surface is lit and
/// blended; the GL driver holds the programs that draw them.
namespace ShaderName {
/// Lit by the sun and the point lights, with a soft highlight; what a material gets by default.
inline constexpr std::string_view kLit = "Standard";
/// Lit, with no highlight at all.
inline constexpr std::string_view kLitMatte = "Diffuse";
/// Lit, with a stronger highlight.
inline constexpr std::string_view kSpecular = "Specular";
/// The base colour alone: no light, no texture.
inline constexpr std::string_view kFlatColor = "Unlit/Color";
/// The base map times the base colour, no light.
inline constexpr std::string_view kFlatTexture = "Unlit/Texture";
/// As Flat/Texture, drawn with the transparent queue.
inline constexpr std::string_view kFlatTransparent = "Unlit/Transparent";
/// The lake floor: sand, grass and rock in height bands.
inline constexpr std::string_view kTerrain = "Terrain";
/// The lake floor with its bands, as the high graphics tier draws it.
inline constexpr std::string_view kTerrainLayered = "Nature/Terrain/Diffuse";
/// Our water surface: simple, reflective or refractive.
inline constexpr std::string_view kWater = "Water";
/// The water surface under the name the lakes' colour setting gives it.
inline constexpr std::string_view kFxWater = "FX/Water";
/// Camera-facing particle quads.
inline constexpr std::string_view kParticles = "Particles";
/// A flat picture in the world.
inline constexpr std::string_view kSprite = "Sprites/Default";
/// UI graphics on a canvas.
inline constexpr std::string_view kCanvas = "UI/Default";
/// A dark canvas cover with a clear rectangle at "_HoleCenter" of size "_HoleSize".
inline constexpr std::string_view kCanvasHoleMask = "UI/HoleMask";
/// The sky behind everything.
inline constexpr std::string_view kSkybox = "Skybox";
/// Line strips.
inline constexpr std::string_view kLines = "Lines";
}  // namespace ShaderName

/// Names of the material properties our shaders read.
namespace MaterialProperty {
/// Colour multiplied into every surface (alpha below one makes it transparent).
inline constexpr std::string_view kBaseColor = "_Color";
/// The surface's picture.
inline constexpr std::string_view kBaseMap = "_MainTex";
/// The base map's scale (x, y) and offset (z, w) on the mesh's texture points.
inline constexpr std::string_view kBaseMapTiling = "_MainTex_ST";
/// How sharp the highlight of a lit surface is, 0 for none.
inline constexpr std::string_view kSmoothness = "_Glossiness";
/// The sky's colour overhead.
inline constexpr std::string_view kSkyTint = "_SkyTint";
/// The sky's colour at the horizon.
inline constexpr std::string_view kGroundColor = "_GroundColor";
/// Terrain band colours, lowest first.
inline constexpr std::string_view kSandColor = "_SandColor";
inline constexpr std::string_view kGrassColor = "_GrassColor";
inline constexpr std::string_view kRockColor = "_RockColor";
/// Terrain band tops in metres above the tile's base.
inline constexpr std::string_view kSandHeight = "_SandHeight";
inline constexpr std::string_view kGrassHeight = "_GrassHeight";
inline constexpr std::string_view kRockHeight = "_RockHeight";
/// The water's colour seen through it.
inline constexpr std::string_view kRefrColor = "_RefrColor";
/// The water's colour towards the horizon.
inline constexpr std::string_view kHorizonColor = "_HorizonColor";
/// Centre of the hole mask's clear rectangle, normalised screen coordinates.
inline constexpr std::string_view kHoleCenter = "_HoleCenter";
/// Size of the hole mask's clear rectangle, normalised screen coordinates.
inline constexpr std::string_view kHoleSize = "_HoleSize";
}  // namespace MaterialProperty
