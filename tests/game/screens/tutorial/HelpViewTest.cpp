// The first-run tutorial on the play loop's real screens: its steps in order as a new player
// shoots, looks, swims, sells, upgrades and buys; its lesson timers; that it never stalls; and
// the geometry of its mask and hand.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderNames.h"
#include "engine/ui/UiBuilder.h"
#include "game/diver/DiverInputs.h"
#include "game/diver/Shooting.h"
#include "game/screens/ScreensStage.h"
#include "game/screens/hud/GamePlayUI.h"
#include "game/screens/scene/TasksScene.h"
#include "game/screens/tutorial/HandAnimation.h"
#include "game/screens/tutorial/HelpView.h"
#include "game/screens/tutorial/ScreenMaskController.h"

namespace {

using screens_test::ScreensStage;
using H = HelpState;

class Help : public ScreensStage {
 protected:
  // Builds the tasks scene on the stage's manager and gives the tutorial an input component that
  // the tests write to directly. Init comes last, after the subscription, so states_ holds the
  // very first state announced.
  void SetUp() override {
    ScreensStage::SetUp();
    {
      BuildScope scope;
      tasks_ = TasksScene::Build(gm_);
      input_ = GameObject::Create("Input")->AddComponent<DiverInputs>();
    }
    // The hook is optional, so it is called only when set; the tests pass it a null view.
    if (gm_->systems.gamePlayViewFound) gm_->systems.gamePlayViewFound(nullptr);
    help_ = tasks_.help;
    help_->_input = input_;
    // The oxygen clock hears the tutorial on this channel.
    statesSub_ = DiverWorldEvents::onHelpStateChanged.Subscribe([this](HelpState s) { states_.push_back(s); });
    help_->Init(views_);
  }
  /// Whether the announced states hold these in this order.
  bool Announced(std::vector<H> wanted) const {
    // Looks for an ordered subsequence: every search starts just after the last match, so other
    // states may lie between. A state listed twice must therefore have been announced twice, as
    // WaitSellBtn is in the full run.
    auto it = states_.begin();
    for (H w : wanted) {
      it = std::find(it, states_.end(), w);
      if (it == states_.end()) return false;
      ++it;
    }
    return true;
  }
  // Holds the stick for two frames and then lets go, so the gesture does not leak into the steps
  // that follow.
  void Look(float x) {
    input_->look = {x, 0};
    te_.Step(2);
    input_->look = {0, 0};
  }
  void Swim(float y) {
    input_->move = {0, y};
    te_.Step(2);
    input_->move = {0, 0};
  }

  TasksSceneObjects tasks_;
  HelpView* help_ = nullptr;
  DiverInputs* input_ = nullptr;
  std::vector<HelpState> states_;
  Subscription statesSub_;
};

TEST_F(Help, ANewPlayerIsLedThroughEveryStepToTheFreeOxygenLevel) {
  te_.Advance(0.6);
  // Compared as a whole list: after 0.6 s the fire step must be the one state announced, and
  // announced once.
  EXPECT_EQ(states_, std::vector<H>{H::WaitFireButton});
  EXPECT_TRUE(help_->FirePanelMask->activeSelf());
  ASSERT_TRUE(gm_->GamePlayUi);

  Shooting::StartShooting();
  te_.Step(3);
  Look(0.5f);
  Swim(0.5f);
  EXPECT_TRUE(Announced({H::WaitFireButton, H::FirePressed, H::LookToFish, H::MovePlayer, H::ShowFishingPond}));
  EXPECT_EQ(Reported("LOOK_HIMSELF"), 1);
  EXPECT_EQ(Reported("MOVE_HIMSELF"), 1);

  // One carp gives the sell step something to sell, and 12 gold starts the purse below the 50 that
  // the upgrade step later guarantees.
  Give(EquipmentType::Carp);
  SetMoney(12);
  views_->ShowView(EquipViewTypes::FishingPond);
  te_.Step(3);
  EXPECT_EQ(help_->helpState, H::WaitSellBtn);
  EXPECT_TRUE(help_->maskContent->activeSelf());

  // The tap lands in the hole of the mask, and the tutorial carries out the masked control's
  // action itself.
  MaskClick::OnHoleClick();
  te_.Step(2);
  EXPECT_EQ(Count(EquipmentType::Carp), 0) << "the tutorial sold the catch";
  // The full shop, as the dive cycle opens it after the first dive.
  ShopOpenContext::Clear();
  views_->ShowView(EquipViewTypes::Shop);
  te_.Step(3);
  EXPECT_EQ(help_->helpState, H::WaitUpgradeSpeargun);
  EXPECT_GE(profile().Gold(), 50) << "the gold floor before the upgrade";

  MaskClick::OnHoleClick();
  te_.Step(3);
  EXPECT_EQ(help_->helpState, H::BuyMask);
  MaskClick::OnHoleClick();
  MaskClick::OnHoleClick();  // a second tap while buying buys nothing more
  te_.Advance(0.5);

  EXPECT_TRUE(Announced({H::ShowFishingPond, H::WaitSellBtn, H::WaitSellBtn, H::WaitUpgradeSpeargun, H::BuyMask, H::None}));
  EXPECT_TRUE(profile().TutorialCompleted());
  EXPECT_TRUE(profile().FreeOxygenUpgradeGranted());
  int level = 0;
  // TryGetValue fills level when the key exists. The free oxygen upgrade must have left a record
  // at level 1, not just set the granted flag.
  EXPECT_TRUE(profile().ParamLevel().TryGetValue(EquipmentParams::oxygen, level));
  EXPECT_EQ(level, 1);
  EXPECT_EQ(Reported("FTUE_FREE_OXYGEN_UPGRADE_GRANTED"), 1);
  EXPECT_EQ(Reported("BuyMask"), 1) << "one tap, one purchase";
  EXPECT_EQ(Reported("EndHelpScreen"), 1);
  EXPECT_FALSE(Open(EquipViewTypes::Shop));

  // Done for good: no step runs any more.
  const std::size_t announced = states_.size();
  // A finished tutorial must ignore even a direct request for a step, so the number of announced
  // states stays the same.
  help_->SetState(H::WaitFireButton);
  te_.Advance(1);
  EXPECT_EQ(states_.size(), announced);
}

TEST_F(Help, AnUnansweredLookLessonIsShownThreeTimesThenTheSwimLessonFollows) {
  te_.Advance(0.6);
  Shooting::StartShooting();
  te_.Step(2);
  struct Moment {
    double at;  // seconds after the shot
    const char* event;
    int times;
  };
  // The samples lie on both sides of the expected moments: the look help appears about 4 s after
  // the shot, and the three failures follow about 5 s apart, near 9, 14 and 19 s.
  const Moment moments[] = {{3.8, "SHOW_LOOK_HELP", 0}, {4.2, "SHOW_LOOK_HELP", 1}, {8.8, "LOOK_FAILED_1", 0},
                            {9.2, "LOOK_FAILED_1", 1},   {14.2, "LOOK_FAILED_2", 1}, {18.8, "LOOK_FAILED_3", 0},
                            {19.2, "LOOK_FAILED_3", 1}};
  double now = 0;
  for (const Moment& m : moments) {
    // The table holds times since the shot, so the clock moves by the difference from the last
    // row.
    te_.Advance(m.at - now);
    now = m.at;
    EXPECT_EQ(Reported(m.event), m.times) << m.event << " at " << m.at;
  }
  te_.Step(2);
  EXPECT_EQ(help_->helpState, H::MovePlayer);
  EXPECT_TRUE(Announced({H::LookToFish, H::ShowLookToFishHelp, H::MovePlayer}));
}

TEST_F(Help, LockingOntoAFishBeforeShootingRepeatsTheFireHint) {
  te_.Advance(0.6);
  // Raised by hand without a shot, so the tutorial is still waiting for the fire button when the
  // lock comes.
  Shooting::onPlayerFollow(true);
  te_.Advance(0.6);
  EXPECT_EQ(std::count(states_.begin(), states_.end(), H::WaitFireButton), 2);
  EXPECT_EQ(Reported("WaitFireButton"), 2);
}

TEST_F(Help, AShopStepThatCannotBeAnsweredEndsTheTutorialWithAWarning) {
  struct Case {
    const char* name;
    H state;
    bool dive;
    const char* warning;
  };
  te_.Advance(0.6);
  for (const Case& c : {Case{"no mask row on the speargun tab", H::ChooseMasks, false,
                             "HelpView: the shop has no row to point at; the tutorial ends"},
                        Case{"a dive began first", H::WaitSellBtn, true,
                             "HelpView: a dive began before the shop steps; the tutorial ends"}}) {
    // The case before this one ended the tutorial, and a completed tutorial runs no steps, so the
    // flag is cleared first.
    profile().SetTutorialCompleted(false);
    te_.log().Clear();
    // Written straight into the field rather than through SetState, which drops the tutorial into
    // the middle of its sequence without the steps before it.
    help_->helpState = c.state;
    gm_->onHunting = c.dive;
    if (!c.dive) views_->ShowView(EquipViewTypes::Shop);
    te_.Advance(2.5);
    EXPECT_TRUE(te_.log().Contains(c.warning)) << c.name;
    EXPECT_TRUE(profile().TutorialCompleted()) << c.name;
    EXPECT_EQ(help_->helpState, H::None) << c.name;
    // Shop and dive flag go back to their starting values, so the next case meets only its own
    // obstacle.
    views_->HideView(EquipViewTypes::Shop);
    gm_->onHunting = false;
    te_.Step(2);
  }
}

TEST_F(Help, TheHoleIsCutOverTheControlEnlargedAndTheHandComesFromTheNearerSide) {
  // The expected fractions depend on this size: 256 of 1280 is 0.2 and 72 of 720 is 0.1, and the
  // hole is 1.06 times as large, giving 0.212 and 0.106. The centre is not scaled: 640 of 1280 is
  // 0.5 and 216 of 720 is 0.3.
  Screen::SetSize(1280, 720);
  ScreenMaskController* mask = help_->screenMaskController.get();
  BuildScope scope;
  UiNode target = UiBuilder::Panel(nullptr, "Target");
  target.Size(256, 72);
  target.gameObject()->transform()->SetPosition(Vector3(640, 216, 0));  // 30 % up the screen
  mask->UpdateMask(target.rect());
  const Vector4 size = mask->maskMaterial->GetVector(MaterialProperty::kHoleSize);
  const Vector4 centre = mask->maskMaterial->GetVector(MaterialProperty::kHoleCenter);
  EXPECT_NEAR(size.x, 0.212f, 1e-4f);
  EXPECT_NEAR(size.y, 0.106f, 1e-4f);
  EXPECT_NEAR(centre.x, 0.5f, 1e-4f);
  EXPECT_NEAR(centre.y, 0.3f, 1e-4f);

  HandAnimation* hand = help_->handAnimation.get();
  struct Case {
    float y;
    float rotation;
    float startOffset;
  };
  // The control at 216 gets its hand from 260 above, at 476; the one at 576 gets it from 260
  // below, at 316, turned the other way.
  for (const Case& c : {Case{216, -90, 260}, Case{576, 90, -260}}) {
    target.gameObject()->transform()->SetPosition(Vector3(640, c.y, 0));
    hand->ShowHandAnimationToRect(target.rect(), 40);
    const Vector3 at = hand->helpHand->transform()->position();
    EXPECT_NEAR(at.y, c.y + c.startOffset, 1e-3f) << c.y;
    // Euler angles are read back in the range from 0 to 360, so a turn of -90 shows as 270.
    EXPECT_NEAR(hand->helpHand->transform()->localEulerAngles().z, c.rotation < 0 ? 270 : 90, 1e-2f) << c.y;
  }
  // A second start stops the first: only the new tap moves the hand.
  te_.Advance(0.5);
  // The second start put the hand at 316; half a second later it must still be more than 100 below
  // the control at 576.
  const float y = hand->helpHand->transform()->position().y;
  EXPECT_LT(y, 576 - 100) << "the second tap, moving up toward the upper control";
}

}  // namespace
