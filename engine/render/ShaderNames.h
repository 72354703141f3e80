#pragma once
#include <string_view>

/// Our shader kinds, by the name a material asks for. A kind says how a surface is lit and
/// blended; the GL driver holds the programs that draw them.
namespace ShaderName {
/// Lit by the sun and the point lights, with a soft highlight; what a material gets by default.
inline constexpr std::string_view kLit = "Lit";
/// Lit, with no highlight at all.
inline constexpr std::string_view kLitMatte = "Lit/Matte";
/// Lit, with a stronger highlight.
inline constexpr std::string_view kSpecular = "Specular";
/// The base colour alone: no light, no texture.
inline constexpr std::string_view kFlatColor = "Flat/Color";
/// The base map times the base colour, no light.
inline constexpr std::string_view kFlatTexture = "Flat/Texture";
/// As Flat/Texture, drawn with the transparent queue.
inline constexpr std::string_view kFlatTransparent = "Flat/Transparent";
/// The lake floor: sand, grass and rock in height bands.
inline constexpr std::string_view kTerrain = "Terrain";
/// The lake floor with its bands, as the high graphics tier draws it.
inline constexpr std::string_view kTerrainLayered = "Terrain/Layered";
/// Our water surface: simple, reflective or refractive.
inline constexpr std::string_view kWater = "Water";
/// The water surface under the name the lakes' colour setting gives it.
inline constexpr std::string_view kFxWater = "FX/Water";
/// Camera-facing particle quads.
inline constexpr std::string_view kParticles = "Particles";
/// A flat picture in the world.
inline constexpr std::string_view kSprite = "Sprite";
/// UI graphics on a canvas.
inline constexpr std::string_view kCanvas = "Canvas";
/// A dark canvas cover with a clear rectangle at "_HoleCenter" of size "_HoleSize".
inline constexpr std::string_view kCanvasHoleMask = "Canvas/HoleMask";
/// The sky behind everything.
inline constexpr std::string_view kSkybox = "Skybox";
/// Line strips.
inline constexpr std::string_view kLines = "Lines";
}  // namespace ShaderName

/// Names of the material properties our shaders read. Our own are camelCase; the water's and the
/// hole mask's keep the underscored names the game's scripts set on them.
namespace MaterialProperty {
/// Colour multiplied into every surface (alpha below one makes it transparent).
inline constexpr std::string_view kBaseColor = "baseColor";
/// The surface's picture.
inline constexpr std::string_view kBaseMap = "baseMap";
/// The base map's scale (x, y) and offset (z, w) on the mesh's texture points.
inline constexpr std::string_view kBaseMapTiling = "baseMapTiling";
/// How sharp the highlight of a lit surface is, 0 for none.
inline constexpr std::string_view kSmoothness = "smoothness";
/// The sky's colour overhead.
inline constexpr std::string_view kSkyTint = "skyTint";
/// The sky's colour at the horizon.
inline constexpr std::string_view kGroundColor = "groundColor";
/// Terrain band colours, lowest first.
inline constexpr std::string_view kSandColor = "sandColor";
inline constexpr std::string_view kGrassColor = "grassColor";
inline constexpr std::string_view kRockColor = "rockColor";
/// Terrain band tops in metres above the tile's base.
inline constexpr std::string_view kSandHeight = "sandHeight";
inline constexpr std::string_view kGrassHeight = "grassHeight";
inline constexpr std::string_view kRockHeight = "rockHeight";
/// The water's colour seen through it.
inline constexpr std::string_view kRefrColor = "_RefrColor";
/// The water's colour towards the horizon.
inline constexpr std::string_view kHorizonColor = "_HorizonColor";
/// Centre of the hole mask's clear rectangle, normalised screen coordinates.
inline constexpr std::string_view kHoleCenter = "_HoleCenter";
/// Size of the hole mask's clear rectangle, normalised screen coordinates.
inline constexpr std::string_view kHoleSize = "_HoleSize";
}  // namespace MaterialProperty
