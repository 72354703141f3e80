#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "CompletedTutorial.h"
#include "PictureFile.h"
#include "PlacedFish.h"
#include "app/GameScene.h"
#include "app/WindowRunner.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/scene/Engine.h"
#include "game/screens/tasks/QuestView.h"
#include "game/diver/PlayerController.h"
#include "game/diver/Shooting.h"
#include "game/screens/common/Screens.h"
#include "game/screens/tutorial/ArrowPathIndicator.h"
#include "game/screens/tutorial/HelpView.h"
#include "game/screens/tutorial/HandAnimation.h"
#include "game/screens/tutorial/ScreenMaskController.h"
#include "game/screens/tutorial/IslandTutorial.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/profile/PlayerInfo.h"
#include "game/shell/views/UIView.h"

namespace fs = std::filesystem;

namespace {

/// The screen rectangle of a control, in pixels from the bottom-left.
Rect ScreenRect(RectTransform* rt) {
  Vector3 c[4];
  rt->GetWorldCorners(c);
  return Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
}

/// The game rendered offscreen at 1280x720; the pictures stay in the build folder for a look.
class TasksPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    renderer_ = OffscreenRenderer::Open();
    if (!renderer_) {
      if (Required()) FAIL() << "no offscreen GL context";
      GTEST_SKIP() << "no GL context for a picture here";
    }
    fs::create_directories(dir_);
  }
  void TearDown() override {
    te_.engine().DestroyAll();
    renderer_.reset();
  }
  void FireHint(bool touch, const std::string& name);
  fs::path Shoot(const std::string& name, int frames = 2) {
    te_.Step(frames);
    const fs::path png = dir_ / (name + ".png");
    EXPECT_TRUE(renderer_->Save(png)) << name;
    return png;
  }

  TestEngine te_;
  std::unique_ptr<OffscreenRenderer> renderer_;
  fs::path dir_ = fs::path(LD_GAME_BINARY).parent_path().parent_path() / "tasks-pictures";
};

// The task screen of a player some way in: a task in progress, one to claim, one claimed.
TEST_F(TasksPicture, TheTaskScreenShowsProgressClaimsAndClaimedTasks) {
  CompletedTutorial tutorialDone;
  GameScene::Build(GameSceneOptions{true, false});
  te_.Step(60);
  PlayerInfo* p = Screens::Profile();
  ASSERT_NE(p, nullptr);
  p->SetTutorialStepsCount({{"Shoot 3 fish", 2, false}, {"Sell your catch", 1, false}, {"Upgrade your harpoon", 1, true}});
  GameManager::Instance()->UiView->ShowView(EquipViewTypes::Quest);
  const fs::path png = Shoot("task-screen", 20);
  Picture pic(png);
  ASSERT_TRUE(pic.ok()) << png;
  // The rows keep their height, one under the other, and the one to claim is painted as done.
  std::vector<Rect> rows;
  Rect claimable;
  for (const auto& r : FindObjectOfType<QuestView>(true)->itemUis) {
    rows.push_back(ScreenRect(dynamic_cast<RectTransform*>(r->transform())));
    if (r->_name == "Sell your catch") claimable = rows.back();
  }
  ASSERT_GE(rows.size(), 3u);
  for (std::size_t i = 1; i < rows.size(); ++i) {
    EXPECT_GT(rows[i].height, 40) << "row " << i;
    EXPECT_LE(rows[i].yMax(), rows[i - 1].yMin()) << "row " << i << " lies under the one before";
  }
  const auto green = [](Color c) { return c.g > c.r + 0.1f && c.g > c.b + 0.05f; };
  const int x0 = static_cast<int>(claimable.xMin()) + 10, y0 = static_cast<int>(claimable.yMin()) + 4;
  EXPECT_GT(pic.Count(x0, y0, x0 + 300, y0 + 30, green), 300 * 30 / 2) << "the claimable row is painted";
}

// A new player, his first fish locked: the screen darkened around the control that shoots, the
// shoot button on a phone or the crosshair on the fish on a desktop, and the hand tapping toward it.
void TasksPicture::FireHint(bool touch, const std::string& name) {
  GameScene::Build(GameSceneOptions{true, touch});
  GameManager* gm = GameManager::Instance();
  gm->systems.spawnerStart = {};
  te_.engine().GetSystem<InputSystem>().Play(InputScript::Parse(
      touch ? "60 touch 0 began 640 360\n61 touch 0 ended 640 360\n" : "60 mouse 640 360\n60 mousebutton 0 down\n61 mousebutton 0 up\n"));
  PlacedFish* fish = nullptr;
  for (int frame = 0; frame < 400 && !fish; ++frame) {
    te_.Step();
    PlayerController* pc = gm->playerController.get();
    if (pc && pc->hasDived && Time::frameCount() > 165)
      fish = PlaceFish(EquipmentType::Carp1, gm->MainCamera->position() + gm->MainCamera->forward() * 4);
  }
  ASSERT_NE(fish, nullptr) << "the diver never got into the water";
  auto* help = FindObjectOfType<HelpView>(true);
  ASSERT_NE(help, nullptr);
  te_.Step(40);  // locked, then the hint after its half second
  ASSERT_EQ(help->helpState, HelpState::WaitFireButton);
  GameObject* control = touch ? gm->Shooting->btnShoot.get() : gm->Shooting->crossHairButton.get();
  auto* rect = control ? dynamic_cast<RectTransform*>(control->transform()) : nullptr;
  ASSERT_TRUE(rect && control->activeInHierarchy()) << "the control that shoots shows while a fish is locked";
  const fs::path png = Shoot(name, 25);
  Picture pic(png);
  ASSERT_TRUE(pic.ok()) << png;
  const Rect clear = ScreenRect(rect);
  const int cx = static_cast<int>(clear.center().x), cy = static_cast<int>(clear.center().y);
  EXPECT_GT(pic.Brightness(cx - 12, cy - 12, cx + 12, cy + 12), 0.4f) << "the control is in the clear";
  // Everything else lies under the dark panel: the tournament button is dimmed.
  EXPECT_LT(pic.Brightness(1080, 540, 1240, 580), 0.35f) << "the rest of the screen is darkened";
  // The hand comes toward the control in its column, from the side with more room.
  const Vector3 hand = help->handAnimation->helpHand->transform()->position();
  EXPECT_NEAR(hand.x, clear.center().x, 2);
  EXPECT_TRUE(hand.y > clear.yMax() || hand.y < clear.yMin()) << "the hand starts off the control";
  EXPECT_GT(pic.Brightness(static_cast<int>(hand.x) - 4, static_cast<int>(hand.y) - 4, static_cast<int>(hand.x) + 4,
                           static_cast<int>(hand.y) + 4), 0.5f)
      << "the hand is drawn over the dark panel";
}

TEST_F(TasksPicture, OnAPhoneTheFireHintClearsTheShootButton) { FireHint(true, "fire-hint-phone"); }
TEST_F(TasksPicture, OnADesktopTheFireHintClearsTheCrosshairOnTheFish) { FireHint(false, "fire-hint-desktop"); }

// The island guide's arrows from the diver on the boat to the selling place on the island.
TEST_F(TasksPicture, TheArrowsLeadFromTheBoatToTheSellingPlace) {
  CompletedTutorial tutorialDone;
  GameScene::Build(GameSceneOptions{true, false});
  te_.Step(60);
  GameManager* gm = GameManager::Instance();
  IslandTutorial* guide = gm->IslandTutorial.get();
  ArrowPathIndicator* arrows = gm->ArrowPathIndicator.get();
  ASSERT_TRUE(guide && arrows && guide->sellFish);
  arrows->onStart(guide->sellFish.get());
  const fs::path png = Shoot("island-arrows", 5);
  Picture pic(png);
  ASSERT_TRUE(pic.ok()) << png;
  // The nearer arrows of the row, plain or highlighted, are drawn where they lie on the water.
  ASSERT_GE(arrows->arrows.size(), 10u);
  int drawn = 0;
  for (std::size_t k = 1; k < 6; ++k) {
    const Vector3 at = Camera::main()->WorldToScreenPoint(arrows->arrows[k]->transform()->position());
    ASSERT_GT(at.z, 0) << "arrow " << k << " lies ahead";
    if (at.x < 0 || at.x >= 1280 || at.y < 0 || at.y >= 720) continue;
    drawn += pic.At(static_cast<int>(at.x), static_cast<int>(at.y)).r > 0.85f ? 1 : 0;
  }
  EXPECT_GE(drawn, 4) << "arrows of the path in sight over the blue water";
}

}  // namespace
