// The task view's rows, claims and countdown, and the banner's button, on a fresh profile.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/ui/Slider.h"
#include "game/screens/ScreensStage.h"
#include "game/screens/scene/TasksScene.h"
#include "game/screens/tasks/QuestView.h"
#include "game/screens/tasks/Tutorial.h"

namespace {

using screens_test::ScreensStage;

class Quests : public ScreensStage {
 protected:
  void SetUp() override {
    ScreensStage::SetUp();
    BuildScope scope;
    tasks_ = TasksScene::Build(gm_);
    tasks_.questView->Init(views_);
    // Registers the view built here under its type, so that ShowView and Open act on the same
    // object the tests inspect.
    views_->views[EquipViewTypes::Quest] = Ref<iSimpleView>(tasks_.questView);
    // Each entry gives name, steps needed and reward. The zero for b is deliberate: such a task
    // still needs one step and shows as 0/1.
    tasks_.tutorial->TutorialDataList = {{"a", 5, 10, "", ""}, {"b", 0, 20, "", ""}, {"c", 1, 30, "", ""},
                                         {"d", 2, 40, "", ""}};
    tasks_.tutorial->isInit = true;
  }
  // Returns a borrowed pointer, or nullptr when no row has the name. Call it after Show, which
  // fills the rows from the profile.
  QuestItemUI* Row(const std::string& name) {
    for (const auto& r : tasks_.questView->itemUis)
      if (r && r->_name == name) return r.get();
    return nullptr;
  }
  TasksSceneObjects tasks_;
};

TEST_F(Quests, RowsShowProgressOrTheClaimButtons) {
  // Entries hold name, steps done and whether the reward was claimed. b has no entry and counts as
  // zero steps; c has 3 of 1 and can be claimed; d is already claimed.
  profile().SetTutorialStepsCount({{"a", 2, false}, {"c", 3, false}, {"d", 2, true}});
  tasks_.questView->Show();
  struct Case {
    const char* name;
    const char* progress;  // nullptr: no progress shown
    float slider;
    bool buttons, done;
  };
  for (const Case& c : {Case{"a", "2/5", 0.4f, false, false}, Case{"b", "0/1", 0, false, false},
                        Case{"c", nullptr, 0, true, false}, Case{"d", nullptr, 0, false, true}}) {
    QuestItemUI* row = Row(c.name);
    ASSERT_NE(row, nullptr) << c.name;
    EXPECT_EQ(row->progress->activeSelf(), c.progress != nullptr) << c.name;
    if (c.progress) {
      EXPECT_EQ(TextOf(row->progressTxt), c.progress);
      EXPECT_NEAR(row->progressSlider->value(), c.slider, 1e-4f);
    }
    EXPECT_EQ(row->buttons->activeSelf(), c.buttons) << c.name;
    EXPECT_EQ(row->complete->activeSelf(), c.done) << c.name;
  }
  // Counts c, finished but unclaimed, as well as d.
  EXPECT_EQ(TextOf(tasks_.questView->completedQuestsTxt), "(2/4)");
}

TEST_F(Quests, AClaimPaysOnceEvenWhenPressedTwiceOrDoubledLate) {
  profile().SetTutorialStepsCount({{"c", 1, false}});
  SetMoney(100);
  tasks_.questView->Show();
  Row("c")->ClaimBtn();
  Row("c")->ClaimBtn();
  EXPECT_EQ(profile().Gold(), 130);
  // An advertisement is available, so the unchanged gold comes from the earlier claim and not from
  // a missing advertisement.
  fakeAds_->ready = true;
  Row("c")->ClaimBtnx2();
  EXPECT_EQ(profile().Gold(), 130) << "an advertisement after the claim pays nothing";
  EXPECT_TRUE(profile().TutorialStepsCount()[0].isClaimed);
}

TEST_F(Quests, TheDoubledClaimPaysTwiceOnlyWithTheReward) {
  for (bool rewards : {false, true}) {
    // Resets the claim for each pass, as the second would otherwise find the task already paid.
    // The reward of 40 doubles to 80, and an advertisement that ends without a reward pays nothing
    // at all.
    profile().SetTutorialStepsCount({{"d", 2, false}});
    SetMoney(0);
    fakeAds_->ready = true;
    fakeAds_->rewards = rewards;
    tasks_.questView->Show();
    Row("d")->ClaimBtnx2();
    EXPECT_EQ(profile().Gold(), rewards ? 80 : 0) << rewards;
  }
}

TEST_F(Quests, ClaimAllPaysEveryClaimableTaskAndLeavesForTheShop) {
  // The order differs from the task list, so entries must be matched by name. b, c and d pay 20 +
  // 30 + 40 = 90, while a has 1 of 5 steps and pays nothing.
  profile().SetTutorialStepsCount({{"b", 1, false}, {"c", 4, false}, {"d", 2, false}, {"a", 1, false}});
  SetMoney(0);
  views_->ShowView(EquipViewTypes::Quest);
  tasks_.questView->ClaimAll();
  EXPECT_EQ(profile().Gold(), 90);
  EXPECT_FALSE(Open(EquipViewTypes::Quest));
  EXPECT_TRUE(Open(EquipViewTypes::Shop));
}

TEST_F(Quests, TheCountdownRunsFromTheSessionStart) {
  struct Case {
    std::chrono::minutes since;
    const char* text;
  };
  for (const Case& c : {Case{std::chrono::minutes(6), "23:48"}, Case{std::chrono::minutes(24 * 60), "00:00"}}) {
    // Moves the session start back instead of the clock forward, then refreshes the text directly.
    // After a full day the countdown rests at zero.
    tasks_.questView->sessionStartTime = Time::Now() - c.since;
    tasks_.questView->GetRemainingTime();
    EXPECT_EQ(TextOf(tasks_.questView->timer), c.text);
  }
}

TEST_F(Quests, TheBannerTitlesTheCurrentTaskAndItsButtonOpensTheShopForAnUpgrade) {
  struct Case {
    const char* task;
    EquipViewTypes opens;
  };
  for (const Case& c : {Case{"Upgrade your harpoon", EquipViewTypes::Shop}, Case{"Shoot 3 fish", EquipViewTypes::Quest}}) {
    // Closes what the case before opened, so that an open view can only come from this press.
    views_->HideAllView();
    tasks_.banner->TutorialStateChanged(TutorialData(c.task, 1, 0, "", ""));
    tasks_.banner->ShowQuestUI();
    EXPECT_TRUE(Open(c.opens)) << c.task;
  }
  // The second case is still the current task. Its name, Shoot 3 fish, is put in lower case before
  // it serves as the key for the translation.
  EXPECT_EQ(TextOf(tasks_.banner->title), Screens::L("shoot 3 fish"));
}

}  // namespace
