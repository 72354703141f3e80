#include <algorithm>
#include <set>

#include "WorldStage.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

namespace world_test {
namespace {

class Floor : public WorldStage {
 protected:
  void Load(int lake) {
    NewProfile();
    rearranger_->Init(lake);
  }
  std::vector<Vector3> Places() const {
    std::vector<Vector3> out;
    for (const auto& t : rearranger_->terrains)
      if (t) out.push_back(t->transform()->position());
    return out;
  }
  /// The nine tiles stand on the grid around `centre`, each place taken once.
  void ExpectGridAround(Vector3 centre) const {
    std::set<std::pair<float, float>> taken;
    for (Vector3 p : Places()) {
      EXPECT_EQ(p.y, 45);
      taken.insert({p.x - centre.x, p.z - centre.z});
    }
    std::set<std::pair<float, float>> grid;
    for (float dx : {-60.f, 0.f, 60.f})
      for (float dz : {-60.f, 0.f, 60.f}) grid.insert({dx, dz});
    EXPECT_EQ(taken, grid);
    ASSERT_TRUE(rearranger_->currentTerrain);
    EXPECT_EQ(rearranger_->currentTerrain->transform()->position(), centre);
  }
  /// Runs frames up to the next following check, and the frame after it.
  void StepThroughCheck() {
    do te_.Step(1);
    while (Time::frameCount() % 30 != 1);
    te_.Step(1);
  }
};

TEST_F(Floor, TheNineTilesStandAroundTheStartAtTheFirstEndOfFrame) {
  Load(0);
  EXPECT_TRUE(te_.log().Contains("Create terrains from level 0"));
  ASSERT_EQ(rearranger_->terrains.size(), 9u);
  EXPECT_FALSE(rearranger_->isInit);
  for (Vector3 p : Places()) EXPECT_EQ(p, TerrainRearranger::initialPos);
  te_.Step(1);
  EXPECT_TRUE(rearranger_->isInit);
  ExpectGridAround(Vector3(-15, 45, -15));
  EXPECT_EQ(rearranger_->terrains.back()->name(), "Tile(Clone)8");
  EXPECT_EQ(rearranger_->container->gameObject()->name(), "TerrainContainer");
}

TEST_F(Floor, TheLakeNumberPicksItsTemplateAndWrapsPastTheList) {
  for (const char* path : {"Test/A", "Test/B", "Test/C"}) Resources::RegisterPrefab(path, [](GameObject&) {});
  rearranger_->terrainPref = {Resources::LoadPrefab("Test/A"), Resources::LoadPrefab("Test/B"),
                              Resources::LoadPrefab("Test/C")};
  const std::vector<std::pair<int, std::string>> cases = {{0, "A"}, {2, "C"}, {4, "B"}, {11, "C"}};
  NewProfile();
  for (const auto& [lake, name] : cases) {
    rearranger_->Init(lake);
    EXPECT_EQ(rearranger_->terrains.front()->name(), name + "(Clone)0") << "lake " << lake;
  }
}

struct Crossing {
  const char* name;
  float dx, dz;  // the tile the diver swims onto, in steps from the centre
  int moved;
};

void PrintTo(const Crossing& c, std::ostream* os) { *os << c.name; }

class FloorCrossings : public Floor, public ::testing::WithParamInterface<Crossing> {};

TEST_P(FloorCrossings, SwimmingOntoANeighbourMovesTheTilesLeftBehind) {
  const Crossing& c = GetParam();
  Load(3);
  te_.Step(1);
  const std::vector<Vector3> before = Places();
  const Vector3 target(-15 + c.dx * 60, 45, -15 + c.dz * 60);
  diver_->SetPosition(target + Vector3(30, 5, 30));
  StepThroughCheck();
  ExpectGridAround(target);
  int moved = 0;
  const std::vector<Vector3> after = Places();
  for (std::size_t i = 0; i < after.size(); ++i) moved += after[i] != before[i] ? 1 : 0;
  EXPECT_EQ(moved, c.moved);
  // The sea floor piece and the water follow the diver too.
  EXPECT_EQ(rearranger_->prevPlayerPos, diver_->position());
}

INSTANTIATE_TEST_SUITE_P(Borders, FloorCrossings,
                         ::testing::Values(Crossing{"East", 1, 0, 3}, Crossing{"West", -1, 0, 3},
                                           Crossing{"North", 0, 1, 3}, Crossing{"South", 0, -1, 3},
                                           Crossing{"NorthEast", 1, 1, 5}, Crossing{"SouthWest", -1, -1, 5}),
                         [](const ::testing::TestParamInfo<Crossing>& i) { return std::string(i.param.name); });

TEST_F(Floor, OnlyOneFrameInThirtyLooksAtTheDiver) {
  Load(1);
  while (Time::frameCount() % 30 != 2) te_.Step(1);
  diver_->SetPosition(Vector3(75, 50, 15));
  te_.Step(28);  // up to the frame before the next check
  ExpectGridAround(Vector3(-15, 45, -15));
  te_.Step(2);
  ExpectGridAround(Vector3(45, 45, -15));
}

TEST_F(Floor, ALongSwimKeepsATileUnderTheDiverAndOnEverySide) {
  Load(2);
  diver_->SetPosition(Vector3(0, 50, 0));
  te_.Step(1);
  // 300 m north-east-east at a fast swim, 9 m a second.
  for (int i = 0; i < 1000; ++i) {
    diver_->SetPosition(diver_->position() + Vector3(0.27f, 0, 0.135f));
    te_.Step(1);
    const Vector3 d = diver_->position();
    const Vector3 c = rearranger_->currentTerrain->transform()->position();
    // Never off the middle tile by more than one tile: there is always floor under him.
    ASSERT_TRUE(d.x >= c.x - 60 && d.x < c.x + 120 && d.z >= c.z - 60 && d.z < c.z + 120) << i;
  }
  StepThroughCheck();
  const Vector3 d = diver_->position();
  const Vector3 c = rearranger_->currentTerrain->transform()->position();
  EXPECT_TRUE(d.x >= c.x && d.x < c.x + 60 && d.z >= c.z && d.z < c.z + 60);
  EXPECT_GT(c.x, 200);
  ExpectGridAround(c);
}

TEST_F(Floor, ALakeLoadedInTheFrameOfAnUnloadKeepsOnlyItsOwnNineTiles) {
  Load(0);
  te_.Step(1);
  std::vector<Ref<GameObject>> old = rearranger_->terrains;
  Ref<Transform> oldContainer = rearranger_->container;
  // The lakes map unloads one lake and loads the next in the same frame.
  level_->StartRoutine(rearranger_->UnloadTerrains());
  EXPECT_FALSE(rearranger_->isInit);
  rearranger_->Init(1);
  // The old tiles may no longer be taken for the tile under the diver.
  for (const auto& t : old)
    for (Collider* c : t->GetComponentsInChildren<Collider>(true)) EXPECT_FALSE(c->enabled());
  te_.Step(2);
  for (const auto& t : old) EXPECT_FALSE(t);
  EXPECT_FALSE(oldContainer);
  EXPECT_EQ(rearranger_->terrains.size(), 9u);
  for (const auto& t : rearranger_->terrains) EXPECT_TRUE(t);
  EXPECT_TRUE(rearranger_->isInit);
  ExpectGridAround(Vector3(-15, 45, -15));
}

}  // namespace
}  // namespace world_test
