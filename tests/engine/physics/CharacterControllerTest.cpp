/*
 * Drives a character controller through small worlds of boxes and ramps and checks where it ends
 * up and what it reports. The first test runs a table of scenes: a fresh engine, a floor, the
 * scene's own obstacle, then one Move and one engine step per frame before the feet are compared
 * with a box of bounds. The other tests call Move or SimpleMove against single rules. In each test
 * the engine is constructed before any object.
 */
#include <cmath>

#include "PhysicsFixture.h"
#include "engine/physics/TerrainCollider.h"

namespace {

// A plane rising along +X at the given angle, starting at x = 2 from the floor's level.
void MakeRamp(float degrees) {
  GameObject* g = GameObject::Create("ramp");
  g->transform()->SetPosition({2, 0, -20});
  // The heights are fractions of the size's middle value, so at 30 degrees the surface climbs from
  // 0 at x = 2 to about 5.77 at x = 12.
  const float rise = 10 * std::tan(degrees * Mathf::Deg2Rad);
  g->AddComponent<TerrainCollider>()->SetHeights(2, 2, {0, 1, 0, 1}, {10, rise, 40});
}

struct HitCounter : Component {
  int hits = 0;
  // A hit counts only when both its collider and its controller are filled in.
  void OnControllerColliderHit(const ControllerColliderHit& hit) override {
    if (hit.collider && hit.controller) ++hits;
  }
};

}  // namespace

TEST(CharacterControllerMove, WalksSlidesAndStopsLikeAWalker) {
  struct Case {
    const char* name;
    void (*build)();
    Vector3 feet;
    Vector3 step;  // per frame, gravity included
    int frames;
    // Expected outcome: a box around the final feet position, and whether it ends on the ground.
    Vector3 min, max;
    bool grounded;
  };
  // The bounds follow from the shapes. The wall's near face is at x = 3, so a radius of 0.5 puts
  // the centre at 2.5 less the gap the controller keeps, hence 2.38 to 2.43; the same gap leaves
  // resting feet at 0.07 to 0.1. Unhindered travel is step times frames, as in 0.2 * 30 = 6.
  const Case cases[] = {
      {"rests on a floor", [] {}, {0, 0.5f, 0}, {0, -0.2f, 0}, 10, {-0.01f, 0.07f, -0.01f}, {0.01f, 0.1f, 0.01f}, true},
      {"stops at a wall",
       [] { MakeBox("wall", {3.5f, 2, 0}, {1, 4, 40}); },
       {0, 0.1f, 0}, {0.2f, -0.2f, 0}, 30, {2.38f, 0.07f, -0.01f}, {2.43f, 0.1f, 0.01f}, true},
      {"slides along a wall it meets at an angle",
       [] { MakeBox("wall", {3.5f, 2, 0}, {1, 4, 40}); },
       {0, 0.1f, 0}, {0.2f, -0.2f, 0.2f}, 30, {2.38f, 0.07f, 5.9f}, {2.43f, 0.1f, 6.1f}, true},
      {"climbs a walkable slope", [] { MakeRamp(30); }, {0, 0.1f, 0}, {0.2f, -0.2f, 0}, 30,
       {5.9f, 0.0f, -0.01f}, {6.1f, 4.0f, 0.01f}, true},
      {"is held back by a slope steeper than its limit", [] { MakeRamp(60); }, {0, 0.1f, 0}, {0.2f, -0.2f, 0}, 30,
       {1.0f, 0.0f, -0.01f}, {2.6f, 0.9f, 0.01f}, true},
      {"slides down a slope steeper than its limit", [] { MakeRamp(60); }, {4.5f, 5, 0}, {0, -0.2f, 0}, 40,
       {1.0f, 0.0f, -0.01f}, {3.5f, 3.0f, 0.01f}, true},
      {"steps up a low step",
       [] { MakeBox("step", {5, 0.1f, 0}, {4, 0.2f, 40}); },
       {0, 0.1f, 0}, {0.2f, -0.2f, 0}, 30, {5.9f, 0.27f, -0.01f}, {6.1f, 0.3f, 0.01f}, true},
      {"does not step up a high step",
       [] { MakeBox("step", {5, 0.3f, 0}, {4, 0.6f, 40}); },
       {0, 0.1f, 0}, {0.2f, -0.2f, 0}, 30, {2.3f, 0.07f, -0.01f}, {2.45f, 0.1f, 0.01f}, true},
      {"swims freely with nothing around", [] {}, {0, 5, 0}, {0.1f, 0.05f, 0.1f}, 20, {1.99f, 5.99f, 1.99f},
       {2.01f, 6.01f, 2.01f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestEngine te;
    MakeBox("floor", {0, -0.5f, 0}, {40, 1, 40});
    c.build();
    CharacterController* cc = MakeCharacter("diver", c.feet);
    auto* counter = cc->gameObject()->AddComponent<HitCounter>();
    for (int i = 0; i < c.frames; ++i) {
      cc->Move(c.step);
      te.Step();
    }
    const Vector3 p = cc->transform()->position();
    EXPECT_GE(p.x, c.min.x);
    EXPECT_LE(p.x, c.max.x);
    EXPECT_GE(p.y, c.min.y);
    EXPECT_LE(p.y, c.max.y);
    EXPECT_GE(p.z, c.min.z);
    EXPECT_LE(p.z, c.max.z);
    EXPECT_EQ(cc->isGrounded(), c.grounded);
    // The grounded cases must have reported a hit, while the swimmer, with nothing near it, must
    // have reported none.
    EXPECT_EQ(counter->hits > 0, c.grounded);
  }
}

TEST(CharacterControllerMove, ReportsSidesBelowAndAbove) {
  TestEngine te;
  MakeBox("floor", {0, -0.5f, 0}, {40, 1, 40});
  MakeBox("ceiling", {0, 3.5f, 0}, {40, 1, 40});
  MakeBox("wall", {3.5f, 2, 0}, {1, 4, 40});
  CharacterController* cc = MakeCharacter("diver", {0, 0.5f, 0});
  EXPECT_EQ(cc->Move({0, -1, 0}), CollisionFlags::Below);
  EXPECT_EQ(cc->Move({0, 2, 0}), CollisionFlags::Above);
  EXPECT_FALSE(cc->isGrounded());
  EXPECT_NEAR(cc->transform()->position().y + 2 + cc->skinWidth(), 3.0f, 0.02f);
  EXPECT_EQ(cc->Move({5, 0, 0}), CollisionFlags::Sides);
}

TEST(CharacterControllerMove, DisabledControllerNeitherMovesNorBlocks) {
  TestEngine te;
  CharacterController* cc = MakeCharacter("diver", {0, 0, 0});
  EXPECT_TRUE(Physics::Raycast({0, 1, -5}, Vector3::forward));
  cc->SetEnabled(false);
  EXPECT_EQ(cc->Move({1, 0, 0}), CollisionFlags::None);
  EXPECT_EQ(cc->transform()->position(), Vector3::zero);
  EXPECT_FALSE(Physics::Raycast({0, 1, -5}, Vector3::forward));
  CharacterController* other = MakeCharacter("rival", {0, 0, -3});
  // The path from z = -3 to 3 runs straight through the disabled controller at the origin, so a
  // block would leave the rival short of 3.
  other->Move({0, 0, 6});
  EXPECT_NEAR(other->transform()->position().z, 3.0f, 1e-4f);
}

TEST(CharacterControllerMove, IgnoresItsOwnChildColliders) {
  TestEngine te;
  CharacterController* cc = MakeCharacter("fish", {0, 0, 0});
  GameObject* body = GameObject::Create("body", cc->transform());
  // The child box spans z = 0.1 to 1.1, overlapping the capsule and lying ahead of it, so a test
  // against it would cut the move short.
  body->transform()->SetLocalPosition({0, 1, 0.6f});
  body->AddComponent<BoxCollider>()->SetSize({0.5f, 0.5f, 1});
  cc->Move({0, 0, 2});
  EXPECT_NEAR(cc->transform()->position().z, 2.0f, 1e-4f);
}

TEST(CharacterControllerMove, SimpleMoveFallsToTheFloorThenWalks) {
  TestEngine te;
  MakeBox("floor", {0, -0.5f, 0}, {40, 1, 40});
  CharacterController* cc = MakeCharacter("diver", {0, 2, 0});
  struct Driver : Component {
    CharacterController* cc = nullptr;
    // The argument is a speed, not a step: one second at 3 gives x near 3. The upward 5 must not
    // lift the character, which needs about 0.64 s to fall from y = 2.
    void Update() override { cc->SimpleMove({3, 5, 0}); }
  };
  cc->gameObject()->AddComponent<Driver>()->cc = cc;
  te.Advance(1.0);
  EXPECT_TRUE(cc->isGrounded());
  EXPECT_NEAR(cc->transform()->position().y, 0.085f, 0.02f);
  EXPECT_NEAR(cc->transform()->position().x, 3.0f, 0.15f);
  EXPECT_NEAR(cc->velocity().x, 3.0f, 0.01f);
}
