/*
 * Builds shader programs on demand and caches them by kind and define string. Surface adds a
 * faster path for surface programs: it turns feature bits into defines, gets the program through
 * Get and fills its uniform slots once. Both caches refer to the same Program objects, which
 * programs_ owns. Failed builds are remembered too, so they give null again without another
 * compile.
 */
#include "engine/drivers/gl/GlPrograms.h"

#include <iterator>
#include <utility>

#include "engine/core/Math.h"
#include "engine/drivers/gl/GlShaders.h"
#include "engine/render/RenderFrame.h"

namespace {
// Indexed by FogModeIndex and by the two fog bits of a feature set. The trailing spaces keep
// joined defines apart.
const char* const kFogModeDefines[4] = {"", "FOG FOG_LINEAR ", "FOG FOG_EXP ", "FOG FOG_EXP2 "};

// In the order of GlPrograms::SurfaceSlot.
const char* const kSurfaceUniformNames[] = {
    "uModel",      "uViewProj",  "uNormalMatrix", "uBaseMapTiling", "uColor",      "uBaseMap",   "uHorizonColor",
    "uReflection", "uSandColor", "uGrassColor",   "uRockColor",     "uBands",      "uCameraPos", "uAmbient",
    "uLightDir",   "uLightColor", "uPointCount",  "uPointPos",      "uPointColor", "uGloss",    "uTime",
    "uClipPlane",  "uUnderwaterTint", "uFogColor", "uFogParams"};
// Catches a missing or extra name but not a swapped pair, so a new slot must go at the same
// position in both lists.
static_assert(std::size(kSurfaceUniformNames) == GlPrograms::kSlotCount);
}  // namespace

// A location of -1 for an absent uniform is cached as well; glUniform calls ignore it.
GLint GlPrograms::Program::U(const char* name) {
  auto it = uniforms.find(name);
  if (it != uniforms.end()) return it->second;
  const GLint loc = glGetUniformLocation(id, name);
  uniforms.emplace(name, loc);
  return loc;
}

GlPrograms::GlPrograms(bool gles) : gles_(gles) {}

GlPrograms::~GlPrograms() {
  for (auto& [k, p] : programs_) glDeleteProgram(p.id);
}

GlPrograms::Program* GlPrograms::Get(const std::string& kind, const std::string& defines) {
  // Defines are compared as text, so the same words in another order make a second program.
  const std::string key = kind + "|" + defines;
  if (auto it = programs_.find(key); it != programs_.end()) return it->second.id ? &it->second : nullptr;
  using namespace GlShaders;
  GLuint id = 0;
  if (kind == "surface") id = Build(key, gles_, defines, kSurfaceVertex, kSurfaceFragment);
  if (kind == "sky") id = Build(key, gles_, defines, kSkyVertex, kSkyFragment);
  if (kind == "billboard") id = Build(key, gles_, defines, kBillboardVertex, kBillboardFragment);
  if (kind == "ui") id = Build(key, gles_, defines, kUiVertex, kUiFragment);
  // References to unordered_map elements survive rehashing, so the pointers returned here and kept
  // by Surface stay good as more programs are added. An unknown kind is stored with id 0, like a
  // failed build.
  Program& p = programs_[key];
  p.id = id;
  return id ? &p : nullptr;
}

GlPrograms::Program* GlPrograms::Surface(std::uint32_t features) {
  if (auto it = surfacePrograms_.find(features); it != surfacePrograms_.end()) return it->second;
  std::string defines;
  const std::pair<std::uint32_t, const char*> names[] = {
      {kUnlit, "UNLIT "},           {kTextured, "TEXTURED "},   {kTerrain, "TERRAIN "},
      {kWater, "WATER "},           {kUnderwater, "UNDERWATER "}, {kClipPlane, "CLIP_PLANE "},
      {kInstanced, "INSTANCED "},   {kGloss, "GLOSS "},         {kPointLights, "POINT_LIGHTS "},
      {kReflection, "REFLECTION "}};
  // The table's order fixes the define text. For example, kTextured | kGloss with fog mode 2 is 2
  // + 128 + 2048 = 2178 and gives "TEXTURED GLOSS FOG FOG_EXP ".
  for (const auto& [bit, name] : names)
    if (features & bit) defines += name;
  defines += kFogModeDefines[(features >> kFogShift) & 3u];
  Program* p = Get("surface", defines);
  if (p)
    for (int i = 0; i < kSlotCount; ++i) p->slot[static_cast<std::size_t>(i)] = glGetUniformLocation(p->id, kSurfaceUniformNames[i]);
  surfacePrograms_.emplace(features, p);
  return p;
}

int GlPrograms::FogModeIndex(const FogItem& fog) {
  // Clamping keeps the index within the four-entry define table.
  return fog.enabled ? Mathf::Clamp(static_cast<int>(fog.mode), 0, 3) : 0;
}

const char* GlPrograms::FogDefines(const FogItem& fog) { return kFogModeDefines[FogModeIndex(fog)]; }

// Writes to the program in use, so `p` must be bound.
void GlPrograms::SetFog(Program& p, const FogItem& fog) {
  glUniform4f(p.U("uFogColor"), fog.color.r, fog.color.g, fog.color.b, 1);
  glUniform3f(p.U("uFogParams"), fog.start, fog.end, fog.density);
}
