/*
 * Drives the upgrade view through buying levels, its effects, its number format and its next
 * button. Most tests write their own price rows into the live parameter table, reload the diver's
 * parameters and only then show the view, because the rows are filled from those values on
 * showing. Money set directly on the profile is likewise picked up by showing the view again.
 * Purchases go through the row's button or its Upgrade method, and are checked on the profile, the
 * row's text and the effects.
 */
#include <gtest/gtest.h>

#include "ScreensStage.h"
#include "game/screens/shop/UpgradeView.h"

namespace screens_test {
namespace {

class Upgrades : public ScreensStage {
 protected:
  UpgradeView& view() { return *screens_.upgrade; }
  // A reference cannot be null, so a missing parameter records a failure and falls back to the
  // first row, which requires the list not to be empty.
  UpgradeItemUI& Row(EquipmentParams p) {
    for (const Ref<UpgradeItemUI>& r : view()._upgradeItemUis)
      if (r->parameter == p) return *r;
    ADD_FAILURE() << "no row";
    return *view()._upgradeItemUis.front();
  }
  // This is the table the game reads, not a copy, so an edit takes effect after ReloadParams.
  ParamsData& table() { return *catalogue_.playerParams->paramDict; }
  // A parameter with no entry in the profile has had nothing bought and counts as level 0.
  int Level(EquipmentParams p) {
    const int* l = profile().ParamLevel().Find(p);
    return l ? *l : 0;
  }
};

// A row shows the value now and after the next level; the button takes exactly the price.
TEST_F(Upgrades, ALevelCostsItsPriceAndRaisesTheValueShown) {
  auto& rows = table().paramDictionary[EquipmentParams::oxygen];
  // The index is the current level, and each row holds the price of leaving it. The nextVal of one
  // row equals the startVal of the following one, and the row of zeros marks the end.
  rows = {{{ParamType::startVal, 40}, {ParamType::nextVal, 50}, {ParamType::goldPrice, 100}, {ParamType::pearlPrice, 0}},
          {{ParamType::startVal, 50}, {ParamType::nextVal, 60}, {ParamType::goldPrice, 300}, {ParamType::pearlPrice, 2}},
          {{ParamType::startVal, 0}, {ParamType::nextVal, 0}, {ParamType::goldPrice, 0}, {ParamType::pearlPrice, 0}}};
  catalogue_.playerParams->ReloadParams();
  SetMoney(99);
  views_->ShowView(EquipViewTypes::Upgrade);
  UpgradeItemUI& row = Row(EquipmentParams::oxygen);
  EXPECT_EQ(TextOf(row.startVal), "40");
  EXPECT_EQ(TextOf(row.nextVal), "50");
  EXPECT_FALSE(row.pearlBlock->activeSelf()) << "a gold-only level";
  EXPECT_FALSE(row.upgradeBtn->interactable());
  // Called directly, past the disabled button, to show that the method checks the money itself.
  row.Upgrade();
  EXPECT_EQ(Level(EquipmentParams::oxygen), 0) << "99 gold does not pay 100";

  SetMoney(100);
  // Showing the view again refills the same row objects, so the reference taken above stays valid.
  views_->ShowView(EquipViewTypes::Upgrade);
  EXPECT_TRUE(row.upgradeBtn->interactable());
  Click(row.upgradeBtn.get());
  EXPECT_EQ(profile().Gold(), 0);
  EXPECT_EQ(Level(EquipmentParams::oxygen), 1);
  EXPECT_EQ(Reported("UPGRADE_OXYGEN"), 1);
  EXPECT_EQ(TextOf(row.startVal), "50") << "the rows were filled again with the new level";
  EXPECT_TRUE(row.pearlBlock->activeSelf());
  // The purchase reaches the diver's own parameter, not just the text of the row.
  EXPECT_FLOAT_EQ(Screens::DiverParam(EquipmentParams::oxygen), 50);

  SetMoney(300, 0, 2);
  views_->ShowView(EquipViewTypes::Upgrade);
  Click(row.upgradeBtn.get());
  EXPECT_EQ(profile().Pearls(), 0);
  EXPECT_EQ(Level(EquipmentParams::oxygen), 2);
  // The end of the table: the maximum mark, no button, and nothing more for sale.
  EXPECT_TRUE(row.maxTxt->activeSelf());
  EXPECT_FALSE(row.paramBlock->activeSelf());
  EXPECT_FALSE(row.upgradeBtn->gameObject()->activeSelf());
  // Gold and pearls are both 0 here and so is the marker's price, so a money check alone would let
  // this through.
  row.Upgrade();
  EXPECT_EQ(Level(EquipmentParams::oxygen), 2) << "the end marker's zero price buys nothing";
}

// A row sparkles once, the first time its level can be paid; a purchase bursts over the diver
// figure; the sparks go when the view closes.
TEST_F(Upgrades, ARowSparklesOnceWhenAffordableAndAPurchaseBurstsOverTheDiver) {
  // The coins must be installed before the view is shown, since this call also hands the effects
  // to views that were set up without them.
  CoinsMagnet* coins = InstallCoins();
  // Every row's first level costs 100 gold, its second far more.
  for (const Ref<UpgradeItemUI>& r : view()._upgradeItemUis)
    table().paramDictionary[r->parameter] = {
        {{ParamType::startVal, 40}, {ParamType::nextVal, 50}, {ParamType::goldPrice, 100}, {ParamType::pearlPrice, 0}},
        {{ParamType::startVal, 50}, {ParamType::nextVal, 60}, {ParamType::goldPrice, 5000}, {ParamType::pearlPrice, 0}},
        {{ParamType::startVal, 0}, {ParamType::nextVal, 0}, {ParamType::goldPrice, 0}, {ParamType::pearlPrice, 0}}};
  catalogue_.playerParams->ReloadParams();
  const std::size_t rows = view()._upgradeItemUis.size();
  ASSERT_GT(rows, 1u);
  SetMoney(99);
  views_->ShowView(EquipViewTypes::Upgrade);
  EXPECT_TRUE(coins->sparkes.empty()) << "nothing can be paid yet";
  SetMoney(100);
  views_->ShowView(EquipViewTypes::Upgrade);
  ASSERT_EQ(coins->sparkes.size(), rows) << "every row can now pay its level";
  UpgradeItemUI& row = Row(EquipmentParams::oxygen);
  // The position is taken at the depth used for sparks, so the distance below compares points on
  // the same plane.
  const Vector3 button = coins->GetWorldPositionFromUI(dynamic_cast<RectTransform*>(row.upgradeBtn->transform()),
                                                       CoinsMagnet::worldZSpark);
  int atButton = 0;
  for (const Ref<GameObject>& spark : coins->sparkes)
    atButton += Vector3::Distance(spark->transform()->position(), button) < 0.01f ? 1 : 0;
  EXPECT_EQ(atButton, 1) << "the oxygen row's spark sits on its button";

  EXPECT_FALSE(coins->upgradeFX->isPlaying());
  Click(row.upgradeBtn.get());
  EXPECT_TRUE(coins->upgradeFX->isPlaying());
  const Vector3 figure =
      coins->GetWorldPositionFromUIWithVerticalOffset(view()._personView(), CoinsMagnet::worldZDepth);
  EXPECT_LT(Vector3::Distance(coins->upgradeFX->transform()->position(), figure), 0.01f)
      << "the burst comes from the diver figure";
  // The purchase refills every row, and the count staying the same shows that no row sparkled
  // twice.
  EXPECT_EQ(coins->sparkes.size(), rows) << "the refilled rows have had their sparkle";
  EXPECT_EQ(profile().Gold(), 0);

  // The reference is taken before hiding because the list is emptied then. It reads as false once
  // the object is destroyed, which is checked after one frame.
  Ref<GameObject> spark = coins->sparkes.front();
  views_->HideView(EquipViewTypes::Upgrade);
  te_.Step(1);
  EXPECT_FALSE(spark);
  EXPECT_TRUE(coins->sparkes.empty());
}

TEST_F(Upgrades, SmallValuesShowOneDecimalAndLargeOnesTheirWholePart) {
  auto& rows = table().paramDictionary[EquipmentParams::speed];
  rows = {{{ParamType::startVal, 3.14f}, {ParamType::nextVal, 12.7f}, {ParamType::goldPrice, 10}}};
  catalogue_.playerParams->ReloadParams();
  views_->ShowView(EquipViewTypes::Upgrade);
  // The row shows the diver's current value, gear included, so the expected 3.1 holds only while
  // gear adds nothing to the table's 3.14.
  ASSERT_FLOAT_EQ(Screens::DiverParam(EquipmentParams::speed), 3.14f) << "no worn gear changes the speed";
  EXPECT_EQ(TextOf(Row(EquipmentParams::speed).startVal), "3.1");
  EXPECT_EQ(TextOf(Row(EquipmentParams::speed).nextVal), "12");
}

TEST_F(Upgrades, TheNextButtonHandsTheSequenceOnOnlyAfterADive) {
  int steps = 0;
  // The subscription is declared after the counter it captures, so it is destroyed first.
  Subscription s = UpgradeView::FireNextStep.Subscribe([&](EquipViewTypes t) { steps += t == EquipViewTypes::Upgrade ? 1 : 0; });
  views_->ShowView(EquipViewTypes::Upgrade);
  // With onHunting set, the button just closes the view. With it cleared, the same call fires the
  // step event once, carrying the upgrade view's type.
  gm_->onHunting = true;
  view().ChooseNextStep();
  EXPECT_EQ(steps, 0);
  EXPECT_FALSE(Open(EquipViewTypes::Upgrade));
  gm_->onHunting = false;
  views_->ShowView(EquipViewTypes::Upgrade);
  view().ChooseNextStep();
  EXPECT_EQ(steps, 1);
}

}  // namespace
}  // namespace screens_test
