/*
 * Checks the trigger and collision messages that objects receive, together with the body motion
 * that causes them. Most tests attach a log to the objects, run the engine for some steps or
 * seconds, and then count and order the text entries in a shared journal. The helpers build a
 * walker in one of three ways and push it through a trigger zone, so the same expectations can be
 * applied to each kind. The remaining tests look at falling, resting, fast, filtered, pushed and
 * sleeping bodies.
 */
#include <algorithm>

#include "PhysicsFixture.h"

namespace {

using Journal = std::vector<std::string>;

// Moves its object along +Z at a fixed speed by setting the transform, every frame.
struct Mover : Component {
  float speed = 0;
  void Update() override {
    // Scaling by the frame time makes the speed units per second, whatever the frame length.
    transform()->SetPosition(transform()->position() + Vector3::forward * (speed * Time::deltaTime()));
  }
};

int Count(const Journal& j, const std::string& entry) { return static_cast<int>(std::count(j.begin(), j.end(), entry)); }

// A missing entry gives the journal's size, which orders it after every real one.
std::ptrdiff_t First(const Journal& j, const std::string& entry) {
  return std::find(j.begin(), j.end(), entry) - j.begin();
}
// Gives the index counted from the front, or -1 when the entry is missing. With five entries and
// the last match at index 3, the distance to rend is 4, and taking off 1 gives 3.
std::ptrdiff_t Last(const Journal& j, const std::string& entry) {
  auto it = std::find(j.rbegin(), j.rend(), entry);
  return it == j.rend() ? -1 : j.rend() - it - 1;
}

enum class MoverKind { KinematicBody, Character, PlainCollider };

// A sphere that walks through the zone at (0, 0, 0) along Z, one way or another.
GameObject* MakeWalker(MoverKind kind, Journal& j) {
  BuildScope scope;
  GameObject* g = GameObject::Create("walker");
  g->transform()->SetPosition({0, 0, -4});
  if (kind == MoverKind::Character) {
    auto* cc = g->AddComponent<CharacterController>();
    // Height 1 with radius 0.5 leaves no straight part, so the controller has the same shape as
    // the sphere used for the other kinds.
    cc->SetHeight(1);
    cc->SetRadius(0.5f);
  } else {
    g->AddComponent<SphereCollider>()->SetRadius(0.5f);
    if (kind == MoverKind::KinematicBody) g->AddComponent<Rigidbody>()->SetIsKinematic(true);
  }
  AddLog(g, j);
  return g;
}

void StepWalker(GameObject* walker, MoverKind kind, TestEngine& te) {
  if (kind == MoverKind::Character) {
    walker->GetComponent<CharacterController>()->Move({0, 0, 0.25f});
  } else {
    walker->transform()->SetPosition(walker->transform()->position() + Vector3(0, 0, 0.25f));
  }
  te.Step();
}

}  // namespace

TEST(PhysicsTriggers, EnterOnceStayWhileInsideExitOnce) {
  struct Case {
    const char* name;
    MoverKind kind;
    bool reports;
  };
  for (const Case& c : {Case{"kinematic body", MoverKind::KinematicBody, true},
                        Case{"character controller", MoverKind::Character, true},
                        Case{"collider without a body", MoverKind::PlainCollider, false}}) {
    SCOPED_TRACE(c.name);
    // Declared before the engine and so destroyed after it: the logs hold a pointer to this
    // journal, and an entry written while the engine shuts down still needs a live vector.
    Journal j;
    TestEngine te;
    GameObject* zone = MakeBox("zone", {0, 0, 0}, {2, 2, 2}, 0, true);
    AddLog(zone, j);
    GameObject* walker = MakeWalker(c.kind, j);
    // 32 steps of 0.25 take the walker from z = -4 to 4. It overlaps the zone while z is within 1
    // + 0.5 = 1.5 of the centre, about 12 steps, which leaves ample room above the 4 Stay entries
    // required below.
    for (int i = 0; i < 32; ++i) StepWalker(walker, c.kind, te);
    if (!c.reports) {
      // Neither object has a body or a controller here, so even a full overlap must stay silent.
      EXPECT_TRUE(j.empty());
      continue;
    }
    for (const char* side : {"zone", "walker"}) {
      const std::string other = std::string(side) == "zone" ? "walker" : "zone";
      const std::string prefix = std::string(side) + ".Trigger";
      EXPECT_EQ(Count(j, prefix + "Enter:" + other), 1);
      EXPECT_EQ(Count(j, prefix + "Exit:" + other), 1);
      EXPECT_GT(Count(j, prefix + "Stay:" + other), 4);
      EXPECT_LT(First(j, prefix + "Enter:" + other), First(j, prefix + "Stay:" + other));
      EXPECT_LT(Last(j, prefix + "Stay:" + other), First(j, prefix + "Exit:" + other));
    }
  }
}

TEST(PhysicsTriggers, ExitWhenEitherSideLeavesTheWorld) {
  struct Case {
    const char* name;
    void (*leave)(GameObject* zone, GameObject* walker);
    const char* heardBy;
  };
  const Case cases[] = {
      {"trigger destroyed", [](GameObject* zone, GameObject*) { Destroy(zone); }, "walker.TriggerExit:zone"},
      {"trigger deactivated", [](GameObject* zone, GameObject*) { zone->SetActive(false); }, "walker.TriggerExit:zone"},
      {"walker's collider disabled",
       [](GameObject*, GameObject* walker) { walker->GetComponent<SphereCollider>()->SetEnabled(false); },
       "zone.TriggerExit:walker"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Journal j;
    TestEngine te;
    GameObject* zone = MakeBox("zone", {0, 0, 0}, {2, 2, 2}, 0, true);
    AddLog(zone, j);
    GameObject* walker = MakeWalker(MoverKind::KinematicBody, j);
    // Puts the walker straight into the middle of the zone, so the pair is already in contact when
    // one side leaves.
    walker->transform()->SetPosition(Vector3::zero);
    te.Step(2);
    ASSERT_EQ(Count(j, "walker.TriggerEnter:zone"), 1);
    c.leave(zone, walker);
    // Checked with no step in between: the exit has to be delivered by the call that removes the
    // side, and the three steps that follow must not repeat it.
    EXPECT_EQ(Count(j, c.heardBy), 1);
    te.Step(3);
    EXPECT_EQ(Count(j, c.heardBy), 1);
    EXPECT_EQ(Count(j, "walker.TriggerEnter:zone"), 1);
  }
}

TEST(PhysicsTriggers, AColliderTurnedIntoATriggerAroundACharacterIsEnteredAndTurnedBackLeft) {
  Journal j;
  TestEngine te;
  CharacterController* cc = MakeCharacter("walker", {0, 0, 0});
  AddLog(cc->gameObject(), j);
  // The box spans y = -1 to 3 and 2 to each side, so it encloses the whole character, which never
  // moves; only the trigger flag changes the outcome.
  GameObject* zone = MakeBox("zone", {0, 1, 0}, {4, 4, 4});
  te.Step(3);
  EXPECT_TRUE(j.empty()) << "a solid box says nothing to a character inside it";
  zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
  te.Step(3);
  EXPECT_EQ(Count(j, "walker.TriggerEnter:zone"), 1);
  zone->GetComponent<BoxCollider>()->SetIsTrigger(false);
  te.Step(3);
  EXPECT_EQ(Count(j, "walker.TriggerExit:zone"), 1);
}

TEST(PhysicsContacts, BodyFallsUnderGravityAndRestsOnABox) {
  Journal j;
  TestEngine te;
  GameObject* floor = MakeBox("floor", {0, -0.5f, 0}, {10, 1, 10});
  AddLog(floor, j);
  GameObject* ball = MakeSphere("ball", {0, 5, 0}, 0.5f);
  auto* body = ball->AddComponent<Rigidbody>();
  AddLog(ball, j);
  te.Advance(0.5);
  // Free fall: y = 5 - g t^2 / 2, within a step's worth of integration error.
  EXPECT_NEAR(ball->transform()->position().y, 5 - 0.5f * 9.81f * 0.25f, 0.15f);
  EXPECT_LT(body->velocity().y, -4.0f);
  // The drop of 4.5 to the resting height takes about 0.96 s, so the rest of this time lets the
  // ball settle.
  te.Advance(3);
  EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.05f);
  EXPECT_NEAR(body->velocity().magnitude(), 0.0f, 0.05f);
  EXPECT_EQ(Count(j, "ball.CollisionEnter:floor"), 1);
  EXPECT_EQ(Count(j, "floor.CollisionEnter:ball"), 1);
  const Collision& hit = ball->GetComponent<ContactLog>()->lastCollision;
  // Guards the contact access below, since an empty collision has no element 0.
  ASSERT_GT(hit.contactCount(), 0);
  EXPECT_GT(hit.GetContact(0).normal.y, 0.9f);
  // The ball moves down when it lands, so a positive y means the velocity is the floor's relative
  // to the ball, not the ball's own.
  EXPECT_GT(hit.relativeVelocity.y, 4.0f);
  RaycastHit ray;
  ASSERT_TRUE(Physics::Raycast({0, 10, 0}, Vector3::down, ray));
  EXPECT_EQ(ray.collider, ball->GetComponent<SphereCollider>());
  EXPECT_EQ(ray.rigidbody, body);
  EXPECT_NEAR(ray.point.y, 1.0f, 0.05f);
}

TEST(PhysicsContacts, FastKinematicProjectileHitsAThinWall) {
  Journal j;
  TestEngine te;
  GameObject* wall = MakeBox("wall", {0, 0, 20}, {4, 4, 0.2f});
  AddLog(wall, j);
  GameObject* shot = MakeSphere("shot", {0, 0, 0}, 0.1f);
  shot->AddComponent<Rigidbody>()->SetIsKinematic(true);
  // At 100 units a second, the ball and the wall, each 0.2 thick, overlap for only 0.4 units or 4
  // ms. Frames longer than that can step right over the wall, so the hit has to come from the path
  // between positions.
  shot->AddComponent<Mover>()->speed = 100;
  ContactLog* log = AddLog(shot, j);
  te.Advance(0.5);
  // A kinematic body is reported but not stopped: it travels on to about z = 50.
  EXPECT_GT(shot->transform()->position().z, 40.0f);
  EXPECT_EQ(Count(j, "shot.CollisionEnter:wall"), 1);
  EXPECT_EQ(Count(j, "wall.CollisionEnter:shot"), 1);
  ASSERT_GT(log->lastCollision.contactCount(), 0);
  EXPECT_NEAR(log->lastCollision.GetContact(0).point.z, 19.9f, 0.05f);
}

TEST(PhysicsContacts, IgnoredLayersPassThroughEachOther) {
  const int kPlane = 8, kEnemy = 9;
  for (bool ignore : {false, true}) {
    SCOPED_TRACE(ignore ? "ignored" : "colliding");
    Journal j;
    TestEngine te;
    MakeBox("floor", {0, -0.5f, 0}, {10, 1, 10}, kPlane);
    GameObject* ball = MakeSphere("ball", {0, 2, 0}, 0.5f, kEnemy);
    ball->AddComponent<Rigidbody>();
    AddLog(ball, j);
    Physics::IgnoreLayerCollision(kPlane, kEnemy, ignore);
    // The layers are asked for in the opposite order to the one they were set in, so the setting
    // must be symmetric.
    EXPECT_EQ(Physics::GetIgnoreLayerCollision(kEnemy, kPlane), ignore);
    te.Advance(1.5);
    if (ignore) {
      EXPECT_LT(ball->transform()->position().y, -2.0f);
      EXPECT_TRUE(j.empty());
    } else {
      EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.05f);
      EXPECT_EQ(Count(j, "ball.CollisionEnter:floor"), 1);
    }
  }
}

TEST(PhysicsContacts, ForcesAndConstraintsShapeTheMotion) {
  TestEngine te;
  // Without gravity the force under test is the only thing that changes a velocity.
  Physics::SetGravity(Vector3::zero);
  struct Case {
    const char* name;
    ForceMode mode;
    float mass;
    RigidbodyConstraints constraints;
    Vector3 expectedVelocity;
  };
  for (const Case& c : {Case{"impulse divides by mass", ForceMode::Impulse, 2, RigidbodyConstraints::None, {1, 0, 2}},
                        Case{"velocity change ignores mass", ForceMode::VelocityChange, 2, RigidbodyConstraints::None,
                             {2, 0, 4}},
                        Case{"frozen axis keeps still", ForceMode::VelocityChange, 1,
                             RigidbodyConstraints::FreezePositionX, {0, 0, 4}}}) {
    SCOPED_TRACE(c.name);
    GameObject* ball = MakeSphere(c.name, {0, 0, 0}, 0.5f);
    auto* body = ball->AddComponent<Rigidbody>();
    body->SetMass(c.mass);
    body->SetConstraints(c.constraints);
    body->AddForce({2, 0, 4}, c.mode);
    // Read without a step, so AddForce must change the velocity at once. An impulse of {2, 0, 4}
    // on mass 2 gives {1, 0, 2}, while a velocity change keeps {2, 0, 4} for the same mass.
    EXPECT_NEAR((body->velocity() - c.expectedVelocity).magnitude(), 0.0f, 1e-4f);
    Destroy(ball);
  }
}

TEST(PhysicsContacts, SleepingBodyFallsWhenItsFloorGoes) {
  TestEngine te;
  GameObject* floor = MakeBox("floor", {0, -0.5f, 0}, {10, 1, 10});
  GameObject* crate = MakeBox("crate", {0, 0.5f, 0}, {1, 1, 1});
  auto* body = crate->AddComponent<Rigidbody>();
  te.Advance(4);
  EXPECT_TRUE(body->IsSleeping());
  EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.02f);
  // The crate is asleep by now, so removing its support has to wake it; otherwise it would hang at
  // y = 0.5 instead of dropping nearly 5 in the next second.
  Destroy(floor);
  te.Advance(1);
  EXPECT_LT(crate->transform()->position().y, -2.0f);
}
