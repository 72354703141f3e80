// The task list holder and the matcher on a fresh profile: the current task, completions, and the
// counters each game event advances.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "game/diver/Shooting.h"
#include "game/screens/ScreensStage.h"
#include "game/screens/map/LakesItemUI.h"
#include "game/screens/shop/FishingPondUI.h"
#include "game/screens/shop/ShopsItemUI.h"
#include "engine/platform/Resources.h"
#include "game/screens/tasks/TaskListStream.h"
#include "game/screens/tasks/Tutorial.h"
#include "game/screens/tasks/TutorialOnEquipChange.h"
#include "game/screens/tournament/ResultView.h"
#include "game/world/rivals/Tournament.h"

namespace {

using screens_test::ScreensStage;
using E = EquipmentType;
using C = EquipmentCategory;

// Sets nothing but type and category; every other field keeps its default, so a case can match a
// task through these two values and nothing else.
PassportPtr Item(E type, C category) {
  auto p = std::make_shared<EquipmentPassport>();
  p->equipmentType = type;
  p->equipmentCategory = category;
  return p;
}
// Reports the catch straight to Shooting with a null first argument, so a case needs no fish in
// the scene, only its passport.
void Kill(E type) { Shooting::GetFish(nullptr, Item(type, C::Fishes), 5); }
void Buy(E type, C category) { ShopsItemUI::BuyItem(Item(type, category)); }

class Tasks : public ScreensStage {
 protected:
  // Runs on top of the stage, which supplies gm_ and the profile. Neither component is started
  // here: a test either calls tutorial_->onStart() to load the shipped list or Use() to set its
  // own.
  void SetUp() override {
    ScreensStage::SetUp();
    BuildScope scope;
    GameObject* o = GameObject::Create("Tutorial");
    tutorial_ = o->AddComponent<Tutorial>();
    matcher_ = o->AddComponent<TutorialOnEquipChange>();
    tutorial_->matcher = matcher_;
    gm_->Tutorial = tutorial_;
    bannerSub_ = Tutorial::tutorialStateChanged.Subscribe([this](const TutorialData& t) { banner_.push_back(t.name); });
  }
  /// A list set by hand, with the matcher started on it.
  void Use(std::vector<TutorialData> list) {
    // The list goes in first because the matcher starts on the holder that carries it. The table
    // test calls this once per case on the same matcher, so a repeated start must not make an
    // event count twice.
    tutorial_->TutorialDataList = std::move(list);
    matcher_->OnStart(tutorial_);
  }
  int Progress(const std::string& name) {
    for (const auto& r : profile().TutorialStepsCount())
      if (r.step == name) return r.count;
    return 0;
  }
  bool Completed(const std::string& name) {
    const auto& l = profile().TutorialStepsList();
    return std::find(l.begin(), l.end(), name) != l.end();
  }

  Tutorial* tutorial_ = nullptr;
  TutorialOnEquipChange* matcher_ = nullptr;
  std::vector<std::string> banner_;
  // Declared after banner_ and so destroyed before it, since its callback writes there.
  Subscription bannerSub_;
};

TEST_F(Tasks, StartUpLoadsTheShippedListAndAnnouncesTheFirstTask) {
  tutorial_->onStart();
  ASSERT_FALSE(tutorial_->TutorialDataList.empty());
  const std::string first = tutorial_->TutorialDataList.front().name;
  EXPECT_EQ(profile().TutorialStepCurrent(), first);
  EXPECT_TRUE(profile().TutorialStepsList().empty());
  EXPECT_EQ(banner_, std::vector<std::string>{first});
  EXPECT_TRUE(tutorial_->isInit);
  EXPECT_TRUE(matcher_->isInit);
}

// Completion goes by name, not by position: with "a" and "b" done, both "a" entries at 0 and 2 are
// skipped and "c" at 3 is current. With all three names done, in whatever order, the answer falls
// back to index 0.
TEST_F(Tasks, TheCurrentTaskSkipsCompletedNamesAndWrapsToTheFirst) {
  Use({{"a", 1, 0, "", ""}, {"b", 1, 0, "", ""}, {"a", 1, 0, "", ""}, {"c", 1, 0, "", ""}});
  struct Case {
    std::vector<std::string> done;
    std::size_t current;
  };
  for (const Case& c : {Case{{}, 0}, Case{{"a"}, 1}, Case{{"a", "b"}, 3}, Case{{"b"}, 0}, Case{{"c", "b", "a"}, 0}}) {
    profile().SetTutorialStepsList(c.done);
    // Compares addresses, because the two "a" entries have equal contents and only their place in
    // the list tells them apart.
    EXPECT_EQ(tutorial_->GetUncompletedStep(), &tutorial_->TutorialDataList[c.current]) << c.done.size();
  }
}

// The second SetStatus on a finished name must leave no trace: one report, one entry in the list,
// one banner. Use() itself announces nothing, which is why the banner holds just "b".
TEST_F(Tasks, CompletingATaskSavesReportsAndAnnouncesOnlyOnce) {
  Use({{"Take 1st place in the tournament", 1, 0, "", ""}, {"b", 1, 0, "", ""}});
  tutorial_->SetStatus("Take 1st place in the tournament");
  tutorial_->SetStatus("Take 1st place in the tournament");
  // Spaces in the task name become underscores in the reported event name.
  EXPECT_EQ(Reported("Take_1st_place_in_the_tournament"), 1);
  EXPECT_EQ(profile().TutorialStepCurrent(), "Take 1st place in the tournament");
  EXPECT_EQ(profile().TutorialStepsList(), std::vector<std::string>{"Take 1st place in the tournament"});
  EXPECT_EQ(banner_, std::vector<std::string>{"b"});
}

// The profile is not reset between cases, so the call has to replace the saved list: after "c"
// left {"a", "b"}, naming "a" must bring it back to empty. An unknown name completes nothing.
TEST_F(Tasks, FillStepListCompletesTheTasksBeforeTheNamedOne) {
  Use({{"a", 1, 0, "", ""}, {"b", 1, 0, "", ""}, {"c", 1, 0, "", ""}});
  struct Case {
    const char* step;
    std::vector<std::string> done;
  };
  for (const Case& c : {Case{"c", {"a", "b"}}, Case{"a", {}}, Case{"nothing", {}}}) {
    tutorial_->FillStepList(c.step);
    EXPECT_EQ(profile().TutorialStepsList(), c.done) << c.step;
  }
}

TEST_F(Tasks, AMissingOrDamagedListLeavesAnEmptyListAndStartUpStillEnds) {
  const auto bytes = Resources::LoadBytes("tasks");
  ASSERT_TRUE(bytes);
  // Kept so that the root can be put back; it is set through a static call, and a changed root
  // would outlast this test.
  const std::filesystem::path shipped = Resources::Root();
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "lakediver_tasks_damaged";
  struct Case {
    std::size_t keep;  // bytes of the shipped stream kept; none: no file at all
    bool file;
    const char* line;
  };
  for (const Case& c : {Case{bytes->size() / 2, true, "Tutorial: the task list \"tasks\" cannot be read: "},
                        Case{0, false, "Tutorial: the task list \"tasks\" is missing"}}) {
    // Without this the file written by the first case would still be there when the second one
    // expects none.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    if (c.file) {
      std::ofstream out(dir / "tasks.bytes", std::ios::binary);
      out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(c.keep));
    }
    Resources::SetRoot(dir);
    // A list already in place shows that a failed load empties it rather than leaving the old
    // tasks.
    tutorial_->TutorialDataList = {{"scene", 1, 0, "", ""}};
    banner_.clear();
    te_.log().Clear();
    tutorial_->onStart();
    Resources::SetRoot(shipped);
    EXPECT_TRUE(te_.log().ContainsSubstring(c.line)) << c.line;
    EXPECT_TRUE(tutorial_->TutorialDataList.empty());
    // An empty list gives null, unlike a list whose tasks are all done, which gives its first
    // entry.
    EXPECT_EQ(tutorial_->GetUncompletedStep(), nullptr);
    EXPECT_TRUE(banner_.empty());
    EXPECT_TRUE(tutorial_->isInit);
  }
  std::filesystem::remove_all(dir);
}

// One row of the table: events run against list on a cleared profile, then the saved counters and
// completed names must equal progress and completed exactly.
struct MatchCase {
  const char* name;
  std::vector<TutorialData> list;
  std::function<void()> events;
  std::map<std::string, int> progress;
  std::vector<std::string> completed;
};

// The list entries read name, needed count, 0, item type, category. Counting goes on after
// completion: four carp leave "Shoot 3 fish" at 4, while the next task of that category gets just
// 1 of them. A tuna and a pike give the tuna task 1 and the category task 2, because a match by
// type does not keep the kill from the category task.
TEST_F(Tasks, GameEventsAdvanceTheMatchingTasks) {
  const MatchCase cases[] = {
      {"three upgrades complete a harpoon task of three whatever its strings",
       {{"Upgrade your harpoon", 3, 0, "Mask2", "Fins"}},
       [] { for (int i = 0; i < 3; ++i) ShopsItemUI::UpgradeSpeargun(10, 0); },
       {{"Upgrade your harpoon", 3}}, {"Upgrade your harpoon"}},
      {"fourth place advances nothing, first place only its own task",
       {{"Take 1st place in the tournament", 1, 0, "", ""}, {"Take 2nd place in the tournament", 1, 0, "", ""}},
       [] { ResultView::TournamentFinished(4); ResultView::TournamentFinished(1); },
       {{"Take 1st place in the tournament", 1}}, {"Take 1st place in the tournament"}},
      {"entering a contest",
       {{"Take part in the tournament", 1, 0, "", ""}}, [] { Tournament::TournamentStart(); },
       {{"Take part in the tournament", 1}}, {"Take part in the tournament"}},
      {"a task naming a mask type takes only that type",
       {{"Buy a mask", 1, 0, "Mask2", ""}},
       [] { Buy(E::Mask3, C::Masks); Buy(E::Mask2, C::Masks); },
       {{"Buy a mask", 1}}, {"Buy a mask"}},
      {"a category task takes every mask no task names by type",
       {{"Buy a mask", 2, 0, "", "Masks"}},
       [] { Buy(E::Mask3, C::Masks); Buy(E::Mask2, C::Masks); Buy(E::Fins1, C::Fins); },
       {{"Buy a mask", 2}}, {"Buy a mask"}},
      {"a type task found through its category does not count another type",
       {{"Buy a mask", 1, 0, "Mask2", "Masks"}},
       [] { Buy(E::Mask3, C::Masks); },
       {}, {}},
      {"one kill adds one to each of two category tasks in turn, never two to one",
       {{"Shoot 3 fish", 3, 0, "", "Fishes"}, {"Shoot 10 fish", 10, 0, "", "Fishes"}},
       [] { for (int i = 0; i < 4; ++i) Kill(E::Carp); },
       {{"Shoot 3 fish", 4}, {"Shoot 10 fish", 1}}, {"Shoot 3 fish"}},
      {"a tuna advances the tuna task and the category task",
       {{"Shoot a tuna", 2, 0, "Tuna", ""}, {"Shoot fish", 5, 0, "", "Fishes"}},
       [] { Kill(E::Tuna); Kill(E::Pike); },
       {{"Shoot a tuna", 1}, {"Shoot fish", 2}}, {}},
      {"a count of 0 completes on the first match",
       {{"Sell a fish", 0, 0, "", "Fishes"}},
       [] { FishItemUI::SellFish(Item(E::Carp, C::Fishes)); },
       {{"Sell a fish", 1}}, {"Sell a fish"}},
      {"selling the whole catch counts every fish, past the count",
       {{"Sell your catch", 2, 0, "", "Fishes"}},
       [] { for (int i = 0; i < 3; ++i) FishingPondUI::SellFish(Item(E::Carp, C::Fishes)); },
       {{"Sell your catch", 3}}, {"Sell your catch"}},
      {"opening the second lake",
       {{"Go to the second lake", 1, 0, "Location2", ""}},
       [] { LakesItemUI::OpenLocation(Item(E::Location3, C::Locations)); LakesItemUI::OpenLocation(Item(E::Location2, C::Locations)); },
       {{"Go to the second lake", 1}}, {"Go to the second lake"}},
      {"a phrase that names no task changes nothing",
       {{"Shoot 3 fish", 3, 0, "", "Fishes"}}, [] { ShopsItemUI::UpgradeSpeargun(1, 0); }, {}, {}},
  };
  for (const MatchCase& c : cases) {
    // Counters and finished names live in the profile, which the cases share, so both are cleared
    // before the next list starts.
    profile().SetTutorialStepsCount({});
    profile().SetTutorialStepsList({});
    Use(c.list);
    c.events();
    std::map<std::string, int> progress;
    for (const auto& r : profile().TutorialStepsCount()) progress[r.step] = r.count;
    // Comparing whole maps also catches a counter that should not exist: an empty expectation
    // means no record, not a record at 0.
    EXPECT_EQ(progress, c.progress) << c.name;
    EXPECT_EQ(profile().TutorialStepsList(), c.completed) << c.name;
  }
}

TEST_F(Tasks, AMissingPhraseIsLoggedAndADisabledMatcherHearsNothing) {
  Use({{"x", 1, 0, "", ""}});
  te_.log().Clear();
  ShopsItemUI::UpgradeSpeargun(1, 0);
  EXPECT_TRUE(te_.log().Contains("Can't find step Upgrade your harpoon"));
  Use({{"Upgrade your harpoon", 1, 0, "", ""}});
  // Disabled after Use() has started it, so a matcher that was already listening must stop
  // reacting to events.
  matcher_->SetEnabled(false);
  ShopsItemUI::UpgradeSpeargun(1, 0);
  EXPECT_EQ(Progress("Upgrade your harpoon"), 0);
}

}  // namespace
