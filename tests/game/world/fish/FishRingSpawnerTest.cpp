/*
 * Fills the catalogue with one fish kind per ring, starts the spawner around the diver and checks
 * the numbers, places and heights of the fish. Later tests move the diver, kill a fish or unload
 * the lake and see how spawnedFishes and allFishes follow. SetUp marks the tutorial as completed,
 * so the usual counts are 7, 14 and 22 fish, 43 together, with no tutorial fish among them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/shell/profile/PlayerInfo.h"
#include "game/world/fish/FishRingSpawner.h"
#include "tests/game/world/fish/FishStage.h"

using namespace fish_test;

namespace {

class RingStage : public FishStage {
 protected:
  void SetUp() override {
    FishStage::SetUp();
    // The platform layer gets its first frame before the profile is loaded, and the tutorial flag
    // is set last, because loading would replace the profile that carries it.
    te_.Step(1);
    PlatformSDKs::Instance()->OnPlayersDataRecieved("");
    PlatformSDKs::Instance()->playerInfo()->SetTutorialCompleted(true);
    spawner_ = GameObject::Create("Spawner")->AddComponent<FishRingSpawner>();
  }
  /// One kind per ring id of a lake.
  void LakeKinds(int lake, int rings) {
    // Five kinds are listed, so rings may be at most 5. The index is also the ring id, and when
    // this is the first call in a test it is the record's place in eqRes too.
    const EquipmentType kinds[] = {EquipmentType::Carp, EquipmentType::Amur, EquipmentType::Cobia, EquipmentType::Pike,
                                   EquipmentType::Tuna1};
    for (int r = 0; r < rings; ++r) AddKind({.type = kinds[r], .lake = lake, .ring = static_cast<float>(r), .alert = 1});
  }
  static float Horizontal(Vector3 a, Vector3 b) { return Vector2(a.x - b.x, a.z - b.z).magnitude(); }
  // Measured in the horizontal plane: 0 degrees is along +x and 90 along +z. The result lies
  // between -180 and 180.
  static float AngleDeg(Vector3 from, Vector3 to) { return std::atan2(to.z - from.z, to.x - from.x) * Mathf::Rad2Deg; }

  FishRingSpawner* spawner_ = nullptr;
};

TEST_F(RingStage, ThreeRingsOfSevenFourteenAndTwentyTwoFishEvenlySpacedAroundTheDiver) {
  LakeKinds(2, 3);
  // Away from the origin, so rings wrongly centred on the world would fail the distance checks.
  PlaceDiver(Vector3(10, 50, -20));
  spawner_->onStart(2, kWater);
  ASSERT_EQ(spawner_->spawnedFishes.size(), 43u);
  const Vector3 diver = diver_->transform()->position();
  for (int ring = 0; ring < 3; ++ring) {
    std::vector<float> angles;
    for (const auto& f : spawner_->spawnedFishes) {
      if (f.RadiusId != ring) continue;
      const Vector3 p = f.Fish->transform()->position();
      // Each ring is 30 m wide and starts where the last one ends: ring 1 lies between 30 and 60
      // m. Height is left out of the distance.
      EXPECT_GE(Horizontal(p, diver), 30.0f * ring - 1e-3f);
      EXPECT_LE(Horizontal(p, diver), 30.0f * (ring + 1) + 1e-3f);
      EXPECT_TRUE(f.Fish->name().ends_with("_Radius" + std::to_string(ring)));
      EXPECT_NE(f.fishPassport, loader_->eqRes[static_cast<std::size_t>(ring)]) << "each fish has its own item";
      // Brings angles into 0 to 360 before sorting, so -90 becomes 270.
      angles.push_back(std::fmod(AngleDeg(diver, p) + 360.0f, 360.0f));
    }
    const std::size_t expected[] = {7, 14, 22};
    ASSERT_EQ(angles.size(), expected[ring]);
    std::sort(angles.begin(), angles.end());
    // Neighbours are 360/7, about 51.4 degrees, apart in the first ring and 360/22, about 16.4, in
    // the third. The gap from the last fish back to the first is not tested, but it follows from
    // the others.
    for (std::size_t k = 1; k < angles.size(); ++k)
      EXPECT_NEAR(angles[k] - angles[k - 1], 360.0f / static_cast<float>(angles.size()), 0.01f);
  }
  EXPECT_EQ(spawner_->allFishes().size(), 43u);
}

TEST_F(RingStage, ALakeWithoutFishRecordsGetsTheFishOfTheFirstLake) {
  // Lake 0 has a kind for ring 0 alone, so lake 9 falls back to it and fills just the first ring
  // with its seven fish.
  LakeKinds(0, 1);
  spawner_->onStart(9, kWater);
  EXPECT_EQ(spawner_->spawnedFishes.size(), 7u);
}

TEST_F(RingStage, TheReplacementCheckWaitsForSevenMetresOfMovement) {
  LakeKinds(0, 3);
  spawner_->onStart(0, kWater);
  PlaceDiver(Vector3(6, 50, 0));
  te_.Step(1);
  // Six metres leave the stored position alone; exactly seven update it. The second move is just 1
  // m from the first, so the distance counts from the stored position and not from the previous
  // frame.
  EXPECT_EQ(spawner_->lastPlayerPosition, Vector3(0, 50, 0));
  PlaceDiver(Vector3(7, 50, 0));
  te_.Step(1);
  EXPECT_EQ(spawner_->lastPlayerPosition, Vector3(7, 50, 0));
}

TEST_F(RingStage, FarFishAreReplacedAtTheSlotCentresOfTheHalfCircleAhead) {
  LakeKinds(0, 5);
  spawner_->onStart(0, kWater);
  const Vector3 moved(60, 50, 0);
  int far = 0;
  // Counts the fish more than 90 m from where the diver is about to be, before he moves, so the
  // test knows how many replacements to expect.
  for (const auto& f : spawner_->spawnedFishes) far += Vector3::Distance(f.Fish->transform()->position(), moved) > 90;
  ASSERT_GT(far, 0);
  PlaceDiver(moved);
  te_.Step(1);
  ASSERT_EQ(spawner_->spawnedFishes.size(), 43u);
  for (int i = 0; i < far; ++i) {
    // Replacements are at the end of the list in slot order: with 10 far fish, slot 0 is entry 33
    // of the 43.
    const auto& f = spawner_->spawnedFishes[spawner_->spawnedFishes.size() - static_cast<std::size_t>(far - i)];
    const Vector3 p = f.Fish->transform()->position();
    EXPECT_GE(Horizontal(p, moved), 83.0f - 1e-3f);
    EXPECT_LE(Horizontal(p, moved), 90.0f + 1e-3f);
    // The half circle of 180 degrees faces +x, the way the diver moved, and is cut into one slot
    // per far fish. With 10 of them a slot is 18 degrees, and the centres run from -81 to 81.
    EXPECT_NEAR(AngleDeg(moved, p), -90.0f + 180.0f / static_cast<float>(far) * (static_cast<float>(i) + 0.5f), 0.01f);
  }
}

struct BandCase {
  float ring;
  float from, to;
};
class DepthBands : public RingStage, public ::testing::WithParamInterface<BandCase> {};

// Floor 40, water 57: the middle of the water is 48.5 and half its depth 8.5.
TEST_P(DepthBands, TheRingIdPicksTheBandOfTheSpawnHeight) {
  const PassportPtr kind = AddKind({.ring = GetParam().ring});
  // Set by hand because onStart, which is given the level elsewhere, is not called here.
  spawner_->waterLevel = kWater;
  // The height is drawn at random within the band, so the limits are checked over 40 draws.
  for (int i = 0; i < 40; ++i) {
    const float y = spawner_->GetYPos(*kind, Vector3(5, 0, 5)).y;
    EXPECT_GE(y, GetParam().from - 1e-3f);
    EXPECT_LE(y, GetParam().to + 1e-3f);
  }
}
INSTANTIATE_TEST_SUITE_P(ByRing, DepthBands,
                         ::testing::Values(BandCase{0, 48.5f, 48.5f + 0.45f * 8.5f},
                                           BandCase{1, 48.5f - 0.45f * 8.5f, 48.5f},
                                           BandCase{2, 48.5f - 0.9f * 8.5f, 48.5f - 0.45f * 8.5f},
                                           BandCase{3, 48.5f + 0.45f * 8.5f, 48.5f + 0.8f * 8.5f},
                                           BandCase{6, 48.5f - 0.9f * 8.5f, 48.5f - 0.45f * 8.5f}));

TEST_F(RingStage, AKilledFishLeavesTheListsAtOnceAndIsNotReplaced) {
  LakeKinds(0, 3);
  spawner_->onStart(0, kWater);
  FishNPC* victim = spawner_->spawnedFishes[3].Fish->GetComponent<FishNPC>();
  const PassportPtr item = victim->passport;
  victim->SetState(FishState::Death);
  // Checked before the engine takes a step, so the fish must leave the list within the SetState
  // call.
  ASSERT_EQ(spawner_->spawnedFishes.size(), 42u);
  for (const auto& p : spawner_->allFishes()) EXPECT_NE(p, item);
  for (int step = 1; step <= 3; ++step) {
    // Each move is 8 m, more than the 7 that trigger a replacement check, so the spawner gets
    // three chances to refill the gap.
    PlaceDiver(Vector3(8.0f * step, 50, 0));
    te_.Step(1);
  }
  EXPECT_LE(spawner_->spawnedFishes.size(), 42u);
}

TEST_F(RingStage, TwoSlowTutorialFishSwimOnlyUntilTheTutorialIsDone) {
  LakeKinds(0, 1);
  PlatformSDKs::Instance()->playerInfo()->SetTutorialCompleted(false);
  spawner_->onStart(0, kWater);
  ASSERT_EQ(spawner_->spawnedFishes.size(), 9u);
  // The two tutorial fish follow the seven of the ring, so the last entry is one of them. The
  // reference points into the list and must not be used after UnloadFishes.
  const auto& tutorial = spawner_->spawnedFishes.back();
  EXPECT_EQ(tutorial.Fish->transform()->position(), Vector3(-3.83f, 53, 5.47f));
  EXPECT_EQ(tutorial.Fish->GetComponent<FishNPC>()->runspeed, 0.1f);

  spawner_->UnloadFishes();
  PlatformSDKs::Instance()->playerInfo()->SetTutorialCompleted(true);
  spawner_->onStart(0, kWater);
  EXPECT_EQ(spawner_->spawnedFishes.size(), 7u);
}

TEST_F(RingStage, UnloadingTheLakeRemovesEveryFish) {
  LakeKinds(0, 3);
  spawner_->onStart(0, kWater);
  std::vector<Ref<GameObject>> fish;
  // The handles are copied out first because unloading empties the spawner's lists. The lists are
  // empty at once; the objects are checked one step later.
  for (const auto& f : spawner_->spawnedFishes) fish.push_back(f.Fish);
  spawner_->UnloadFishes();
  EXPECT_TRUE(spawner_->allFishes().empty());
  te_.Step(1);
  for (const auto& f : fish) EXPECT_FALSE(f);
}

}  // namespace
