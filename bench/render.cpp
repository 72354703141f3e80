// Frame time of the GL renderer at 1280x720 on whatever GL the machine offers (Mesa's software
// renderer here): nine terrain tiles, a hundred fish, water, fog and a full HUD, seen from under the
// water and from above it.
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <ctime>

#include "engine/drivers/gl/GlOffscreenContext.h"
#include "engine/drivers/gl/GlRenderer.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Terrain.h"
#include "engine/scene/Engine.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace {
/// Underwater: fog, caustics and the surface seen from below. Above: the sky, and the world
/// mirrored in the reflective surface.
void BuildScene(bool underwater) {
  // Nothing is switched off for the other case, so the above-water scene relies on the caller
  // having cleared the fog and the keyword after an underwater run.
  if (underwater) {
    RenderSettings::SetFog(true);
    RenderSettings::SetFogMode(FogMode::Linear);
    RenderSettings::SetFogColor(Color(0, 0.619f, 0.78f));
    RenderSettings::SetFogStartDistance(5);
    RenderSettings::SetFogEndDistance(60);
    Shader::EnableKeyword("UNDERWATER");
  }

  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  // The water plane lies at 56, so a height of 45 is below the surface and 70 above it.
  cam->transform()->SetPosition(underwater ? Vector3(150, 45, 120) : Vector3(150, 70, 90));
  cam->transform()->SetEulerAngles(underwater ? Vector3(10, 20, 0) : Vector3(20, 20, 0));
  auto* c = cam->AddComponent<Camera>();
  c->clearFlags = underwater ? CameraClearFlags::SolidColor : CameraClearFlags::Skybox;
  // Read after the fog is set: under water, whatever lies beyond the fog's end then fades into the
  // cleared background.
  c->backgroundColor = RenderSettings::fogColor();
  c->farClipPlane = 400;
  GameObject::Create("Sun")->AddComponent<Light>()->transform()->SetEulerAngles(Vector3(50, 30, 0));

  for (int tz = 0; tz < 3; ++tz)
    for (int tx = 0; tx < 3; ++tx) {
      auto data = std::make_shared<TerrainData>();
      data->SetHeightmapResolution(129);
      data->SetSize(Vector3(100, 40, 100));
      std::vector<float> h(129 * 129);
      for (int z = 0; z < 129; ++z)
        for (int x = 0; x < 129; ++x)
          h[static_cast<std::size_t>(z * 129 + x)] = Mathf::PerlinNoise((tx * 128 + x) * 0.03f, (tz * 128 + z) * 0.03f);
      data->SetHeights(0, 0, h, 129);
      GameObject* tile = GameObject::Create("Tile");
      tile->transform()->SetPosition(Vector3(tx * 100.0f, 0, tz * 100.0f));
      auto* t = tile->AddComponent<Terrain>();
      t->SetTerrainData(data);
      t->heightmapPixelError = 50;
    }

  auto fishMesh = Mesh::CreateSpindle(0.8f, 0.25f, 0.12f);
  auto fishMat = std::make_shared<Material>("Lit");
  fishMat->SetColor(Color(0.7f, 0.7f, 0.6f));
  for (int i = 0; i < 100; ++i) {
    GameObject* fish = GameObject::Create("Fish");
    // Ten columns by ten rows, staggered over seven depths. Fish 57 is in column 7, row 5, depth
    // 1, at (164, 42, 142.5); the top row, at 45.2, is still under the water.
    fish->transform()->SetPosition(Vector3(150 + (i % 10) * 2.0f, 38 + (i / 10) * 0.8f, 140 + (i % 7) * 2.5f));
    fish->transform()->SetEulerAngles(Vector3(0, i * 37.0f, 0));
    fish->AddComponent<MeshFilter>()->SetSharedMesh(fishMesh);
    fish->AddComponent<MeshRenderer>()->SetSharedMaterial(fishMat);
  }

  GameObject* water = GameObject::Create("water_top");
  water->transform()->SetPosition(Vector3(150, 56, 150));
  water->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::CreatePlane(Vector2(300, 300), 30, 30));
  auto waterMat = std::make_shared<Material>("FX/Water");
  waterMat->SetColor("_RefrColor", Color(0.1f, 0.4f, 0.5f));
  // Set on this material alone, unlike the global UNDERWATER keyword, so it needs no clean-up
  // after the run.
  waterMat->EnableKeyword("WATER_REFLECTIVE");
  water->AddComponent<MeshRenderer>()->SetSharedMaterial(waterMat);

  // A HUD: panels, buttons, counters and a row of labels.
  auto canvas = UiBuilder::Canvas("HUD");
  auto top = UiBuilder::Panel(canvas, "Top").Anchor({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(0, 120).Image("", Color(0, 0, 0, 0.4f));
  for (int i = 0; i < 6; ++i)
    UiBuilder::Label(top, "Counter", "Gold 1234 / Gems 56", 36).Anchor({0, 0.5f}).Pos(160 + i * 300.0f, 0).Size(280, 60);
  // Two rows of four, counted leftwards and upwards from the bottom right corner: button 5 is in
  // column 1, row 1, at (-330, 280).
  for (int i = 0; i < 8; ++i)
    UiBuilder::Button(canvas, "Button", "Shoot", 40).Anchor({1, 0}).Pos(-120 - (i % 4) * 210.0f, 100 + (i / 4) * 180.0f).Size(190, 150).Image("", Color(0.2f, 0.5f, 0.8f, 0.8f));
  UiBuilder::Panel(canvas, "Oxygen").Anchor({0.5f, 0}).Pos(0, 60).Size(800, 40).Image("", Color(0.1f, 0.8f, 1, 0.9f));
  UiBuilder::Panel(canvas, "Crosshair").Anchor({0.5f, 0.5f}).Size(64, 64).Image("", Color(1, 1, 1, 0.8f));
}
}  // namespace

static void RenderLakeFrame(benchmark::State& state, bool underwater) {
  // Declared outside the inner block, so the context outlives the engine and the renderer that
  // draw with it.
  auto ctx = GlOffscreenContext::Create();
  if (!ctx) {
    // SkipWithError only marks the run as failed; the return is what keeps the code below from
    // running without a context.
    state.SkipWithError("no GL context");
    return;
  }
  Screen::SetSize(1280, 720);
  {
    TestEngine te;
    auto renderer = std::make_unique<GlRenderer>(ctx->isGles(), 1280, 720);
    // SetBackend takes over the unique_ptr, so this plain pointer is kept for reading the draw
    // calls and must not be used once the backend is replaced.
    GlRenderer* gl = renderer.get();
    RenderSystem::Get()->SetBackend(std::move(renderer));
    BuildScene(underwater);
    // Untimed frames first, so that one-time work of the opening frames stays out of the average.
    te.Step(3);
    // The software renderer shades on worker threads that the CPU column leaves out.
    const std::clock_t work0 = std::clock();
    for (auto _ : state) {
      te.Step();
      // Waits until GL has finished drawing; without it the loop could time little more than the
      // queuing of commands.
      glFinish();
    }
    // clock() adds up the processor time of all the process's threads: four threads busy for 10 ms
    // count as 40, so the figure can exceed the frame's wall time.
    const double workMs = 1000.0 * static_cast<double>(std::clock() - work0) / CLOCKS_PER_SEC;
    state.counters["all_threads_ms"] = workMs / static_cast<double>(state.iterations());
    state.counters["draw_calls"] = gl->drawCalls();
    // Removed while the context still exists, since GL resources can be released only with their
    // context alive.
    RenderSystem::Get()->SetBackend(nullptr);
  }
  // Keyword and render settings are global and both benchmarks share one process, so leaving them
  // set would carry the underwater look into the next run.
  Shader::DisableKeyword("UNDERWATER");
  RenderSettings::Reset();
  Screen::SetSize(1280, 720);
}
static void BM_RenderLakeFrame(benchmark::State& state) { RenderLakeFrame(state, true); }
static void BM_RenderLakeFrameAboveWater(benchmark::State& state) { RenderLakeFrame(state, false); }
// A frame here can take many milliseconds, so a longer minimum time gathers more frames for a
// steadier average.
BENCHMARK(BM_RenderLakeFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_RenderLakeFrameAboveWater)->Unit(benchmark::kMillisecond)->MinTime(3.0);
