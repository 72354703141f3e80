#include <gtest/gtest.h>

#include "ScreensStage.h"
#include "game/catalogue/EquipmentData.h"
#include "game/screens/shop/InventoryCategoryBtn.h"
#include "game/screens/shop/ShopUI.h"
#include "game/screens/shop/ShopsItemUI.h"

namespace screens_test {
namespace {

class Shop : public ScreensStage {
 protected:
  ShopUI& shop() { return *screens_.shop; }
  ShopsItemUI* Row(EquipmentType t) {
    for (const Ref<ShopsItemUI>& r : shop()._shopItemUis)
      if (r && r->goodPassport && r->goodPassport->equipmentType == t) return r.get();
    return nullptr;
  }
  std::vector<EquipmentType> RowTypes() {
    std::vector<EquipmentType> out;
    for (const Ref<ShopsItemUI>& r : shop()._shopItemUis) out.push_back(r->goodPassport->equipmentType);
    return out;
  }
  PassportPtr Worn(EquipmentCategory c) {
    for (const PassportPtr& p : Items())
      if (p->equipmentCategory == c && p->eqSer.state == EquipmentState::PutOn) return p;
    return nullptr;
  }
};

TEST_F(Shop, TheFirstOpeningShowsTheSpeargunsWithTheFirstTabLitAndFourSeparators) {
  views_->ShowView(EquipViewTypes::Shop);
  ASSERT_EQ(shop().categoriesList.size(), 5u);
  EXPECT_TRUE(shop().categoriesList[0]->isActive());
  for (std::size_t i = 1; i < 5; ++i) EXPECT_FALSE(shop().categoriesList[i]->isActive());
  EXPECT_EQ(shop().categoriesParent->childCount(), 9) << "five tabs and four separators";
  for (EquipmentType t : RowTypes()) EXPECT_EQ(record(t)->equipmentCategory, EquipmentCategory::Spearguns);
  EXPECT_FALSE(RowTypes().empty());
  // Six parameter lines, each with one decimal.
  const std::string block = TextOf(shop().playersParams);
  EXPECT_EQ(std::count(block.begin(), block.end(), '\n'), 6) << block;
}

// Gem-priced records follow the others by gem price (ties keep list order); hidden ones and a
// negative gem price have no row.
TEST_F(Shop, GemPricedRowsComeLastByGemPriceAndHiddenOnesNotAtAll) {
  for (EquipmentType t : EquipmentData::TypesOf(EquipmentCategory::Masks)) record(t)->gemsPrice = 0;
  record(EquipmentType::Mask2)->gemsPrice = 30;
  record(EquipmentType::Mask3)->gemsPrice = 10;
  record(EquipmentType::Mask4)->gemsPrice = 30;
  record(EquipmentType::Mask5)->hideInShop = true;
  record(EquipmentType::Mask6)->gemsPrice = -1;
  views_->ShowView(EquipViewTypes::Shop);
  shop().ChangeCategory(EquipmentCategory::Masks);
  const auto types = RowTypes();
  ASSERT_GE(types.size(), 4u);
  const std::vector<EquipmentType> tail(types.end() - 3, types.end());
  EXPECT_EQ(tail, (std::vector{EquipmentType::Mask3, EquipmentType::Mask2, EquipmentType::Mask4}));
  EXPECT_EQ(Row(EquipmentType::Mask5), nullptr);
  EXPECT_EQ(Row(EquipmentType::Mask6), nullptr);
  EXPECT_EQ(types.front(), EquipmentType::Mask1);
}

TEST_F(Shop, ReopeningShowsTheTabLastShownAndBuildingAWatchedRowAnnouncesItEveryTime) {
  int announced = 0;
  Subscription s = ShopUI::onItemLoaded.Subscribe([&](ShopsItemUI* row) { announced += row && row->goodPassport ? 1 : 0; });
  views_->ShowView(EquipViewTypes::Shop);
  EXPECT_EQ(announced, 1) << "Speargun1";
  shop().ChangeCategory(EquipmentCategory::Masks);
  EXPECT_EQ(announced, 2) << "Mask1";
  views_->HideView(EquipViewTypes::Shop);
  views_->ShowView(EquipViewTypes::Shop);
  EXPECT_EQ(announced, 3);
  EXPECT_EQ(shop().currentCat, EquipmentCategory::Masks);
  EXPECT_TRUE(shop().categoriesList[1]->isActive());
  EXPECT_FALSE(shop().categoriesList[0]->isActive());
}

// Buying gear pays its price, puts it on at once over the worn piece of its kind, reports it and
// rebuilds the list, where the row now shows the owned state; a click on the worn piece takes it off.
TEST_F(Shop, BuyingAMaskPaysPutsItOnAndTheNextClicksTakeItOffAndOn) {
  SetMoney(1000);
  views_->ShowView(EquipViewTypes::Shop);
  shop().ChangeCategory(EquipmentCategory::Masks);
  ShopsItemUI* row = Row(EquipmentType::Mask1);
  ASSERT_NE(row, nullptr);
  const int price = record(EquipmentType::Mask1)->goldPrice;
  Click(row->rowButton.get());
  EXPECT_EQ(profile().Gold(), 1000 - price);
  ASSERT_EQ(Count(EquipmentType::Mask1), 1);
  ASSERT_NE(Worn(EquipmentCategory::Masks), nullptr);
  EXPECT_EQ(Worn(EquipmentCategory::Masks)->equipmentType, EquipmentType::Mask1);
  EXPECT_EQ(Reported("BUY_PRODUCT"), 1);
  EXPECT_EQ(Reported("BUY_PRODUCT_MASK1"), 1);
  EXPECT_EQ(profile().FAnalyticsCnt(), 1);
  EXPECT_TRUE(row->gameObject()->isDestroyed()) << "the click rebuilt the list";
  ShopsItemUI* owned = Row(EquipmentType::Mask1);
  ASSERT_NE(owned, nullptr);
  EXPECT_TRUE(owned->isPutOn->activeSelf());
  EXPECT_FALSE(owned->buy->activeSelf());

  // A second mask replaces the first on the diver.
  Click(Row(EquipmentType::Mask2)->rowButton.get());
  EXPECT_EQ(Worn(EquipmentCategory::Masks)->equipmentType, EquipmentType::Mask2);
  Click(Row(EquipmentType::Mask2)->rowButton.get());
  EXPECT_EQ(Worn(EquipmentCategory::Masks), nullptr) << "a click on the worn mask takes it off";
  Click(Row(EquipmentType::Mask1)->rowButton.get());
  EXPECT_EQ(Worn(EquipmentCategory::Masks)->equipmentType, EquipmentType::Mask1);
  EXPECT_EQ(Count(EquipmentType::Mask1), 1) << "putting on buys nothing";
}

// The currency of a record with both prices follows the platform; a shortfall shows its popup
// and leaves money, inventory and the list as they were.
TEST_F(Shop, GemsAreChargedOnlyWhereTheStoreExistsAndAShortfallChargesNothing) {
  const struct {
    CurrentPlatform platform;
    int gold, gems;
    bool bought;
    int goldAfter, gemsAfter;
  } cases[] = {
      {CurrentPlatform::Android, 700, 0, true, 0, 0},     // no store: the gold price
      {CurrentPlatform::Android, 699, 50, false, 699, 50},
      {CurrentPlatform::VK, 0, 12, true, 0, 0},          // the store: the gem price, gold untouched
      {CurrentPlatform::VK, 5000, 11, false, 5000, 11},
  };
  for (const auto& c : cases) {
    for (const PassportPtr& p : Items())
      if (p->equipmentType == EquipmentType::Mask1) ops().DestroyItem(p);
    record(EquipmentType::Mask1)->goldPrice = 700;
    record(EquipmentType::Mask1)->gemsPrice = 12;
    Screens::platformOverride = c.platform;
    SetMoney(c.gold, c.gems);
    popup_->opened.clear();
    views_->ShowView(EquipViewTypes::Shop);
    shop().ChangeCategory(EquipmentCategory::Masks);
    ShopsItemUI* row = Row(EquipmentType::Mask1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->priceGemsObj->activeSelf(), c.platform == CurrentPlatform::VK);
    Click(row->rowButton.get());
    te_.Step(1);
    EXPECT_EQ(Count(EquipmentType::Mask1), c.bought ? 1 : 0);
    EXPECT_EQ(profile().Gold(), c.goldAfter);
    EXPECT_EQ(profile().Gems(), c.gemsAfter);
    EXPECT_EQ(popup_->opened.empty(), c.bought);
    if (!c.bought) {
      EXPECT_FALSE(row->gameObject()->isDestroyed()) << "a failed check does not rebuild";
    }
    views_->HideView(EquipViewTypes::Shop);
  }
}

// A speargun is bought at its first level and upgraded level by level; at the last level nothing
// more is sold, whoever calls the click.
// Each level bought bursts over the diver figure; buying the gun itself or clicking past the last
// level does not.
TEST_F(Shop, ASpeargunUpgradesLevelByLevelAndStopsAtItsLastLevel) {
  CoinsMagnet* coins = InstallCoins();
  ParticleSystem& burst = *coins->upgradeFX;
  PlayerParams& params = *catalogue_.playerParams;
  const int levels = params.speargunDict->LevelCount(EquipmentType::Speargun2);
  ASSERT_GE(levels, 2);
  profile().SetExperience(100000000);
  SetMoney(10000000, 0, 1000);
  views_->ShowView(EquipViewTypes::Shop);
  Click(Row(EquipmentType::Speargun2)->rowButton.get());
  ASSERT_EQ(Count(EquipmentType::Speargun2), 1);
  EXPECT_EQ(Worn(EquipmentCategory::Spearguns)->equipmentType, EquipmentType::Speargun2);
  EXPECT_EQ(TextOf(Row(EquipmentType::Speargun2)->btnUpgrade), Screens::L("upgrade"));
  EXPECT_FALSE(burst.isPlaying());
  const Vector3 figure = coins->GetWorldPositionFromUIWithVerticalOffset(shop()._personView(), CoinsMagnet::worldZDepth);
  for (int level = 1; level < levels; ++level) {
    const int gold = profile().Gold();
    const float price = params.speargunDict->Get(EquipmentType::Speargun2, EquipmentParams::goldPrice, level);
    Click(Row(EquipmentType::Speargun2)->rowButton.get());
    EXPECT_EQ(*profile().SpeargunLevel().Find(EquipmentType::Speargun2), level);
    EXPECT_EQ(profile().Gold(), gold - static_cast<int>(price));
    EXPECT_TRUE(burst.isPlaying()) << "level " << level;
    EXPECT_LT(Vector3::Distance(burst.transform()->position(), figure), 0.01f);
    burst.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  }
  ShopsItemUI* last = Row(EquipmentType::Speargun2);
  EXPECT_FALSE(last->rowButton->interactable());
  EXPECT_FALSE(last->buy->activeSelf());
  const int gold = profile().Gold(), pearls = profile().Pearls();
  last->onClick();  // the quick shop or the tutorial may still call it
  EXPECT_FALSE(burst.isPlaying());
  EXPECT_EQ(*profile().SpeargunLevel().Find(EquipmentType::Speargun2), levels - 1);
  EXPECT_EQ(profile().Gold(), gold);
  EXPECT_EQ(profile().Pearls(), pearls);
}

TEST_F(Shop, WithNoRoomForTheItemNothingIsPaid) {
  SetMoney(1000);
  catalogue_.equipmentSystem->pocket->eqSer.capacity = 0;
  if (catalogue_.equipmentSystem->backpack) catalogue_.equipmentSystem->backpack->eqSer.capacity = 0;
  views_->ShowView(EquipViewTypes::Shop);
  shop().ChangeCategory(EquipmentCategory::Masks);
  Click(Row(EquipmentType::Mask1)->rowButton.get());
  EXPECT_EQ(Count(EquipmentType::Mask1), 0);
  EXPECT_EQ(profile().Gold(), 1000);
  EXPECT_EQ(Reported("BUY_PRODUCT"), 0);
}

// After a drowning, once the first-run tutorial is done, the shop turns to the tab of the air
// item worth buying, badges its row and tells how much air it adds; buying it removes the hint.
TEST_F(Shop, AfterADrowningTheShopPointsAtTheAirItemAndBuyingItClearsTheHint) {
  profile().SetTutorialCompleted(true);
  SetMoney(5000);
  ShopOpenContext::Set(ShopOpenContext::OpenReason::DeathOxygen);
  views_->ShowView(EquipViewTypes::Shop);
  const auto rec = shop()._currentRecommendation;
  ASSERT_TRUE(rec.passport);
  EXPECT_EQ(shop().currentCat, rec.passport->equipmentCategory);
  ShopsItemUI* row = Row(rec.passport->equipmentType);
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->_isRecommended);
  EXPECT_TRUE(row->recommendedBadge->activeSelf());
  EXPECT_TRUE(shop().recommendationMicroText->gameObject()->activeSelf());
  EXPECT_EQ(Reported("SHOP_RECOMMENDATION_SHOWN"), 3);
  EXPECT_EQ(ReportedText("SHOP_RECOMMENDATION_SHOWN", "reason"), "DeathOxygen");
  Click(row->rowButton.get());
  EXPECT_EQ(Reported("SHOP_RECOMMENDATION_PURCHASED"), 1);
  EXPECT_FALSE(shop()._currentRecommendation.passport);
  EXPECT_FALSE(shop().recommendationMicroText->gameObject()->activeSelf());
  for (const Ref<ShopsItemUI>& r : shop()._shopItemUis) EXPECT_FALSE(r->_isRecommended);
}

TEST_F(Shop, BeforeTheTutorialEndsADeathReasonIsDroppedAndNothingIsRecommended) {
  ShopOpenContext::Set(ShopOpenContext::OpenReason::DeathOxygen);
  views_->ShowView(EquipViewTypes::Shop);
  EXPECT_FALSE(shop()._currentRecommendation.passport);
  EXPECT_EQ(ShopOpenContext::Reason(), ShopOpenContext::OpenReason::None);
  EXPECT_EQ(shop().currentCat, EquipmentCategory::Spearguns);
  EXPECT_EQ(Reported("SHOP_RECOMMENDATION_SHOWN"), 0);
}

// While the first-run tutorial runs, the shop after an early run is the whole shop, so that the
// tutorial finds the rows it points at; once the tutorial is done the quick shop's card shows.
TEST_F(Shop, TheQuickShopWaitsForTheEndOfTheFirstRunTutorial) {
  for (const bool tutorialDone : {false, true}) {
    SCOPED_TRACE(tutorialDone ? "tutorial done" : "tutorial running");
    profile().SetTutorialCompleted(tutorialDone);
    SetMoney(5000);
    bool gunRowAnnounced = false;
    Subscription s = ShopUI::onItemLoaded.Subscribe([&](ShopsItemUI* row) {
      gunRowAnnounced |= row && row->goodPassport && row->goodPassport->equipmentType == EquipmentType::Speargun1;
    });
    const int shown = Reported("QUICKSHOP_SHOWN");
    ShopOpenContext::Set(ShopOpenContext::OpenReason::PostRunQuickShop);
    views_->ShowView(EquipViewTypes::Shop);
    EXPECT_EQ(shop().quickShopRoot->activeSelf(), tutorialDone);
    EXPECT_EQ(Reported("QUICKSHOP_SHOWN") - shown, tutorialDone ? 1 : 0);
    EXPECT_EQ(gunRowAnnounced, !tutorialDone) << "the tutorial waits for the starter gun's row";
    if (!tutorialDone) {
      EXPECT_EQ(shop().currentCat, EquipmentCategory::Spearguns);
      EXPECT_TRUE(Row(EquipmentType::Speargun1));
      EXPECT_GT(shop()._shopItemUis.size(), 1u) << "the whole tab, not one card";
      EXPECT_EQ(ShopOpenContext::Reason(), ShopOpenContext::OpenReason::None);
    }
    views_->HideAllView();
  }
}

// The quick shop after an early run: one card, bought with buy-and-dive, and the shop closes.
TEST_F(Shop, TheQuickShopSellsItsOneCardAndClosesEitherWay) {
  profile().SetTutorialCompleted(true);
  SetMoney(5000);
  ShopOpenContext::Set(ShopOpenContext::OpenReason::PostRunQuickShop);
  views_->ShowView(EquipViewTypes::Shop);
  ASSERT_TRUE(shop().quickShopRoot->activeSelf());
  ASSERT_TRUE(shop()._quickShopItemUi);
  const EquipmentType card = shop()._quickShopItemUi->goodPassport->equipmentType;
  EXPECT_EQ(Reported("QUICKSHOP_SHOWN"), 1);
  Click(shop().quickShopBuyAndContinueButton.get());
  EXPECT_EQ(Count(card), 1);
  EXPECT_FALSE(Open(EquipViewTypes::Shop));
  EXPECT_EQ(ShopOpenContext::Reason(), ShopOpenContext::OpenReason::None);

  ShopOpenContext::Set(ShopOpenContext::OpenReason::PostRunQuickShop);
  SetMoney(0);
  views_->ShowView(EquipViewTypes::Shop);
  Click(shop().quickShopSkipButton.get());
  EXPECT_FALSE(Open(EquipViewTypes::Shop));
  EXPECT_EQ(Reported("QUICKSHOP_SKIP"), 1);
}

}  // namespace
}  // namespace screens_test
