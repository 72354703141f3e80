#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CompletedTutorial.h"
#include "PlacedFish.h"
#include "app/GameScene.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Image.h"
#include "game/diver/DiverWorld.h"
#include "game/diver/PlayerController.h"
#include "game/diver/PlayerHealth.h"
#include "game/diver/Shooting.h"
#include "game/screens/common/Screens.h"
#include "game/screens/tutorial/HelpView.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/profile/PlayerInfo.h"
#include "game/shell/views/UIView.h"

namespace {

namespace fs = std::filesystem;
using H = HelpState;
using nlohmann::json;

InputScript Script(const char* name) { return InputScript::Load(fs::path(LD_SOURCE_DIR) / "tests/scenarios" / name); }

json SavedProfile(const TestEngine& te) {
  const auto prefs = json::parse(std::ifstream(te.dataDir() / "prefs.json"));
  return json::parse(prefs["strings"][PlatformSDKs::PlayerDataKey()].get<std::string>());
}

/// The analytics records of one event name, in the order they were written.
std::vector<json> Records(const TestEngine& te, const std::string& name) {
  std::vector<json> out;
  std::ifstream in(te.dataDir() / "analytics" / "eventlog.jsonl");
  for (std::string line; std::getline(in, line);)
    if (json j = json::parse(line); j["name"] == name) out.push_back(j);
  return out;
}

/// Whether a saved list holds `entry`.
bool Holds(const json& list, const json& entry) {
  return list.is_array() && std::find(list.begin(), list.end(), entry) != list.end();
}

/// Whether `seen` holds `wanted` in this order, other entries between them allowed.
bool InOrder(const std::vector<H>& seen, const std::vector<H>& wanted) {
  auto it = seen.begin();
  for (H w : wanted) {
    it = std::find(it, seen.end(), w);
    if (it == seen.end()) return false;
    ++it;
  }
  return true;
}

/// Plays the assembled game by an input script, one fish placed in the line of fire once the
/// diver is in the water; the lake's own fish stay away, so the scripted clicks meet that one.
struct ScriptedRun {
  TestEngine te;
  GameManager* gm = nullptr;
  PlacedFish* fish = nullptr;

  void Start(const char* script) {
    GameScene::Build(GameSceneOptions{true, false});
    te.engine().GetSystem<InputSystem>().Play(Script(script));
    gm = GameManager::Instance();
    ASSERT_NE(gm, nullptr);
    gm->systems.spawnerStart = {};
  }
  /// A worthy catch: its sale pays for the speargun's level and the first mask.
  void Play(int frames, EquipmentType kind = EquipmentType::Arapaima2) {
    for (int frame = 0; frame < frames; ++frame) {
      te.Step();
      PlayerController* pc = gm->playerController.get();
      if (!fish && pc && pc->hasDived && Time::frameCount() == 165) {
        const Vector3 eye = gm->MainCamera->position();
        fish = PlaceFish(kind, eye + pc->transform()->forward() * (0.9f * gm->Shooting->shootingLength + 4));
      }
    }
    PlayerPrefs::Save();
    PlayerPrefs::Flush();
  }
};

}  // namespace

// A new player's first minutes, played by the input script through the assembled game: each of
// the tutorial's lessons is passed by the player's own input, in order, with the oxygen clock
// held while he learns to shoot and look; its end is saved with the free oxygen level.
TEST(TasksScenario, ANewPlayerTakesEveryLessonOfTheTutorialToTheFreeOxygenLevel) {
  ScriptedRun run;
  run.Start("tasks_first_minutes.txt");
  std::vector<H> states;
  // The diver's air bar as he sees it when each state is first announced (after the diver heard it).
  std::map<H, float> airAt;
  Subscription announced = HelpView::onHelpStateChanged.Subscribe([&](H s) {
    states.push_back(s);
    if (PlayerHealth* ph = run.gm->playerHealth.get(); ph && ph->progressOxygen)
      airAt.emplace(s, ph->progressOxygen->fillAmount());
  });
  bool ranOut = false;
  Subscription views = UIView::onSimpleViewOpenedType.Subscribe(
      [&](EquipViewTypes t, bool open) { ranOut |= open && t == EquipViewTypes::SplashOxygenRanOut; });
  run.Play(2300);
  ASSERT_NE(run.fish, nullptr) << "the diver never got into the water";

  // Every lesson in turn; the mask row is pointed at as soon as the shop turns to the masks.
  const std::vector<H> lessons = {H::WaitFireButton, H::FirePressed,        H::LookToFish,      H::ShowLookToFishHelp,
                                  H::MovePlayer,     H::ShowMovePlayerHelp, H::ShowFishingPond, H::WaitSellBtn,
                                  H::WaitSellBtn,    H::BuyMask,            H::None};
  EXPECT_TRUE(InOrder(states, lessons)) << "the states announced, in order";
  EXPECT_EQ(states.back(), H::None);
  EXPECT_EQ(Screens::Profile()->FishesKilled(), 1) << "the lesson's shot killed the fish";

  // The air stands full from the first hint, before the dive, through the lessons.
  ASSERT_TRUE(airAt.count(H::ShowLookToFishHelp) && airAt.count(H::ShowMovePlayerHelp));
  EXPECT_FLOAT_EQ(airAt[H::ShowLookToFishHelp], 1) << "no air used while learning to shoot and look";
  EXPECT_FLOAT_EQ(airAt[H::ShowMovePlayerHelp], 1);
  EXPECT_TRUE(ranOut) << "after the lessons the air ran, and ran out";

  // Each lesson was passed by the player himself after its demonstration, never given up.
  for (const char* name : {"SHOW_LOOK_HELP", "LOOK_SUCCESS", "SHOW_MOVE_HELP", "MOVE_SUCCESS", "HEALTH_TIMER_START"})
    EXPECT_EQ(Records(run.te, name).size(), 1u) << name;
  for (const char* name : {"LOOK_FAILED_1", "MOVE_FAILED_1", "HighlightBtn_Obj_NULL1", "HighlightBtn_Obj_NULL2"})
    EXPECT_TRUE(Records(run.te, name).empty()) << name;
  for (const char* name : {"WaitFireButton", "FirePressed", "LookToFish", "ShowLookToFishHelp", "MovePlayer",
                           "ShowMovePlayerHelp", "ShowFishingPond", "SellAllFish", "WaitSellBtn", "ShowShop",
                           "WaitUpgradeSpeargun", "BuyMask", "EndHelpScreen"})
    EXPECT_FALSE(Records(run.te, name).empty()) << name;
  const auto granted = Records(run.te, "FTUE_FREE_OXYGEN_UPGRADE_GRANTED");
  ASSERT_EQ(granted.size(), 1u);
  EXPECT_EQ(granted[0]["parameters"]["level"], 1);

  // Saved: the end of the tutorial, the free level, and the shop lessons' own effects, which the
  // task list counted as the player's first tasks.
  const json saved = SavedProfile(run.te);
  EXPECT_EQ(saved["TutorialCompleted"], true);
  EXPECT_EQ(saved["FreeOxygenUpgradeGranted"], true);
  EXPECT_TRUE(Holds(saved["PlayersUpgrades"], json{{"paramKey", static_cast<int>(EquipmentParams::oxygen)}, {"paramValue", 1}}))
      << saved["PlayersUpgrades"].dump();
  for (const char* task : {"Sell your catch", "Upgrade your harpoon", "Buy a new mask"})
    EXPECT_TRUE(Holds(saved["TutorialStepsList"], task)) << task;
  EXPECT_EQ(saved["Gold"], Screens::Profile()->Gold());
  EXPECT_FALSE(run.gm->UiView->IsOpen(EquipViewTypes::Shop)) << "the shop closed with the last lesson";
}

// A player past the tutorial does two tasks, selling his catch and upgrading his harpoon, and
// claims both rewards on the task screen, which the display's task banner opens.
TEST(TasksScenario, TwoTasksDoneAndTheirRewardsClaimedOnTheTaskScreen) {
  ScriptedRun run;
  CompletedTutorial tutorialDone;
  run.Start("tasks_two_claimed.txt");
  int goldBeforeClaims = -1;
  bool questSeen = false;
  Subscription views = UIView::onSimpleViewOpenedType.Subscribe([&](EquipViewTypes t, bool open) {
    if (t != EquipViewTypes::Quest || !open) return;
    questSeen = true;
    goldBeforeClaims = Screens::Profile()->Gold();
  });
  run.Play(2330);
  ASSERT_NE(run.fish, nullptr) << "the diver never got into the water";
  ASSERT_TRUE(questSeen) << "the banner opened the task screen";
  EXPECT_FALSE(run.gm->UiView->IsOpen(EquipViewTypes::Quest)) << "closed again";

  // Both done, each reported once under its own name, and the first task still current.
  for (const char* event : {"Sell_your_catch", "Upgrade_your_harpoon"}) {
    const auto records = Records(run.te, event);
    ASSERT_EQ(records.size(), 1u) << event;
    EXPECT_EQ(records[0]["parameters"]["value"], 0) << event;
  }
  const json saved = SavedProfile(run.te);
  EXPECT_EQ(saved["TutorialStepsList"], json::array({"Sell your catch", "Upgrade your harpoon"}));
  EXPECT_EQ(saved["TutorialStepCurrent"], "Upgrade your harpoon");
  // Paid once each, as the shipped list has them: 50 for the sale, 100 for the upgrade.
  EXPECT_EQ(saved["Gold"], goldBeforeClaims + 50 + 100);
  EXPECT_EQ(saved["Gold"], Screens::Profile()->Gold());
  // The kill counts once toward the first kill task, though two of the matcher's rules see it.
  struct Progress {
    const char* task;
    int count;
    bool claimed;
  };
  for (const Progress& p : {Progress{"Shoot 3 fish", 1, false}, Progress{"Sell your catch", 1, true},
                            Progress{"Upgrade your harpoon", 1, true}}) {
    const auto& counts = saved["TutorialStepsCount"];
    auto it = std::find_if(counts.begin(), counts.end(), [&](const json& c) { return c["step"] == p.task; });
    ASSERT_NE(it, counts.end()) << p.task;
    EXPECT_EQ((*it)["count"], p.count) << p.task;
    EXPECT_EQ((*it)["isClaimed"], p.claimed) << p.task;
  }
}
