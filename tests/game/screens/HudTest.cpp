#include <gtest/gtest.h>

#include "ScreensStage.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/hud/FishInfo.h"
#include "game/screens/hud/FishTargetArrowUI.h"
#include "game/screens/hud/GamePlayUI.h"
#include "game/screens/hud/MoneyUI.h"

namespace screens_test {
namespace {

class Hud : public ScreensStage {
 protected:
  GamePlayUI& hud() { return *screens_.hud; }
  FishTargetArrowUI& arrow() { return *hud().fishTargetArrowUI; }
};

// The arrow turns by the yaw from the camera's heading to the fish: up for a fish ahead, right
// for one on the right, down for one behind.
TEST(FishArrow, TheArrowTurnsByTheYawFromTheCameraToTheFish) {
  const struct {
    Vector3 camera, toFish;
    float yaw;
  } cases[] = {
      {{0, 0, 1}, {0, 0, 30}, 0},      {{0, 0, 1}, {30, 0, 0}, 90},     {{0, 0, 1}, {-30, 0, 0}, -90},
      {{0, 0, 1}, {0, 5, -30}, 180},   {{1, 0, 0}, {0, 0, 30}, -90},    {{0, -1, 0}, {30, 0, 0}, 90},  // looking straight down: world forward
      {{0, 0.5f, 1}, {30, -9, 30}, 45},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(std::abs(FishTargetArrowUI::SignedYaw(c.camera, c.toFish)), std::abs(c.yaw), 1e-3) << c.yaw;
  }
  for (const auto& c : cases) {
    if (std::abs(c.yaw) != 180) {
      EXPECT_NEAR(FishTargetArrowUI::SignedYaw(c.camera, c.toFish), c.yaw, 1e-3);
    }
  }
}

// Near, straight below, or with no fish at all the arrow hides; it searches at most every
// 0.05 s however short its interval, and follows the locked fish over a nearer one.
TEST_F(Hud, TheArrowHidesNearAndBelowAndSearchesAtMostEveryFiftiethOfASecond) {
  Transform* diver = GameObject::Create("Diver")->transform();
  Transform* cam = GameObject::Create("Camera")->transform();
  Transform* fish = GameObject::Create("Fish")->transform();
  int searches = 0;
  arrow().Init(diver, cam, [&]() -> Transform* {
    ++searches;
    return fish;
  });
  arrow().targetUpdateInterval = 0.01f;
  const struct {
    Vector3 at;
    bool shown;
  } cases[] = {{{0, 0, 1.5f}, false}, {{0, -20, 0.005f}, false}, {{30, 0, 0}, true}, {{0, 0, 30}, true}};
  for (const auto& c : cases) {
    fish->SetPosition(c.at);
    te_.Advance(0.06);
    arrow().Tick();
    EXPECT_EQ(arrow().root->activeSelf(), c.shown) << c.at.x << " " << c.at.y << " " << c.at.z;
  }
  EXPECT_NEAR(arrow().shownAngle(), 0, 1e-3) << "a fish ahead points up";
  searches = 0;
  for (int i = 0; i < 30; ++i) {
    te_.Step(1);  // 1/30 s a frame
    arrow().Tick();
  }
  // At 30 frames a second the 0.05 s floor lets every second frame search (an interval of 0.01
  // would search on all 30).
  EXPECT_EQ(searches, 15);
  arrow().Init(diver, cam, [] { return nullptr; });
  te_.Advance(0.1);
  arrow().Tick();
  EXPECT_FALSE(arrow().root->activeSelf());
}

// On the desktop the touch areas never show; the help panel shows and its key hint goes 15 s
// later; the offer banner follows the dive controls only after three minutes.
TEST_F(Hud, OnTheDesktopTheTouchAreasStayHiddenAndTheKeyHintGoesAfterFifteenSeconds) {
  PlatformSDKs::Instance()->OnCurrentDeviceType(DeviceType::Desktop);
  GameObject* look = GameObject::Create("Look");
  GameObject* oxygen = GameObject::Create("Oxygen");
  hud().btnLook = look;
  hud().oxygen = oxygen;
  hud().Init(views_);
  hud().Show();
  EXPECT_FALSE(look->activeSelf());
  EXPECT_TRUE(hud().helpPanel->activeSelf());
  hud().HideGamePlayUI(true);
  EXPECT_FALSE(oxygen->activeSelf());
  hud().HideGamePlayUI(false);
  EXPECT_TRUE(oxygen->activeSelf());
  EXPECT_FALSE(look->activeSelf()) << "never shown on the desktop";
  EXPECT_TRUE(hud().wasd->activeSelf());
  te_.Advance(15.5);
  EXPECT_FALSE(hud().wasd->activeSelf());

  Screens::platformOverride = CurrentPlatform::VK;
  hud().offerBanner->SetActive(false);
  hud().HideGamePlayUI(false);
  EXPECT_FALSE(hud().offerBanner->activeSelf()) << "not before three minutes";
  te_.Advance(180);
  hud().HideGamePlayUI(false);
  EXPECT_TRUE(hud().offerBanner->activeSelf());
}

TEST_F(Hud, TheEncyclopediaStepsBackOnEveryOpening) {
  FishInfo& info = *screens_.fishInfo;
  const int n = static_cast<int>(info.fishesRange.size());
  ASSERT_GE(n, 3);
  std::vector<int> shown;
  for (int i = 0; i < 3; ++i) {
    views_->ShowView(EquipViewTypes::FishInfo);
    shown.push_back(info.currentFish);
    views_->HideView(EquipViewTypes::FishInfo);
  }
  EXPECT_EQ(shown, (std::vector{n - 1, n - 2, n - 3}));
  EXPECT_EQ(TextOf(info.ttl), info.fishesRange[static_cast<std::size_t>(n - 3)]->GetTitle());
  info.btnRight();
  info.btnRight();
  info.btnRight();
  EXPECT_EQ(info.currentFish, 0) << "paging right wraps to the first";
}

// A gold change shows the new amount at once, highlighted, and white at the normal size two
// seconds later; gems alone do not highlight, and an empty pearl purse hides its group.
TEST_F(Hud, TheGoldCounterShowsAChangeAtOnceAndHighlightsItForTwoSeconds) {
  LocalizationManager::activeLanguage = SystemLanguage::English;
  MoneyUI* money = hud().GetComponentInChildren<MoneyUI>(true);
  ASSERT_NE(money, nullptr);
  hud().Show();
  te_.Step(1);
  SetMoney(1000, 0, 0);
  te_.Advance(2.5);
  profile().SetGold(1500);
  EXPECT_EQ(TextOf(money->moneyCount), "1,500");
  EXPECT_EQ(money->moneyCount->fontSize(), 41);
  te_.Advance(1);
  EXPECT_EQ(TextOf(money->moneyCount), "1,500") << "the counter does not count up";
  te_.Advance(1.2);
  EXPECT_EQ(TextOf(money->moneyCount), "1,500");
  EXPECT_EQ(money->moneyCount->fontSize(), 31);
  EXPECT_EQ(money->moneyCount->color(), Color::white);
  EXPECT_FALSE(money->pearlsGO->activeSelf());
  profile().SetPearls(3);
  EXPECT_TRUE(money->pearlsGO->activeSelf());
  EXPECT_EQ(TextOf(money->pearlCount), "3");
  profile().SetGems(12000);
  EXPECT_EQ(TextOf(money->gemsCount), "12,000");
  EXPECT_EQ(money->moneyCount->fontSize(), 31) << "gems do not light the gold up";
}

// Gold that changes again while the counter is lit (fish sold one after another) shows the
// gold as it stands on every frame, and the light lasts two seconds from the latest change.
TEST_F(Hud, QuickGoldChangesNeverShowAStaleAmount) {
  LocalizationManager::activeLanguage = SystemLanguage::English;
  MoneyUI* money = hud().GetComponentInChildren<MoneyUI>(true);
  ASSERT_NE(money, nullptr);
  hud().Show();
  SetMoney(1000, 0, 0);
  te_.Advance(2.5);
  profile().SetGold(1010);
  te_.Advance(0.5);
  profile().SetGold(1040);
  for (int frame = 0; frame < 45; ++frame) {  // 1.5 s
    te_.Step(1);
    ASSERT_EQ(TextOf(money->moneyCount), "1,040") << "frame " << frame;
  }
  EXPECT_EQ(money->moneyCount->fontSize(), 41) << "still lit 1.5 s after the latest change";
  te_.Advance(0.7);
  EXPECT_EQ(TextOf(money->moneyCount), "1,040");
  EXPECT_EQ(money->moneyCount->fontSize(), 31);
  EXPECT_EQ(money->moneyCount->color(), Color::white);
}

}  // namespace
}  // namespace screens_test
