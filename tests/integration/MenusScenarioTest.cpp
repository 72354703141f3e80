// The menus in the assembled game, played from an input script with the pointer: the lakes map
// opened from the display's menu, the next lake bought and dived into, the language switched to
// German and back in the settings, the sound turned off, and a free-gold advertisement watched
// from the menu; then a second run on the same data finds the sound still off.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "CompletedTutorial.h"
#include "app/GameScene.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Engine.h"
#include "engine/testing/TestEngine.h"
#include "game/screens/map/LakesUI.h"
#include "game/screens/settings/Settings.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/localization/LocalizationManager.h"
#include "game/shell/platform/PlatformSDKs.h"
#include "game/shell/views/UIView.h"

namespace fs = std::filesystem;

namespace {

struct TempDir {
  fs::path path;
  TempDir() {
    std::string t = (fs::temp_directory_path() / "lakediver-menus-XXXXXX").string();
    path = mkdtemp(t.data());
  }
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

PlayerInfo& Profile() { return *PlatformSDKs::Instance()->playerInfo(); }
UIView& Views() { return *GameManager::Instance()->UiView; }

/// Runs frames up to (and including) a frame number of the run.
void StepTo(TestEngine& te, std::int64_t frame) {
  while (Time::frameCount() < frame) te.Step(1);
}

}  // namespace

TEST(MenusScenario, MapSettingsAndRewardedGoldFromThePointerAndTheSoundStaysOffAfterARestart) {
  TempDir dir;
  TestEngine::Options o;
  o.dataDir = dir.path;
  {
    TestEngine te(o);
    CompletedTutorial tutorialDone;
    GameScene::Build(GameSceneOptions{true, false});
    // A player at user level 2 with the gold for the second lake.
    Subscription player = PlatformSDKs::OnDataRecieved.Subscribe([] {
      Profile().SetExperience(1200);
      Profile().SetGold(500);
    });
    te.engine().GetSystem<InputSystem>().Play(
        InputScript::Load(fs::path(LD_SOURCE_DIR) / "tests/scenarios/menus_map_settings_rewarded.txt"));

    StepTo(te, 100);
    ASSERT_TRUE(Views().IsOpen(EquipViewTypes::Lakes)) << "the display's menu opened the map";
    auto* map = dynamic_cast<LakesUI*>(Views().GetView(EquipViewTypes::Lakes));
    ASSERT_TRUE(map);
    EXPECT_TRUE(map->lakeItems[1]->isAvailiable) << "level 2 opens the second lake";
    EXPECT_FALSE(map->lakeItems[2]->isAvailiable) << "but not the third";

    StepTo(te, 150);
    EXPECT_FALSE(Views().IsOpen(EquipViewTypes::Lakes));
    EXPECT_EQ(Profile().Gold(), 200) << "the second lake costs 300";
    EXPECT_EQ(Profile().Lake(), 1) << "the dive runs in the lake chosen";
    EXPECT_TRUE(GameManager::Instance()->onHunting);

    StepTo(te, 300);
    ASSERT_TRUE(Views().IsOpen(EquipViewTypes::Settings)) << "map, menu, settings";
    StepTo(te, 335);
    EXPECT_EQ(LocalizationManager::activeLanguage, SystemLanguage::German);
    EXPECT_EQ(LocalizationManager::Instance()->GetLocalizedValue("Lakes"), "Seen");
    StepTo(te, 365);
    EXPECT_EQ(LocalizationManager::activeLanguage, SystemLanguage::English);
    EXPECT_TRUE(Profile().SFX());
    StepTo(te, 395);
    EXPECT_FALSE(Profile().SFX()) << "the sound button";

    StepTo(te, 430);
    EXPECT_FALSE(Views().IsOpen(EquipViewTypes::Settings));
    ASSERT_TRUE(Views().IsOpen(EquipViewTypes::Menu));
    const int before = Profile().Gold();
    StepTo(te, 460);
    EXPECT_EQ(Profile().Gold(), before) << "nothing before the advertisement has been watched";
    StepTo(te, 900);
    EXPECT_GT(Profile().Gold(), before) << "the free gold once it has";
    EXPECT_EQ(Profile().playerInfoSave.RewardedBannerCnt, 1);
    PlayerPrefs::Save();
  }
  // The next run on the same data.
  TestEngine te(o);
  CompletedTutorial tutorialDone;
  GameScene::Build(GameSceneOptions{true, false});
  te.Step(30);
  EXPECT_FALSE(Profile().SFX()) << "the sound stays off";
  EXPECT_EQ(Profile().Lake(), 1);
  Views().ShowView(EquipViewTypes::Settings);
  auto* settings = dynamic_cast<Settings*>(Views().GetView(EquipViewTypes::Settings));
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->img_sound->sprite(), settings->sound[1]) << "and the settings show it off";
  EXPECT_EQ(LocalizationManager::activeLanguage, SystemLanguage::English);
}
