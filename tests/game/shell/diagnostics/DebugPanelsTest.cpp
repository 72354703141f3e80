/*
 * Presses the buttons of the two debug panels and checks what they do to the scene, the hooks, the
 * profile and the stored data. The fixture builds a small lake and installs recording hooks in the
 * global Diagnostics object, through which the panel reaches the diver, the rivals and the current
 * tile. Tests of saved data reload PlayerPrefs before reading, so that they see what is on disk
 * and not what is in memory.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/Terrain.h"
#include "engine/scene/BuildScope.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestEngine.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/diagnostics/DebugAddEquipment.h"
#include "game/shell/diagnostics/DebugPerfomance.h"
#include "game/shell/diagnostics/DiagnosticsHooks.h"
#include "game/shell/profile/PlayerInfoSave.h"
#include "game/shell/ShellFixture.h"

namespace {

/// A lake of three tiles, the diver on the middle one, with a panel whose hooks record the calls.
class PanelFixture : public ::testing::Test {
 protected:
  // The profile is received before the objects are built. The panel's references are filled in
  // while the scope is still open, so they are in place before the first frame.
  void SetUp() override {
    ShellFixture::ReceiveProfile();
    BuildScope scope;
    for (const char* name : {"Tile0", "Tile1", "Tile2"}) tiles_.push_back(GameObject::Create(name)->AddComponent<Terrain>());
    effects_ = GameObject::Create("Effects");
    water_ = GameObject::Create("Water");
    panel_ = GameObject::Create("Panel")->AddComponent<DebugPerfomance>();
    panel_->effects = effects_;
    panel_->water = water_;
    DiagnosticsHooks& h = Diagnostics();
    // Starts from empty hooks, so that a hook these tests do not set is truly absent.
    h = {};
    h.setDiverEnabled = [this](bool on) { diverEnabled_ = on; };
    h.deleteRivals = [this] { journal_.push_back("delete rivals"); };
    h.createRivals = [this] { journal_.push_back("create rivals"); };
    h.currentTile = [this] { return tiles_[1]->gameObject(); };
  }
  // The hooks, the materials and the quit flag are global and outlive the fixture. The hooks also
  // capture this, so leaving them installed would let a later call reach a destroyed fixture.
  void TearDown() override {
    Diagnostics() = {};
    MaterialLibrary::Clear();
    Application::ResetQuit();
  }
  // Reads the profile from PlayerPrefs, not from the live PlayerInfo. If the text cannot be
  // parsed, the result is a default profile, so a test fails on its values instead of on an empty
  // result.
  static PlayerInfoSave Saved() {
    auto saved = PlayerInfoSave::FromJson(PlayerPrefs::GetString(PlatformSDKs::PlayerDataKey()));
    return saved ? *saved : PlayerInfoSave{};
  }

  TestEngine te_;
  std::vector<Terrain*> tiles_;
  GameObject* effects_ = nullptr;
  GameObject* water_ = nullptr;
  DebugPerfomance* panel_ = nullptr;
  bool diverEnabled_ = true;
  std::vector<std::string> journal_;
};

}  // namespace

TEST_F(PanelFixture, SwitchesActOnTheLiveSceneAndASecondPressUndoesThem) {
  te_.Step();
  panel_->DisableTrees();
  for (Terrain* t : tiles_) EXPECT_FALSE(t->drawTreesAndFoliage);
  panel_->DisablePlayer();
  EXPECT_FALSE(diverEnabled_);
  // Leaves nothing to check on the scene itself; its two presses show up in the journal at the end
  // as a delete followed by a create.
  panel_->DisableFishers();
  panel_->DisableEffects();
  EXPECT_FALSE(effects_->activeSelf());
  panel_->DisableWater();
  EXPECT_FALSE(water_->activeSelf());

  // Effects and water have switches of their own: pressing them leaves the diver as it was.
  EXPECT_FALSE(diverEnabled_);
  panel_->DisableEffects();
  panel_->DisableWater();
  EXPECT_TRUE(effects_->activeSelf());
  EXPECT_TRUE(water_->activeSelf());
  EXPECT_FALSE(diverEnabled_);

  panel_->DisableTrees();
  panel_->DisablePlayer();
  panel_->DisableFishers();
  for (Terrain* t : tiles_) EXPECT_TRUE(t->drawTreesAndFoliage);
  EXPECT_TRUE(diverEnabled_);
  EXPECT_EQ(journal_, (std::vector<std::string>{"delete rivals", "create rivals"}));
}

TEST_F(PanelFixture, TilesButTheDiversOneGoAndStayGone) {
  te_.Step();
  // Unlike the other switches, the second press does not undo the first. The middle tile survives
  // because the currentTile hook names it as the diver's.
  panel_->DisableTerrains();
  panel_->DisableTerrains();
  EXPECT_FALSE(tiles_[0]->gameObject()->activeSelf());
  EXPECT_TRUE(tiles_[1]->gameObject()->activeSelf());
  EXPECT_FALSE(tiles_[2]->gameObject()->activeSelf());
}

TEST_F(PanelFixture, MaterialButtonCyclesTheFourTerrainMaterialsAndNamesEach) {
  // Each name gets a material object of its own, so comparing with Find(name) tells exactly which
  // one a tile was given.
  for (const char* name : DebugPerfomance::kMaterials) MaterialLibrary::Register(name, std::make_shared<Material>("Terrain"));
  te_.Step();
  // Five presses for four materials: the first press picks the first entry, and the fifth wraps
  // round to it.
  const std::vector<std::string> expected = {"Materials/TerrainMobile0", "Materials/TerrainNatureDiffuse",
                                             "Materials/TerrainNatureSpecular", "Materials/TerrainNatureStandard",
                                             "Materials/TerrainMobile0"};
  for (const std::string& name : expected) {
    panel_->ChangeMaterials();
    for (Terrain* t : tiles_) EXPECT_EQ(t->materialTemplate(), MaterialLibrary::Find(name)) << name;
  }
}

TEST_F(PanelFixture, FishSwitchUnloadsTheLakesFishAndSpawnsThemAgainForTheProfilesLake) {
  {
    BuildScope scope;
    auto* gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
    gm->systems.terrainReady = [] { return true; };
    gm->systems.spawnerStart = [this](int lake, float) { journal_.push_back("spawn " + std::to_string(lake)); };
    gm->systems.spawnerUnload = [this] { journal_.push_back("unload"); };
  }
  te_.Step();
  PlatformSDKs::Instance()->playerInfo()->SetLake(4);
  GameManager::Instance()->OnLoadMainAssets();
  // Drops the entry of the spawn that OnLoadMainAssets has just caused, leaving only what the
  // switch does.
  journal_.clear();
  panel_->DisableFish();
  // The second press passes no lake; the 4 in the journal comes from the profile.
  panel_->DisableFish();
  EXPECT_EQ(journal_, (std::vector<std::string>{"unload", "spawn 4"}));
}

TEST_F(PanelFixture, WipeOnlyOnTheSixthToEighthPressWithinTwoSecondsAndKeepsTheProfileAside) {
  te_.Step();
  PlatformSDKs::Instance()->playerInfo()->SetGold(777);
  PlayerPrefs::SetInt("SM_MusicMute", 1);
  // Taken before any press, because the wipe removes this key and the kept file has to be compared
  // with it.
  const std::string profile = PlayerPrefs::GetString(PlatformSDKs::PlayerDataKey());
  const std::filesystem::path kept = te_.dataDir() / DebugPerfomance::kKeptProfileFile;

  // Spread over 3 s: the series never arms; the 9th press starts a new one.
  for (int i = 0; i < 9; ++i) {
    panel_->ResetData();
    te_.Advance(0.4);
  }
  EXPECT_FALSE(Application::isQuitting());
  EXPECT_TRUE(PlayerPrefs::HasKey("SM_MusicMute"));
  EXPECT_FALSE(std::filesystem::exists(kept));
  EXPECT_EQ(panel_->count, 0);

  // The count is back at 0, so these five bring it to 5 and the next press is the sixth. No time
  // passes between them, which keeps the whole series inside the window.
  for (int i = 0; i < 5; ++i) panel_->ResetData();
  EXPECT_FALSE(Application::isQuitting()) << "five quick presses are not enough";
  panel_->ResetData();
  EXPECT_TRUE(Application::isQuitting());
  // Opened as binary so that the comparison is byte for byte, with no line ends translated.
  std::ifstream in(kept, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  EXPECT_EQ(s.str(), profile);
  // What is on disk is the wiped store.
  PlayerPrefs::Reload();
  EXPECT_FALSE(PlayerPrefs::HasKey("SM_MusicMute"));
  EXPECT_FALSE(PlayerPrefs::HasKey(PlatformSDKs::PlayerDataKey()));
}

TEST_F(PanelFixture, GrantsGoThroughTheProfileAndReachTheDisk) {
  te_.Step();
  PlayerInfo* p = PlatformSDKs::Instance()->playerInfo();
  p->SetGold(5000);
  p->SetGems(40);
  p->SetExperience(30);
  int reloads = 0;
  Diagnostics().reloadParams = [&reloads] { ++reloads; };
  std::vector<EquipmentType> granted;
  // Notes the type before answering, so a refused grant is recorded too. False for Speargun8 plays
  // the part of a type with no catalogue record, which must lead to the warning checked at the
  // end.
  Diagnostics().grantItem = [&granted](EquipmentType t) {
    granted.push_back(t);
    return t != EquipmentType::Speargun8;
  };
  DebugAddEquipment* grants = nullptr;
  {
    BuildScope scope;
    grants = GameObject::Create("Grants")->AddComponent<DebugAddEquipment>();
  }
  grants->param = EquipmentParams::oxygen;
  // Gold goes from 5000 down to 100, which only setting can explain. Experience is added instead:
  // 30 + 2 x 200 = 430.
  grants->AddGold();
  grants->AddGems();
  grants->AddExperience();
  grants->AddExperience();
  // Stores the panel's initial level first, so that the later 7 has an earlier entry to replace.
  grants->SetOxygenLevel();
  grants->oxygenLvl = 7;
  grants->SetOxygenLevel();
  grants->_equipmentType = EquipmentType::Speargun2;
  grants->AddEquipment();
  grants->_equipmentType = EquipmentType::Speargun8;
  grants->AddEquipment();
  te_.Step();
  // Asserted, since the reload would otherwise bring back older data and every check below would
  // mislead.
  ASSERT_TRUE(PlayerPrefs::Flush());
  PlayerPrefs::Reload();

  const PlayerInfoSave saved = Saved();
  EXPECT_EQ(saved.Gold, 100) << "gold is set, not added";
  EXPECT_EQ(saved.Gems, 100);
  EXPECT_EQ(saved.Experience, 430);
  ASSERT_TRUE(saved.PlayersUpgrades.has_value());
  int oxygenLevels = 0;
  // Counts the oxygen entries as well as checking their value: a second entry appended beside the
  // first would fail the count.
  for (const PlayersUpgrades& u : *saved.PlayersUpgrades) {
    if (u.paramKey != EquipmentParams::oxygen) continue;
    ++oxygenLevels;
    EXPECT_EQ(u.paramValue, 7) << "a second level replaces the first";
  }
  EXPECT_EQ(oxygenLevels, 1);
  EXPECT_EQ(reloads, 2);
  EXPECT_EQ(granted, (std::vector<EquipmentType>{EquipmentType::Speargun2, EquipmentType::Speargun8}));
  EXPECT_TRUE(te_.log().Contains("DebugAddEquipment: no catalogue record of type Speargun8 to grant", Debug::LogType::Warning));
}
