/*
 * Checks the built-in shapes and the rules for a mesh's own vertex and index lists. Triangles are
 * wound clockwise as seen from the front; the shape test and the normals test both depend on that,
 * one comparing winding with stored normals and the other computing normals from it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/Mesh.h"

TEST(Mesh, BuiltShapesFaceOutwardWithUnitNormalsAndTightBounds) {
  struct Case {
    const char* name;
    std::function<std::shared_ptr<Mesh>()> make;
    Vector3 size;
    // False skips the size and centre checks, so the spindle's {0, 0, 0} is not compared with
    // anything.
    bool centred = true;
  };
  const Case cases[] = {
      {"box", [] { return Mesh::CreateBox(Vector3(2, 3, 4)); }, {2, 3, 4}},
      {"sphere", [] { return Mesh::CreateSphere(1.5f); }, {3, 3, 3}},
      {"capsule", [] { return Mesh::CreateCapsule(0.5f, 3.0f); }, {1, 3, 1}},
      {"cylinder", [] { return Mesh::CreateCylinder(1.0f, 2.0f); }, {2, 2, 2}},
      {"plane", [] { return Mesh::CreatePlane(Vector2(10, 6), 5, 3); }, {10, 0, 6}},
      {"quad", [] { return Mesh::CreateQuad(Vector2(2, 1)); }, {2, 1, 0}},
      {"spindle", [] { return Mesh::CreateSpindle(1.0f, 0.3f, 0.15f); }, {0, 0, 0}, false},
  };
  for (const auto& c : cases) {
    auto m = c.make();
    // An empty mesh would pass the loops below without a single check.
    ASSERT_GT(m->triangles().size(), 0u) << c.name;
    if (c.centred) {
      EXPECT_LT(Vector3::Distance(m->bounds().size(), c.size), 1e-3f) << c.name;
      EXPECT_LT(Vector3::Distance(m->bounds().center, Vector3::zero), 1e-3f) << c.name;
    }
    const auto& v = m->vertices();
    const auto& n = m->normals();
    // Normals are looked up by vertex index further down, so there must be one for each vertex.
    ASSERT_EQ(n.size(), v.size());
    for (const auto& normal : n) EXPECT_NEAR(normal.magnitude(), 1.0f, 1e-3f) << c.name;
    // Clockwise fronts: each face's winding normal agrees with the normals its corners carry.
    const auto t = m->triangles();
    int wrong = 0;
    for (std::size_t i = 0; i < t.size(); i += 3) {
      const auto a = static_cast<std::size_t>(t[i]), b = static_cast<std::size_t>(t[i + 1]), d = static_cast<std::size_t>(t[i + 2]);
      // For corners (0,0,0), (0,0,1), (1,0,1) the product is (0, 1, 0), straight up. A positive
      // dot product with the corner normals means the face points the same way they do; zero or
      // less counts as wrong.
      const Vector3 face = Vector3::Cross(v[b] - v[a], v[d] - v[a]);
      if (face.sqrMagnitude() < 1e-12f) continue;  // the poles' degenerate triangles
      if (Vector3::Dot(face, n[a] + n[b] + n[d]) <= 0) ++wrong;
    }
    EXPECT_EQ(wrong, 0) << c.name;
  }
}

TEST(Mesh, SpindleIsAFishAlongForwardThickestNearTheHead) {
  auto m = Mesh::CreateSpindle(1.0f, 0.3f, 0.15f);
  const Bounds b = m->bounds();
  EXPECT_NEAR(b.max().z, 0.5f, 1e-3f);
  EXPECT_LT(b.min().z, -0.5f) << "the tail fin sticks out behind";
  EXPECT_NEAR(b.size().x, 0.15f, 1e-2f);
  float zAtThickest = 0, thickest = 0;
  // Looks at the upper side only, since the search starts at y = 0, and leaves out what lies
  // behind z = -0.45 so that the tail end cannot count as the thickest place.
  for (const auto& v : m->vertices())
    if (v.y > thickest && v.z > -0.45f) {
      thickest = v.y;
      zAtThickest = v.z;
    }
  EXPECT_GT(zAtThickest, 0.0f) << "the thickest ring is in the front half";
}

TEST(Mesh, RecalculateNormalsFollowsWindingAndBadIndicesAreRefused) {
  Mesh m;
  m.SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}});
  m.SetTriangles({0, 1, 2, 0, 2, 3});
  m.RecalculateNormals();
  for (const auto& n : m.normals()) EXPECT_EQ(n, Vector3::up) << "clockwise seen from above faces up";
  // Holds a copy, so it keeps the old indices for the comparison whatever SetTriangles does.
  const auto before = m.triangles();
  // With four vertices the highest index is 3. The 9 makes the call refuse the whole list, and the
  // earlier triangles stay.
  m.SetTriangles({0, 1, 9});
  EXPECT_EQ(m.triangles(), before);
  // The second argument is the sub-mesh. Index 1 does not exist yet and is added, and triangles()
  // then covers both: 6 + 3 = 9 indices.
  m.SetTriangles({1, 2, 3}, 1);
  EXPECT_EQ(m.subMeshCount(), 2);
  EXPECT_EQ(m.triangles().size(), 9u);
}
