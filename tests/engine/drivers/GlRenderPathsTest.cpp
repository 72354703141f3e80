// The renderer's shortcuts must not show: copies drawn together, the far plane pulled in to the
// fog's end, the mirrored pass of reflective water, the sky drawn behind what stands before it and
// faded-out overlays left undrawn each give the picture the plain way gives.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/drivers/gl/GlOffscreenContext.h"
#include "engine/drivers/gl/GlRenderer.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"

namespace {
// The screen and the renderer's target both take this size, so a point from WorldToScreenPoint
// serves as a pixel position without scaling.
constexpr int kW = 320, kH = 240;

// An unset variable, an empty one and "0" all answer false. The null test comes first because a
// std::string cannot be built from a null pointer.
bool Required() {
  const char* v = std::getenv("LD_RENDER_CHECK");
  return v && *v && std::string(v) != "0";
}

struct Shot {
  int w = 0, h = 0;
  std::vector<std::uint8_t> px;  // RGBA rows from the top
  /// Screen coordinates from the bottom-left, 0..1 per channel.
  Color At(float sx, float sy) const {
    const int x = Mathf::Clamp(static_cast<int>(sx), 0, w - 1);
    // Rows run from the top while screen y runs from the bottom: with h = 240, sy = 0 reads row
    // 239 and sy = 239 reads row 0. The clamp moves a point off the picture to its nearest edge
    // pixel.
    const int y = Mathf::Clamp(h - 1 - static_cast<int>(sy), 0, h - 1);
    const std::uint8_t* p = &px[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4];
    return Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f);
  }
};

// Sums the three channel differences, so equal colours give 0 and black against white gives 3;
// alpha plays no part.
float Diff(Color a, Color b) { return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b); }

/// An offscreen renderer behind a fresh engine; the scene is built by the test between the two.
class GlRenderPaths : public ::testing::Test {
 protected:
  // The context must exist before the renderer is built on it. FAIL and GTEST_SKIP return from
  // here at once, leaving te_ and gl_ null; GoogleTest then passes over the test body but still
  // calls TearDown.
  void SetUp() override {
    ctx_ = GlOffscreenContext::Create();
    if (!ctx_) {
      if (Required()) FAIL() << "no GL context on this display";
      GTEST_SKIP() << "no GL context";
    }
    Screen::SetSize(kW, kH);
    RenderSettings::Reset();
    te_ = std::make_unique<TestEngine>();
    auto r = std::make_unique<GlRenderer>(ctx_->isGles(), kW, kH);
    ASSERT_TRUE(r->ok()) << GlRenderer::DescribeContext();
    // Taken before the move, which leaves r empty; the render system owns the renderer from then
    // on.
    gl_ = r.get();
    RenderSystem::Get()->SetBackend(std::move(r));
  }
  void TearDown() override {
    // te_ is null when SetUp stopped for want of a context. Otherwise the backend is taken out
    // while the engine still stands, and ctx_, a member, lives on until the fixture itself is
    // destroyed.
    if (te_) RenderSystem::Get()->SetBackend(nullptr);
    te_.reset();
    // Settings and screen size are shared by the whole process and would otherwise carry over into
    // the next test.
    RenderSettings::Reset();
    Screen::SetSize(1280, 720);
  }
  // Adds the sun as well, so a test calls this once. The far plane at 400 takes in the fog test's
  // wall, 350 units from its camera, so that wall is hidden by fog and not by the camera's own
  // range.
  Camera* MakeCamera(Vector3 position, Vector3 euler, Color background) {
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform()->SetPosition(position);
    go->transform()->SetEulerAngles(euler);
    auto* cam = go->AddComponent<Camera>();
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = background;
    cam->farClipPlane = 400;
    GameObject::Create("Sun")->AddComponent<Light>()->transform()->SetEulerAngles(Vector3(50, 30, 0));
    return cam;
  }
  // Takes any mesh, not just spheres. Callers that pass the same mesh and material pointers get
  // copies that can be drawn together; a separate Material object per call rules that out.
  MeshRenderer* MakeBall(Vector3 at, const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& mat) {
    GameObject* go = GameObject::Create("Ball");
    go->transform()->SetPosition(at);
    go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(mat);
    return r;
  }
  // Runs one frame and reads it back. The tests compare drawCalls() after each call as the count
  // of that frame alone, not a running total.
  Shot Take() {
    te_->Step(1);
    Shot s;
    s.px = gl_->ReadScreen(s.w, s.h);
    return s;
  }

  std::unique_ptr<GlOffscreenContext> ctx_;
  std::unique_ptr<TestEngine> te_;
  // Borrowed from the render system, so it is good only until TearDown replaces the backend.
  GlRenderer* gl_ = nullptr;
};
}  // namespace

TEST_F(GlRenderPaths, CopiesSharingMeshAndMaterialLookAsWhenDrawnOneByOne) {
  const Color background(0.05f, 0.05f, 0.1f);
  MakeCamera(Vector3(0, 0, -12), Vector3(0, 0, 0), background);
  auto mesh = Mesh::CreateSpindle(2.0f, 0.8f, 0.4f);
  auto shared = std::make_shared<Material>("Lit");
  shared->SetColor(Color(0.9f, 0.6f, 0.3f));
  std::vector<MeshRenderer*> fish;
  for (int i = 0; i < 12; ++i) {
    // Twelve copies fill four columns and three rows: i = 7 lands at x = -6 + 3 * 4 = 6 and y = -3
    // + 1 * 3 = 0. Each gets its own rotation, so a copy drawn with another's transform would
    // change the picture.
    MeshRenderer* r = MakeBall(Vector3(-6.0f + (i % 4) * 4.0f, -3.0f + (i / 4) * 3.0f, 0), mesh, shared);
    r->transform()->SetEulerAngles(Vector3(i * 11.0f, i * 37.0f, i * 5.0f));
    // Stretched copies need their own normal matrix, not the model's.
    if (i % 3 == 0) r->transform()->SetLocalScale(Vector3(1.8f, 0.7f, 1.2f));
    fish.push_back(r);
  }
  te_->Step(1);
  const Shot together = Take();
  const int togetherDraws = gl_->drawCalls();

  // Each fish gets a material of equal values but its own identity: the look must stay the same
  // while the sharing that let them be drawn together is gone.
  for (MeshRenderer* r : fish) r->SetSharedMaterial(std::make_shared<Material>(*shared));
  const Shot apart = Take();
  EXPECT_LT(togetherDraws, gl_->drawCalls()) << "the shared copies went in fewer draws";

  int drawn = 0, unlike = 0;
  for (std::size_t i = 0; i < together.px.size(); i += 4) {
    int d = 0;
    // Takes the largest difference among red, green and blue. A step of up to 2 in 255 passes as
    // rounding between the two ways of drawing.
    for (std::size_t c = 0; c < 3; ++c) d = std::max(d, std::abs(together.px[i + c] - apart.px[i + c]));
    if (d > 2) ++unlike;
    // The background's red is 0.05 * 255, cut to 12, so a pixel counts as drawn once its red is
    // above 42.
    if (std::abs(together.px[i] - static_cast<int>(background.r * 255)) > 30) ++drawn;
  }
  // Without this, two pictures with no fish at all would also match and pass the check below.
  EXPECT_GT(drawn, 2000) << "the fish are on the picture";
  EXPECT_EQ(unlike, 0);
}

TEST_F(GlRenderPaths, SurfacesShortOfTheFogsEndStayVisibleWhenTheFarPlaneMovesIn) {
  // Each fog leaves about a quarter of the ball's own colour at its distance, 50 units away.
  struct Case {
    const char* name;
    FogMode mode;
    float start, end, density;
    bool orthographic;
  };
  // At 50 units the linear fog leaves (60 - 50) / (60 - 20) = 0.25 of the surface colour, the
  // exponential one exp(-0.027 * 50) = 0.26 and the squared one exp(-(0.023 * 50)^2) = 0.27. At
  // the wall, 350 units off, all of them leave next to nothing. Values a mode does not use are 0.
  const Case cases[] = {
      {"linear", FogMode::Linear, 20, 60, 0, false},
      {"exponential", FogMode::Exponential, 0, 0, 0.027f, false},
      {"exponential squared", FogMode::ExponentialSquared, 0, 0, 0.023f, false},
      {"linear, orthographic", FogMode::Linear, 20, 60, 0, true},
  };
  const Color fog(0.0f, 0.62f, 0.78f);
  auto mesh = Mesh::CreateSphere(4.0f, 24, 16);
  auto red = std::make_shared<Material>("Lit");
  red->SetColor(Color(1.0f, 0.1f, 0.1f));
  // Clearing to the fog's own colour makes a wall cut off by a nearer far plane look the same as a
  // wall drawn in full fog.
  Camera* cam = MakeCamera(Vector3(0, 0, -50), Vector3::zero, fog);
  cam->orthographicSize = 10;
  MakeBall(Vector3::zero, mesh, red);
  // A wall far beyond every fog's end, filling the view behind the ball.
  GameObject* wall = GameObject::Create("Wall");
  wall->transform()->SetPosition(Vector3(0, 0, 300));
  // Turns the level plane upright, with its upper side towards the camera.
  wall->transform()->SetEulerAngles(Vector3(-90, 0, 0));
  wall->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::CreatePlane(Vector2(2000, 2000), 4, 4));
  wall->AddComponent<MeshRenderer>()->SetSharedMaterial(red);
  RenderSettings::SetFog(true);
  RenderSettings::SetFogColor(fog);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RenderSettings::SetFogMode(c.mode);
    RenderSettings::SetFogStartDistance(c.start);
    RenderSettings::SetFogEndDistance(c.end);
    RenderSettings::SetFogDensity(c.density);
    cam->orthographic = c.orthographic;
    const Shot s = Take();
    // Worked out after the projection is switched, so the point fits the picture just taken. It
    // lies on the ball's front, its radius of 4 nearer than the centre.
    const Vector3 centre = cam->WorldToScreenPoint(Vector3(0, 0, -4));
    EXPECT_GT(Diff(s.At(centre.x, centre.y), fog), 0.25f) << "the ball shows through the fog";
    EXPECT_LT(Diff(s.At(5, 5), fog), 0.02f) << "the far wall is all fog";
  }
}

TEST_F(GlRenderPaths, ReflectiveWaterMirrorsWhatStandsAboveIt) {
  Camera* cam = MakeCamera(Vector3(0, 6, -20), Vector3(20, 0, 0), Color(0.5f, 0.6f, 0.7f));
  // Left at the origin, so the water's surface is y = 0 and a mirror image lies at the negated
  // height.
  GameObject* water = GameObject::Create("water_top");
  water->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::CreatePlane(Vector2(200, 200), 20, 20));
  auto waterMat = std::make_shared<Material>("FX/Water");
  waterMat->SetColor("_RefrColor", Color(0.1f, 0.3f, 0.4f));
  waterMat->EnableKeyword("WATER_REFLECTIVE");
  water->AddComponent<MeshRenderer>()->SetSharedMaterial(waterMat);
  auto red = std::make_shared<Material>("Flat/Color");
  red->SetColor(Color(1.0f, 0.0f, 0.0f));
  MakeBall(Vector3(0, 3, 0), Mesh::CreateSphere(1.5f, 24, 16), red);
  // Below the surface and off to the side: the mirror must drop it, not show it above the water.
  MakeBall(Vector3(8, -3, 0), Mesh::CreateSphere(1.5f, 24, 16), red);

  const Shot s = Take();
  // Grey gives 0 and pure red 1, so the measure reacts to the ball's colour and not to how bright
  // the water is.
  auto redness = [](Color c) { return c.r - 0.5f * (c.g + c.b); };
  // The upper ball at y = 3 has its image at y = -3. The line from the camera to that image
  // crosses the surface at z = -6.7, well inside the plane, so the water there must show it.
  const Vector3 mirrored = cam->WorldToScreenPoint(Vector3(0, -3, 0));
  // The same height and depth where no ball has an image: the bare water the other two points are
  // measured against.
  const Vector3 plain = cam->WorldToScreenPoint(Vector3(-8, -3, 0));
  // Where the sunken ball's image would appear if the mirror kept it. The view through this point
  // goes on to meet the water at (16, 0, 20), so it too samples the surface.
  const Vector3 below = cam->WorldToScreenPoint(Vector3(8, 3, 0));
  EXPECT_GT(redness(s.At(mirrored.x, mirrored.y)), redness(s.At(plain.x, plain.y)) + 0.15f) << "the ball's image is on the water";
  EXPECT_LT(std::fabs(redness(s.At(below.x, below.y)) - redness(s.At(plain.x, plain.y))), 0.05f)
      << "what lies under the water has no image above it";
}

TEST_F(GlRenderPaths, TheSkyFillsOnlyWhatNothingCoversAndShowsThroughWhatIsSeeThrough) {
  // A black background: wherever the sky failed to draw the picture would be black.
  Camera* cam = MakeCamera(Vector3(0, 0, -12), Vector3::zero, Color::black);
  cam->clearFlags = CameraClearFlags::Skybox;
  auto ball = Mesh::CreateSphere(2.0f, 24, 16);
  auto red = std::make_shared<Material>("Flat/Color");
  red->SetColor(Color(1.0f, 0.0f, 0.0f));
  MakeBall(Vector3(-4, 0, 0), ball, red);
  auto glass = std::make_shared<Material>("Flat/Color");
  glass->SetColor(Color(0.0f, 1.0f, 0.0f, 0.5f));
  MakeBall(Vector3(4, 0, 0), ball, glass);

  const Shot s = Take();
  // The points lie on the balls' near faces, 2 units in front of their centres.
  const Vector3 opaque = cam->WorldToScreenPoint(Vector3(-4, 0, -2));
  const Vector3 seeThrough = cam->WorldToScreenPoint(Vector3(4, 0, -2));
  const Color sky = s.At(kW / 2.0f, kH - 10.0f);
  EXPECT_GT(sky.b, 0.3f) << "the sky is drawn where nothing stands";
  EXPECT_LT(Diff(s.At(opaque.x, opaque.y), Color(1, 0, 0)), 0.02f) << "no sky over the opaque ball";
  const Color blended = s.At(seeThrough.x, seeThrough.y);
  // Sampled at the same height as the glass, in the gap between the balls, so a sky that changes
  // with height still compares like with like.
  const Color skyBehind = s.At(kW / 2.0f, seeThrough.y);
  // Half of the ball's full green plus half of the sky's: a sky green of 0.6 would give 0.8.
  EXPECT_NEAR(blended.g, 0.5f * (1.0f + skyBehind.g), 0.08f) << "half the ball, half the sky";
  // Neither the glass nor the black clear colour has any blue, so blue here can only come from the
  // sky.
  EXPECT_GT(blended.b, 0.1f) << "the sky shows through the see-through ball";
}

TEST_F(GlRenderPaths, AnOverlayFadedOutLeavesThePictureAsItWasAndCostsNoDraw) {
  MakeCamera(Vector3(0, 0, -12), Vector3::zero, Color(0.2f, 0.3f, 0.4f));
  auto red = std::make_shared<Material>("Flat/Color");
  red->SetColor(Color(1.0f, 0.0f, 0.0f));
  MakeBall(Vector3::zero, Mesh::CreateSphere(3.0f, 24, 16), red);
  // Taken before the canvas exists, so both the picture and its draw count are free of UI.
  const Shot bare = Take();
  const int bareDraws = gl_->drawCalls();

  auto canvas = UiBuilder::Canvas("Overlay canvas");
  Image* overlay = UiBuilder::Panel(canvas, "Fade").Stretch().Image("", Color(0, 0, 0, 0)).image();
  struct Case {
    float alpha;
    bool shows;
  };
  for (const Case c : {Case{0.0f, false}, Case{0.05f, true}, Case{0.6f, true}}) {
    SCOPED_TRACE(c.alpha);
    overlay->SetColor(Color(0, 0, 0, c.alpha));
    te_->Step(1);
    const Shot s = Take();
    int unlike = 0;
    // Counts bytes, not pixels, four to a pixel. At alpha 0.05 the background's 51, 77 and 102
    // fall by about 3, 4 and 5, just past the margin of 2, while on the red ball only the red byte
    // can drop.
    for (std::size_t i = 0; i < s.px.size(); ++i) unlike += std::abs(s.px[i] - bare.px[i]) > 2 ? 1 : 0;
    if (c.shows) {
      EXPECT_GT(unlike, kW * kH) << "the overlay darkens the picture";
      EXPECT_GT(gl_->drawCalls(), bareDraws);
    } else {
      EXPECT_EQ(unlike, 0);
      EXPECT_EQ(gl_->drawCalls(), bareDraws) << "a clear overlay is not blended over the screen";
    }
  }
}

TEST_F(GlRenderPaths, TheMirrorSpendsNoDrawOnWhatLiesUnderTheWater) {
  MakeCamera(Vector3(0, 6, -20), Vector3(20, 0, 0), Color(0.5f, 0.6f, 0.7f));
  GameObject* water = GameObject::Create("water_top");
  water->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::CreatePlane(Vector2(200, 200), 20, 20));
  auto waterMat = std::make_shared<Material>("FX/Water");
  waterMat->EnableKeyword("WATER_REFLECTIVE");
  water->AddComponent<MeshRenderer>()->SetSharedMaterial(waterMat);
  auto red = std::make_shared<Material>("Flat/Color");
  red->SetColor(Color(1.0f, 0.0f, 0.0f));
  MeshRenderer* ball = MakeBall(Vector3::zero, Mesh::CreateSphere(1.5f, 24, 16), red);
  ball->gameObject()->SetActive(false);
  Take();
  // The baseline already holds the water and whatever its mirror pass costs, so the differences
  // below belong to the ball alone.
  const int withoutBall = gl_->drawCalls();
  ball->gameObject()->SetActive(true);
  // Above the water the ball is drawn twice, in the mirror and in the view; below it, or with
  // only its top out of the water, as often as it shows.
  struct Case {
    const char* name;
    float y;
    int draws;
  };
  // With a radius of 1.5 the ball at y = -1 still reaches 0.5 above the surface and needs its
  // mirror draw; at y = -3 its top is at -1.5 and only the view's draw is left.
  for (const Case c : {Case{"above", 3.0f, 2}, Case{"its top out", -1.0f, 2}, Case{"below", -3.0f, 1}}) {
    SCOPED_TRACE(c.name);
    ball->transform()->SetPosition(Vector3(0, c.y, 0));
    Take();
    EXPECT_EQ(gl_->drawCalls() - withoutBall, c.draws);
  }
}
