// The coin and spark effects in the assembled game: the views that fly them find the screen's
// one effect component, whatever order the scene builds them in.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/GameScene.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Button.h"
#include "game/catalogue/EquipmentControllerExtensions.h"
#include "game/catalogue/EquipmentSystem.h"
#include "game/screens/effects/CoinsMagnet.h"
#include "game/screens/shop/FishingPondUI.h"
#include "game/screens/shop/UpgradeView.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/views/UIView.h"

namespace fs = std::filesystem;

namespace {

struct TempDir {
  fs::path path;
  TempDir() {
    // mkdtemp replaces the X characters in place, so the template must be a writable string.
    std::string t = (fs::temp_directory_path() / "lakediver-effects-XXXXXX").string();
    path = mkdtemp(t.data());
  }
  ~TempDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

}  // namespace

TEST(ScreenEffects, ASoldFishFliesItsCoinsInTheAssembledGame) {
  // Declared before the engine and so destroyed after it, which keeps the data folder in place
  // until the engine has shut down.
  TempDir dir;
  TestEngine::Options o;
  o.dataDir = dir.path;
  TestEngine te(o);
  GameScene::Build(GameSceneOptions{true, false});
  te.Step(30);
  UIView& views = *GameManager::Instance()->UiView;
  ASSERT_TRUE(views._coinsMagnet);
  auto* upgrade = dynamic_cast<UpgradeView*>(views.GetView(EquipViewTypes::Upgrade));
  ASSERT_TRUE(upgrade);
  // Both views must hold the same component, or the coins could fly in one that the check below
  // does not look at.
  EXPECT_EQ(upgrade->_coinsMagnet.get(), views._coinsMagnet);

  auto* pond = dynamic_cast<FishingPondUI*>(views.GetView(EquipViewTypes::FishingPond));
  ASSERT_TRUE(pond);
  EquipmentControllerExtensions& items = *EquipmentSystem::Instance()->equipmentControllerExt;
  // The pond needs a fish to sell, so one is created before the view is opened.
  ASSERT_TRUE(items.CraftOrCreateEquipment(*items.GetEquipmentByType(EquipmentType::Carp1)));
  views.HideAllView();
  views.ShowView(EquipViewTypes::FishingPond);
  ASSERT_FALSE(pond->fishItems.empty());
  pond->fishItems.front()->btnBuy->onClick.Invoke();
  // No frame is stepped after the click, so the flight must be listed by the time the button's
  // handler returns.
  ASSERT_EQ(views._coinsMagnet->coinsParticlesList.size(), 1u);
  EXPECT_TRUE(views._coinsMagnet->coinsParticlesList.front());
}
