/*
 * Checks what rays, sphere casts, overlap tests and closest-point queries find among boxes,
 * spheres, capsules, hulls and terrain. Each test builds a small world in a fresh engine and
 * queries it, often without a step in between, then compares the collider, distance, point or
 * normal with values worked out from the shapes. The tests cover choice of the nearest hit, layer
 * masks, triggers, starts inside a shape, disabled objects and moved transforms. The last one
 * sweeps a grid of rays over turned shapes and compares short queries with slightly longer ones.
 */
#include <algorithm>
#include <cmath>

#include "PhysicsFixture.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/TerrainCollider.h"

namespace {
// These numbers must agree with the layers named "enemy" and "plane", because objects are placed
// by number while the masks are looked up by name.
const int kEnemy = 9;
const int kPlane = 8;
}  // namespace

TEST(PhysicsQueries, RaycastReportsTheNearestColliderWithItsSurface) {
  TestEngine te;
  // Made before the nearer box, so returning the first collider created would fail.
  MakeBox("far", {0, 0, 10}, {2, 2, 2});
  GameObject* nearBox = MakeBox("near", {0, 0, 5}, {2, 2, 2});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward, hit));
  EXPECT_EQ(hit.collider->gameObject(), nearBox);
  // The near box is centred at z = 5 with half a depth of 1, so its front face is at 4. That is
  // also why the limit of 3.5 below finds nothing.
  EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
  EXPECT_NEAR(hit.point.z, 4.0f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
  EXPECT_EQ(hit.transform(), nearBox->transform());
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward, hit, 3.5f));
  EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, Vector3::forward).size(), 2u);
}

TEST(PhysicsQueries, SphereCastOnEnemyLayerIgnoresOtherLayers) {
  TestEngine te;
  MakeBox("wall", {0, 0, 5}, {4, 4, 0.5f}, 0);
  MakeSphere("rock", {0, 0, 8}, 1, kPlane);
  GameObject* fish = MakeSphere("fish", {0.8f, 0, 12}, 0.5f, kEnemy);
  RaycastHit hit;
  ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, Vector3::forward, hit, 400, LayerMask::GetMask("enemy")));
  // The radii add up to 1.0 and the fish is 0.8 off the axis, so contact comes 0.6 before its
  // centre, at a distance of about 11.4.
  EXPECT_EQ(hit.collider->gameObject(), fish);
  // The sphere grazes the fish off-axis, so it stops before the fish's centre plane.
  EXPECT_GT(hit.distance, 10.5f);
  EXPECT_LT(hit.distance, 12.0f);
  // The same cast without a mask must stop at the wall, which shows that the mask was what let the
  // first one through.
  ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, Vector3::forward, hit, 400));
  EXPECT_EQ(hit.collider->gameObject()->name(), "wall");
}

TEST(PhysicsQueries, DefaultMaskSkipsIgnoreRaycastLayer) {
  TestEngine te;
  // LayerMask::IgnoreRaycast is a layer number, while Physics::IgnoreRaycastLayer below is a bit
  // mask; the two are not interchangeable.
  MakeBox("school", {0, 0, 3}, {2, 2, 2}, LayerMask::IgnoreRaycast);
  MakeBox("floor", {0, 0, 6}, {2, 2, 2}, 0);
  struct Case {
    const char* name;
    std::uint32_t mask;
    const char* expected;
  };
  for (const Case& c : {Case{"default", Physics::DefaultRaycastLayers, "floor"},
                        Case{"all layers", Physics::AllLayers, "school"},
                        Case{"ignore raycast only", Physics::IgnoreRaycastLayer, "school"}}) {
    SCOPED_TRACE(c.name);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward, hit, Mathf::Infinity, c.mask));
    EXPECT_EQ(hit.collider->gameObject()->name(), c.expected);
    RaycastHit sweep;
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.2f, Vector3::forward, sweep, Mathf::Infinity, c.mask));
    EXPECT_EQ(sweep.collider->gameObject()->name(), c.expected);
  }
  // The defaults differ: CheckSphere leaves out the ignore-raycast layer, but OverlapSphere
  // includes it and finds the school.
  EXPECT_FALSE(Physics::CheckSphere({0, 0, 3}, 0.5f));
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 3}, 0.5f).size(), 1u);
}

TEST(PhysicsQueries, QueriesStartingInsideAColliderDoNotReportIt) {
  TestEngine te;
  MakeBox("self", {0, 0, 0}, {2, 2, 2});
  // Off the ray's line, but inside the sphere cast's starting sphere.
  MakeSphere("ball", {0, 0.35f, 0.1f}, 0.2f);
  GameObject* wall = MakeBox("wall", {0, 0, 5}, {4, 4, 1});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward, hit));
  EXPECT_EQ(hit.collider->gameObject(), wall);
  // The ball's centre is about 0.364 from the start, less than the 0.25 + 0.2 at which the spheres
  // touch, so the cast begins in overlap with the ball as well as with the box.
  ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.25f, Vector3::forward, hit, 100));
  EXPECT_EQ(hit.collider->gameObject(), wall);
  for (const RaycastHit& h : Physics::RaycastAll({0, 0, 0}, Vector3::forward)) EXPECT_EQ(h.collider->gameObject(), wall);
  // Seen from outside, the same colliders are hits.
  ASSERT_TRUE(Physics::Raycast({0, 0, -5}, Vector3::forward, hit));
  EXPECT_EQ(hit.collider->gameObject()->name(), "self");
  // This start is still inside "self", which therefore stays unreported, but it is outside the
  // ball. Contact comes at z = 0.1 - 0.3 = -0.2, a distance of 0.4 and within the limit of 0.5.
  ASSERT_TRUE(Physics::SphereCast({0, 0.35f, -0.6f}, 0.1f, Vector3::forward, hit, 0.5f, LayerMask::GetMask("Default"),
                                  QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider->gameObject()->name(), "ball");
}

TEST(PhysicsQueries, TriggersAreReportedUnlessTheQueryOrTheSettingSaysOtherwise) {
  TestEngine te;
  MakeBox("zone", {0, 0, 3}, {2, 2, 2}, 0, true);
  MakeBox("wall", {0, 0, 6}, {2, 2, 2});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward, hit));
  EXPECT_EQ(hit.collider->gameObject()->name(), "zone");
  // An explicit choice in the query wins over the setting, which still lets triggers be hit at
  // this point.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward, hit, 100, Physics::DefaultRaycastLayers,
                               QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider->gameObject()->name(), "wall");
  // From here on, a query that states no choice of its own skips triggers.
  Physics::SetQueriesHitTriggers(false);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward, hit));
  EXPECT_EQ(hit.collider->gameObject()->name(), "wall");
}

TEST(PhysicsQueries, DisabledOrInactiveCollidersAreNotHit) {
  TestEngine te;
  GameObject* box = MakeBox("box", {0, 0, 3}, {2, 2, 2});
  // No step runs in this test, so each change must reach the queries at once.
  box->GetComponent<BoxCollider>()->SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward));
  box->GetComponent<BoxCollider>()->SetEnabled(true);
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward));
  box->SetActive(false);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward));
  // The box is made hittable again first; otherwise the last check would pass because it was
  // inactive, not because it was destroyed.
  box->SetActive(true);
  Destroy(box);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward));
}

TEST(PhysicsQueries, MovedCollidersAreFoundWhereTheyAreAfterAStep) {
  TestEngine te;
  GameObject* box = MakeBox("box", {0, 0, 3}, {2, 2, 2});
  te.Step();
  box->transform()->SetPosition({10, 0, 3});
  te.Step();
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward));
  EXPECT_TRUE(Physics::Raycast({10, 0, 0}, Vector3::forward));
  box->transform()->SetLocalScale({1, 1, 4});
  // Takes the place of a step: the new scale must reach the collider before the ray is cast. The
  // half depth becomes 4, so the front face moves to 3 - 4 = -1.
  Physics::SyncTransforms();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({10, 0, -5}, Vector3::forward, hit));
  EXPECT_NEAR(hit.point.z, -1.0f, 1e-3f);
}

TEST(PhysicsQueries, TerrainRaysLandOnTheSampledSurface) {
  TestEngine te;
  GameObject* g = GameObject::Create("tile");
  g->SetLayer(kPlane);
  // The tile grows from its corner, so a size of 60 covers -30 to 30 on x and z around the world's
  // origin.
  g->transform()->SetPosition({-30, 40, -30});
  const int n = 33;
  std::vector<float> heights(static_cast<std::size_t>(n * n));
  for (int z = 0; z < n; ++z)
    for (int x = 0; x < n; ++x)
      heights[static_cast<std::size_t>(z * n + x)] = 0.5f + 0.25f * std::sin(x * 0.4f) * std::cos(z * 0.3f);
  auto* terrain = g->AddComponent<TerrainCollider>();
  // The samples lie between 0.25 and 0.75 and are scaled by 20, so the ground is 5 to 15 above the
  // tile's origin, or 45 to 55 in the world. Rows run along x, one for each z.
  terrain->SetHeights(n, n, heights, {60, 20, 60});
  for (Vector3 probe : {Vector3(0, 0, 0), Vector3(-12.3f, 0, 7.9f), Vector3(21.1f, 0, -17.4f), Vector3(5.5f, 0, 26.2f)}) {
    SCOPED_TRACE(probe.x);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({probe.x, 500, probe.z}, Vector3::down, hit, 1000, LayerMask::GetMask("plane")));
    // SampleHeight takes positions measured from the tile's corner, hence the + 30, and its result
    // needs the tile's own height of 40 added.
    const float expected = 40 + terrain->SampleHeight(probe.x + 30, probe.z + 30);
    EXPECT_NEAR(hit.point.y, expected, 1e-2f);
    EXPECT_GT(hit.normal.y, 0.5f);
    // From under the ground, looking up, the ground is not seen.
    EXPECT_FALSE(Physics::Raycast({probe.x, 41, probe.z}, Vector3::up, 1000, LayerMask::GetMask("plane")));
    // The centre is 0.4 above the ground, less than the radius, so the sphere must touch; the
    // check at 2.0 further down must not.
    EXPECT_TRUE(Physics::CheckSphere({probe.x, expected + 0.4f, probe.z}, 0.5f, LayerMask::GetMask("plane")));
    // A sphere dropped on the ground touches it on its surface, its centre a radius away from it.
    RaycastHit drop;
    ASSERT_TRUE(Physics::SphereCast({probe.x, 500, probe.z}, 0.5f, Vector3::down, drop, 1000, LayerMask::GetMask("plane")));
    // On a slope the sphere touches beside the probe, not under it, so the height is sampled where
    // the contact was reported.
    EXPECT_NEAR(drop.point.y, 40 + terrain->SampleHeight(drop.point.x + 30, drop.point.z + 30), 1e-2f);
    // The cast distance is the travel of the centre, so subtracting it from the starting height
    // gives the centre at the moment of contact.
    const Vector3 centre(probe.x, 500 - drop.distance, probe.z);
    EXPECT_NEAR((centre - drop.point).magnitude(), 0.5f, 1e-2f);
    EXPECT_NEAR((terrain->ClosestPoint(centre) - drop.point).magnitude(), 0.0f, 2e-2f);
    EXPECT_FALSE(Physics::CheckSphere({probe.x, expected + 2.0f, probe.z}, 0.5f, LayerMask::GetMask("plane")));
  }
}

TEST(PhysicsQueries, ClosestPointAndBoundsFollowEachShape) {
  TestEngine te;
  GameObject* g = GameObject::Create("shapes");
  g->transform()->SetPosition({10, 0, 0});
  // Doubles sizes and local centres alike. The box becomes 2 wide, spanning x = 9 to 11; the
  // capsule gets radius 0.5, ends at y = -2 and 2, and a centre at z = 6; the hull's base rises to
  // y = 10 and its tip to 12.
  g->transform()->SetLocalScale({2, 2, 2});
  auto* box = g->AddComponent<BoxCollider>();
  box->SetSize({1, 1, 1});
  auto* capsule = g->AddComponent<CapsuleCollider>();
  capsule->SetRadius(0.25f);
  capsule->SetHeight(2);
  capsule->SetCenter({0, 0, 3});
  auto* hull = g->AddComponent<MeshCollider>();
  hull->SetPoints({{-1, 5, -1}, {1, 5, -1}, {-1, 5, 1}, {1, 5, 1}, {0, 6, 0}});
  struct Case {
    const char* name;
    Collider* collider;
    Vector3 query, expected;
  };
  // A query outside gives the nearest surface point, as with {15, 5, 5}, which is clamped on each
  // axis to the corner {11, 1, 1}. A query inside gives the query point back, which the ray sweep
  // in the last test relies on.
  for (const Case& c : {Case{"box, outside a face", box, {10, 0, -5}, {10, 0, -1}},
                        Case{"box, outside a corner", box, {15, 5, 5}, {11, 1, 1}},
                        Case{"box, inside", box, {10.5f, 0.2f, 0}, {10.5f, 0.2f, 0}},
                        Case{"capsule, beside its side", capsule, {14, 0.5f, 6}, {10.5f, 0.5f, 6}},
                        Case{"capsule, beyond its end", capsule, {10, 8, 6}, {10, 2, 6}},
                        Case{"hull, above its top", hull, {10, 20, 0}, {10, 12, 0}},
                        Case{"hull, below its base", hull, {11, 0, 1}, {11, 10, 1}}}) {
    SCOPED_TRACE(c.name);
    // Hulls carry a centimetre of margin.
    EXPECT_NEAR((c.collider->ClosestPoint(c.query) - c.expected).magnitude(), 0.0f, 0.03f);
  }
  // The bounds are in world space, with the object's position and scale already applied.
  const Bounds b = box->bounds();
  EXPECT_NEAR((b.min() - Vector3(9, -1, -1)).magnitude(), 0.0f, 1e-3f);
  EXPECT_NEAR((b.max() - Vector3(11, 1, 1)).magnitude(), 0.0f, 1e-3f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({10, 30, 0}, Vector3::down, hit));
  // All three colliders share one object, so the collider itself is compared: the hull's tip at 12
  // is above the box, whose top is at 1.
  EXPECT_EQ(hit.collider, hull);
  EXPECT_NEAR(hit.point.y, 12.0f, 0.03f);
}

TEST(PhysicsQueries, ShortAndLongRaysFindTheSameFirstHitOnEveryShape) {
  TestEngine te;
  // Turned shapes, whose world boxes are far looser than the shapes themselves.
  GameObject* box = MakeBox("box", {0, 0, 0}, {1, 1, 3});
  box->transform()->SetEulerAngles({0, 40, 25});
  GameObject* capsuleObject = GameObject::Create("capsule");
  capsuleObject->transform()->SetPosition({6, 0, 0});
  capsuleObject->transform()->SetEulerAngles({60, 0, 30});
  auto* capsule = capsuleObject->AddComponent<CapsuleCollider>();
  capsule->SetRadius(0.3f);
  capsule->SetHeight(3);
  GameObject* hullObject = GameObject::Create("hull");
  hullObject->transform()->SetPosition({12, 0, 0});
  hullObject->transform()->SetEulerAngles({10, 70, 0});
  hullObject->transform()->SetLocalScale({1.5f, 1, 0.5f});
  auto* hull = hullObject->AddComponent<MeshCollider>();
  hull->SetPoints({{-1, -1, -1}, {1, -1, -1}, {-1, -1, 1}, {1, -1, 1}, {0, 1.5f, 0}});
  hull->SetConvex(true);
  MakeSphere("sphere", {18, 0, 0}, 0.8f);
  GameObject* tile = GameObject::Create("tile");
  tile->transform()->SetPosition({-5, -3, -5});
  // All heights are zero, so this is a flat ground at y = -3 that only the downward rays can
  // reach.
  std::vector<float> flat(9 * 9, 0.0f);
  tile->AddComponent<TerrainCollider>()->SetHeights(9, 9, flat, {30, 2, 10});

  // The tile is left out, so the walk along the ray below tests these four shapes only; the tile
  // still takes part in the comparison of short and long rays.
  const std::vector<Collider*> solids = {box->GetComponent<BoxCollider>(), capsule, hull,
                                         GameObject::Find("sphere")->GetComponent<SphereCollider>()};
  int hits = 0;
  // The x range covers the shapes, spaced 6 apart from 0 to 18. With 42 columns, 9 rows and 3
  // directions this casts 1134 pairs of rays.
  for (float x = -2; x <= 20; x += 0.53f) {
    for (float y = -2; y <= 2; y += 0.5f) {
      for (const Vector3& dir : {Vector3(0, 0, -1), Vector3(0.3f, -0.4f, -1).normalized(), Vector3(-1, 0, -0.2f).normalized()}) {
        const Vector3 from = Vector3(x, y, 3) - dir * 0.5f;
        RaycastHit near, far;
        // Just short of and just beyond the length where rays change how they find candidates.
        const bool shortHit = Physics::Raycast(from, dir, near, 7.9f);
        const bool longHit = Physics::Raycast(from, dir, far, 8.1f);
        // A long hit at 8.0, say, is beyond the short ray's reach, so there the short ray is right
        // to miss.
        const bool longWithin = longHit && far.distance <= 7.9f;
        ASSERT_EQ(shortHit, longWithin) << x << "," << y;
        // Whatever a ray passes through, it hits there or sooner.
        for (float t = 0; t <= 7.9f; t += 0.03f) {
          const Vector3 p = from + dir * t;
          const bool inside = std::any_of(solids.begin(), solids.end(), [&](Collider* c) {
            // Inside a shape the closest point is the point itself. The squared limit of 1e-8
            // allows a rounding distance of 0.0001.
            return (c->ClosestPoint(p) - p).sqrMagnitude() < 1e-8f;
          });
          if (!inside) continue;
          ASSERT_TRUE(shortHit) << x << "," << y << " passes through a shape at " << t;
          // The first sample found inside lies at or after the point of entry, so the hit may not
          // come later than t, apart from a small slack for margins.
          EXPECT_LE(near.distance, t + 0.05f) << x << "," << y;
          // Later samples would only give looser limits.
          break;
        }
        // A miss has passed its checks by now, and there is no near hit left to compare.
        if (!shortHit) continue;
        ++hits;
        EXPECT_EQ(near.collider, far.collider) << x << "," << y;
        // Bullet's cast against a convex shape lands anywhere within the shape's margin, and where
        // depends on the ray's length.
        EXPECT_NEAR(near.distance, far.distance, 0.03f) << x << "," << y;
      }
    }
  }
  // Without this, a sweep that missed everything would satisfy the comparisons above and prove
  // nothing.
  EXPECT_GT(hits, 100) << "the rays meet the shapes";
}
