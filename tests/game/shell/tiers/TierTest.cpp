#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/Terrain.h"
#include "engine/scene/Engine.h"
#include "engine/services/LocalMetricsService.h"
#include "engine/testing/TestEngine.h"
#include "game/shell/analytics/AppmetrikaProvider.h"
#include "game/shell/tiers/ChangeTerrainMaterial.h"
#include "game/shell/analytics/FAnalytics.h"
#include "game/shell/tiers/PerformanceManager.h"
#include "game/shell/platform/PlatformSDKs.h"
#include "game/shell/ShellFixture.h"

namespace {

constexpr const char* kDeviceLine = "Устройство: ";

/// A lake of three tiles (the last one not shown yet), the three tier lists and the manager,
/// with a fresh profile from the platform layer.
class TierFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::SetSize(1280, 720);
    sdk_ = ShellFixture::ReceiveProfile();
    for (int i = 0; i < 3; ++i) {
      GameObject* tile = GameObject::Create("Tile" + std::to_string(i));
      tiles_.push_back(tile->AddComponent<Terrain>());
    }
    tiles_[2]->gameObject()->SetActive(false);
    high_ = GameObject::Create("HighOnly");
    medium_ = GameObject::Create("MediumOnly");
    low_ = GameObject::Create("LowOnly");
    BuildScope scope;
    pm_ = GameObject::Create("PerformanceManager")->AddComponent<PerformanceManager>();
    pm_->highGo = {high_};
    pm_->mediumGo = {medium_};
    pm_->lowGo = {low_};
    pm_->subscribeSetGraphics = [this](std::function<void(int)> h) { return setGraphics_.Subscribe(std::move(h)); };
  }
  void TearDown() override {
    SystemInfo::ResetOverrides();
    MaterialLibrary::Clear();
  }
  void Device(int cores, int memory, int vram) {
    SystemInfo::SetProcessorCountOverride(cores);
    SystemInfo::SetSystemMemorySizeOverride(memory);
    SystemInfo::SetGraphicsMemorySizeOverride(vram);
  }
  int StoredTier() const {
    const auto saved = PlayerInfoSave::FromJson(PlayerPrefs::GetString(PlatformSDKs::PlayerDataKey()));
    return saved ? saved->Graphics : -1;
  }
  int DeviceLines() {
    int n = 0;
    for (const auto& e : te_.log().entries()) n += e.message.rfind(kDeviceLine, 0) == 0;
    return n;
  }

  Event<int> setGraphics_;  // the settings screen's tier buttons
  TestEngine te_;
  PlatformSDKs* sdk_ = nullptr;
  std::vector<Terrain*> tiles_;
  GameObject* high_ = nullptr;
  GameObject* medium_ = nullptr;
  GameObject* low_ = nullptr;
  PerformanceManager* pm_ = nullptr;
};

}  // namespace

TEST(TierChoice, FirstLakeLoadChoosesFromMemoryAndGraphicsMemory) {
  struct Case {
    int cores, memory, vram;
    int tier;
  };
  const Case cases[] = {
      {4, 3100, 2048, 1},    // system memory must exceed 3100 MB
      {8, 3101, 1025, 3},    // both just above their limits
      {6, 4000, 1024, 1},    // graphics memory must exceed 1024 MB
      {2, 8000, 0, 1},       // a renderer that never said how much it has
      {16, 16000, 8000, 3},  // processors never matter
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.memory << " MB, " << c.vram << " MB VRAM");
    TestEngine te;
    Screen::SetSize(1280, 720);
    SystemInfo::SetProcessorCountOverride(c.cores);
    SystemInfo::SetSystemMemorySizeOverride(c.memory);
    SystemInfo::SetGraphicsMemorySizeOverride(c.vram);
    auto* sdk = ShellFixture::ReceiveProfile();
    auto* pm = GameObject::Create("PerformanceManager")->AddComponent<PerformanceManager>();
    ASSERT_EQ(sdk->playerInfo()->Graphics(), 0);
    pm->onStart();
    EXPECT_EQ(sdk->playerInfo()->Graphics(), c.tier);
    EXPECT_TRUE(te.log().Contains("Устройство: " + std::to_string(c.cores) + " ядер, " + std::to_string(c.vram) +
                                  " МБ VRAM, systemMemory: " + std::to_string(c.memory) +
                                  " разрешение экрана: 1280x720 уровени графики: " + std::to_string(c.tier)));
    SystemInfo::ResetOverrides();
  }
}

TEST_F(TierFixture, AutomaticChoiceIsStoredOnceAndReappliedOnLaterLoads) {
  Device(8, 6000, 2048);
  pm_->onStart();
  EXPECT_EQ(StoredTier(), 3);
  EXPECT_EQ(DeviceLines(), 1);

  // The device looks weaker now, but the stored tier holds and the device is not asked again.
  Device(2, 1000, 256);
  tiles_[0]->basemapDistance = 999;
  pm_->onStart();
  EXPECT_EQ(StoredTier(), 3);
  EXPECT_EQ(DeviceLines(), 1);
  EXPECT_EQ(tiles_[0]->basemapDistance, 30);

  // A tier picked in the settings is what the next lake load re-applies.
  sdk_->playerInfo()->SetGraphics(2);
  pm_->onStart();
  EXPECT_EQ(StoredTier(), 2);
  EXPECT_EQ(tiles_[0]->heightmapPixelError, 100);
  EXPECT_EQ(DeviceLines(), 1);
}

TEST_F(TierFixture, SettingsTierReachesEveryTileAndTheTierLists) {
  auto nature = std::make_shared<Material>("Terrain/Layered");
  MaterialLibrary::Register(PerformanceManager::kTerrainMaterial, nature);
  auto original = std::make_shared<Material>("Terrain");
  for (Terrain* t : tiles_) t->SetMaterialTemplate(original);
  pm_->onStart();  // the first load: this device gets Low

  struct Expect {
    int tier;
    float baseMap, pixelError, treeDistance, billboard;
    bool high, medium, low;
  };
  // High before Low: the High tier's terrain material stays when a lower tier follows.
  const Expect cases[] = {
      {3, 30, 50, 100, 30, true, false, false},
      {2, 10, 100, 60, 15, false, true, false},
      {1, 10, 200, 35, 5, false, false, true},
  };
  for (const Expect& c : cases) {
    SCOPED_TRACE(c.tier);
    setGraphics_.Invoke(c.tier);
    EXPECT_EQ(StoredTier(), c.tier);
    for (Terrain* t : tiles_) {
      EXPECT_EQ(t->basemapDistance, c.baseMap);
      EXPECT_EQ(t->heightmapPixelError, c.pixelError);
      EXPECT_EQ(t->treeDistance, c.treeDistance);
      EXPECT_EQ(t->treeBillboardDistance, c.billboard);
      EXPECT_EQ(t->materialTemplate(), nature);
    }
    EXPECT_EQ(high_->activeSelf(), c.high);
    EXPECT_EQ(medium_->activeSelf(), c.medium);
    EXPECT_EQ(low_->activeSelf(), c.low);
  }

  // Values outside the three tiers, and choices made while the manager is off, change nothing.
  tiles_[1]->basemapDistance = 77;
  setGraphics_.Invoke(0);
  setGraphics_.Invoke(4);
  pm_->SetEnabled(false);
  setGraphics_.Invoke(3);
  EXPECT_EQ(StoredTier(), 1);
  EXPECT_EQ(tiles_[1]->basemapDistance, 77);
  EXPECT_TRUE(low_->activeSelf());
}

TEST_F(TierFixture, EachTiersEventIsReportedOncePerInstall) {
  ShellFixture::AddMetricsHub();
  te_.Step();
  pm_->onStart();  // the first load: this device gets Low
  for (int tier : {3, 2, 1, 3, 2, 3, 1}) setGraphics_.Invoke(tier);
  pm_->onStart();

  std::map<std::string, int> reported;
  for (const auto& e : ShellFixture::MetricsEvents()) {
    const std::string name = e["name"].get<std::string>();
    ++reported[name];
    // Each carries one parameter of empty name whose value is an empty text.
    EXPECT_EQ(e["parameters"].value("", nlohmann::json()), "") << name;
  }
  EXPECT_EQ(reported["LOW_PERFOMANCE"], 1);
  EXPECT_EQ(reported["MEDIUM_PERFOMANCE"], 1);
  EXPECT_EQ(reported["HIGH_PERFOMANCE"], 1);
}

TEST_F(TierFixture, SceneButtonsSwapMaterialsTreesAndDistanceOnEveryTile) {
  auto* ctm = GameObject::Create("TerrainButtons")->AddComponent<ChangeTerrainMaterial>();
  ctm->material1 = std::make_shared<Material>("Terrain");
  ctm->material2 = std::make_shared<Material>("Lit/Matte");
  ctm->ChangeMaterial();
  for (Terrain* t : tiles_) EXPECT_EQ(t->materialTemplate(), ctm->material2);
  ctm->ChangeMaterial();
  for (Terrain* t : tiles_) EXPECT_EQ(t->materialTemplate(), ctm->material1);
  EXPECT_FALSE(ctm->isChanged);

  tiles_[0]->drawTreesAndFoliage = false;
  ctm->Trees();
  EXPECT_TRUE(tiles_[0]->drawTreesAndFoliage);
  EXPECT_FALSE(tiles_[1]->drawTreesAndFoliage);

  ctm->BaseMapDist(42);
  for (Terrain* t : tiles_) EXPECT_EQ(t->basemapDistance, 42);
  int lines = 0;
  for (const auto& e : te_.log().entries()) lines += e.message == "Base Map Distance 42 изменено на: 42";
  EXPECT_EQ(lines, 3);
}
