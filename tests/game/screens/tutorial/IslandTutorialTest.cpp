// The island guide's steps and the path of arrows it lays toward the next place.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "game/screens/ScreensStage.h"
#include "game/screens/scene/TasksScene.h"
#include "game/screens/tutorial/ArrowPathIndicator.h"
#include "game/screens/tutorial/IslandTutorial.h"

namespace {

using screens_test::ScreensStage;
using S = IslandSteps;

// Points the guide's three places at one shared target but gives each its own marker object, so a
// test can tell which place the guide has lit.
class Island : public ScreensStage {
 protected:
  void SetUp() override {
    ScreensStage::SetUp();
    BuildScope scope;
    tasks_ = TasksScene::Build(gm_);
    diver_ = GameObject::Create("Diver")->transform();
    target_ = GameObject::Create("Target")->transform();
    // The wiring below and the marker column of the step table both go by this index: 0 for
    // selling, 1 for upgrading, 2 for hunting.
    for (const char* n : {"SellMarker", "UpgradeMarker", "HuntMarker"}) markers_.push_back(GameObject::Create(n));
    IslandTutorial* g = tasks_.island;
    g->sellFish = target_;
    g->upgrade = target_;
    g->goHunting = target_;
    g->sellFishParticle = markers_[0];
    g->upgradeParticle = markers_[1];
    g->goHuntingParticle = markers_[2];
  }
  // The conditional takes the whole of a && a->activeSelf() as its test, so an empty slot counts
  // as 0 and is never dereferenced.
  int ArrowsOn() const {
    int n = 0;
    for (const auto& a : tasks_.arrows->arrows) n += a && a->activeSelf() ? 1 : 0;
    return n;
  }
  TasksSceneObjects tasks_;
  Transform* diver_ = nullptr;
  Transform* target_ = nullptr;
  std::vector<GameObject*> markers_;
};

TEST_F(Island, ArrowsLieEverySpacingTowardTheTargetAndSwitchOffAsTheDiverNears) {
  ArrowPathIndicator* a = tasks_.arrows;
  diver_->SetPosition({0, 100, 0});
  target_->SetPosition({0, 100, 9});
  a->player = diver_;
  a->targetPoint = target_;
  a->CreateArrows();
  a->UpdateArrowsPosition();
  ASSERT_EQ(a->arrows.size(), 4u);
  // The target is 9 units away and the arrows lie 2 apart, which gives z = 2, 4, 6 and 8. Their
  // height comes from arrowHeight, not from the 100 at which both ends stand.
  for (int k = 0; k < 4; ++k) {
    const Vector3 p = a->arrows[static_cast<std::size_t>(k)]->transform()->position();
    EXPECT_NEAR(p.z, 2.0f * static_cast<float>(k + 1), 1e-4f);
    EXPECT_NEAR(p.y, a->arrowHeight, 1e-4f) << "the row lies flat at the island's height";
  }
  // With the diver at z = 4, two of the four places, 6 and 8, are still ahead of him.
  diver_->SetPosition({0, 100, 4});
  a->UpdateArrowsPosition();
  EXPECT_EQ(ArrowsOn(), 2);

  // The diver still stands at z = 4, so the gap is 2, a single spacing. CreateArrows then has to
  // drop the earlier row and leave the list empty.
  target_->SetPosition({0, 100, 6});  // closer than the spacing and a little
  a->CreateArrows();
  EXPECT_TRUE(a->arrows.empty());
}

// Every arrow, plain or the highlighted one running along the row, lies face up with its tip
// toward the target, whichever way the target lies.
TEST_F(Island, ArrowsLieFaceUpWithTheirTipsTowardTheTarget) {
  ArrowPathIndicator* a = tasks_.arrows;
  for (Vector3 target : {Vector3(0, 100, 9), Vector3(9, 100, 0), Vector3(-7, 100, -7), Vector3(5, 90, -8)}) {
    SCOPED_TRACE(testing::Message() << "target " << target.x << " " << target.z);
    diver_->SetPosition({0, 100, 0});
    target_->SetPosition(target);
    a->player = diver_;
    a->targetPoint = target_;
    a->CreateArrows();
    a->isInit = true;
    // Long enough for the highlight to have replaced every arrow once.
    te_.Advance(0.1 * static_cast<double>(a->arrows.size() + 1));
    ASSERT_GE(a->arrows.size(), 3u);
    // Height is left out because the row lies flat: the target at (5, 90, -8) is 10 lower than the
    // diver, yet the arrows must point along (5, 0, -8) without tilting.
    const Vector3 way = Vector3(target.x, 0, target.z).normalized();
    for (const auto& arrow : a->arrows) {
      ASSERT_TRUE(arrow);
      auto* filter = arrow->GetComponent<MeshFilter>();
      ASSERT_TRUE(filter && filter->sharedMesh()) << "an arrow is drawn";
      const auto& v = filter->sharedMesh()->vertices();
      // The arrow mesh points along its own +x, so the vertex with the largest x is the tip. A
      // mesh modelled along another axis would need a different search here.
      const Vector3 tip = *std::max_element(v.begin(), v.end(), [](Vector3 l, Vector3 r) { return l.x < r.x; });
      const Vector3 pointing = arrow->transform()->TransformDirection(Vector3(tip.x, tip.y, 0)).normalized();
      // Both vectors have length one, so the dot product is the cosine of the angle between them;
      // 0.999 allows about 2.5 degrees.
      EXPECT_GT(Vector3::Dot(pointing, way), 0.999f);
      const Vector3 face = arrow->transform()->TransformDirection(filter->sharedMesh()->normals()[0]);
      EXPECT_GT(face.y, 0.999f) << "face up";
    }
  }
}

TEST_F(Island, AReportedStepMovesTheGuideOnOnlyFromTheCurrentStep) {
  IslandTutorial* g = tasks_.island;
  struct Case {
    S current;
    S reported;
    S after;
    const char* event;  // reported analytics, or none
    int marker;         // index of the marker shown, -1 for none
  };
  // GotoHunting reported on itself stays where it is but still sends its event and shows its
  // marker. In the last row the reported step is not the current one, so the step, the events and
  // the markers must stay untouched.
  const Case cases[] = {
      {S::AppearOnIsland, S::AppearOnIsland, S::GoToSellFish, "GoToSellFish", 0},
      {S::GoToSellFish, S::GoToSellFish, S::PressSellFishBtn, "PressSellFishBtn", -1},
      {S::PressSellFishBtn, S::PressSellFishBtn, S::GotoUpgrade, "GotoUpgrade", 1},
      {S::PressUpgradeBtn, S::PressUpgradeBtn, S::GotoHunting, "GotoHunting", 2},
      {S::GotoHunting, S::GotoHunting, S::GotoHunting, "GotoHunting", 2},
      {S::GoToSellFish, S::GotoUpgrade, S::GoToSellFish, nullptr, -1},
  };
  for (const Case& c : cases) {
    // Events and markers are reset for each row, so what is checked afterwards comes from this one
    // CallBack.
    analytics_->events_stack.clear();
    for (GameObject* m : markers_) m->SetActive(false);
    g->currSteps = c.current;
    g->CallBack(c.reported);
    EXPECT_EQ(g->currSteps, c.after) << static_cast<int>(c.current);
    EXPECT_EQ(analytics_->events_stack.size(), c.event ? 1u : 0u) << static_cast<int>(c.current);
    if (c.event && !analytics_->events_stack.empty()) {
      EXPECT_EQ(analytics_->events_stack[0].name, c.event);
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(markers_[static_cast<std::size_t>(i)]->activeSelf(), i == c.marker);
  }
  // The last row put the guide back to GoToSellFish by hand and its report was ignored, so the
  // profile must still hold the step saved by the rows before it.
  EXPECT_EQ(profile().playerInfoSave.islandStep, S::GotoHunting);
}

TEST_F(Island, TheScenesStepLetsTheHuntingZoneSendTheDiverOut) {
  // The callable has to be set before the next line can call it; the fixture has only built the
  // scene and reported no step, hence None.
  ASSERT_TRUE(WorldServices::Current().islandTutorialStep);
  EXPECT_EQ(WorldServices::Current().islandTutorialStep(), S::None);
}

}  // namespace
