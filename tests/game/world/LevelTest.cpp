/*
 * Tests loading, recolouring and unloading a lake. The fixture builds a small stage with two water
 * renderers and a square of two floor pieces, then hands it to the level and the tile rearranger.
 * Loading sets colours and fog at once, while tiles and fish follow at the end of the frame, so
 * the tests check the state both before and after a step. Calls made on the diver and the fish
 * spawner are read from the stage's journal.
 */
#include <algorithm>

#include "WorldStage.h"
#include "engine/render/ShaderNames.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"

namespace world_test {
namespace {

class LakeLoading : public WorldStage {
 protected:
  void SetUp() override {
    WorldStage::SetUp();
    NewProfile();
    GameObject* waters = GameObject::Create("Waters");
    // The waters start switched off, so finding them active after a load proves that the load
    // turned them on.
    waters->SetActive(false);
    level_->watersGO = waters;
    for (auto* field : {&level_->water1, &level_->water2}) {
      GameObject* w = GameObject::Create("water", waters->transform());
      auto* r = w->AddComponent<MeshRenderer>();
      r->SetSharedMaterial(std::make_shared<Material>(ShaderName::kLit));
      *field = r;
    }
    GameObject* square = GameObject::Create("square");
    rearranger_->square = square->transform();
    for (int i = 0; i < 2; ++i) {
      auto* piece = GameObject::Create("piece", square->transform())->AddComponent<MeshRenderer>();
      // Both pieces share one material on purpose: colouring it directly would change the shared
      // one, which the colour test compares afterwards.
      piece->SetSharedMaterial(floorMaterial_);
    }
    // Fog settings are global and outlive a test, so they are cleared before and after each one.
    RenderSettings::Reset();
  }
  void TearDown() override {
    RenderSettings::Reset();
    WorldStage::TearDown();
  }
  std::shared_ptr<Material> floorMaterial_ = std::make_shared<Material>(ShaderName::kLit);
};

class LakeColours : public LakeLoading, public ::testing::WithParamInterface<std::pair<int, const char*>> {};

TEST_P(LakeColours, WaterFloorAndFogTakeTheLakesColour) {
  const auto [lake, hex] = GetParam();
  Color expected;
  ASSERT_TRUE(Color::ParseHtmlString(hex, expected));
  level_->LoadLevel(lake);
  EXPECT_TRUE(level_->watersGO->activeSelf());
  for (MeshRenderer* w : {level_->water1.get(), level_->water2.get()}) {
    EXPECT_EQ(w->sharedMaterial()->shader()->name(), "FX/Water");
    EXPECT_EQ(w->sharedMaterial()->GetColor("_RefrColor"), expected);
    EXPECT_EQ(w->sharedMaterial()->GetColor("_HorizonColor"), expected);
  }
  for (MeshRenderer* piece : rearranger_->square->gameObject()->GetComponentsInChildren<MeshRenderer>())
    EXPECT_EQ(piece->sharedMaterial()->color(), expected);
  EXPECT_NE(floorMaterial_->color(), expected) << "the shared floor material itself stays as it was";
  EXPECT_TRUE(RenderSettings::fog());
  EXPECT_EQ(RenderSettings::fogColor(), expected);
}

INSTANTIATE_TEST_SUITE_P(Lakes, LakeColours,
                         ::testing::Values(std::pair{0, "#4FA0D7"}, std::pair{7, "#00AF88"}, std::pair{11, "#0184B8"},
                                           std::pair{13, "#000016"}, std::pair{19, "#3FB0F6"}));

TEST_F(LakeLoading, ALakePastTheColourTableKeepsTheColoursItHad) {
  level_->LoadLevel(13);
  // The table ends at lake 19, so 20 is the first number without a colour. The fog must stay as
  // lake 13 left it, and the log names the lake.
  level_->SetLevelColors(20);
  Color dark;
  Color::ParseHtmlString("#000016", dark);
  EXPECT_EQ(RenderSettings::fogColor(), dark);
  EXPECT_TRUE(te_.log().ContainsSubstring("Lake 20 has no water colour"));
}

TEST_F(LakeLoading, RecolouringAgainReusesEachRenderersOwnMaterial) {
  MeshRenderer* piece = rearranger_->square->gameObject()->GetComponentsInChildren<MeshRenderer>().front();
  level_->LoadLevel(1);
  // The pointer is taken after the first load, when the piece already has a material of its own.
  // The same pointer after a second load means that no new copy was made.
  const Material* first = piece->sharedMaterial();
  level_->UnloadLevel();
  level_->LoadLevel(2);
  EXPECT_EQ(piece->sharedMaterial(), first);
}

TEST_F(LakeLoading, TheFishComeAtTheEndOfTheFirstFrameOnceTheTilesStand) {
  level_->LoadLevel(0);
  EXPECT_EQ(profile().Lake(), 0);
  EXPECT_EQ(Counted("LOAD_LEVEL"), Journal{"LOAD_LEVEL 0"});
  // The lake number and the analytics event are in place as soon as LoadLevel returns, but the
  // fish wait for the tiles. The count staying at 1 after more frames shows that they are spawned
  // a single time.
  EXPECT_EQ(std::count(calls_.begin(), calls_.end(), "spawnFish 0"), 0);
  te_.Step(1);
  EXPECT_TRUE(rearranger_->isInit);
  EXPECT_EQ(std::count(calls_.begin(), calls_.end(), "spawnFish 0"), 1);
  te_.Step(3);
  EXPECT_EQ(std::count(calls_.begin(), calls_.end(), "spawnFish 0"), 1);
}

TEST_F(LakeLoading, AnUnloadPutsTheDiverBackAtOnceAndTheTilesGoTwoFramesLater) {
  level_->LoadLevel(4);
  te_.Step(1);
  calls_.clear();
  // The references are copied before the unload so the old tiles can still be checked later; a
  // reference turns false once its object is destroyed.
  const auto tiles = rearranger_->terrains;
  level_->UnloadLevel();
  EXPECT_EQ(calls_, (Journal{"resetPosition", "stopFollowTarget", "resetUpTimeWater", "setMaxHealth"}));
  EXPECT_FALSE(rearranger_->isInit);
  EXPECT_FALSE(gm_->fishSpawned());
  te_.Step(1);
  // After one frame the tiles still exist, although the rearranger has already reported itself
  // uninitialised.
  EXPECT_TRUE(tiles.front());
  te_.Step(1);
  for (const auto& t : tiles) EXPECT_FALSE(t);
}

TEST_F(LakeLoading, LoadingOverAStandingLakeTakesTheOldOneDownFirst) {
  level_->LoadLevel(4);
  te_.Step(1);
  const auto first = rearranger_->terrains;
  level_->LoadLevel(6);
  // The first load had no lake to take down, so this single entry comes from the second load.
  EXPECT_EQ(std::count(calls_.begin(), calls_.end(), "resetPosition"), 1);
  te_.Step(3);
  for (const auto& t : first) EXPECT_FALSE(t);
  // Nine tiles, not eighteen: the old set must not remain in the list next to the new one.
  EXPECT_EQ(rearranger_->terrains.size(), 9u);
  EXPECT_EQ(std::count(calls_.begin(), calls_.end(), "spawnFish 6"), 1);
}

}  // namespace
}  // namespace world_test
