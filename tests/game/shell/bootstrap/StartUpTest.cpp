/*
 * Runs GameManager through start-up, fish spawning, data reset and the back key, with other
 * subsystems replaced by hooks. The hooks and a pause subscription append to one journal, so a
 * test compares both which steps ran and their order. A test calls Build first, may then change
 * the hooks or add objects, and steps the engine to let the start-up routine run.
 */
#include <gtest/gtest.h>

#include "engine/input/InputTest.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Engine.h"
#include "engine/testing/TestEngine.h"
#include "game/shell/analytics/FAnalytics.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/localization/LocalizationManager.h"
#include "game/shell/platform/PlatformSDKs.h"
#include "game/shell/views/UIView.h"
#include "game/shell/views/iSimpleView.h"
#include "game/shell/ShellFixture.h"

using Journal = std::vector<std::string>;

namespace {
// Counts Show calls, so a test can tell one opening from a repeated one while the key is held.
class FakeShop : public Component, public iSimpleView {
 public:
  int shows = 0;
  void Init(UIView*) override {}
  void Show() override { ++shows; }
  void Hide() override {}
  EquipViewTypes GetType() const override { return EquipViewTypes::Shop; }
  GameObject* GetViewObject() const override { return gameObject(); }
};

/// The shell's managers with the later subsystems' start-up steps standing in as journal entries.
class StartUpFixture : public ::testing::Test {
 protected:
  // Passing false leaves out the LocalizationManager, which holds the start-up routine at its wait
  // for the texts. The journaled steps do not run until the first Step, so a test can still
  // replace gm_->systems after this returns.
  void Build(bool localization = true) {
    BuildScope scope;
    if (localization) GameObject::Create("Localization")->AddComponent<LocalizationManager>();
    ShellFixture::AddPlatformLayer();
    gm_ = GameObject::Create("GameManager")->AddComponent<GameManager>();
    auto& s = gm_->systems;
    s.equipmentInit = [this] { journal_.push_back("equipmentInit"); };
    s.equipmentLoadLevel = [this] { journal_.push_back("equipmentLoadLevel"); };
    s.playerParamsInit = [this] { journal_.push_back("playerParams"); };
    s.playerControllerStart = [this] { journal_.push_back("playerController"); };
    s.changePlayerViewStart = [this](int lake) { journal_.push_back("changePlayerView " + std::to_string(lake)); };
    s.playerHealthStart = [this] { journal_.push_back("playerHealth"); };
    s.levelLoad = [this](int lake) { journal_.push_back("level " + std::to_string(lake)); };
    s.tutorialStart = [this] { journal_.push_back("tutorial"); };
    // Reads the member on each call, so a test can make the terrain ready halfway through.
    s.terrainReady = [this] { return terrainReady_; };
    s.spawnerStart = [this](int lake, float height) {
      // The cast drops the fraction, which keeps the six decimals std::to_string gives a float out
      // of the journal.
      journal_.push_back("spawn " + std::to_string(lake) + " at " + std::to_string(static_cast<int>(height)));
    };
    s.spawnerUnload = [this] { journal_.push_back("unload"); };
    pauseSub_ = GameManager::onPause.Subscribe([this](bool p) { journal_.push_back(p ? "pause" : "resume"); });
  }

  // Needs Build first, because it hangs the view on gm_. The shop is made a child of the object
  // that carries the UIView.
  FakeShop* AddShop() {
    BuildScope scope;
    GameObject* views = GameObject::Create("Views");
    gm_->UiView = views->AddComponent<UIView>();
    return GameObject::Create("Shop", views->transform())->AddComponent<FakeShop>();
  }

  // Members are destroyed in reverse order: the subscription goes before the engine and the
  // journal goes last, so a hook called while the engine shuts down still has a journal to write
  // to.
  Journal journal_;
  bool terrainReady_ = false;
  TestEngine te_;
  Subscription pauseSub_;
  GameManager* gm_ = nullptr;
};
}  // namespace

TEST_F(StartUpFixture, RunsTheStepsInOrderBeforeTheFirstFrameEnds) {
  Build();
  te_.Step();
  // The profile has no lake set here, so the view and the level both receive 0. The closing entry
  // comes from onPause, not from a hook.
  EXPECT_EQ(journal_, (Journal{"equipmentInit", "equipmentLoadLevel", "playerParams", "playerController",
                               "changePlayerView 0", "playerHealth", "level 0", "tutorial", "resume"}));
  EXPECT_TRUE(gm_->isInit());
  EXPECT_FALSE(gm_->isPaused);
  EXPECT_EQ(PlatformSDKs::Instance()->playerInfo()->SessionCount(), 1);
  EXPECT_EQ(Application::targetFrameRate(), 30);
}

TEST_F(StartUpFixture, GameStartedIsReportedOnlyTheFirstTimePerInstall) {
  GameObject::Create("FAnalytics")->AddComponent<FAnalytics>();
  Build();
  te_.Step();
  EXPECT_TRUE(PlayerPrefs::HasKey(FAnalytics::FirstTimeKey("GAME_STARTED", "", std::int32_t{0})));
}

TEST_F(StartUpFixture, MissingOptionalStepsAreSkippedAndRequiredOnesWarned) {
  Build();
  // Clears every hook after Build but before the first frame. The one entry left in the journal
  // comes from the pause subscription, which is not part of systems.
  gm_->systems = {};
  te_.Step();
  EXPECT_TRUE(te_.log().Contains("GameManager: Level is not set in the scene", Debug::LogType::Warning));
  EXPECT_EQ(journal_, (Journal{"resume"}));
}

TEST_F(StartUpFixture, WaitsFrameByFrameForTheTexts) {
  Build(false);
  te_.Step(3);
  EXPECT_EQ(journal_, (Journal{"equipmentInit"}));  // the routine waits for the texts
  auto* lm = GameObject::Create("Localization")->AddComponent<LocalizationManager>();
  lm->SetLocale(SystemLanguage::English);
  // One frame is enough to run all the remaining steps once the texts are there; the resume entry
  // marks the end of the routine.
  te_.Step();
  EXPECT_EQ(journal_.back(), "resume");
}

TEST_F(StartUpFixture, FishGateSpawnsOnceWhenTerrainAndCatalogueAreReady) {
  Build();
  te_.Step();
  journal_.clear();
  PlatformSDKs::Instance()->playerInfo()->SetLake(3);
  gm_->OnLoadMainAssets();  // terrain not ready yet
  EXPECT_TRUE(journal_.empty());
  terrainReady_ = true;
  // Both conditions now hold, so the first call spawns; the second finds the fish already there
  // and adds no entry.
  gm_->SpawnFishs(3);
  gm_->SpawnFishs(3);
  EXPECT_EQ(journal_, (Journal{"spawn 3 at 57"}));
  // Unloading opens the gate again. The next call is given no lake and takes 3 from the profile.
  gm_->UnloadFishs();
  // The catalogue arriving after the terrain spawns the current lake's fish.
  gm_->OnLoadMainAssets();
  EXPECT_EQ(journal_, (Journal{"spawn 3 at 57", "unload", "spawn 3 at 57"}));
}

TEST_F(StartUpFixture, SecondManagerDestroysItself) {
  Build();
  // A Ref turns false once its object is destroyed, where a plain pointer would be left dangling.
  Ref<GameObject> second = GameObject::Create("GameManager2");
  second->AddComponent<GameManager>();
  te_.Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(GameManager::Instance(), gm_);
}

TEST_F(StartUpFixture, ResetShortcutNeedsSlowPressesAndKeepsTheProfile) {
  Build();
  te_.Step();
  PlayerPrefs::SetInt("SM_MusicMute", 1);
  for (int i = 0; i < 6; ++i) gm_->ResetData();  // six presses within 2 s: nothing
  EXPECT_TRUE(PlayerPrefs::HasKey("SM_MusicMute"));
  for (int i = 0; i < 3; ++i) gm_->ResetData();  // the ninth press ends the series
  // Five presses bring the new series one short of the sixth, and the wait puts the next press
  // beyond the 2 s mark.
  for (int i = 0; i < 5; ++i) gm_->ResetData();
  te_.Advance(2.5);
  // The sixth, seventh and eighth press, later than 2 s after the first, each delete; the ninth
  // starts a new series.
  for (bool deletes : {true, true, true, false}) {
    // Written again before each press, because the press before may have deleted it; each round
    // then tests its own press.
    PlayerPrefs::SetInt("SM_MusicMute", 1);
    gm_->ResetData();
    EXPECT_EQ(PlayerPrefs::HasKey("SM_MusicMute"), !deletes);
    // The live profile is written straight back.
    if (deletes) {
      EXPECT_TRUE(PlayerPrefs::HasKey(PlatformSDKs::PlayerDataKey()));
    }
  }
}

class BackKey : public StartUpFixture, public ::testing::WithParamInterface<DeviceType> {};

// Escape is the back key on a desktop too: there it is the key a player presses to go back.
TEST_P(BackKey, OpensTheShopThenQuits) {
  // Set before Build so that the managers start up on the chosen device type. The value is global,
  // which is why the end of the test puts Desktop back.
  AndroidSDK::hostDeviceType = GetParam();
  Build();
  FakeShop* shop = AddShop();
  te_.Step();
  // Held for several frames, the key opens the shop once and does not quit.
  InputTest::PressKey(KeyCode::Escape);
  te_.Step(3);
  // The release separates the two presses: without it the key would simply count as still held.
  InputTest::ReleaseKey(KeyCode::Escape);
  te_.Step();
  EXPECT_EQ(shop->shows, 1);
  EXPECT_FALSE(Application::isQuitting());
  // A second press with the shop open quits.
  InputTest::PressKey(KeyCode::Escape);
  te_.Step();
  EXPECT_TRUE(Application::isQuitting());
  Application::ResetQuit();
  AndroidSDK::hostDeviceType = DeviceType::Desktop;
}
INSTANTIATE_TEST_SUITE_P(TouchAndDesktop, BackKey, ::testing::Values(DeviceType::Mobile, DeviceType::Desktop));
