/*
 * Checks the camera's conversions between world, viewport and screen points, and the rules that
 * pick the main camera. Cameras come from MakeCamera, after a TestEngine has been built; table
 * rows build a new one each, so cameras of one row do not count in the next. The screen size is
 * set through static calls and is not part of the TestEngine, so the projection tests set it
 * themselves.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/testing/TestEngine.h"

namespace {
// Takes away the part of d that lies along the ray and measures what is left. Needs a unit
// direction. With origin 0, direction (0, 0, 1) and p (3, 4, 10), the part along is 10, (3, 4, 0)
// remains and the distance is 5.
float DistanceToRay(const Ray& r, Vector3 p) {
  const Vector3 d = p - r.origin;
  return (d - r.direction * Vector3::Dot(d, r.direction)).magnitude();
}

Camera* MakeCamera(const char* name, Vector3 pos, Vector3 euler, const char* tag = "Untagged", float depth = 0) {
  GameObject* g = GameObject::Create(name);
  g->SetTag(tag);
  g->transform()->SetPosition(pos);
  g->transform()->SetEulerAngles(euler);
  auto* c = g->AddComponent<Camera>();
  c->depth = depth;
  return c;
}
}  // namespace

TEST(Camera, ProjectionsRoundTripThroughTheScreen) {
  struct Case {
    Vector3 camPos, camEuler;
    float fov;
    bool ortho;
    int w, h;
    Rect rect;
    Vector3 world;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}, 60, false, 1280, 720, {0, 0, 1, 1}, {1, 2, 10}},
      {{5, 56, -3}, {19, 130, 0}, 45, false, 800, 600, {0, 0, 1, 1}, {20, 50, -15}},
      {{0, 40, 0}, {-30, 270, 10}, 90, false, 640, 1136, {0.25f, 0, 0.5f, 1}, {-30, 60, 2}},
      {{1, 1, 1}, {45, 45, 0}, 60, true, 1024, 768, {0, 0, 1, 1}, {4, 1, 6}},
  };
  for (const auto& c : cases) {
    TestEngine te;
    Screen::SetSize(c.w, c.h);
    Camera* cam = MakeCamera("cam", c.camPos, c.camEuler);
    cam->fieldOfView = c.fov;
    cam->orthographic = c.ortho;
    cam->rect = c.rect;
    // x and y are pixels and z is the depth along the camera's forward axis, not the straight
    // distance. In the first row the camera looks along +z from the origin, so (1, 2, 10) gives z
    // = 10.
    const Vector3 s = cam->WorldToScreenPoint(c.world);
    EXPECT_NEAR(s.z, Vector3::Dot(c.world - c.camPos, cam->transform()->forward()), 1e-3f);
    const Ray ray = cam->ScreenPointToRay(s);
    // The allowed error grows with depth, because a small error on the screen spreads with
    // distance: at depth 10 it is 0.01. Each world point must lie in front of its camera, or the
    // limit would not be positive.
    EXPECT_LT(DistanceToRay(ray, c.world), 1e-3f * s.z) << "fov " << c.fov;
    const Vector3 back = cam->ScreenToWorldPoint(s);
    EXPECT_LT(Vector3::Distance(back, c.world), 1e-3f * s.z);
    const Vector3 vp = cam->WorldToViewportPoint(c.world);
    EXPECT_LT(Vector3::Distance(cam->ViewportToWorldPoint(vp), c.world), 1e-3f * s.z);
  }
  // Without this the last row's 1024 by 768 would stay set.
  Screen::SetSize(1280, 720);
}

TEST(Camera, ScreenCentreRayStartsOnTheNearPlaneAlongForward) {
  TestEngine te;
  Screen::SetSize(1280, 720);
  Camera* cam = MakeCamera("cam", {3, 56, 7}, {10, 200, 0});
  const Ray r = cam->ScreenPointToRay(Vector3(640, 360, 0));
  const Vector3 f = cam->transform()->forward();
  EXPECT_LT(Vector3::Distance(r.direction, f), 1e-4f);
  // The ray starts at the near plane, nearClipPlane ahead of the camera, not at the camera's
  // position.
  EXPECT_LT(Vector3::Distance(r.origin, Vector3(3, 56, 7) + f * cam->nearClipPlane), 1e-4f);
  // A point to the right of the camera lands right of centre, one above lands above.
  const Vector3 right = cam->WorldToScreenPoint(Vector3(3, 56, 7) + f * 10 + cam->transform()->right());
  const Vector3 up = cam->WorldToScreenPoint(Vector3(3, 56, 7) + f * 10 + cam->transform()->up());
  EXPECT_GT(right.x, 640);
  // Moving along the camera's own right axis changes only x, even though the camera is pitched and
  // turned.
  EXPECT_NEAR(right.y, 360, 1e-2f);
  EXPECT_GT(up.y, 360);
}

TEST(Camera, MainIsTheDeepestTaggedEnabledCameraElseTheFirstEnabled) {
  struct Case {
    const char* what;
    // tag, depth, enabled, active
    std::vector<std::tuple<const char*, float, bool, bool>> cams;
    int expected;  // index, -1 for none
  };
  const Case cases[] = {
      {"no camera", {}, -1},
      {"untagged only: the first", {{"Untagged", 5, true, true}, {"Untagged", 9, true, true}}, 0},
      {"tagged beats untagged", {{"Untagged", 5, true, true}, {"MainCamera", -1, true, true}}, 1},
      {"highest depth among tagged",
       {{"MainCamera", 1, true, true}, {"MainCamera", 3, true, true}, {"MainCamera", 2, true, true}},
       1},
      {"disabled tagged skipped", {{"MainCamera", 3, false, true}, {"Untagged", 0, true, true}}, 1},
      {"inactive tagged skipped", {{"MainCamera", 3, true, false}, {"MainCamera", 0, true, true}}, 1},
      {"all disabled", {{"MainCamera", 3, false, true}}, -1},
  };
  for (const auto& c : cases) {
    TestEngine te;
    std::vector<Camera*> made;
    // Cameras are made in row order, which settles what "first" means when none is tagged.
    for (const auto& [tag, depth, enabled, active] : c.cams) {
      Camera* cam = MakeCamera("c", {}, {}, tag, depth);
      cam->SetEnabled(enabled);
      cam->gameObject()->SetActive(active);
      made.push_back(cam);
    }
    // The sign is tested before the cast, since -1 as a size_t would be a huge index.
    Camera* expected = c.expected < 0 ? nullptr : made[static_cast<std::size_t>(c.expected)];
    EXPECT_EQ(Camera::main(), expected) << c.what;
  }
}

TEST(Camera, DestroyedMainCameraIsNoLongerMain) {
  TestEngine te;
  Camera* a = MakeCamera("a", {}, {}, "MainCamera", 1);
  Camera* b = MakeCamera("b", {}, {}, "MainCamera", 0);
  EXPECT_EQ(Camera::main(), a);
  Destroy(a->gameObject());
  // The destroyed camera must stop counting at once, before the next frame; the check after Step
  // shows that the frame does not bring it back.
  EXPECT_EQ(Camera::main(), b);
  te.Step();
  EXPECT_EQ(Camera::main(), b);
}
