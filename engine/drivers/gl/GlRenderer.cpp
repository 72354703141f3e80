#include "engine/drivers/gl/GlRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/core/Debug.h"
#include "engine/drivers/gl/GlGlyphAtlas.h"
#include "engine/drivers/gl/GlShaders.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/Mesh.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/UiDrawList.h"

// Static so that another module may carry its own copy of the encoder without clashing.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace {
constexpr int kMaxPointLights = 4;
constexpr int kTransparentQueue = 2500;
// Copies of one mesh and material drawn in one call from this many up.
constexpr int kMinInstances = 2;
// Floats per copy in the instance buffer: the model matrix, then the normal matrix.
constexpr int kInstanceFloats = 16 + 9;

// What selects a variant of the surface program; the fog mode takes the two top bits.
enum SurfaceFeature : std::uint32_t {
  kUnlit = 1u << 0,
  kTextured = 1u << 1,
  kTerrain = 1u << 2,
  kWater = 1u << 3,
  kUnderwater = 1u << 4,
  kClipPlane = 1u << 5,
  kInstanced = 1u << 6,
  kGloss = 1u << 7,
  kPointLights = 1u << 8,
  kReflection = 1u << 9,
};
constexpr int kFogShift = 10;

const char* const kFogModeDefines[4] = {"", "FOG FOG_LINEAR ", "FOG FOG_EXP ", "FOG FOG_EXP2 "};

// In the order of GlRenderer::SurfaceSlot.
const char* const kSurfaceUniformNames[] = {
    "uModel",     "uViewProj",   "uNormalMatrix", "uMainTexST", "uColor",      "uMainTex",     "uHorizonColor",
    "uReflection", "uSandColor", "uGrassColor",   "uRockColor", "uBands",      "uCameraPos",   "uAmbient",
    "uLightDir",  "uLightColor", "uPointCount",   "uPointPos",  "uPointColor", "uGloss",       "uTime",
    "uClipPlane", "uUnderwaterTint", "uFogColor", "uFogParams"};

int FogModeIndex(const FogItem& fog) { return fog.enabled ? Mathf::Clamp(static_cast<int>(fog.mode), 0, 3) : 0; }

/// Beyond this distance from the eye the fog leaves nothing of a surface's own colour (within
/// what eight bits per channel can show); 0 when there is no such distance.
float FogOpaqueDistance(const FogItem& fog) {
  if (!fog.enabled) return 0;
  // exp(-x) under 1/4096 is below a quarter step even for lit colours twice as bright as white.
  constexpr float kLn4096 = 8.3178f;
  switch (fog.mode) {
    case FogMode::Linear:
      return fog.end;
    case FogMode::Exponential:
      return fog.density > 0 ? kLn4096 / fog.density : 0;
    case FogMode::ExponentialSquared:
      return fog.density > 0 ? std::sqrt(kLn4096) / fog.density : 0;
  }
  return 0;
}

/// The same projection with its far plane moved to `zFar`; the input unchanged when it is neither
/// a perspective nor an orthographic projection of the usual form.
Matrix4x4 WithFarPlane(Matrix4x4 proj, float zNear, float zFar) {
  const float d = zFar - zNear;
  if (proj.Get(3, 2) == 1.0f && proj.Get(3, 3) == 0.0f) {
    proj.Set(2, 2, (zFar + zNear) / d);
    proj.Set(2, 3, -2.0f * zFar * zNear / d);
  } else if (proj.Get(3, 2) == 0.0f && proj.Get(3, 3) == 1.0f) {
    proj.Set(2, 2, 2.0f / d);
    proj.Set(2, 3, -(zFar + zNear) / d);
  }
  return proj;
}

const float* Ptr(const Matrix4x4& m) { return &m.m[0][0]; }

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); }

bool Has(const std::vector<std::string>& keys, std::string_view k) {
  return std::find(keys.begin(), keys.end(), k) != keys.end();
}

/// What a material's shader asks of the surface program.
struct SurfaceKind {
  bool unlit = false, textured = false, terrain = false, water = false, transparent = false;
  float gloss = 0;
  enum class WaterMode { Simple, Reflective, Refractive } waterMode = WaterMode::Simple;
};

SurfaceKind KindOf(const Material& m) {
  SurfaceKind k;
  const std::string& s = m.shader() ? m.shader()->name() : std::string("Standard");
  k.textured = static_cast<bool>(m.GetTexture("_MainTex"));
  if (s == "Unlit/Color") {
    k.unlit = true;
    k.textured = false;
  } else if (s == "Unlit/Texture" || s == "Unlit/Transparent") {
    k.unlit = true;
  } else if (s == "Terrain" || s == "Nature/Terrain/Diffuse") {
    k.terrain = true;
  } else if (s == "Water" || s == "FX/Water") {
    k.water = true;
    k.textured = false;
    const std::string tag = m.GetTag("WATERMODE");
    if (m.IsKeywordEnabled("WATER_REFLECTIVE") || tag == "Reflective") {
      k.waterMode = SurfaceKind::WaterMode::Reflective;
    } else if (m.IsKeywordEnabled("WATER_REFRACTIVE") || tag == "Refractive") {
      k.waterMode = SurfaceKind::WaterMode::Refractive;
    }
  } else if (s == "Specular") {
    k.gloss = 0.6f;
  } else if (s == "Standard") {
    k.gloss = 0.3f;
  }
  if (m.HasProperty("_Glossiness")) k.gloss = m.GetFloat("_Glossiness");
  k.transparent = m.renderQueue() >= kTransparentQueue || m.color().a < 0.999f;
  return k;
}

/// The six planes of a view-projection, for culling boxes.
struct Frustum {
  glm::vec4 planes[6];
  explicit Frustum(const glm::mat4& m) {
    const glm::mat4 t = glm::transpose(m);
    planes[0] = t[3] + t[0];
    planes[1] = t[3] - t[0];
    planes[2] = t[3] + t[1];
    planes[3] = t[3] - t[1];
    planes[4] = t[3] + t[2];
    planes[5] = t[3] - t[2];
  }
  bool Sees(const Bounds& b) const {
    for (const auto& p : planes) {
      const float r = b.extents.x * std::fabs(p.x) + b.extents.y * std::fabs(p.y) + b.extents.z * std::fabs(p.z);
      if (p.x * b.center.x + p.y * b.center.y + p.z * b.center.z + p.w < -r) return false;
    }
    return true;
  }
};
}  // namespace

struct GlRenderer::SceneState {
  const CameraView* cam = nullptr;
  Matrix4x4 viewProj;
  Vector3 cameraPos;
  Vector3 right, up;
  Vector4 clipPlane;
  bool clipping = false;
  GLuint reflection = 0;
  std::uint32_t fogBits = 0;
  Vector3 lightDir{0, 1, 0};
  Color lightColor = Color::black;
  int pointCount = 0;
  float pointPos[kMaxPointLights * 4] = {};
  float pointColor[kMaxPointLights * 3] = {};
  bool underwater = false;
};

struct GlRenderer::Visible {
  const struct DrawItem* item = nullptr;
  SurfaceKind kind;
  bool underwaterKeyword = false;
  /// Squared distance from the eye: to the nearest point of the bounds for opaque items (near
  /// ones first, so that the depth test spares the shading of what they hide), to the centre for
  /// transparent ones.
  float dist = 0;
  /// The nearest of the copies drawn together with this one.
  float groupDist = 0;
};

GLint GlRenderer::Program::U(const char* name) {
  auto it = uniforms.find(name);
  if (it != uniforms.end()) return it->second;
  const GLint loc = glGetUniformLocation(id, name);
  uniforms.emplace(name, loc);
  return loc;
}

GlRenderer::GlRenderer(bool gles) { Init(gles); }

GlRenderer::GlRenderer(bool gles, int w, int h) {
  Init(gles);
  MakeTarget(offscreen_, w, h);
}

void GlRenderer::Init(bool gles) {
  gles_ = gles;
  glGenVertexArrays(1, &emptyVao_);
  glGenVertexArrays(1, &dynVao_);
  glGenBuffers(1, &dynVbo_);
  glGenBuffers(1, &instanceVbo_);
  glBindVertexArray(dynVao_);
  glBindBuffer(GL_ARRAY_BUFFER, dynVbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(DynVertex), reinterpret_cast<void*>(0));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(DynVertex), reinterpret_cast<void*>(12));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(DynVertex), reinterpret_cast<void*>(20));
  glVertexAttrib3f(1, 0, 1, 0);
  glBindVertexArray(0);

  const std::uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &whiteTex_);
  glBindTexture(GL_TEXTURE_2D, whiteTex_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  atlas_ = std::make_unique<GlGlyphAtlas>();

  ok_ = SurfaceProgram(0) && GetProgram("ui", "") && GetProgram("sky", "") && GetProgram("billboard", "SOFT_DOT");
  const int mb = QueryVideoMemoryMB();
  if (mb > 0) SystemInfo::SetGraphicsMemorySize(mb);
}

GlRenderer::~GlRenderer() {
  for (auto& [k, p] : programs_) glDeleteProgram(p.id);
  for (auto& [k, m] : meshes_) {
    glDeleteVertexArrays(1, &m.vao);
    if (m.instancedVao) glDeleteVertexArrays(1, &m.instancedVao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
  }
  for (auto& [k, t] : textures_) glDeleteTextures(1, &t.id);
  auto dropTarget = [](GpuTarget& t) {
    if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
    if (t.color) glDeleteTextures(1, &t.color);
    if (t.depth) glDeleteRenderbuffers(1, &t.depth);
  };
  for (auto& [k, t] : targets_) dropTarget(t);
  dropTarget(offscreen_);
  dropTarget(reflection_);
  glDeleteVertexArrays(1, &emptyVao_);
  glDeleteVertexArrays(1, &dynVao_);
  glDeleteBuffers(1, &dynVbo_);
  glDeleteBuffers(1, &instanceVbo_);
  glDeleteTextures(1, &whiteTex_);
}

GlRenderer::Program* GlRenderer::GetProgram(const std::string& kind, const std::string& defines) {
  const std::string key = kind + "|" + defines;
  if (auto it = programs_.find(key); it != programs_.end()) return it->second.id ? &it->second : nullptr;
  using namespace GlShaders;
  GLuint id = 0;
  if (kind == "surface") id = Build(key, gles_, defines, kSurfaceVertex, kSurfaceFragment);
  if (kind == "sky") id = Build(key, gles_, defines, kSkyVertex, kSkyFragment);
  if (kind == "billboard") id = Build(key, gles_, defines, kBillboardVertex, kBillboardFragment);
  if (kind == "ui") id = Build(key, gles_, defines, kUiVertex, kUiFragment);
  Program& p = programs_[key];
  p.id = id;
  return id ? &p : nullptr;
}

GlRenderer::Program* GlRenderer::SurfaceProgram(std::uint32_t features) {
  if (auto it = surfacePrograms_.find(features); it != surfacePrograms_.end()) return it->second;
  std::string defines;
  const std::pair<std::uint32_t, const char*> names[] = {
      {kUnlit, "UNLIT "},           {kTextured, "TEXTURED "},   {kTerrain, "TERRAIN "},
      {kWater, "WATER "},           {kUnderwater, "UNDERWATER "}, {kClipPlane, "CLIP_PLANE "},
      {kInstanced, "INSTANCED "},   {kGloss, "GLOSS "},         {kPointLights, "POINT_LIGHTS "},
      {kReflection, "REFLECTION "}};
  for (const auto& [bit, name] : names)
    if (features & bit) defines += name;
  defines += kFogModeDefines[(features >> kFogShift) & 3u];
  Program* p = GetProgram("surface", defines);
  if (p)
    for (int i = 0; i < kSlotCount; ++i) p->slot[static_cast<std::size_t>(i)] = glGetUniformLocation(p->id, kSurfaceUniformNames[i]);
  surfacePrograms_.emplace(features, p);
  return p;
}

std::string GlRenderer::FogDefines(const RenderFrame& frame) const { return kFogModeDefines[FogModeIndex(frame.fog)]; }

void GlRenderer::MakeTarget(GpuTarget& t, int w, int h) {
  if (t.fbo && t.width == w && t.height == h) return;
  if (!t.fbo) glGenFramebuffers(1, &t.fbo);
  if (!t.color) glGenTextures(1, &t.color);
  if (!t.depth) glGenRenderbuffers(1, &t.depth);
  t.width = w;
  t.height = h;
  glBindTexture(GL_TEXTURE_2D, t.color);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
  glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.depth);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    Debug::LogError("GL: a render target of " + std::to_string(w) + "x" + std::to_string(h) + " is incomplete");
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

GlRenderer::GpuTarget* GlRenderer::Target(const RenderTexture* rt) {
  GpuTarget& t = targets_[rt];
  if (t.version != rt->version() || !t.fbo) {
    MakeTarget(t, Mathf::Max(1, rt->width()), Mathf::Max(1, rt->height()));
    t.version = rt->version();
  }
  return &t;
}

GlRenderer::GpuMesh* GlRenderer::Upload(const Mesh* mesh) {
  GpuMesh& g = meshes_[mesh];
  g.lastUsed = frameNumber_;
  if (g.vao && g.version == mesh->version()) return &g;
  if (!g.vao) {
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ibo);
  }
  g.version = mesh->version();
  const auto& v = mesh->vertices();
  const auto& n = mesh->normals();
  const auto& uv = mesh->uv();
  const auto& c = mesh->colors();
  std::vector<float> data;
  data.reserve(v.size() * 12);
  for (std::size_t i = 0; i < v.size(); ++i) {
    const Vector3 nn = i < n.size() ? n[i] : Vector3::up;
    const Vector2 tt = i < uv.size() ? uv[i] : Vector2::zero;
    const Color cc = i < c.size() ? c[i] : Color::white;
    data.insert(data.end(), {v[i].x, v[i].y, v[i].z, nn.x, nn.y, nn.z, tt.x, tt.y, cc.r, cc.g, cc.b, cc.a});
  }
  std::vector<std::uint32_t> indices;
  g.submeshes.clear();
  for (int s = 0; s < mesh->subMeshCount(); ++s) {
    const auto& t = mesh->GetTriangles(s);
    g.submeshes.emplace_back(static_cast<int>(indices.size()), static_cast<int>(t.size()));
    for (int i : t) indices.push_back(static_cast<std::uint32_t>(i));
  }
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4), indices.data(), GL_STATIC_DRAW);
  const GLsizei stride = 12 * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(12));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(24));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(32));
  glBindVertexArray(0);
  return &g;
}

GLuint GlRenderer::TextureFor(const Texture2D* tex) {
  if (!tex) return whiteTex_;
  GpuTexture& g = textures_[tex->id()];
  g.lastUsed = frameNumber_;
  if (g.id && g.version == tex->version()) return g.id;
  if (!g.id) glGenTextures(1, &g.id);
  g.version = tex->version();
  glBindTexture(GL_TEXTURE_2D, g.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, tex->width(), tex->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, tex->pixels().data());
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  return g.id;
}

void GlRenderer::SetFog(Program& p, const RenderFrame& frame) {
  glUniform4f(p.U("uFogColor"), frame.fog.color.r, frame.fog.color.g, frame.fog.color.b, 1);
  glUniform3f(p.U("uFogParams"), frame.fog.start, frame.fog.end, frame.fog.density);
}

void GlRenderer::StreamVertices(const std::vector<DynVertex>& verts) {
  glBindVertexArray(dynVao_);
  glBindBuffer(GL_ARRAY_BUFFER, dynVbo_);
  const std::size_t bytes = verts.size() * sizeof(DynVertex);
  if (bytes > dynCapacity_) {
    dynCapacity_ = std::max(bytes, dynCapacity_ * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(dynCapacity_), nullptr, GL_STREAM_DRAW);
  } else {
    // Orphan the old storage so the driver need not wait for draws still reading it.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(dynCapacity_), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), verts.data());
}

void GlRenderer::Render(const RenderFrame& frame) {
  ++frameNumber_;
  drawCalls_ = 0;
  const int sw = offscreen_.fbo ? offscreen_.width : frame.screenWidth;
  const int sh = offscreen_.fbo ? offscreen_.height : frame.screenHeight;
  lastScreenW_ = sw;
  lastScreenH_ = sh;
  glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer());
  glViewport(0, 0, sw, sh);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  bool screenCamera = false;
  for (const CameraView& c : frame.cameras) screenCamera = screenCamera || !c.target;
  if (!screenCamera || !ok_) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  }
  if (ok_) {
    for (const CameraView& c : frame.cameras) {
      if (c.target) {
        GpuTarget* t = Target(c.target);
        glBindFramebuffer(GL_FRAMEBUFFER, t->fbo);
        DrawCamera(frame, c, t->width, t->height);
      } else {
        glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer());
        DrawCamera(frame, c, sw, sh);
      }
    }
    if (frame.ui) {
      glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer());
      DrawUi(*frame.ui, sw, sh);
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer());
  if (frameNumber_ % 300 == 0) ReleaseUnused();
}

void GlRenderer::ReleaseUnused() {
  // Meshes and textures not drawn for a while are gone or hidden; their memory goes back.
  const int old = frameNumber_ - 600;
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (it->second.lastUsed < old) {
      glDeleteVertexArrays(1, &it->second.vao);
      if (it->second.instancedVao) glDeleteVertexArrays(1, &it->second.instancedVao);
      glDeleteBuffers(1, &it->second.vbo);
      glDeleteBuffers(1, &it->second.ibo);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.lastUsed < old) {
      glDeleteTextures(1, &it->second.id);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

void GlRenderer::DrawCamera(const RenderFrame& frame, const CameraView& cam, int targetW, int targetH) {
  const Rect r = cam.pixelRect;
  const int x = static_cast<int>(r.x), y = static_cast<int>(r.y);
  const int w = Mathf::Max(1, static_cast<int>(r.width)), h = Mathf::Max(1, static_cast<int>(r.height));
  (void)targetW;
  (void)targetH;

  // Where the fog swallows everything and the camera clears to the fog's own colour, whatever lies
  // beyond that distance would be drawn in the colour already there: the far plane moves in, and
  // the clipper and the culling throw it away before any pixel is shaded.
  Matrix4x4 proj = cam.projection;
  const auto byte3 = [](Color c) { return std::array<std::uint8_t, 3>{Byte(c.r), Byte(c.g), Byte(c.b)}; };
  const float fogFar = FogOpaqueDistance(frame.fog);
  if (cam.clearFlags == CameraClearFlags::SolidColor && fogFar > cam.nearClip * 1.01f && fogFar < cam.farClip &&
      byte3(cam.backgroundColor) == byte3(frame.fog.color))
    proj = WithFarPlane(proj, cam.nearClip, fogFar);

  // A reflective water surface in view needs the world mirrored in its plane first.
  GLuint reflection = 0;
  if (!cam.target) {
    const Frustum fr((proj * cam.view).m);
    for (const auto& item : frame.items) {
      if (!item.material || !(cam.cullingMask & (1 << item.layer))) continue;
      const SurfaceKind k = KindOf(*item.material);
      if (!k.water || k.waterMode != SurfaceKind::WaterMode::Reflective || !fr.Sees(item.worldBounds)) continue;
      const float waterY = item.model.GetPosition().y;
      if (cam.position.y < waterY) break;  // from below, the surface shows no sky
      MakeTarget(reflection_, Mathf::Max(1, w / 2), Mathf::Max(1, h / 2));
      glBindFramebuffer(GL_FRAMEBUFFER, reflection_.fbo);
      glViewport(0, 0, reflection_.width, reflection_.height);
      glDisable(GL_SCISSOR_TEST);
      glClearColor(frame.skyHorizon.r, frame.skyHorizon.g, frame.skyHorizon.b, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      // Mirror the world in y = waterY, and keep only what lies above the water.
      const Matrix4x4 mirror = Matrix4x4::Translate(Vector3(0, waterY, 0)) * Matrix4x4::Scale(Vector3(1, -1, 1)) *
                               Matrix4x4::Translate(Vector3(0, -waterY, 0));
      const Matrix4x4 mview = cam.view * mirror;
      DrawSky(frame, cam.projection * mview);
      DrawScene(frame, cam, mview, cam.projection, Vector4(0, 1, 0, -waterY), true, false, 0);
      reflection = reflection_.color;
      glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer());
      break;
    }
  }

  glViewport(x, y, w, h);
  glScissor(x, y, w, h);
  glEnable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  GLbitfield clear = 0;
  switch (cam.clearFlags) {
    case CameraClearFlags::Skybox:
    case CameraClearFlags::SolidColor:
      glClearColor(cam.backgroundColor.r, cam.backgroundColor.g, cam.backgroundColor.b, 1);
      clear = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
      break;
    case CameraClearFlags::Depth:
      clear = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
      break;
    case CameraClearFlags::Nothing:
      break;
  }
  if (clear) glClear(clear);
  if (cam.clearFlags == CameraClearFlags::Skybox) DrawSky(frame, cam.projection * cam.view);
  DrawScene(frame, cam, cam.view, proj, Vector4(0, 0, 0, 1), false, true, reflection);
  glDisable(GL_SCISSOR_TEST);
}

void GlRenderer::DrawSky(const RenderFrame& frame, const Matrix4x4& viewProj) {
  Program* p = GetProgram("sky", FogDefines(frame));
  if (!p) return;
  glUseProgram(p->id);
  const Matrix4x4 inv = viewProj.inverse();
  glUniformMatrix4fv(p->U("uInvViewProj"), 1, GL_FALSE, Ptr(inv));
  Color z = frame.skyZenith, hz = frame.skyHorizon;
  if (frame.skybox) {
    if (frame.skybox->HasProperty("_SkyTint")) z = frame.skybox->GetColor("_SkyTint");
    if (frame.skybox->HasProperty("_GroundColor")) hz = frame.skybox->GetColor("_GroundColor");
  }
  glUniform4f(p->U("uZenith"), z.r, z.g, z.b, 1);
  glUniform4f(p->U("uHorizon"), hz.r, hz.g, hz.b, 1);
  SetFog(*p, frame);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++drawCalls_;
  glDepthMask(GL_TRUE);
}

void GlRenderer::DrawScene(const RenderFrame& frame, const CameraView& cam, const Matrix4x4& view,
                           const Matrix4x4& proj, const Vector4& clipPlane, bool mirrored, bool withWater,
                           GLuint reflection) {
  ++passSerial_;
  SceneState s;
  s.cam = &cam;
  s.viewProj = proj * view;
  const Matrix4x4 camWorld = view.inverse();
  s.cameraPos = camWorld.GetPosition();
  s.right = camWorld.MultiplyVector(Vector3::right).normalized();
  s.up = camWorld.MultiplyVector(Vector3::up).normalized();
  s.clipPlane = clipPlane;
  s.clipping = mirrored;
  s.reflection = reflection;
  s.fogBits = static_cast<std::uint32_t>(FogModeIndex(frame.fog)) << kFogShift;
  s.underwater = Has(frame.globalKeywords, "UNDERWATER");
  const int maxPoints = Mathf::Min(kMaxPointLights, Mathf::Max(0, QualitySettings::pixelLightCount()));
  bool haveSun = false;
  for (const LightItem& l : frame.lights) {
    if (l.type == LightType::Directional && !haveSun) {
      haveSun = true;
      s.lightDir = (-l.direction).normalized();
      s.lightColor = l.color * l.intensity;
    } else if (l.type != LightType::Directional && s.pointCount < maxPoints) {
      const int i = s.pointCount++;
      s.pointPos[i * 4 + 0] = l.position.x;
      s.pointPos[i * 4 + 1] = l.position.y;
      s.pointPos[i * 4 + 2] = l.position.z;
      s.pointPos[i * 4 + 3] = Mathf::Max(l.range, 0.01f);
      s.pointColor[i * 3 + 0] = l.color.r * l.intensity;
      s.pointColor[i * 3 + 1] = l.color.g * l.intensity;
      s.pointColor[i * 3 + 2] = l.color.b * l.intensity;
    }
  }

  // What a material asks of the program, worked out once per material rather than per item.
  struct MaterialInfo {
    SurfaceKind kind;
    bool underwater;
  };
  std::unordered_map<const Material*, MaterialInfo> materials;
  const Frustum fr(s.viewProj.m);
  std::vector<Visible> opaque, transparent;
  for (const auto& item : frame.items) {
    if (!(cam.cullingMask & (1 << item.layer)) || !item.material) continue;
    if (!fr.Sees(item.worldBounds)) continue;
    auto it = materials.find(item.material);
    if (it == materials.end())
      it = materials.emplace(item.material, MaterialInfo{KindOf(*item.material), item.material->IsKeywordEnabled("UNDERWATER")}).first;
    const SurfaceKind& k = it->second.kind;
    if (k.water && !withWater) continue;
    Visible v;
    v.item = &item;
    v.kind = k;
    v.underwaterKeyword = it->second.underwater;
    if (k.transparent || k.water) {
      v.dist = (item.worldBounds.center - s.cameraPos).sqrMagnitude();
      transparent.push_back(v);
    } else {
      v.dist = item.worldBounds.SqrDistance(s.cameraPos);
      opaque.push_back(v);
    }
  }
  // Opaque: by queue, then grouped by material to keep state changes few, copies of one mesh
  // together so that they go in one draw, and near before far.
  const auto sameCopy = [](const Visible& a, const Visible& b) {
    return a.item->queue == b.item->queue && a.item->material == b.item->material && a.item->mesh == b.item->mesh &&
           a.item->submesh == b.item->submesh;
  };
  std::sort(opaque.begin(), opaque.end(), [](const Visible& a, const Visible& b) {
    if (a.item->queue != b.item->queue) return a.item->queue < b.item->queue;
    if (a.item->material != b.item->material) return a.item->material < b.item->material;
    if (a.item->mesh != b.item->mesh) return a.item->mesh < b.item->mesh;
    if (a.item->submesh != b.item->submesh) return a.item->submesh < b.item->submesh;
    return a.dist < b.dist;
  });
  for (std::size_t i = 0; i < opaque.size();) {
    std::size_t j = i + 1;
    while (j < opaque.size() && sameCopy(opaque[i], opaque[j])) ++j;
    for (std::size_t k = i; k < j; ++k) opaque[k].groupDist = opaque[i].dist;
    i = j;
  }
  std::stable_sort(opaque.begin(), opaque.end(), [](const Visible& a, const Visible& b) {
    if (a.item->queue != b.item->queue) return a.item->queue < b.item->queue;
    if (a.item->material != b.item->material) return a.item->material < b.item->material;
    return a.groupDist < b.groupDist;
  });
  std::sort(transparent.begin(), transparent.end(), [](const Visible& a, const Visible& b) {
    if (a.item->queue != b.item->queue) return a.item->queue < b.item->queue;
    if (a.item->sortingOrder != b.item->sortingOrder) return a.item->sortingOrder < b.item->sortingOrder;
    return a.dist > b.dist;
  });

  // Runs of copies get their matrices into the instance buffer, all in one upload.
  struct Run {
    std::size_t first, count, firstInstance;
  };
  std::vector<Run> runs;
  instanceData_.clear();
  for (std::size_t i = 0; i < opaque.size();) {
    std::size_t j = i + 1;
    while (j < opaque.size() && sameCopy(opaque[i], opaque[j])) ++j;
    Run run{i, j - i, 0};
    if (run.count >= static_cast<std::size_t>(kMinInstances)) {
      run.firstInstance = instanceData_.size() / kInstanceFloats;
      for (std::size_t k = i; k < j; ++k) {
        const Matrix4x4& m = opaque[k].item->model;
        const glm::mat3 nm = glm::inverseTranspose(glm::mat3(m.m));
        instanceData_.insert(instanceData_.end(), Ptr(m), Ptr(m) + 16);
        instanceData_.insert(instanceData_.end(), &nm[0][0], &nm[0][0] + 9);
      }
    }
    runs.push_back(run);
    i = j;
  }
  if (!instanceData_.empty()) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    const std::size_t bytes = instanceData_.size() * sizeof(float);
    if (bytes > instanceCapacity_) instanceCapacity_ = std::max(bytes, instanceCapacity_ * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instanceData_.data());
  }

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // Our fronts wind clockwise; a mirror turns them round.
  glFrontFace(mirrored ? GL_CCW : GL_CW);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  for (const Run& run : runs) {
    if (run.count >= static_cast<std::size_t>(kMinInstances)) {
      DrawItem(frame, opaque[run.first], s, static_cast<int>(run.count), run.firstInstance);
    } else {
      for (std::size_t k = run.first; k < run.first + run.count; ++k) DrawItem(frame, opaque[k], s);
    }
  }

  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  for (const Visible& v : transparent) DrawItem(frame, v, s);
  glDisable(GL_CULL_FACE);
  for (const auto& line : frame.lines)
    if (cam.cullingMask & (1 << line.layer)) DrawLine(frame, line, s);
  for (const auto& p : frame.particles)
    if (cam.cullingMask & (1 << p.layer)) DrawParticles(frame, p, s);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void GlRenderer::SetPassUniforms(Program& p, const RenderFrame& frame, const SceneState& s) {
  const auto& u = p.slot;
  glUniformMatrix4fv(u[kSlotViewProj], 1, GL_FALSE, Ptr(s.viewProj));
  glUniform1i(u[kSlotMainTex], 0);
  glUniform1i(u[kSlotReflection], 1);
  glUniform3f(u[kSlotCameraPos], s.cameraPos.x, s.cameraPos.y, s.cameraPos.z);
  glUniform3f(u[kSlotAmbient], frame.ambient.r, frame.ambient.g, frame.ambient.b);
  glUniform3f(u[kSlotLightDir], s.lightDir.x, s.lightDir.y, s.lightDir.z);
  glUniform3f(u[kSlotLightColor], s.lightColor.r, s.lightColor.g, s.lightColor.b);
  glUniform1i(u[kSlotPointCount], s.pointCount);
  if (s.pointCount > 0) {
    glUniform4fv(u[kSlotPointPos], s.pointCount, s.pointPos);
    glUniform3fv(u[kSlotPointColor], s.pointCount, s.pointColor);
  }
  glUniform1f(u[kSlotTime], frame.time);
  glUniform4f(u[kSlotClipPlane], s.clipPlane.x, s.clipPlane.y, s.clipPlane.z, s.clipPlane.w);
  const Color tint = frame.fog.color;
  glUniform4f(u[kSlotUnderwaterTint], 0.6f + tint.r, 0.6f + tint.g, 0.6f + tint.b, 0.5f);
  glUniform4f(u[kSlotFogColor], frame.fog.color.r, frame.fog.color.g, frame.fog.color.b, 1);
  glUniform3f(u[kSlotFogParams], frame.fog.start, frame.fog.end, frame.fog.density);
}

void GlRenderer::BindInstances(GpuMesh& g, std::size_t firstInstance) {
  if (!g.instancedVao) {
    glGenVertexArrays(1, &g.instancedVao);
    glBindVertexArray(g.instancedVao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    const GLsizei stride = 12 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(12));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(24));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(32));
    for (GLuint a = 4; a <= 10; ++a) {
      glEnableVertexAttribArray(a);
      glVertexAttribDivisor(a, 1);
    }
  } else {
    glBindVertexArray(g.instancedVao);
  }
  // Columns of the model matrix in 4..7, of the normal matrix in 8..10.
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  const GLsizei stride = kInstanceFloats * sizeof(float);
  const std::size_t base = firstInstance * static_cast<std::size_t>(stride);
  for (GLuint c = 0; c < 4; ++c)
    glVertexAttribPointer(4 + c, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + c * 16));
  for (GLuint c = 0; c < 3; ++c)
    glVertexAttribPointer(8 + c, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + 64 + c * 12));
}

void GlRenderer::DrawItem(const RenderFrame& frame, const Visible& v, SceneState& s, int instances,
                          std::size_t firstInstance) {
  const struct DrawItem& item = *v.item;
  const Material& m = *item.material;
  const SurfaceKind& k = v.kind;
  std::uint32_t features = s.fogBits;
  if (k.unlit) features |= kUnlit;
  if (k.textured) features |= kTextured;
  if (k.terrain) features |= kTerrain;
  if (k.water) features |= kWater;
  if ((s.underwater || v.underwaterKeyword) && !k.water) features |= kUnderwater;
  if (s.clipping) features |= kClipPlane;
  if (instances > 0) features |= kInstanced;
  // Water and unlit surfaces take neither highlights nor point lights.
  if (!k.unlit && !k.water && k.gloss > 0) features |= kGloss;
  if (!k.unlit && !k.water && s.pointCount > 0) features |= kPointLights;
  if (k.water && s.reflection) features |= kReflection;
  Program* p = SurfaceProgram(features);
  if (!p) return;
  GpuMesh* g = Upload(item.mesh);
  if (item.submesh >= static_cast<int>(g->submeshes.size())) return;
  glUseProgram(p->id);
  const auto& u = p->slot;
  // Uniforms keep their values in the program: what the pass sets goes once per pass, what the
  // material sets once per change of material.
  if (p->pass != passSerial_) {
    SetPassUniforms(*p, frame, s);
    p->pass = passSerial_;
    p->material = nullptr;
  }
  if (instances == 0) {
    glUniformMatrix4fv(u[kSlotModel], 1, GL_FALSE, Ptr(item.model));
    const glm::mat3 nm = glm::inverseTranspose(glm::mat3(item.model.m));
    glUniformMatrix3fv(u[kSlotNormalMatrix], 1, GL_FALSE, &nm[0][0]);
  }
  if (p->material != &m) {
    p->material = &m;
    const Vector4 st = m.HasProperty("_MainTex_ST") ? m.GetVector("_MainTex_ST") : Vector4(1, 1, 0, 0);
    glUniform4f(u[kSlotMainTexST], st.x, st.y, st.z, st.w);
    Color c = m.color();
    if (k.water) {
      c = m.HasProperty("_RefrColor") ? m.GetColor("_RefrColor") : (m.HasProperty("_Color") ? m.color() : Color(0.1f, 0.35f, 0.45f));
      c.a = k.waterMode == SurfaceKind::WaterMode::Refractive ? 0.55f : k.waterMode == SurfaceKind::WaterMode::Reflective ? 0.85f : 0.75f;
      const Color hz = m.HasProperty("_HorizonColor") ? m.GetColor("_HorizonColor") : frame.skyHorizon;
      glUniform4f(u[kSlotHorizonColor], hz.r, hz.g, hz.b, 1);
    }
    glUniform4f(u[kSlotColor], c.r, c.g, c.b, c.a);
    if (k.terrain) {
      auto col = [&](const char* name, Color d) { return m.HasProperty(name) ? m.GetColor(name) : d; };
      const Color sand = col("_SandColor", Color(0.76f, 0.70f, 0.50f));
      const Color grass = col("_GrassColor", Color(0.33f, 0.45f, 0.22f));
      const Color rock = col("_RockColor", Color(0.45f, 0.42f, 0.40f));
      glUniform4f(u[kSlotSandColor], sand.r, sand.g, sand.b, 1);
      glUniform4f(u[kSlotGrassColor], grass.r, grass.g, grass.b, 1);
      glUniform4f(u[kSlotRockColor], rock.r, rock.g, rock.b, 1);
    }
    glUniform1f(u[kSlotGloss], k.gloss);
  }
  if (k.water) {
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, s.reflection ? s.reflection : whiteTex_);
    glActiveTexture(GL_TEXTURE0);
  }
  if (k.textured) {
    const MaterialTexture t = m.GetTexture("_MainTex");
    GLuint id = t.renderTexture ? Target(t.renderTexture)->color : TextureFor(t.texture);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, id);
  }
  if (k.terrain) {
    // The bands stand on the tile's own base height.
    auto num = [&](const char* name, float d) { return m.HasProperty(name) ? m.GetFloat(name) : d; };
    glUniform4f(u[kSlotBands], num("_SandHeight", 3), num("_GrassHeight", 20), num("_RockHeight", 35),
                item.model.GetPosition().y);
  }
  if (k.water) glDisable(GL_CULL_FACE);
  const auto [first, count] = g->submeshes[static_cast<std::size_t>(item.submesh)];
  void* offset = reinterpret_cast<void*>(static_cast<std::uintptr_t>(first) * 4);
  if (instances > 0) {
    BindInstances(*g, firstInstance);
    glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, offset, instances);
  } else {
    glBindVertexArray(g->vao);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, offset);
  }
  ++drawCalls_;
  if (k.water) glEnable(GL_CULL_FACE);
}

void GlRenderer::DrawBillboards(const RenderFrame& frame, const std::vector<DynVertex>& verts, const Material* material,
                                bool softDot, SceneState& s) {
  if (verts.empty()) return;
  const MaterialTexture tex = material ? material->GetTexture("_MainTex") : MaterialTexture{};
  std::string defines = softDot && !tex ? "SOFT_DOT " : "";
  if (tex) defines += "TEXTURED ";
  Program* p = GetProgram("billboard", defines + FogDefines(frame));
  if (!p) return;
  glUseProgram(p->id);
  glUniformMatrix4fv(p->U("uViewProj"), 1, GL_FALSE, Ptr(s.viewProj));
  const Color c = material ? material->color() : Color::white;
  glUniform4f(p->U("uColor"), c.r, c.g, c.b, c.a);
  glUniform3f(p->U("uCameraPos"), s.cameraPos.x, s.cameraPos.y, s.cameraPos.z);
  if (tex) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, tex.renderTexture ? Target(tex.renderTexture)->color : TextureFor(tex.texture));
    glUniform1i(p->U("uMainTex"), 0);
  }
  SetFog(*p, frame);
  StreamVertices(verts);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(verts.size()));
  ++drawCalls_;
}

void GlRenderer::DrawParticles(const RenderFrame& frame, const ParticleBatch& batch, SceneState& s) {
  std::vector<DynVertex> v;
  v.reserve(batch.quads.size() * 6);
  for (const auto& q : batch.quads) {
    const Vector3 r = s.right * (q.size * 0.5f), u = s.up * (q.size * 0.5f);
    const std::uint8_t cr = Byte(q.color.r), cg = Byte(q.color.g), cb = Byte(q.color.b), ca = Byte(q.color.a);
    const Vector3 p00 = q.position - r - u, p01 = q.position - r + u, p11 = q.position + r + u, p10 = q.position + r - u;
    auto put = [&](Vector3 p, float tu, float tv) { v.push_back({p.x, p.y, p.z, tu, tv, cr, cg, cb, ca}); };
    put(p00, 0, 0);
    put(p01, 0, 1);
    put(p11, 1, 1);
    put(p00, 0, 0);
    put(p11, 1, 1);
    put(p10, 1, 0);
  }
  DrawBillboards(frame, v, batch.material, true, s);
}

void GlRenderer::DrawLine(const RenderFrame& frame, const LineItem& line, SceneState& s) {
  std::vector<Vector3> pts = line.points;
  if (line.loop && pts.size() > 2) pts.push_back(pts.front());
  const std::size_t n = pts.size();
  if (n < 2) return;
  std::vector<DynVertex> v;
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const float t0 = static_cast<float>(i) / static_cast<float>(n - 1), t1 = static_cast<float>(i + 1) / static_cast<float>(n - 1);
    const Vector3 a = pts[i], b = pts[i + 1];
    // The strip turns its face to the camera: its side is across the segment and the view.
    Vector3 side = Vector3::Cross(b - a, s.cameraPos - a).normalized();
    if (side.sqrMagnitude() < 1e-8f) side = s.right;
    const float w0 = Mathf::LerpUnclamped(line.startWidth, line.endWidth, t0) * 0.5f;
    const float w1 = Mathf::LerpUnclamped(line.startWidth, line.endWidth, t1) * 0.5f;
    const Color c0 = Color::Lerp(line.startColor, line.endColor, t0), c1 = Color::Lerp(line.startColor, line.endColor, t1);
    auto put = [&](Vector3 p, Color c) {
      v.push_back({p.x, p.y, p.z, 0.5f, 0.5f, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)});
    };
    put(a - side * w0, c0);
    put(a + side * w0, c0);
    put(b + side * w1, c1);
    put(a - side * w0, c0);
    put(b + side * w1, c1);
    put(b - side * w1, c1);
  }
  DrawBillboards(frame, v, line.material, false, s);
}

void GlRenderer::DrawUi(const UiDrawList& ui, int screenW, int screenH) {
  if (ui.commands.empty()) return;
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glViewport(0, 0, screenW, screenH);

  // Commands that share a texture, material and clip join one draw: untextured quads and text
  // both draw from the glyph atlas.
  struct Batch {
    GLuint texture;
    const Material* material;
    bool clipped;
    Rect clip;
    int first, count;
  };
  std::vector<DynVertex> verts;
  std::vector<Batch> batches;
  const Texture2D* white = Texture2D::whiteTexture().get();
  auto put = [&](float x, float y, float u, float v, Color c) {
    verts.push_back({x, y, 0, u, v, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)});
  };
  // Place every glyph first: when the atlas fills up it empties itself, and a second pass then
  // holds just this frame's glyphs, so no quad points at a place that was reused.
  for (int pass = 0; pass < 2; ++pass) {
    const int generation = atlas_->generation();
    for (const UiDrawCommand& cmd : ui.commands) {
      if (cmd.kind != UiDrawCommand::Kind::Glyphs) continue;
      for (int i = cmd.first; i < cmd.first + cmd.count && i < static_cast<int>(ui.glyphs.size()); ++i) {
        const UiGlyph& g = ui.glyphs[static_cast<std::size_t>(i)];
        if (g.font) atlas_->Get(*g.font, g.glyphId, cmd.pixelSize);
      }
    }
    if (atlas_->generation() == generation) break;
  }
  for (const UiDrawCommand& cmd : ui.commands) {
    const Material* mat = cmd.material.empty() ? nullptr : MaterialLibrary::Find(cmd.material).get();
    GLuint tex;
    const int start = static_cast<int>(verts.size());
    if (cmd.kind == UiDrawCommand::Kind::Quads) {
      const bool isWhite = !cmd.texture || cmd.texture == white;
      tex = isWhite ? atlas_->texture() : TextureFor(cmd.texture);
      const Vector2 wuv = atlas_->whiteUv();
      for (int i = cmd.first; i < cmd.first + cmd.count && i < static_cast<int>(ui.quads.size()); ++i) {
        const UiQuad& q = ui.quads[static_cast<std::size_t>(i)];
        const int order[6] = {0, 1, 2, 0, 2, 3};
        for (int k : order) {
          const UiVertex& vx = q.v[k];
          put(vx.position.x, vx.position.y, isWhite ? wuv.x : vx.uv.x, isWhite ? wuv.y : vx.uv.y, vx.color);
        }
      }
    } else {
      tex = atlas_->texture();
      for (int i = cmd.first; i < cmd.first + cmd.count && i < static_cast<int>(ui.glyphs.size()); ++i) {
        const UiGlyph& gl = ui.glyphs[static_cast<std::size_t>(i)];
        if (!gl.font) continue;
        const GlGlyphAtlas::Entry* e = atlas_->Get(*gl.font, gl.glyphId, cmd.pixelSize);
        if (!e || e->width == 0) continue;
        const float x0 = std::round(gl.position.x) + static_cast<float>(e->bearingX);
        const float y1 = std::round(gl.position.y) + static_cast<float>(e->bearingY);
        const float x1 = x0 + static_cast<float>(e->width), y0 = y1 - static_cast<float>(e->height);
        const float u0 = e->uv.x, u1 = e->uv.x + e->uv.width, vTop = e->uv.y, vBottom = e->uv.y + e->uv.height;
        put(x0, y0, u0, vBottom, gl.color);
        put(x0, y1, u0, vTop, gl.color);
        put(x1, y1, u1, vTop, gl.color);
        put(x0, y0, u0, vBottom, gl.color);
        put(x1, y1, u1, vTop, gl.color);
        put(x1, y0, u1, vBottom, gl.color);
      }
    }
    const int count = static_cast<int>(verts.size()) - start;
    if (count <= 0) continue;
    const int startNow = start;
    if (!batches.empty()) {
      Batch& b = batches.back();
      if (b.texture == tex && b.material == mat && b.clipped == cmd.clipped && (!cmd.clipped || b.clip == cmd.clip) &&
          b.first + b.count == startNow) {
        b.count += count;
        continue;
      }
    }
    batches.push_back({tex, mat, cmd.clipped, cmd.clip, startNow, count});
  }
  if (verts.empty()) return;
  StreamVertices(verts);
  for (const Batch& b : batches) {
    const bool hole = b.material && b.material->shader() && b.material->shader()->name() == "UI/HoleMask";
    Program* p = GetProgram("ui", hole ? "HOLE" : "");
    if (!p) continue;
    glUseProgram(p->id);
    glUniform2f(p->U("uScreen"), static_cast<float>(screenW), static_cast<float>(screenH));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, b.texture);
    glUniform1i(p->U("uMainTex"), 0);
    if (hole) {
      const Vector4 c = b.material->GetVector("_HoleCenter"), sz = b.material->GetVector("_HoleSize");
      glUniform4f(p->U("uHoleCenter"), c.x, c.y, c.z, c.w);
      glUniform4f(p->U("uHoleSize"), sz.x, sz.y, sz.z, sz.w);
    }
    if (b.clipped) {
      glEnable(GL_SCISSOR_TEST);
      glScissor(static_cast<GLint>(std::floor(b.clip.x)), static_cast<GLint>(std::floor(b.clip.y)),
                static_cast<GLsizei>(std::ceil(b.clip.width)), static_cast<GLsizei>(std::ceil(b.clip.height)));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    glBindVertexArray(dynVao_);
    glDrawArrays(GL_TRIANGLES, b.first, b.count);
    ++drawCalls_;
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
}

std::vector<std::uint8_t> GlRenderer::ReadScreen(int& width, int& height) {
  width = lastScreenW_;
  height = lastScreenH_;
  std::vector<std::uint8_t> px(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  if (px.empty()) return px;
  glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer());
  if (!offscreen_.fbo && !gles_) glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  // GL rows run from the bottom; pictures from the top.
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> tmp(row);
  for (int y = 0; y < height / 2; ++y) {
    std::uint8_t* a = px.data() + static_cast<std::size_t>(y) * row;
    std::uint8_t* b = px.data() + static_cast<std::size_t>(height - 1 - y) * row;
    std::memcpy(tmp.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, tmp.data(), row);
  }
  for (std::size_t i = 3; i < px.size(); i += 4) px[i] = 255;
  return px;
}

bool GlRenderer::SaveScreenshot(const std::filesystem::path& file) {
  int w = 0, h = 0;
  const auto px = ReadScreen(w, h);
  if (px.empty()) {
    Debug::LogError("Screenshot: nothing was drawn yet");
    return false;
  }
  if (!stbi_write_png(file.string().c_str(), w, h, 4, px.data(), w * 4)) {
    Debug::LogError("Screenshot: cannot write " + file.string());
    return false;
  }
  Debug::Log("Screenshot: wrote " + file.string());
  return true;
}

int GlRenderer::QueryVideoMemoryMB() {
  if (epoxy_has_gl_extension("GL_NVX_gpu_memory_info")) {
    GLint kb = 0;
    glGetIntegerv(0x9048 /* GPU_MEMORY_INFO_TOTAL_AVAILABLE_MEMORY_NVX */, &kb);
    if (kb > 0) return kb / 1024;
  }
  if (epoxy_has_gl_extension("GL_ATI_meminfo")) {
    GLint info[4] = {};
    glGetIntegerv(0x87FC /* TEXTURE_FREE_MEMORY_ATI */, info);
    if (info[0] > 0) return info[0] / 1024;
  }
  // A software or silent driver draws from system memory: count a quarter of it, at most 2 GB.
  const int sys = SystemInfo::systemMemorySize();
  return sys > 0 ? Mathf::Min(2048, Mathf::Max(256, sys / 4)) : 512;
}

std::string GlRenderer::DescribeContext() {
  auto str = [](GLenum e) {
    const auto* s = reinterpret_cast<const char*>(glGetString(e));
    return std::string(s ? s : "?");
  };
  return str(GL_VENDOR) + " / " + str(GL_RENDERER) + " / " + str(GL_VERSION);
}
