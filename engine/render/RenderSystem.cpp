/*
 * Flattens the live scene into one RenderFrame and hands it to the backend. Collect clears the
 * reused frame, then gathers cameras, renderers, terrains, particles, lights, global settings and
 * the UI, and sorts cameras and lights into the order the backend receives. Things without a
 * material get a shared default for their kind. The frame holds raw pointers to cameras, meshes
 * and materials, so it is meant for the Render call that follows at once.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Registry.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Terrain.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiSystem.h"

// Screen size, time, fog and ambient keep their old values here because Collect overwrites them.
// Clearing a vector keeps its capacity, so refilling the frame's lists seldom needs to allocate.
void RenderFrame::Clear() {
  cameras.clear();
  items.clear();
  lights.clear();
  particles.clear();
  lines.clear();
  globalKeywords.clear();
  ui = nullptr;
  skybox = nullptr;
}

namespace {
// Built on first use rather than at program start, then shared, so the pointer stays valid from
// frame to frame.
const Material* DefaultMaterial() {
  static Material m(ShaderName::kLit);
  return &m;
}
const Material* DefaultTerrainMaterial() {
  static Material m(ShaderName::kTerrain);
  return &m;
}
const Material* DefaultParticleMaterial() {
  static Material m(ShaderName::kParticles);
  return &m;
}
const Material* DefaultLineMaterial() {
  static Material m(ShaderName::kLines);
  return &m;
}

// Adds one item per non-empty submesh. All of them share the model matrix and the renderer's whole
// box, which are worked out once before the loop.
void AddMesh(RenderFrame& frame, const Renderer& r, const Mesh* mesh) {
  if (!mesh || mesh->vertexCount() == 0) return;
  const auto& mats = r.sharedMaterials();
  const Matrix4x4 model = r.transform()->localToWorldMatrix();
  const Bounds wb = r.bounds();
  for (int s = 0; s < mesh->subMeshCount(); ++s) {
    if (mesh->GetTriangles(s).empty()) continue;
    // The index stops at the last material: three submeshes with two materials use 0, 1 and 1.
    const Material* m = mats.empty() ? DefaultMaterial()
                                     : mats[static_cast<std::size_t>(std::min<int>(s, static_cast<int>(mats.size()) - 1))].get();
    // A slot in the list can itself be null, so this check is needed besides the one for an empty
    // list.
    if (!m) m = DefaultMaterial();
    DrawItem item;
    item.mesh = mesh;
    item.submesh = s;
    item.material = m;
    item.model = model;
    item.worldBounds = wb;
    item.layer = r.gameObject()->layer();
    item.queue = m->renderQueue();
    item.sortingOrder = r.sortingOrder;
    frame.items.push_back(item);
  }
}
}  // namespace

RenderSystem* RenderSystem::Get() {
  Engine* e = Engine::current();
  return e ? &e->GetSystem<RenderSystem>() : nullptr;
}

void RenderSystem::Collect(RenderFrame& frame) {
  frame.Clear();
  frame.screenWidth = Screen::width();
  frame.screenHeight = Screen::height();
  frame.time = Time::time();

  for (Camera* c : Camera::allCameras()) {
    // Runs before the camera's values are read, so a handler can still move the camera or change
    // its settings for this frame.
    c->onPreCull.Invoke(c);
    CameraView v;
    v.camera = c;
    v.view = c->worldToCameraMatrix();
    v.projection = c->projectionMatrix();
    v.position = c->transform()->position();
    v.forward = c->transform()->forward();
    v.clearFlags = c->clearFlags;
    v.backgroundColor = c->backgroundColor;
    v.pixelRect = c->pixelRect();
    v.target = c->targetTexture;
    v.cullingMask = c->cullingMask;
    v.nearClip = c->nearClipPlane;
    v.farClip = c->farClipPlane;
    frame.cameras.push_back(v);
  }
  // Cameras drawing into textures go first, so that the screen's cameras can sample what they drew.
  std::stable_sort(frame.cameras.begin(), frame.cameras.end(), [](const CameraView& a, const CameraView& b) {
    // A texture camera at depth 5 still precedes a screen camera at depth -1. The stable sort
    // keeps cameras of equal depth in their listed order.
    if ((a.target != nullptr) != (b.target != nullptr)) return a.target != nullptr;
    return a.camera->depth < b.camera->depth;
  });

  for (Renderer* r : Registry<Renderer>::items()) {
    // Visible here means live and enabled; neither the view of a camera nor its culling mask is
    // tested.
    if (!r->alive() || !r->isActiveAndEnabled()) {
      r->SetVisibleFromRender(false);
      continue;
    }
    r->SetVisibleFromRender(true);
    // A renderer that is none of these three types is marked visible but adds nothing to the
    // frame.
    if (auto* mr = dynamic_cast<MeshRenderer*>(r)) {
      AddMesh(frame, *mr, mr->drawnMesh());
    } else if (auto* sr = dynamic_cast<SkinnedMeshRenderer*>(r)) {
      AddMesh(frame, *sr, sr->sharedMesh());
    } else if (auto* lr = dynamic_cast<LineRenderer*>(r)) {
      if (lr->positionCount() < 2) continue;
      LineItem li;
      li.material = lr->sharedMaterial() ? lr->sharedMaterial() : DefaultLineMaterial();
      // The points are already in world space, so a line item carries no model matrix.
      li.points = lr->worldPositions();
      li.startWidth = lr->startWidth * lr->widthMultiplier;
      li.endWidth = lr->endWidth * lr->widthMultiplier;
      li.startColor = lr->startColor;
      li.endColor = lr->endColor;
      li.loop = lr->loop;
      li.layer = lr->gameObject()->layer();
      frame.lines.push_back(std::move(li));
    }
  }

  for (Terrain* t : Terrain::activeTerrains()) {
    if (!t->drawHeightmap || !t->terrainData()) continue;
    const auto& mesh = t->mesh();
    if (!mesh) continue;
    DrawItem item;
    item.mesh = mesh.get();
    item.material = t->materialTemplate() ? t->materialTemplate().get() : DefaultTerrainMaterial();
    // Only the terrain's position is used, not rotation or scale, so shifting the local box by the
    // same offset gives its world box.
    item.model = Matrix4x4::Translate(t->GetPosition());
    item.worldBounds = Bounds(t->GetPosition() + mesh->bounds().center, mesh->bounds().size());
    item.layer = t->gameObject()->layer();
    item.queue = item.material->renderQueue();
    frame.items.push_back(item);
  }

  for (ParticleSystem* p : ParticleSystem::allSystems()) {
    if (p->particleCount() == 0) continue;
    ParticleBatch b;
    b.material = p->material ? p->material.get() : DefaultParticleMaterial();
    b.layer = p->gameObject()->layer();
    const bool local = p->main().simulationSpace == ParticleSystemSimulationSpace::Local;
    const Matrix4x4 m = p->transform()->localToWorldMatrix();
    b.quads.reserve(p->particles().size());
    for (const auto& q : p->particles()) {
      Color c = q.color;
      // Particles fade out over the last fifth of their life.
      const float life = q.startLifetime > 0 ? q.remainingLifetime / q.startLifetime : 1.0f;
      // With a 5 second lifetime, alpha stays full until 1 second is left; at 0.5 seconds life is
      // 0.1 and alpha is halved.
      c.a *= Mathf::Clamp01(life * 5.0f);
      // Only the position goes through the matrix. The size is passed on as it is, so scaling the
      // object spreads local particles without enlarging them.
      b.quads.push_back({local ? m.MultiplyPoint3x4(q.position) : q.position, q.size, c});
    }
    frame.particles.push_back(std::move(b));
  }

  for (Light* l : Light::allLights()) {
    LightItem li;
    li.type = l->type;
    li.position = l->transform()->position();
    li.direction = l->transform()->forward();
    li.color = l->color;
    li.intensity = l->intensity;
    li.range = l->range;
    li.spotAngle = l->spotAngle;
    li.cookie = l->cookie;
    li.cookieSize = l->cookieSize;
    frame.lights.push_back(li);
  }
  // The brightest directional light leads; point lights follow, brightest first.
  std::stable_sort(frame.lights.begin(), frame.lights.end(), [](const LightItem& a, const LightItem& b) {
    // Every type but directional falls into the second group, so those lights rank by intensity
    // alone, whatever their range or colour.
    if ((a.type == LightType::Directional) != (b.type == LightType::Directional)) return a.type == LightType::Directional;
    return a.intensity > b.intensity;
  });

  frame.fog.enabled = RenderSettings::fog();
  frame.fog.mode = RenderSettings::fogMode();
  frame.fog.color = RenderSettings::fogColor();
  frame.fog.start = RenderSettings::fogStartDistance();
  frame.fog.end = RenderSettings::fogEndDistance();
  frame.fog.density = RenderSettings::fogDensity();
  frame.ambient = RenderSettings::ambientLight() * RenderSettings::ambientIntensity();
  frame.skybox = RenderSettings::skybox();
  frame.skyZenith = RenderSettings::skyZenithColor();
  frame.skyHorizon = RenderSettings::skyHorizonColor();
  for (const auto& k : Shader::globalKeywords()) frame.globalKeywords.push_back(k);
  // A set uiSource_ takes the place of the UiSystem even when it returns null. Either way the
  // frame only points at the list, which must stay unchanged until the backend has drawn it.
  if (uiSource_) {
    frame.ui = uiSource_();
  } else if (const UiSystem* ui = Engine::current() ? Engine::current()->FindSystem<UiSystem>() : nullptr) {
    frame.ui = &ui->drawList();
  }
  frame.uiCommandCount = frame.ui ? static_cast<int>(frame.ui->commands.size()) : 0;
}

void RenderSystem::OnRender() {
  // Without a backend Collect is skipped too, so this call neither invokes onPreCull nor updates
  // renderer visibility.
  if (!backend_) return;
  Collect(frame_);
  backend_->Render(frame_);
}
