/*
 * Checks which renderers, cameras and lights reach a frame, using a backend that counts draws in
 * place of making a picture. Each test installs the backend, builds a scene and steps the engine;
 * the results come from the backend's counters or from the render system's last frame.
 */
#include <gtest/gtest.h>

#include "engine/drivers/null/NullRenderBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Terrain.h"
#include "engine/scene/Engine.h"
#include "engine/testing/TestEngine.h"

namespace {
MeshRenderer* MakeMesh(const char* name, int layer = 0) {
  GameObject* g = GameObject::Create(name);
  g->SetLayer(layer);
  g->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::CreateBox());
  return g->AddComponent<MeshRenderer>();
}
}  // namespace

TEST(NullRenderBackend, DrawsOnlyEnabledRenderersOnActiveObjectsInTheCamerasLayers) {
  TestEngine te;
  auto owned = std::make_unique<NullRenderBackend>();
  // Kept for reading the counters, because ownership passes to the render system on the next line.
  NullRenderBackend* backend = owned.get();
  RenderSystem::Get()->SetBackend(std::move(owned));
  auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
  cam->clearFlags = CameraClearFlags::SolidColor;
  MakeMesh("a");
  MeshRenderer* hidden = MakeMesh("b");
  MeshRenderer* inactive = MakeMesh("c");
  MakeMesh("enemy", 10);
  te.Step();
  EXPECT_EQ(backend->frames(), 1);
  // The default mask takes in layer 10 as well. The count covers one frame, as the drop to 1 after
  // the next step shows.
  EXPECT_EQ(backend->meshDraws(), 4);
  EXPECT_TRUE(hidden->isVisible());

  hidden->SetEnabled(false);
  inactive->gameObject()->SetActive(false);
  // Clears bit 10 alone, so the other layers stay visible. With one renderer disabled and one
  // object inactive, only "a" is left.
  cam->cullingMask = ~(1 << 10);
  te.Step();
  EXPECT_EQ(backend->meshDraws(), 1);
  EXPECT_FALSE(hidden->isVisible());

  // A second camera sees the scene again; terrains draw too.
  GameObject::Create("cam2")->AddComponent<Camera>()->clearFlags = CameraClearFlags::Depth;
  auto* t = GameObject::Create("tile")->AddComponent<Terrain>();
  t->SetTerrainData(std::make_shared<TerrainData>());
  te.Step();
  // The first camera draws "a" and the terrain. The second has its mask untouched and draws
  // "enemy" too; "b" and "c" stay out of both.
  EXPECT_EQ(backend->meshDraws(), 2 + 3);
  EXPECT_EQ(RenderSystem::Get()->lastFrame().cameras.size(), 2u);
}

TEST(NullRenderBackend, FrameCarriesFogAndLightsAndOrdersTextureCamerasFirst) {
  TestEngine te;
  RenderSystem::Get()->SetBackend(std::make_unique<NullRenderBackend>());
  RenderSettings::Reset();
  RenderSettings::SetFog(true);
  RenderSettings::SetFogColor(Color(0, 0.619f, 0.78f));
  auto* screen = GameObject::Create("screen")->AddComponent<Camera>();
  // By depth alone this camera would come first, -5 before 3, so the order checked below can only
  // come from the mirror's target texture.
  screen->depth = -5;
  RenderTexture rt(256, 256);
  auto* mirror = GameObject::Create("mirror")->AddComponent<Camera>();
  mirror->depth = 3;
  mirror->targetTexture = &rt;
  int preCulls = 0;
  auto sub = mirror->onPreCull.Subscribe([&](Camera*) { ++preCulls; });
  auto* point = GameObject::Create("lamp")->AddComponent<Light>();
  point->type = LightType::Point;
  GameObject::Create("sun")->AddComponent<Light>();
  te.Step();
  const RenderFrame& f = RenderSystem::Get()->lastFrame();
  ASSERT_EQ(f.cameras.size(), 2u);
  EXPECT_EQ(f.cameras[0].camera, mirror);
  EXPECT_EQ(f.cameras[1].camera, screen);
  // One step raises the event once for the camera, not once for each camera in the frame.
  EXPECT_EQ(preCulls, 1);
  EXPECT_TRUE(f.fog.enabled);
  EXPECT_EQ(f.fog.color, Color(0, 0.619f, 0.78f));
  ASSERT_EQ(f.lights.size(), 2u);
  // The sun was created after the lamp, yet directional lights are put ahead of point lights.
  EXPECT_EQ(f.lights[0].type, LightType::Directional);
  RenderSettings::Reset();
}
