#include "engine/drivers/gl/GlScenePass.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <unordered_map>

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/drivers/gl/GlCommon.h"
#include "engine/render/Material.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/ShaderNames.h"

using GlCommon::Byte;
using GlCommon::Ptr;
using Program = GlPrograms::Program;

namespace {
constexpr int kMaxPointLights = 4;
// Copies of one mesh and material drawn in one call from this many up.
constexpr int kMinInstances = 2;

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

bool Has(const std::vector<std::string>& keys, std::string_view k) {
  return std::find(keys.begin(), keys.end(), k) != keys.end();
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
    for (const auto& p : planes)
      if (Behind(b, p)) return false;
    return true;
  }
  /// Whether the whole box lies on the negative side of a plane.
  static bool Behind(const Bounds& b, const glm::vec4& p) {
    const float r = b.extents.x * std::fabs(p.x) + b.extents.y * std::fabs(p.y) + b.extents.z * std::fabs(p.z);
    return p.x * b.center.x + p.y * b.center.y + p.z * b.center.z + p.w < -r;
  }
};
}  // namespace

struct GlScenePass::State {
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

struct GlScenePass::Visible {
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

GlScenePass::GlScenePass(GlStorage& storage, GlPrograms& programs)
    : storage_(storage), programs_(programs), billboards_(storage, programs) {}

GlScenePass::~GlScenePass() { GlStorage::DropTarget(reflection_); }

void GlScenePass::ResetDrawCalls() {
  drawCalls_ = 0;
  billboards_.ResetDrawCalls();
}

void GlScenePass::DrawCamera(const RenderFrame& frame, const CameraView& cam, GLuint screenFbo) {
  const Rect r = cam.pixelRect;
  const int x = static_cast<int>(r.x), y = static_cast<int>(r.y);
  const int w = Mathf::Max(1, static_cast<int>(r.width)), h = Mathf::Max(1, static_cast<int>(r.height));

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
      const SurfaceKind k = GlMaterials::KindOf(*item.material);
      if (!k.water || k.waterMode != SurfaceKind::WaterMode::Reflective || !fr.Sees(item.worldBounds)) continue;
      const float waterY = item.model.GetPosition().y;
      if (cam.position.y < waterY) break;  // from below, the surface shows no sky
      storage_.MakeTarget(reflection_, Mathf::Max(1, w / 2), Mathf::Max(1, h / 2));
      glBindFramebuffer(GL_FRAMEBUFFER, reflection_.fbo);
      glViewport(0, 0, reflection_.width, reflection_.height);
      glDisable(GL_SCISSOR_TEST);
      glClearColor(frame.skyHorizon.r, frame.skyHorizon.g, frame.skyHorizon.b, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      // Mirror the world in y = waterY, and keep only what lies above the water.
      const Matrix4x4 mirror = Matrix4x4::Translate(Vector3(0, waterY, 0)) * Matrix4x4::Scale(Vector3(1, -1, 1)) *
                               Matrix4x4::Translate(Vector3(0, -waterY, 0));
      const Matrix4x4 mview = cam.view * mirror;
      const Matrix4x4 skyViewProj = cam.projection * mview;
      DrawScene(frame, cam, mview, cam.projection, Vector4(0, 1, 0, -waterY), true, false, 0, &skyViewProj);
      reflection = reflection_.color;
      glBindFramebuffer(GL_FRAMEBUFFER, screenFbo);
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
  const Matrix4x4 skyViewProj = cam.projection * cam.view;
  DrawScene(frame, cam, cam.view, proj, Vector4(0, 0, 0, 1), false, true, reflection,
            cam.clearFlags == CameraClearFlags::Skybox ? &skyViewProj : nullptr);
  glDisable(GL_SCISSOR_TEST);
}

void GlScenePass::DrawSky(const RenderFrame& frame, const Matrix4x4& viewProj) {
  Program* p = programs_.Get("sky", GlPrograms::FogDefines(frame.fog));
  if (!p) return;
  glUseProgram(p->id);
  const Matrix4x4 inv = viewProj.inverse();
  glUniformMatrix4fv(p->U("uInvViewProj"), 1, GL_FALSE, Ptr(inv));
  Color z, hz;
  GlMaterials::SkyColors(frame, z, hz);
  glUniform4f(p->U("uZenith"), z.r, z.g, z.b, 1);
  glUniform4f(p->U("uHorizon"), hz.r, hz.g, hz.b, 1);
  GlPrograms::SetFog(*p, frame.fog);
  // The sky lies on the far plane and comes after the opaque surfaces: the depth test leaves it
  // only the pixels they did not cover, so none is shaded twice.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(storage_.emptyVao());
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++drawCalls_;
  glDepthMask(GL_TRUE);
}

void GlScenePass::DrawScene(const RenderFrame& frame, const CameraView& cam, const Matrix4x4& view,
                           const Matrix4x4& proj, const Vector4& clipPlane, bool mirrored, bool withWater,
                           GLuint reflection, const Matrix4x4* skyViewProj) {
  ++passSerial_;
  State s;
  s.cam = &cam;
  s.viewProj = proj * view;
  const Matrix4x4 camWorld = view.inverse();
  s.cameraPos = camWorld.GetPosition();
  s.right = camWorld.MultiplyVector(Vector3::right).normalized();
  s.up = camWorld.MultiplyVector(Vector3::up).normalized();
  s.clipPlane = clipPlane;
  s.clipping = mirrored;
  s.reflection = reflection;
  s.fogBits = static_cast<std::uint32_t>(GlPrograms::FogModeIndex(frame.fog)) << GlPrograms::kFogShift;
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
  const glm::vec4 clip(clipPlane.x, clipPlane.y, clipPlane.z, clipPlane.w);
  std::vector<Visible> opaque, transparent;
  for (const auto& item : frame.items) {
    if (!(cam.cullingMask & (1 << item.layer)) || !item.material) continue;
    if (!fr.Sees(item.worldBounds)) continue;
    // The mirror shows only what stands above the water: the lake floor and whatever swims
    // below would be shaded only to be thrown away pixel by pixel.
    if (s.clipping && Frustum::Behind(item.worldBounds, clip)) continue;
    auto it = materials.find(item.material);
    if (it == materials.end())
      it = materials.emplace(item.material, MaterialInfo{GlMaterials::KindOf(*item.material), item.material->IsKeywordEnabled("UNDERWATER")}).first;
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
      run.firstInstance = instanceData_.size() / GlStorage::kInstanceFloats;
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
  storage_.UploadInstances(instanceData_);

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
  if (skyViewProj) {
    DrawSky(frame, *skyViewProj);
    glEnable(GL_CULL_FACE);
  }

  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  for (const Visible& v : transparent) DrawItem(frame, v, s);
  glDisable(GL_CULL_FACE);
  const GlBillboards::View bv{s.viewProj, s.cameraPos, s.right, s.up};
  for (const auto& line : frame.lines)
    if (cam.cullingMask & (1 << line.layer)) billboards_.DrawLine(frame, line, bv);
  for (const auto& p : frame.particles)
    if (cam.cullingMask & (1 << p.layer)) billboards_.DrawParticles(frame, p, bv);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void GlScenePass::SetPassUniforms(Program& p, const RenderFrame& frame, const State& s) {
  const auto& u = p.slot;
  glUniformMatrix4fv(u[GlPrograms::kSlotViewProj], 1, GL_FALSE, Ptr(s.viewProj));
  glUniform1i(u[GlPrograms::kSlotBaseMap], 0);
  glUniform1i(u[GlPrograms::kSlotReflection], 1);
  glUniform3f(u[GlPrograms::kSlotCameraPos], s.cameraPos.x, s.cameraPos.y, s.cameraPos.z);
  glUniform3f(u[GlPrograms::kSlotAmbient], frame.ambient.r, frame.ambient.g, frame.ambient.b);
  glUniform3f(u[GlPrograms::kSlotLightDir], s.lightDir.x, s.lightDir.y, s.lightDir.z);
  glUniform3f(u[GlPrograms::kSlotLightColor], s.lightColor.r, s.lightColor.g, s.lightColor.b);
  glUniform1i(u[GlPrograms::kSlotPointCount], s.pointCount);
  if (s.pointCount > 0) {
    glUniform4fv(u[GlPrograms::kSlotPointPos], s.pointCount, s.pointPos);
    glUniform3fv(u[GlPrograms::kSlotPointColor], s.pointCount, s.pointColor);
  }
  glUniform1f(u[GlPrograms::kSlotTime], frame.time);
  glUniform4f(u[GlPrograms::kSlotClipPlane], s.clipPlane.x, s.clipPlane.y, s.clipPlane.z, s.clipPlane.w);
  const Color tint = frame.fog.color;
  glUniform4f(u[GlPrograms::kSlotUnderwaterTint], 0.6f + tint.r, 0.6f + tint.g, 0.6f + tint.b, 0.5f);
  glUniform4f(u[GlPrograms::kSlotFogColor], frame.fog.color.r, frame.fog.color.g, frame.fog.color.b, 1);
  glUniform3f(u[GlPrograms::kSlotFogParams], frame.fog.start, frame.fog.end, frame.fog.density);
}

void GlScenePass::DrawItem(const RenderFrame& frame, const Visible& v, State& s, int instances,
                           std::size_t firstInstance) {
  const struct DrawItem& item = *v.item;
  const Material& m = *item.material;
  const SurfaceKind& k = v.kind;
  std::uint32_t features = s.fogBits;
  if (k.unlit) features |= GlPrograms::kUnlit;
  if (k.textured) features |= GlPrograms::kTextured;
  if (k.terrain) features |= GlPrograms::kTerrain;
  if (k.water) features |= GlPrograms::kWater;
  if ((s.underwater || v.underwaterKeyword) && !k.water) features |= GlPrograms::kUnderwater;
  if (s.clipping) features |= GlPrograms::kClipPlane;
  if (instances > 0) features |= GlPrograms::kInstanced;
  // Water and unlit surfaces take neither highlights nor point lights.
  if (!k.unlit && !k.water && k.gloss > 0) features |= GlPrograms::kGloss;
  if (!k.unlit && !k.water && s.pointCount > 0) features |= GlPrograms::kPointLights;
  if (k.water && s.reflection) features |= GlPrograms::kReflection;
  Program* p = programs_.Surface(features);
  if (!p) return;
  GlStorage::GpuMesh* g = storage_.Upload(item.mesh);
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
    glUniformMatrix4fv(u[GlPrograms::kSlotModel], 1, GL_FALSE, Ptr(item.model));
    const glm::mat3 nm = glm::inverseTranspose(glm::mat3(item.model.m));
    glUniformMatrix3fv(u[GlPrograms::kSlotNormalMatrix], 1, GL_FALSE, &nm[0][0]);
  }
  if (p->material != &m) {
    p->material = &m;
    GlMaterials::SetMaterialUniforms(*p, m, k, frame);
  }
  if (k.water) {
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, s.reflection ? s.reflection : storage_.whiteTexture());
    glActiveTexture(GL_TEXTURE0);
  }
  if (k.textured) {
    const MaterialTexture t = m.GetTexture(MaterialProperty::kBaseMap);
    GLuint id = t.renderTexture ? storage_.Target(t.renderTexture)->color : storage_.TextureFor(t.texture);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, id);
  }
  if (k.terrain) GlMaterials::SetTerrainBands(*p, m, item.model.GetPosition().y);
  if (k.water) glDisable(GL_CULL_FACE);
  const auto [first, count] = g->submeshes[static_cast<std::size_t>(item.submesh)];
  void* offset = reinterpret_cast<void*>(static_cast<std::uintptr_t>(first) * 4);
  if (instances > 0) {
    storage_.BindInstances(*g, firstInstance);
    glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, offset, instances);
  } else {
    glBindVertexArray(g->vao);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, offset);
  }
  ++drawCalls_;
  if (k.water) glEnable(GL_CULL_FACE);
}

