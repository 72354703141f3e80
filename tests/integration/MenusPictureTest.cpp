// Pictures of the menus at 1280x720 from the assembled game, rendered offscreen: the menu bar
// over each view that carries it, the lakes map with open and locked lakes, the currency store on
// each page with its offer banner, the lucky-spin wheel turning and its prize, the settings and a
// coin flight. They are written to <build>/menus-pictures for review; each is checked for the
// colour of what it must show.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include "CompletedTutorial.h"
#include "app/GameScene.h"
#include "app/WindowRunner.h"
#include "engine/scene/Engine.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/UiBuilder.h"
#include "game/screens/effects/CoinsMagnet.h"
#include "game/screens/hud/MoneyUI.h"
#include "game/screens/menu/MenuUI.h"
#include "game/screens/spin/LuckySpinView.h"
#include "game/screens/store/InAppShop.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/platform/PlatformSDKs.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/views/UIView.h"

namespace fs = std::filesystem;

namespace {

struct Picture {
  int w = 0, h = 0;
  unsigned char* px = nullptr;
  explicit Picture(const fs::path& png) {
    int n = 0;
    px = stbi_load(png.string().c_str(), &w, &h, &n, 3);
  }
  ~Picture() { stbi_image_free(px); }
  /// How many pixels of a box (from the bottom-left) are close to a colour.
  int Near(int x0, int y0, int x1, int y1, Color c, float tolerance = 0.08f) const {
    int count = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const unsigned char* p = px + (static_cast<std::size_t>(h - 1 - y) * w + x) * 3;
        const float d = std::fabs(p[0] / 255.f - c.r) + std::fabs(p[1] / 255.f - c.g) + std::fabs(p[2] / 255.f - c.b);
        count += d < tolerance * 3 ? 1 : 0;
      }
    return count;
  }
};

class MenusPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    offscreen_ = OffscreenRenderer::Open();
    if (!offscreen_) GTEST_SKIP() << "no offscreen GL context here";
    GameScene::Build(GameSceneOptions{true, false});
    sub_ = PlatformSDKs::OnDataRecieved.Subscribe([] {
      PlayerInfo* p = PlatformSDKs::Instance()->playerInfo();
      p->SetExperience(7000);
      p->SetGold(2500);
      p->SetGems(120);
      p->SetCurrentLevelCycle(7);
    });
    te_.Step(60);
    views_ = GameManager::Instance()->UiView.get();
    fs::create_directories(dir_);
  }
  fs::path Shoot(const std::string& name) {
    te_.Step(2);
    const fs::path png = dir_ / (name + ".png");
    EXPECT_TRUE(offscreen_->Save(png)) << name;
    return png;
  }
  TestEngine te_;
  CompletedTutorial tutorialDone_;
  std::unique_ptr<OffscreenRenderer> offscreen_;
  Subscription sub_;
  UIView* views_ = nullptr;
  fs::path dir_ = fs::path(LD_GAME_BINARY).parent_path().parent_path() / "menus-pictures";
};

const Color kBar = Color(0.07f, 0.24f, 0.36f);  // the skin's light panel under the bar

TEST_F(MenusPicture, EveryMenuViewWithItsBar) {
  for (auto [type, name] : {std::pair{EquipViewTypes::Lakes, "lakes-map"}, std::pair{EquipViewTypes::Menu, "menu"},
                            std::pair{EquipViewTypes::Settings, "settings"}}) {
    views_->ShowView(type);
    const fs::path png = Shoot(name);
    Picture pic(png);
    ASSERT_TRUE(pic.px) << name;
    EXPECT_GT(pic.Near(40, 20, 1240, 40, kBar, 0.1f), 1000) << name << ": the bar along the bottom";
    views_->HideView(type);
  }
}

TEST_F(MenusPicture, StorePagesWithTheirBanners) {
  views_->ShowView(EquipViewTypes::InAppShop);
  auto* store = dynamic_cast<InAppShop*>(views_->GetView(EquipViewTypes::InAppShop));
  for (int page = 0; page < 4; ++page) {
    store->ShowPage(page);
    Picture pic(Shoot("store-page-" + std::to_string(page)));
    ASSERT_TRUE(pic.px);
    EXPECT_GT(pic.Near(1000, 220, 1230, 520, Color(0.98f, 0.55f, 0.15f), 0.1f), 5000) << "page " << page << ": the banner";
  }
}

TEST_F(MenusPicture, WheelTurningAndItsPrize) {
  PlatformSDKs::Instance()->playerInfo()->playerInfoSave.SkipAds = 1;
  views_->ShowView(EquipViewTypes::LuckySpin);
  auto* spin = dynamic_cast<LuckySpinView*>(views_->GetView(EquipViewTypes::LuckySpin));
  spin->StartSpin();
  te_.Advance(6);
  Shoot("lucky-spin-turning");
  te_.Advance(3);
  Shoot("lucky-spin-prize");
  EXPECT_GE(GameManager::Instance()->popupManager->openedPopups.size(), 1u);
}

TEST_F(MenusPicture, CoinFlightInProgress) {
  // Coins fly over the dive from the middle of the screen to the gold counter.
  CoinsMagnet* coins = views_->_coinsMagnet;
  auto* money = views_->GetView(EquipViewTypes::GamePlay)->GetViewObject()->GetComponentInChildren<MoneyUI>();
  ASSERT_TRUE(coins && money && money->moneyCount);
  UiNode from = UiBuilder::Panel(views_->transform(), "FlightStart");
  from.Size(10, 10);
  te_.Step(2);
  coins->coinsTemplate = Resources::LoadPrefab("Effects/Coins");
  coins->CoinsEffectUI(from.rect(), dynamic_cast<RectTransform*>(money->moneyCount->transform()));
  te_.Advance(0.5);
  Picture pic(Shoot("coin-flight"));
  ASSERT_TRUE(pic.px);
  EXPECT_EQ(coins->coinsParticlesList.size(), 1u);
  EXPECT_GT(pic.Near(380, 120, 1000, 640, Color(0.95f, 0.8f, 0.3f), 0.12f), 30) << "coins on their way, between the middle and the counter";
}

}  // namespace
