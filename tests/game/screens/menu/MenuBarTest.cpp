#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/screens/menu/MainMenu.h"
#include "game/screens/menu/MenusStage.h"
#include "game/screens/menu/UserLevelUI.h"
#include "game/screens/store/PaymentStandIn.h"

using namespace menus_test;

namespace {

/// A view of any type, to hold a bar.
class StandInView : public Component, public iSimpleView {
 public:
  // Set right after the component is added and before the bar below it is enabled, because the bar
  // leaves out the button of the view it sits in.
  EquipViewTypes type = EquipViewTypes::None;
  void Init(UIView*) override {}
  void Show() override {}
  void Hide() override {}
  EquipViewTypes GetType() const override { return type; }
  GameObject* GetViewObject() const override { return gameObject(); }
  bool wantsFrameCalls() const override { return false; }
};

// One row of the table: the state to set up and the exact set of names that must show. A button
// too many fails just like one missing.
struct BarCase {
  const char* name;
  int cycle;
  EquipViewTypes view;
  bool hunting;
  bool storeSold;
  std::set<std::string> shown;  // "bar" when the bar itself shows
};

class MenuBar : public MenusStage, public ::testing::WithParamInterface<BarCase> {
 protected:
  /// A bar in a view of the type, built switched off and then enabled as the view opens.
  std::set<std::string> Shown(EquipViewTypes type) {
    GameObject* view = GameObject::Create("View");
    view->AddComponent<StandInView>()->type = type;
    GameObject* holder = GameObject::Create("MainMenu", view->transform());
    // Adding MainMenu to an active object would enable it at once, with its content and buttons
    // still unassigned. Switched off, it waits until the references are filled in.
    holder->SetActive(false);
    auto* bar = holder->AddComponent<MainMenu>();
    bar->content = GameObject::Create("Bar", holder->transform());
    std::map<std::string, GameObject*> buttons;
    for (const char* name : {"InAppShop", "FishingPond", "Shop", "Quests", "Lakes", "leaderboard"})
      buttons[name] = GameObject::Create(name, bar->content->transform());
    bar->InAppShop = buttons["InAppShop"];
    bar->FishingPond = buttons["FishingPond"];
    bar->Shop = buttons["Shop"];
    bar->Quests = buttons["Quests"];
    bar->Lakes = buttons["Lakes"];
    bar->leaderboard = buttons["leaderboard"];
    holder->SetActive(true);
    std::set<std::string> shown;
    if (bar->content->activeSelf()) shown.insert("bar");
    // Reads each button's own flag and not its visibility in the hierarchy. A hidden bar therefore
    // gives an empty set only if its buttons were switched off as well.
    for (auto& [name, go] : buttons)
      if (go->activeSelf()) shown.insert(name);
    return shown;
  }
};

TEST_P(MenuBar, OffersWhatTheCycleHasUnlockedButNeverItsOwnView) {
  const BarCase c = GetParam();
  profile().SetCurrentLevelCycle(c.cycle);
  gm_->onHunting = c.hunting;
  if (!c.storeSold) {
    Destroy(menus_.payment->gameObject());
    te_.Step(1);
  }
  // Guards the setup: if the store's presence did not match the row, the set of buttons below
  // would prove nothing.
  ASSERT_EQ(PaymentStandIn::StoreShown(), c.storeSold);
  EXPECT_EQ(Shown(c.view), c.shown);
}

using V = EquipViewTypes;
// The Menu view has no button on this bar, so its rows show the whole set of a cycle: the third
// adds InAppShop to FishingPond and Shop, the fourth adds Quests and leaderboard. The other rows
// lack their own view's button, as in cycle 2, where the catch selling offers only Shop and the
// shop only FishingPond. In cycle 1 the bar appears only during a hunt.
INSTANTIATE_TEST_SUITE_P(
    Cycles, MenuBar,
    ::testing::Values(
        BarCase{"FirstCycleHidden", 1, V::Lakes, false, true, {}},
        BarCase{"FirstCycleWhileHunting", 1, V::Lakes, true, true,
                {"bar", "InAppShop", "FishingPond", "Shop", "Quests", "leaderboard"}},
        BarCase{"BeforeTheFirstDiveEnds", 0, V::Shop, false, true,
                {"bar", "InAppShop", "FishingPond", "Quests", "Lakes", "leaderboard"}},
        BarCase{"SecondCycleInTheCatchSelling", 2, V::FishingPond, false, true, {"bar", "Shop"}},
        BarCase{"SecondCycleInTheShop", 2, V::Shop, false, true, {"bar", "FishingPond"}},
        BarCase{"ThirdCycleAddsTheStore", 3, V::Menu, false, true, {"bar", "FishingPond", "Shop", "InAppShop"}},
        BarCase{"FourthCycleAddsTasksAndBoard", 4, V::Menu, false, true,
                {"bar", "FishingPond", "Shop", "InAppShop", "Quests", "leaderboard"}},
        BarCase{"FifthCycleWithoutAStoreInTheMap", 5, V::Lakes, false, false,
                {"bar", "FishingPond", "Shop", "Quests", "leaderboard"}},
        BarCase{"SeventhCycleInTheStore", 7, V::InAppShop, false, true,
                {"bar", "FishingPond", "Shop", "Quests", "Lakes", "leaderboard"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenusStage, MenuBarButtonsOpenTheirViews) {
  // By the seventh cycle both buttons pressed below are unlocked.
  profile().SetCurrentLevelCycle(7);
  views_->ShowView(EquipViewTypes::Menu);
  auto* bar = menus_.menu->content->GetComponentInChildren<MainMenu>();
  ASSERT_TRUE(bar);
  Click(bar->Lakes.get());
  EXPECT_TRUE(views_->IsOpen(EquipViewTypes::Lakes));
  // Click invokes the button's event directly, so the bar can still be used here although the map
  // has opened meanwhile.
  Click(bar->InAppShop.get());
  EXPECT_TRUE(views_->IsOpen(EquipViewTypes::InAppShop));
  EXPECT_FALSE(bar->Tournament->activeSelf()) << "no view answers the tournament button yet";
}

struct BadgeCase {
  const char* name;
  int experience;
  std::string level;
  float fill;
};

class LevelBadge : public MenusStage, public ::testing::WithParamInterface<BadgeCase> {};

// The fill is the experience earned within the level divided by the span of that level. For 7500
// that is (7500 - 6000) / (12000 - 6000) = 0.25, and for 5999 it is (5999 - 1200) / (6000 - 1200)
// = 4799 / 4800, still level 2. The last level has no next threshold to divide by and shows a full
// bar. Its test value of two thousand million still fits a 32-bit int.
TEST_P(LevelBadge, ShowsTwoDigitsAndTheShareOfTheLevelEarned) {
  const BadgeCase c = GetParam();
  profile().SetExperience(c.experience);
  views_->ShowView(EquipViewTypes::Menu);
  auto* badge = menus_.menu->content->GetComponentInChildren<UserLevelUI>();
  ASSERT_TRUE(badge);
  EXPECT_EQ(badge->userLevel->text(), c.level);
  EXPECT_NEAR(badge->userExperience->fillAmount(), c.fill, 1e-4f);
}

// Thresholds 0, 1200, 6000, 12000 ...: level 3 spans 6000 to 12000.
INSTANTIATE_TEST_SUITE_P(Levels, LevelBadge,
                         ::testing::Values(BadgeCase{"NewPlayer", 0, "01", 0.f},
                                           BadgeCase{"QuarterOfLevelThree", 7500, "03", 0.25f},
                                           BadgeCase{"JustBelowLevelThree", 5999, "02", 4799.f / 4800.f},
                                           BadgeCase{"TopLevelIsFull", 2000000000, "15", 1.f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenusStage, LevelBadgeRefreshesOnlyWhenShownAgain) {
  views_->ShowView(EquipViewTypes::Menu);
  auto* badge = menus_.menu->content->GetComponentInChildren<UserLevelUI>();
  // 1300 is past the 1200 of level 2, but the badge does not listen to the profile: it keeps "01"
  // until the view is hidden and shown again.
  profile().SetExperience(1300);
  EXPECT_EQ(badge->userLevel->text(), "01");
  views_->HideView(EquipViewTypes::Menu);
  views_->ShowView(EquipViewTypes::Menu);
  EXPECT_EQ(badge->userLevel->text(), "02");
}

}  // namespace
