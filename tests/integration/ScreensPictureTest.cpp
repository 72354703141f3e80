#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "CompletedTutorial.h"
#include "PictureFile.h"
#include "app/GameScene.h"
#include "app/WindowRunner.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/TestEngine.h"
#include "game/catalogue/EquipmentControllerExtensions.h"
#include "game/catalogue/EquipmentSystem.h"
#include "game/screens/common/Screens.h"
#include "game/screens/shop/ShopUI.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/localization/LocalizationManager.h"
#include "game/shell/profile/PlayerInfo.h"
#include "game/shell/views/UIView.h"
#include "game/world/LevelCycle.h"

namespace fs = std::filesystem;

namespace {

/// The skin's accent: the active tab's cyan.
bool Accent(Color c) { return c.r < 0.25f && c.g > 0.8f && c.b > 0.8f; }
/// The deep-water panels and rows.
bool Panel(Color c) { return c.b > c.r + 0.08f && c.b < 0.45f && c.g < 0.35f; }
/// The buy buttons' green.
bool Green(Color c) { return c.g > 0.5f && c.g > c.r + 0.25f && c.g > c.b + 0.15f; }

/// The game with the play loop's screens, rendered offscreen; each view is opened on a state that
/// shows it at its fullest, and its picture kept in the build folder.
class ScreensPictures {
 public:
  explicit ScreensPictures(SystemLanguage language) : language_(language) {
    renderer_ = OffscreenRenderer::Open();
    if (!renderer_) return;
    GameScene::Build(GameSceneOptions{true, false});
    // Off the boat, so the display is seen under water.
    te_.engine().GetSystem<InputSystem>().Play(InputScript::Parse("60 mouse 640 360\n60 mousebutton 0 down\n61 mousebutton 0 up"));
    te_.Step(300);
    if (LocalizationManager* lm = LocalizationManager::Instance()) lm->SetLocale(language);
    gm_ = GameManager::Instance();
    // The pictures open the views one after another by hand; the dive cycle must not take a
    // closing view for the player moving on.
    if (gm_ && gm_->LevelCycle) gm_->LevelCycle->suppressViewCloseStep = true;
  }
  bool ok() const { return renderer_ && gm_; }
  fs::path Shoot(const std::string& name, int frames = 4) {
    te_.Step(frames);
    const fs::path png = fs::path(LD_GAME_BINARY).parent_path() / ("screens-" + name + "-" + std::string(ToString(language_)) + ".png");
    renderer_->Save(png);
    return png;
  }
  void Open(EquipViewTypes t) {
    gm_->UiView->HideAllView();
    gm_->UiView->ShowView(t);
  }
  /// A catch of three kinds, some gold, pearls and gems to show.
  void Stock() {
    PlayerInfo* p = Screens::Profile();
    p->SetGold(12500);
    p->SetPearls(7);
    p->SetGems(40);
    auto* ops = EquipmentSystem::Instance()->equipmentControllerExt.get();
    for (EquipmentType t : {EquipmentType::Carp1, EquipmentType::Cobia1, EquipmentType::Pike1, EquipmentType::Coralgrouper2})
      ops->CraftOrCreateEquipment(*ops->GetEquipmentByType(t));
    auto killed = p->FishesKilledType();
    killed[EquipmentType::Carp1] = 1;
    killed[EquipmentType::Cobia1] = 2;
    p->SetFishesKilledType(killed);
  }
  GameManager* gm() { return gm_; }

 private:
  TestEngine te_;
  CompletedTutorial tutorialDone_;
  SystemLanguage language_;
  std::unique_ptr<OffscreenRenderer> renderer_;
  GameManager* gm_ = nullptr;
};

void ShootAll(SystemLanguage language, bool check) {
  ScreensPictures s(language);
  if (!s.ok()) {
    if (Required()) FAIL() << "no offscreen picture";
    GTEST_SKIP() << "no GL context for a picture here";
  }
  s.Shoot("hud");
  s.Stock();
  s.Open(EquipViewTypes::FishingPond);
  s.Shoot("selling");
  s.Open(EquipViewTypes::Shop);
  auto* shop = dynamic_cast<ShopUI*>(s.gm()->UiView->GetView(EquipViewTypes::Shop));
  ASSERT_NE(shop, nullptr);
  const char* tabs[] = {"shop-spearguns", "shop-masks", "shop-fins", "shop-wetsuits", "shop-aqualungs"};
  fs::path first;
  for (std::size_t i = 0; i < shop->categoriesDict.size(); ++i) {
    shop->ChangeCategory(shop->categoriesDict[i].first);
    const fs::path png = s.Shoot(tabs[i]);
    if (i == 0) first = png;
  }
  s.Open(EquipViewTypes::Upgrade);
  s.Shoot("upgrade");
  s.Open(EquipViewTypes::SplashOxygenRanOut);
  s.Shoot("splash-oxygen");
  s.Open(EquipViewTypes::SplashYouWereKilled);
  s.Shoot("splash-killed");
  s.Open(EquipViewTypes::Victory);
  s.Shoot("victory", 20);  // after the frame's half-second slide
  if (!check) return;
  // The shop: its panel over the screen, the active tab's cyan and the rows' green buttons.
  Picture pic(first);
  ASSERT_TRUE(pic.ok()) << first;
  EXPECT_GT(pic.Count(60, 100, 840, 500, Panel), 780 * 400 / 3) << "the shop's panel and rows";
  EXPECT_GT(pic.Count(52, 540, 160, 630, Accent), 200) << "the first tab lit";
  EXPECT_GT(pic.Count(600, 100, 840, 500, Green), 2000) << "the rows' buy buttons";
}

}  // namespace

// Every screen of the loop at 1280x720, in English and in Arabic; the shop is checked by region.
TEST(ScreensPicture, TheShopAndEveryLoopScreenRenderInEnglish) { ShootAll(SystemLanguage::English, true); }
TEST(ScreensPicture, EveryLoopScreenRendersInArabic) { ShootAll(SystemLanguage::Arabic, false); }
