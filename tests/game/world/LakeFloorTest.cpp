/*
 * Tests the generated lake floors, first as plain height arrays and then as terrain tiles in a
 * scene. Recipes are loaded from the assets, so the resource root has to be set before
 * LakeTiles::Load. The second test registers the tile templates, places one and looks for it with
 * a ray.
 */
#include <set>

#include "WorldStage.h"
#include "engine/physics/Physics.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/platform/Resources.h"
#include "engine/render/Terrain.h"
#include "game/world/scene/LakeTiles.h"

namespace world_test {
namespace {

TEST(LakeFloors, EveryLakeHasItsOwnFloorThatTilesWithoutASeam) {
  TestEngine te;
  Resources::SetRoot(TestEngine::AssetsRoot());
  const std::vector<LakeFloorRecipe> lakes = LakeTiles::Load();
  ASSERT_EQ(lakes.size(), 12u) << "one floor for every lake of the catalogue";
  std::set<std::vector<float>> distinct;
  const int n = LakeTiles::kResolution;
  for (const LakeFloorRecipe& lake : lakes) {
    SCOPED_TRACE(lake.name);
    const std::vector<float> h = LakeTiles::Heights(lake);
    ASSERT_EQ(h.size(), static_cast<std::size_t>(n * n));
    for (int i = 0; i < n; ++i) {
      // Heights are stored row by row, so i runs along the first row and (n - 1) * n + i along the
      // last. Tiles laid side by side meet without a step only if opposite edges are equal.
      EXPECT_FLOAT_EQ(h[static_cast<std::size_t>(i)], h[static_cast<std::size_t>((n - 1) * n + i)]);  // south = north
      EXPECT_FLOAT_EQ(h[static_cast<std::size_t>(i * n)], h[static_cast<std::size_t>(i * n + n - 1)]);  // west = east
    }
    const auto [lo, hi] = std::minmax_element(h.begin(), h.end());
    // Heights are relative, with both ends of the 0 to 1 range reached; the relief in metres is
    // applied on top of them.
    EXPECT_EQ(*lo, 0.0f);
    EXPECT_EQ(*hi, 1.0f);
    // Floors stay under the surface: tiles stand at 45 m, the water at 56 m.
    EXPECT_LT(45 + lake.relief, GameManager::waterLevel() - 1);
    distinct.insert(h);
  }
  EXPECT_EQ(distinct.size(), lakes.size());
  EXPECT_EQ(LakeTiles::Heights(lakes[3]), LakeTiles::Heights(lakes[3])) << "a seed gives the same floor every run";
}

TEST(LakeFloors, ATileTemplateStandsOnTheFloorsLayerWhereARayFindsIt) {
  TestEngine te;
  Resources::SetRoot(TestEngine::AssetsRoot());
  const std::vector<LakeFloorRecipe> lakes = LakeTiles::Load();
  const std::vector<std::string> paths = LakeTiles::RegisterTemplates(lakes);
  ASSERT_EQ(paths.size(), lakes.size());
  GameObject* tile = Instantiate(Resources::LoadPrefab(paths[5]), Vector3(-15, 45, -15), Quaternion::identity);
  ASSERT_TRUE(tile);
  EXPECT_EQ(tile->layer(), LayerMask::NameToLayer("plane"));
  ASSERT_TRUE(tile->GetComponent<Terrain>());
  te.Step(1);
  RaycastHit hit;
  // The tile's corner is at (-15, -15), so the ray comes down 25 m and 35 m inside it, away from
  // the edges.
  ASSERT_TRUE(Physics::Raycast(Vector3(10, 55, 20), Vector3::down, hit, 200, LayerMask::GetMask("plane")));
  EXPECT_EQ(hit.collider->gameObject(), tile);
  // SampleHeight is measured from the tile's base, hence the 45 m added to compare it with a world
  // position.
  EXPECT_NEAR(hit.point.y, 45 + tile->GetComponent<Terrain>()->SampleHeight(Vector3(10, 0, 20)), 0.05f);
}

}  // namespace
}  // namespace world_test
