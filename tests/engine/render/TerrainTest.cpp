/*
 * Checks how heights are stored, read back at world positions and turned into a mesh. Stored
 * heights run from 0 to 1 and are scaled by the terrain's y size; rows lie along Z and columns
 * along X. Positions count from the tile's corner, not its centre.
 */
#include <gtest/gtest.h>

#include "engine/render/Terrain.h"
#include "engine/scene/Engine.h"
#include "engine/testing/TestEngine.h"

namespace {
// Five samples span four cells, so they lie 100 / 4 = 25 m apart along X and 200 / 4 = 50 m along
// Z. A sample's place in the flat list is row * 5 + col.
std::shared_ptr<TerrainData> RampData() {
  auto d = std::make_shared<TerrainData>();
  d->SetHeightmapResolution(5);
  d->SetSize(Vector3(100, 40, 200));
  std::vector<float> h(25);
  // Rises along X (columns) by a quarter per sample; one bump at sample (2, 3).
  for (int row = 0; row < 5; ++row)
    for (int col = 0; col < 5; ++col) h[static_cast<std::size_t>(row * 5 + col)] = col * 0.25f;
  h[3 * 5 + 2] = 1.0f;
  d->SetHeights(0, 0, h, 5);
  return d;
}
}  // namespace

TEST(Terrain, SampleHeightMatchesTheData) {
  TestEngine te;
  GameObject* g = GameObject::Create("tile");
  // Away from the origin, so the lookup has to take off the tile's x and z. The tile's y of 10 is
  // not part of the expected heights.
  g->transform()->SetPosition(Vector3(1000, 10, -500));
  auto* t = g->AddComponent<Terrain>();
  t->SetTerrainData(RampData());
  struct Case {
    Vector3 world;
    float expected;
  };
  // For (1037.5, -425) the offsets are 37.5 / 25 = 1.5 columns and 75 / 50 = 1.5 rows. Half-way
  // between 0.25 and 0.5 is 0.375, times 40 gives 15.
  const Case cases[] = {
      {{1000, 0, -500}, 0},                 // corner sample (0, 0)
      {{1100, 99, -500}, 40},               // far X edge: 1.0 of 40 m; the world y does not matter
      {{1050, 0, -450}, 20},                // sample (2, 1): 0.5
      {{1050, 0, -350}, 40},                // the bump at sample (2, 3)
      {{1012.5f, 0, -500}, 5},              // half-way between samples along X
      {{1037.5f, 0, -425}, 15},             // inside a cell on the ramp
      {{900, 0, -600}, 0},                  // outside: clamped to the nearest edge
  };
  for (const auto& c : cases) EXPECT_NEAR(t->SampleHeight(c.world), c.expected, 1e-3f) << c.world.x << "," << c.world.z;
  EXPECT_EQ(Terrain::activeTerrain(), t);
}

TEST(Terrain, GetAndSetHeightsUseRowsAlongZAndColumnsAlongX) {
  auto d = RampData();
  // The block comes back row by row, three values to a row, so block[4] is its second row and
  // second column.
  const auto block = d->GetHeights(1, 2, 3, 2);  // columns 1..3, rows 2..3
  ASSERT_EQ(block.size(), 6u);
  EXPECT_FLOAT_EQ(block[0], 0.25f);
  EXPECT_FLOAT_EQ(block[1], 0.5f);
  EXPECT_FLOAT_EQ(block[4], 1.0f);  // row 3, column 2: the bump
  d->SetHeights(4, 4, {2.0f}, 1);
  EXPECT_FLOAT_EQ(d->GetHeightSample(4, 4), 1.0f) << "heights are clamped to 0..1";
}

TEST(Terrain, MeshFollowsTheHeightsAndCoarsensWithPixelError) {
  TestEngine te;
  auto* t = GameObject::Create("tile")->AddComponent<Terrain>();
  auto d = std::make_shared<TerrainData>();
  d->SetHeightmapResolution(33);
  d->SetSize(Vector3(64, 10, 64));
  std::vector<float> h(33 * 33);
  // A jagged pattern in steps of 0.1 from 0 to 1: neighbours differ, so a vertex placed on the
  // wrong sample would show.
  for (int i = 0; i < 33 * 33; ++i) h[static_cast<std::size_t>(i)] = static_cast<float>((i * 7) % 11) / 10.0f;
  d->SetHeights(0, 0, h, 33);
  t->SetTerrainData(d);
  struct Case {
    float pixelError;
    int verticesPerSide;
  };
  // 33 samples make 32 cells. Keeping every 2nd, 4th or 8th sample leaves 17, 9 or 5 on a side.
  for (const Case c : {Case{5, 33}, Case{50, 17}, Case{100, 9}, Case{200, 5}}) {
    t->heightmapPixelError = c.pixelError;
    const Mesh& m = *t->mesh();
    ASSERT_EQ(m.vertexCount(), c.verticesPerSide * c.verticesPerSide) << c.pixelError;
    // Vertices are relative to the tile, so its position is added before sampling. They sit on
    // kept samples, so even the coarse meshes match the data there.
    for (const Vector3& v : m.vertices())
      EXPECT_NEAR(v.y, t->SampleHeight(t->GetPosition() + Vector3(v.x, 0, v.z)), 1e-4f);
  }
  const Mesh* before = t->mesh().get();
  // Sample (0, 0) already holds 0, so it is the SetHeights call itself that must bring a new mesh,
  // not a differing value.
  d->SetHeights(0, 0, {0.0f}, 1);
  EXPECT_NE(t->mesh().get(), before) << "changed heights rebuild the mesh";
}
