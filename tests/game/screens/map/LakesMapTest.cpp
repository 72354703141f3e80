/*
 * Checks the lake map from the filling of its rows to the entry into a lake. A test sets
 * experience and gold in the profile, shows the map, then taps a row or the go button. The outcome
 * is read from three places: the gold left, the locations announced through the static
 * OpenLocation event, and the titles collected by the held popup. The tables pair cases at the
 * edge of a rule, such as gold equal to the price and one coin less.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollRect.h"
#include "game/screens/map/LakesUI.h"
#include "game/screens/menu/ScreenAccess.h"
#include "game/screens/menu/MenusStage.h"

using namespace menus_test;

namespace {

/// Experience that puts the player at the start of a user level (thresholds of the profile).
int ExperienceFor(int level) {
  // Indexed directly by level, with a filler at 0, so only 0 to 6 are valid. Level 2 gives 1200,
  // the first amount that counts as that level.
  static const int kStart[] = {0, 0, 1200, 6000, 12000, 30000, 40000};
  return kStart[level];
}

class LakesMap : public MenusStage {
 protected:
  LakesUI* map() { return menus_.lakes; }
  // The profile is written before the view is shown, so the rows are filled from the new level and
  // gold.
  void Open(int level, int gold) {
    profile().SetExperience(ExperienceFor(level));
    profile().SetGold(gold);
    views_->ShowView(EquipViewTypes::Lakes);
  }
  // Lakes are numbered from 1 and rows from 0: lake 3 is item 2. A number outside the list makes
  // at() throw instead of reading past its end.
  LakesItemUI* Row(int lake) { return map()->lakeItems.at(static_cast<std::size_t>(lake - 1)); }
  std::vector<std::string> entered_;
  // Declared after entered_, so it is destroyed first and the handler cannot write into a vector
  // that is already gone.
  Subscription enteredSub_ = LakesItemUI::OpenLocation.Subscribe(
      [this](const PassportPtr& p) { entered_.push_back(std::string(ToString(p->equipmentType))); });
};

TEST_F(LakesMap, ShowsTheTwelveLakesOfTheCatalogueInLakeOrder) {
  Open(1, 0);
  const std::vector<PassportPtr> lakes = LakesUI::LakeRecords();
  ASSERT_EQ(lakes.size(), 12u);
  // The map may hold more rows than there are lakes; only the first twelve are compared.
  ASSERT_GE(map()->lakeItems.size(), 12u);
  for (int k = 0; k < 12; ++k) {
    LakesItemUI* row = map()->lakeItems[k];
    // Compares the shared pointers, so the row must hold the very record of the catalogue and not
    // an equal copy.
    EXPECT_EQ(row->passport, lakes[k]) << "row " << k;
    EXPECT_EQ(row->num->text(), std::to_string(k + 1));
    EXPECT_EQ(row->title->text(), lakes[k]->GetTitle());
    EXPECT_EQ(row->price->text(), std::to_string(lakes[k]->goldPrice));
  }
  // Lake 12 asks for level 15, which shows that the level comes from the record and not from the
  // row number.
  EXPECT_EQ(Row(12)->level->text(), "Level 15");
}

TEST_F(LakesMap, RowsAreMatchedToLakesByTheTextOrderOfTheirNames) {
  // Names sort as text: "10" comes before "2".
  LakesUI* lone = GameObject::Create("Map")->AddComponent<LakesUI>();
  // The rows are created out of order under a separate container, so Init has to sort them. "1" is
  // a prefix of "10" and comes first, and "10" precedes "2" because the first characters decide.
  lone->container = GameObject::Create("Rows")->transform();
  for (const char* name : {"2", "10", "1"})
    GameObject::Create(name, lone->container.get())->AddComponent<LakesItemUI>();
  lone->Init(views_);
  std::vector<std::string> order;
  for (LakesItemUI* row : lone->lakeItems) order.push_back(row->gameObject()->name());
  EXPECT_EQ(order, (std::vector<std::string>{"1", "10", "2"}));
}

struct RowCase {
  const char* name;
  int level;
  int lake;
  bool open;
};

class LakeRowState : public LakesMap, public ::testing::WithParamInterface<RowCase> {};

TEST_P(LakeRowState, IsOpenFromItsUserLevelOn) {
  const RowCase c = GetParam();
  Open(c.level, 0);
  LakesItemUI* row = Row(c.lake);
  EXPECT_EQ(row->isAvailiable, c.open);
  EXPECT_EQ(row->availiable->activeSelf(), c.open);
  EXPECT_EQ(row->locked->activeSelf(), !c.open);
  EXPECT_FALSE(row->done->activeSelf());
  EXPECT_EQ(row->require_cond->gameObject()->activeSelf(), !c.open);
  if (!c.open) {
    // The text names the lake before the locked one, so locked lake 3 speaks of location 2,
    // although this table varies only the user level.
    EXPECT_EQ(row->require_cond->text(), "Kill all the fish in the location " + std::to_string(c.lake - 1));
  }
}

// Level 2 is tried against lake 2 and lake 3, the two sides of the limit: equal is enough, one
// short is not.
INSTANTIATE_TEST_SUITE_P(Levels, LakeRowState,
                         ::testing::Values(RowCase{"LevelEqualsTheLakes", 2, 2, true},
                                           RowCase{"OneLevelShort", 2, 3, false},
                                           RowCase{"FirstLakeForANewPlayer", 1, 1, true},
                                           RowCase{"LevelAbove", 4, 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct EntryCase {
  const char* name;
  int level;
  int gold;
  int lake;
  int goldAfter;
  std::vector<std::string> entered;
  std::vector<std::string> popups;
};

class LakeEntry : public LakesMap, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(LakeEntry, PaysTheEntryOnlyWhenLevelAndGoldAllow) {
  const EntryCase c = GetParam();
  Open(c.level, c.gold);
  // The click goes to the row's own button. With the level or the gold short, the gold must stay
  // as it was and a popup must give the reason.
  Click(Row(c.lake)->gameObject());
  EXPECT_EQ(profile().Gold(), c.goldAfter);
  EXPECT_EQ(entered_, c.entered);
  EXPECT_EQ(PopupTitles(), c.popups);
  EXPECT_EQ(views_->IsOpen(EquipViewTypes::Lakes), c.entered.empty()) << "entering closes the map";
}

// Lake 2 costs 300, so 300 coins leave 0 and 299 are refused untouched. The level case carries
// 5000 coins, so that only the level can be what stops it.
INSTANTIATE_TEST_SUITE_P(
    Cases, LakeEntry,
    ::testing::Values(EntryCase{"GoldExactlyThePrice", 2, 300, 2, 0, {"Location2"}, {}},
                      EntryCase{"GoldShort", 2, 299, 2, 299, {}, {"Not enough coins"}},
                      EntryCase{"LevelShort", 2, 5000, 3, 5000, {}, {"Level 3 required"}},
                      EntryCase{"FreeFirstLake", 1, 0, 1, 0, {"Location1"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LakesMap, EveryEntryCostsThePriceAgain) {
  Open(2, 1000);
  Click(Row(2)->gameObject());
  // Entering closed the map, so it is shown again before the second tap. Two entries take 1000
  // down to 400, with no discount for a lake already visited.
  views_->ShowView(EquipViewTypes::Lakes);
  Click(Row(2)->gameObject());
  EXPECT_EQ(profile().Gold(), 400);
  EXPECT_EQ(entered_, (std::vector<std::string>{"Location2", "Location2"}));
}

TEST_F(LakesMap, LevelPopupNamesTheLevelOfTheLakeTapped) {
  // Each locked lake asks for its own level, however many were tapped before.
  Open(1, 0);
  Click(Row(3)->gameObject());
  // The first popup is closed and a frame passes, so the second request can open instead of
  // waiting behind it.
  popup_->Close();
  te_.Step(1);
  Click(Row(5)->gameObject());
  EXPECT_EQ(PopupTitles(), (std::vector<std::string>{"Level 3 required", "Level 5 required"}));
  // The stored text must keep its placeholder. If the level were written into it, the first tap
  // would leave "Level 3 required" behind and lake 5 would show the wrong number.
  EXPECT_EQ(LocalizationManager::Instance()->GetLocalizedValue("level required"), "Level {global.level} required");
}

TEST_F(LakesMap, NotEnoughCoinsLeadsToTheCatchSelling) {
  // A view to be led to: the catch-selling view belongs to another screen.
  Open(2, 10);
  Click(Row(2)->gameObject());
  ASSERT_EQ(PopupTitles(), (std::vector<std::string>{"Not enough coins"}));
  // The helper closes the popup before it runs the button's action, and that action is what has to
  // take the player off the map.
  PressPopupButton(Screens::L("sell fish"));
  EXPECT_FALSE(views_->IsOpen(EquipViewTypes::Lakes));
}

struct GoCase {
  const char* name;
  int level;
  int gold;
  std::vector<std::string> entered;
  std::vector<std::string> popups;
};

class GoButton : public LakesMap, public ::testing::WithParamInterface<GoCase> {};

TEST_P(GoButton, EntersTheDearestOpenLakeTheGoldPaysFor) {
  const GoCase c = GetParam();
  Open(c.level, c.gold);
  map()->GoTo();
  EXPECT_EQ(entered_, c.entered);
  EXPECT_EQ(PopupTitles(), c.popups);
}

// At level 2 with 100 coins lake 2 is open but costs 300, so the free lake 1 is taken. With 100000
// coins lake 3 would be payable but needs level 3, so the choice stays at lake 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, GoButton,
    ::testing::Values(GoCase{"DearestAffordable", 4, 800, {"Location3"}, {}},
                      GoCase{"OpenButTooDear", 2, 100, {"Location1"}, {}},
                      GoCase{"LockedDearerLakeSkipped", 2, 100000, {"Location2"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LakesMap, GoButtonEntersTheLakeOnlyOnceTheAdvertisementHasClosed) {
  ReadyAds();
  // Interstitials allowed and due, whatever this build's platform lists say.
  ads_->canShowAd = true;
  ads_->time0 = 0;
  ads_->AdsLastShowTime = DateTime::Now().AddMinutes(-10);
  Open(2, 300);
  // Without this check a missing advertisement would make the test about something else, since
  // nothing would delay the entry.
  ASSERT_TRUE(ads_->isInterstitialReady());
  map()->GoTo();
  EXPECT_TRUE(entered_.empty()) << "no dive starts under the advertisement";
  // Steps one frame at a time and ends as soon as the lake is entered; the limit of 900 frames, 30
  // s, keeps a lost callback from hanging the test.
  for (int i = 0; i < 900 && entered_.empty(); ++i) te_.Step(1);
  EXPECT_EQ(entered_, (std::vector<std::string>{"Location2"}));
}

TEST_F(LakesMap, CentresTheRowAfterTheLastCompletedLake) {
  Open(1, 0);
  te_.Step(2);
  ScrollRect* scroll = map()->scrollRect.get();
  // A position that is neither 1 nor 0, so a call that moved nothing could not pass either check.
  scroll->SetVerticalNormalizedPosition(0.25f);
  // The argument counts from 0, so 1 is the second row and also the number of lakes completed
  // before it. Rows near either end cannot be centred, and the position stops at 1 for the top or
  // 0 for the bottom.
  map()->CenterOnLakeItem(1);
  const float second = scroll->verticalNormalizedPosition();
  map()->CenterOnLakeItem(10);
  const float eleventh = scroll->verticalNormalizedPosition();
    EXPECT_NEAR(second, 1.f, 1e-4f) << "the second row is seen with the content at its top";
  EXPECT_NEAR(eleventh, 0.f, 1e-4f) << "the eleventh row is seen with the content at its bottom";
  map()->CenterOnLakeItem(-1);
  map()->CenterOnLakeItem(99);
  EXPECT_EQ(scroll->verticalNormalizedPosition(), eleventh) << "rows that do not exist change nothing";
}

TEST_F(LakesMap, ShowingTheMapAgainKeepsOnePulseOnTheGoButton) {
  Open(1, 0);
  te_.Advance(0.2);
  const int once = Tweens::TotalActiveTweens();
  views_->HideView(EquipViewTypes::Lakes);
  views_->ShowView(EquipViewTypes::Lakes);
  // Both counts are taken 0.2 s after a showing, so short opening tweens weigh the same in each
  // and only a leftover pulse could make a difference.
  te_.Advance(0.2);
  EXPECT_EQ(Tweens::TotalActiveTweens(), once);
  EXPECT_TRUE(Tweens::IsTweening(map()->gotoBtn.get()));
}

}  // namespace
