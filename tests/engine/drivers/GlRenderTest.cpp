/*
 * Draws one scene with terrain, a lit ball, fog and a text panel into a hidden window and judges
 * the pixels read back. The scene is built first, two frames are run, and every later check
 * samples that single picture. World points become pixel positions through the camera, and the
 * labels' corners give the areas searched for ink. Fog distances, probe points and the sun's
 * direction depend on one another, so moving one means working out the others again.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/drivers/gl/GlRenderer.h"
#include "engine/drivers/sdl/SdlWindow.h"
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
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace {
constexpr int kW = 800, kH = 450;

struct Picture {
  int w = 0, h = 0;
  std::vector<std::uint8_t> px;  // RGBA rows from the top
  /// The pixel at screen coordinates (bottom-left origin), 0..1.
  Color At(float sx, float sy) const {
    // A point outside the picture reads the nearest edge pixel, so a probe that misses gives a
    // wrong colour and not a read out of range.
    const int x = Mathf::Clamp(static_cast<int>(sx), 0, w - 1);
    // Screen y counts up from the bottom and rows count down from the top: with h = 450, sy = 0
    // reads row 449.
    const int y = Mathf::Clamp(h - 1 - static_cast<int>(sy), 0, h - 1);
    const std::uint8_t* p = &px[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4];
    return Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f);
  }
  /// Pixels in a screen rectangle that differ from `ground` by more than a margin.
  int CountUnlike(Rect r, Color ground) const {
    int n = 0;
    // The edges are cut to whole pixels, and the far ones are left out, so an empty rectangle
    // counts 0.
    for (int y = static_cast<int>(r.yMin()); y < static_cast<int>(r.yMax()); ++y)
      for (int x = static_cast<int>(r.xMin()); x < static_cast<int>(r.xMax()); ++x) {
        const Color c = At(static_cast<float>(x), static_cast<float>(y));
        // The margin applies to the sum over three channels: 0.12 + 0.10 + 0.10 = 0.32 counts,
        // while the faint rim of a smoothed glyph may not.
        if (std::fabs(c.r - ground.r) + std::fabs(c.g - ground.g) + std::fabs(c.b - ground.b) > 0.3f) ++n;
      }
    return n;
  }
};

float Luma(Color c) { return c.grayscale(); }
float Diff(Color a, Color b) { return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b); }

/// The render check runs under a virtual display; there a missing display is a failure, elsewhere
/// (a developer's terminal without one) the test steps aside.
bool Required() {
  // Unset, empty and "0" all mean the check is not required.
  const char* v = std::getenv("LD_RENDER_CHECK");
  return v && *v && std::string(v) != "0";
}
}  // namespace

TEST(GlRender, TerrainLitMeshFogAndScriptsOfTheUiReachThePicture) {
  Screen::SetSize(kW, kH);
  SdlWindow::Settings ws;
  ws.width = kW;
  ws.height = kH;
  ws.resizable = false;
  ws.hidden = true;
  auto window = SdlWindow::Open(ws);
  if (!window) {
    if (Required()) FAIL() << "the window cannot be opened on this display";
    GTEST_SKIP() << "no display";
  }
  // Set once more after opening, so that projection and layout work at the picture's size whatever
  // Open did to it.
  Screen::SetSize(kW, kH);
  RenderSettings::Reset();
  {
    // Declared inside its own block so that the engine goes before the window, whose context the
    // renderer draws with.
    TestEngine te;
    auto renderer = std::make_unique<GlRenderer>(window->isGles());
    ASSERT_TRUE(renderer->ok()) << GlRenderer::DescribeContext();
    GlRenderer* gl = renderer.get();
    RenderSystem::Get()->SetBackend(std::move(renderer));

    const Color fog(0.0f, 0.619f, 0.78f);
    RenderSettings::SetFog(true);
    RenderSettings::SetFogMode(FogMode::Linear);
    RenderSettings::SetFogColor(fog);
    // The ball's centre is about 12.2 units from the camera, short of the start, so the fog leaves
    // its colours alone.
    RenderSettings::SetFogStartDistance(15);
    RenderSettings::SetFogEndDistance(60);
    RenderSettings::SetAmbientLight(Color(0.15f, 0.15f, 0.18f));

    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->transform()->SetPosition(Vector3(0, 6, -12));
    camGo->transform()->SetEulerAngles(Vector3(12, 0, 0));
    auto* cam = camGo->AddComponent<Camera>();
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = fog;
    cam->farClipPlane = 400;

    // The sun comes from the upper left, so a ball is brighter on its left.
    GameObject* sun = GameObject::Create("Sun");
    // The direction in which the light travels: right, down and slightly away from the camera.
    // toSun below is its exact opposite and must change with it.
    sun->transform()->SetRotation(Quaternion::LookRotation(Vector3(1, -1, 0.3f)));
    sun->AddComponent<Light>()->intensity = 1.1f;

    // A terrain tile reaching far beyond the fog's end.
    auto data = std::make_shared<TerrainData>();
    data->SetHeightmapResolution(65);
    data->SetSize(Vector3(200, 6, 300));
    std::vector<float> h(65 * 65);
    // Rows run along z. With noise between 0 and 1 the heights stay between 0.25 and 0.75, clear
    // of both ends of the range.
    for (int z = 0; z < 65; ++z)
      for (int x = 0; x < 65; ++x) h[static_cast<std::size_t>(z * 65 + x)] = 0.5f + 0.5f * Mathf::PerlinNoise(x * 0.15f, z * 0.15f) - 0.25f;
    data->SetHeights(0, 0, h, 65);
    GameObject* tile = GameObject::Create("Tile");
    // Centres the 200 wide tile on x = 0 and starts it behind the camera; it runs on to z = 280,
    // past the far probe at z = 200.
    tile->transform()->SetPosition(Vector3(-100, -2, -20));
    tile->AddComponent<Terrain>()->SetTerrainData(data);

    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->SetPosition(Vector3(0, 4, 0));
    ball->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::CreateSphere(2.0f, 32, 24));
    auto ballMat = std::make_shared<Material>("Lit");
    ballMat->SetColor(Color(0.9f, 0.55f, 0.3f));
    ball->AddComponent<MeshRenderer>()->SetSharedMaterial(ballMat);

    // Fully opaque, so what lies behind the panel cannot be taken for ink.
    const Color panelColor(0.08f, 0.1f, 0.14f, 1.0f);
    auto canvas = UiBuilder::Canvas("Canvas");
    auto panel = UiBuilder::Panel(canvas, "Panel").Anchor({1, 1}).Pivot({1, 1}).Pos(-20, -20).Size(700, 440).Image("", panelColor);
    const char* lines[] = {"Lake diver: 12 fish", "صيد السمك في البحيرة", "झील में मछली पकड़ना", "ตกปลาในทะเลสาบ"};
    std::vector<RectTransform*> lineRects;
    // Rows are 105 apart and 95 high, which leaves gaps of 10. The last one ends at 20 + 3 * 105 +
    // 95 = 430, inside the panel's 440.
    for (int i = 0; i < 4; ++i) {
      auto label = UiBuilder::Label(panel, "Line" + std::to_string(i), lines[i], 56)
                       .Anchor({0.5f, 1})
                       .Pivot({0.5f, 1})
                       .Pos(0, -20.0f - 105.0f * static_cast<float>(i))
                       .Size(660, 95);
      label.text()->SetFallbackFonts({"NotoSansArabic-Regular", "NotoSansDevanagari-Regular", "NotoSansThai-Regular"});
      lineRects.push_back(label.rect());
    }
    te.Step(2);
    ASSERT_GT(gl->drawCalls(), 0);
    Picture pic;
    pic.px = gl->ReadScreen(pic.w, pic.h);
    // Stops here on a picture of the wrong width, since every probe below assumes screen size and
    // picture size agree.
    ASSERT_EQ(pic.w, kW);
    const std::filesystem::path out = std::filesystem::path(LD_BINARY_DIR) / "render-check.png";
    EXPECT_TRUE(gl->SaveScreenshot(out));

    // The ball is lit: not black, and its sunny side brighter than its shaded side.
    const Vector3 centre(0, 4, 0);
    const Vector3 toSun = Vector3(-1, 1, -0.3f).normalized();
    // Halfway between the sun's direction and the camera's, so the spot is both sunlit and in
    // view. It works out at about (-0.8, 4.8, -1.4), just inside the radius of 2; the shaded one
    // is about (1.0, 3.0, -1.1).
    const Vector3 lit = cam->WorldToScreenPoint(centre + (toSun + Vector3(0, 0, -1)).normalized() * 1.8f);
    const Vector3 shade = cam->WorldToScreenPoint(centre + (-toSun + Vector3(0, 0, -1)).normalized() * 1.8f);
    const Color litColor = pic.At(lit.x, lit.y), shadeColor = pic.At(shade.x, shade.y);
    EXPECT_GT(Luma(litColor), 0.25f) << "the lit side is not dark";
    EXPECT_GT(Luma(litColor), Luma(shadeColor) + 0.1f) << "the sun side is brighter";
    EXPECT_GT(Diff(litColor, fog), 0.3f) << "the ball is near enough to stand out of the fog";

    // Far terrain takes the fog colour; near terrain does not.
    const Vector3 far = cam->WorldToScreenPoint(Vector3(-30, 1, 200));
    const Vector3 near = cam->WorldToScreenPoint(Vector3(-6, 1, -2));
    EXPECT_LT(far.y, static_cast<float>(kH)) << "the far point is on the picture";
    EXPECT_LT(Diff(pic.At(far.x, far.y), fog), 0.06f);
    EXPECT_GT(Diff(pic.At(near.x, near.y), fog), 0.2f);

    // Every script's line has ink on the panel.
    for (int i = 0; i < 4; ++i) {
      Vector3 c[4];
      lineRects[static_cast<std::size_t>(i)]->GetWorldCorners(c);
      // Corner 0 is the lower left and corner 2 the upper right, already in screen coordinates.
      const Rect r = Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
      EXPECT_GT(pic.CountUnlike(r, panelColor), 150) << lines[i];
      // Ink over more than 60% of the area would be a filled block and not writing: a label of 200
      // by 40 pixels must stay under 4800.
      EXPECT_LT(pic.CountUnlike(r, panelColor), static_cast<int>(r.width * r.height * 0.6f)) << lines[i];
    }
  }
  RenderSettings::Reset();
  Screen::SetSize(1280, 720);
}
