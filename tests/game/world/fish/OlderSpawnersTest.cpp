/*
 * Checks two ways of stocking the lake around the diver: a grid of cells that holds fish per cell,
 * and a spawner that keeps one list topped up. Both are created as components, given the water
 * height through onStart, and then follow the diver as frames are stepped. Kinds are added before
 * spawning, since the records are what they choose from. Both must let go of a fish as soon as it
 * dies, although its object lives on for a while.
 */
#include <gtest/gtest.h>

#include "game/shell/profile/PlayerInfo.h"
#include "game/world/fish/FishGridManager.h"
#include "game/world/fish/FishSpawner.h"
#include "tests/game/world/fish/FishStage.h"

using namespace fish_test;

namespace {

// Adds a loaded player profile to the fish stage. The profile data arrives before the level cycle
// is set, and the grid is created last, when both are in place.
class GridStage : public FishStage {
 protected:
  void SetUp() override {
    FishStage::SetUp();
    te_.Step(1);
    PlatformSDKs::Instance()->OnPlayersDataRecieved("");
    PlatformSDKs::Instance()->playerInfo()->SetCurrentLevelCycle(1);
    grid_ = GameObject::Create("Grid")->AddComponent<FishGridManager>();
  }
  // Counts the live objects in the cells; a reference to a destroyed fish tests false and is left
  // out.
  int GridFish() const {
    int n = 0;
    for (const auto& [cell, list] : grid_->fishInAreas)
      for (const auto& f : list) n += f ? 1 : 0;
    return n;
  }
  FishGridManager* grid_ = nullptr;
};

struct RingCase {
  float r;
  int ring;
};
class GridRings : public ::testing::TestWithParam<RingCase> {};
TEST_P(GridRings, TheRingOfADistanceStepIsItsTableIndexOrNine) {
  EXPECT_EQ(FishGridManager::CalculateC(GetParam().r), GetParam().ring);
}
// Fractions are cut off, so 3.5 gives 3 and 8.99 gives 8. From 9 upwards, and for negative steps,
// the answer is 9, the value for "outside the table".
INSTANTIATE_TEST_SUITE_P(Table, GridRings,
                         ::testing::Values(RingCase{0, 0}, RingCase{3.5f, 3}, RingCase{8.99f, 8}, RingCase{9, 9},
                                           RingCase{12, 9}, RingCase{-1, 9}));

TEST_F(GridStage, TheFirstUpdateFillsAboutHalfTheCellsAndLaterOnesFillEveryNewCell) {
  // One kind for each ring step of the cells' distance from the lake's centre.
  AddKind({.type = EquipmentType::Carp, .ring = 0, .alert = 1});
  AddKind({.type = EquipmentType::Amur, .ring = 1, .alert = 1});
  AddKind({.type = EquipmentType::Cobia, .ring = 2, .alert = 1});
  grid_->onStart(0, kWater);
  const int first = GridFish();
  // The active area is 7 by 7 cells, three to each side of the diver's own.
  EXPECT_EQ(grid_->activeAreas.size(), 49u);
  // Half of 49 cells is about 24 fish. The bounds lie some four standard deviations away on either
  // side, so chance alone very rarely breaks them.
  EXPECT_GT(first, 10);
  EXPECT_LT(first, 40) << "a chance of one half per cell";
  // Seven metres east: the new column of seven cells, all empty, fills from the cells left behind
  // or anew, one fish each.
  PlaceDiver(Vector3(13, 50, 0));
  te_.Step(1);
  const FishGridManager::Cell centre = FishGridManager::CellOf(Vector3(13, 50, 0));
  // Walks the eastern edge of the area, three columns from the new centre, from three cells south
  // to three north.
  for (int j = -3; j <= 3; ++j) {
    const FishGridManager::Cell cell{centre.first + 3, centre.second + j};
    EXPECT_EQ(grid_->fishInAreas[cell].size(), 1u) << j;
  }
  EXPECT_TRUE(grid_->activeAreas.count({centre.first + 3, centre.second}));
}

TEST_F(GridStage, PearlFishAreCountedTogetherAgainstTheLimitOfTheKindAtHand) {
  AddKind({.type = EquipmentType::Carp, .alert = 1});
  AddKind({.type = EquipmentType::Amur, .alert = 1});
  // The two lists belong together by index: carp has the limit 2 and amur the limit 3.
  grid_->PearlFishes = {EquipmentType::Carp, EquipmentType::Amur};
  grid_->PearlFishesCnt = {2, 3};
  // SpawnFishInArea is called without onStart here, so the container and the water height have to
  // be supplied by hand.
  grid_->fishContainer = GameObject::Create("FishContainer");
  grid_->waterLevel = kWater;
  for (int i = 0; i < 4; ++i) grid_->SpawnFishInArea({i, 0}, loader_->eqRes[0]);
  EXPECT_EQ(grid_->pearlFishCnt, 2) << "two carp with pearls, then the carp's limit";
  // The shared count is already 2, so a single amur gets a pearl before the count reaches 3. With
  // separate counts it would end at 5.
  for (int i = 0; i < 4; ++i) grid_->SpawnFishInArea({i, 1}, loader_->eqRes[1]);
  EXPECT_EQ(grid_->pearlFishCnt, 3) << "the amur's limit of three counts the carp's two";
}

TEST_F(GridStage, UnloadingEmptiesTheGridAndAKilledFishLeavesIt) {
  AddKind({.type = EquipmentType::Carp, .alert = 1});
  grid_->onStart(0, kWater);
  ASSERT_GT(GridFish(), 0);
  FishNPC* victim = nullptr;
  // The loop does not stop at the first match, so the victim comes from the last cell that holds a
  // fish.
  for (auto& [cell, list] : grid_->fishInAreas)
    if (!list.empty()) victim = list.front()->GetComponent<FishNPC>();
  const std::size_t before = grid_->allFishes.size();
  // No frame is stepped before the check: the fish leaves the list during the change of state
  // itself.
  victim->SetState(FishState::Death);
  EXPECT_EQ(grid_->allFishes.size(), before - 1);
  grid_->UnloadFishes();
  EXPECT_TRUE(grid_->fishInAreas.empty());
  EXPECT_FALSE(grid_->isInit);
}

class SpawnerStage : public FishStage {
 protected:
  void SetUp() override {
    FishStage::SetUp();
    spawner_ = GameObject::Create("Spawner")->AddComponent<FishSpawner>();
  }
  FishSpawner* spawner_ = nullptr;
};

// Twenty fish on 20 by 20 m give cells of 20 / 4 = 5 m across and 20 / 5 = 4 m deep. Fish 5 is in
// row 1, column 1, so its cell centre is x = -10 + 2.5 + 5 = -2.5 and z = -10 + 2 + 4 = -4. It may
// stray from there by the cell size over 1.8, about 2.78 m in x.
TEST_F(SpawnerStage, AGridScatterOfTwentyIsFiveRowsOfFourWithinTheirCellsAndInTheWater) {
  const PassportPtr kind = AddKind({.alert = 1});
  spawner_->onStart(kWater);
  spawner_->SpawnObjects(kind, 20, 20, 20, 0, 0);
  ASSERT_EQ(spawner_->fishes.size(), 20u);
  for (std::size_t k = 0; k < 20; ++k) {
    const int row = static_cast<int>(k) / 4, col = static_cast<int>(k) % 4;
    const Vector3 p = spawner_->fishes[k]->transform()->position();
    EXPECT_NEAR(p.x, -10 + 2.5f + 5.0f * col, 5.0f / 1.8f + 1e-3f);
    EXPECT_NEAR(p.z, -10 + 2.0f + 4.0f * row, 4.0f / 1.8f + 1e-3f);
    EXPECT_GE(p.y, kFloor + 0.5f - 1e-3f);
    EXPECT_LE(p.y, kWater - 1 + 1e-3f);
  }
  EXPECT_TRUE(te_.log().Contains("Создано 20 объектов из 20."));
}

// A count of zero ends in a logged error and an empty list.
TEST_F(SpawnerStage, NoFishForANonPositiveCount) {
  const PassportPtr kind = AddKind({});
  spawner_->onStart(kWater);
  spawner_->SpawnObjects(kind, 0, 20, 20, 0, 0);
  EXPECT_TRUE(spawner_->fishes.empty());
  EXPECT_TRUE(te_.log().Contains("Количество объектов (N) должно быть больше нуля.", Debug::LogType::Error));
}

TEST_F(SpawnerStage, TheKindStepsOnePerFrameWithTheDiversDistanceAndFarFishGo) {
  for (EquipmentType t : {EquipmentType::Carp, EquipmentType::Amur, EquipmentType::Cobia})
    AddKind({.type = t, .ring = static_cast<float>(static_cast<int>(t) % 3), .alert = 1});
  spawner_->onStart(kWater);
  // Set by hand to let the per-frame update begin its work; onStart alone has passed just the
  // water height.
  spawner_->isInit = true;
  PlaceDiver(Vector3(250, 50, 0));
  te_.Step(1);
  // The radius moves by 100 per frame towards the diver's distance, and the kind moves with it:
  // 200 with index 1, then 300 with index 2. For a distance of 250 it settles at 300, the first
  // step that covers it. On the way back it needs two frames to return to 100 and index 0.
  EXPECT_EQ(spawner_->currentRadius, 200);
  EXPECT_EQ(spawner_->currentFishIndex, 1);
  te_.Step(2);
  EXPECT_EQ(spawner_->currentRadius, 300);
  EXPECT_EQ(spawner_->currentFishIndex, 2) << "never past the last record";
  EXPECT_EQ(spawner_->fishes.size(), 25u);
  PlaceDiver(Vector3(0, 50, 0));
  te_.Step(3);
  EXPECT_EQ(spawner_->currentRadius, 100);
  EXPECT_EQ(spawner_->currentFishIndex, 0);
}

// A fish without floor beneath its place is discarded, so the list never fills. A loop that ran
// until the list was full would not end; the top-up must limit its tries within a frame.
TEST_F(SpawnerStage, WithNoRoomForFishTheTopUpGivesUpForTheFrameInsteadOfHanging) {
  AddKind({});
  spawner_->onStart(kWater);
  spawner_->isInit = true;
  PlaceDiver(Vector3(5000, 50, 5000));  // no floor anywhere near
  te_.Step(2);
  EXPECT_TRUE(spawner_->fishes.empty());
  EXPECT_TRUE(te_.log().ContainsSubstring("Destroy fish "));
}

TEST_F(SpawnerStage, AKilledFishLeavesTheListAndIsReplaced) {
  AddKind({});
  spawner_->onStart(kWater);
  spawner_->isInit = true;
  te_.Step(1);
  ASSERT_EQ(spawner_->fishes.size(), 25u);
  Ref<GameObject> victim = spawner_->fishes.front();
  victim->GetComponent<FishNPC>()->SetState(FishState::Death);
  EXPECT_EQ(spawner_->fishes.size(), 24u);
  te_.Step(1);
  EXPECT_EQ(spawner_->fishes.size(), 25u);
  // The dead object still exists one frame after its death, so its address cannot have been
  // reused, and comparing pointers tells a new fish from the old one.
  for (const auto& f : spawner_->fishes) EXPECT_NE(f.rawUnchecked(), victim.rawUnchecked());
}

}  // namespace
