#include <gtest/gtest.h>

#include "ScreensStage.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/hud/MoneyUI.h"
#include "game/screens/shop/FishingPondUI.h"

namespace screens_test {
namespace {

class Selling : public ScreensStage {
 protected:
  FishingPondUI& pond() { return *screens_.fishingPond; }
  /// Sets the income factor of the profile's level (level 1 for a profile that never bought one).
  void SetIncome(float factor) {
    auto& rows = catalogue_.playerParams->paramDict->paramDictionary[EquipmentParams::income];
    for (auto& row : rows) row[ParamType::startVal] = factor;
  }
  PassportPtr Fish(EquipmentType t, int price) {
    PassportPtr f = Give(t);
    f->goldPrice = price;
    return f;
  }
  std::vector<int> ShownPrices() {
    std::vector<int> out;
    for (const Ref<FishItemUI>& r : pond().fishItems) out.push_back(std::stoi(TextOf(r->priceSilver)));
    return out;
  }
};

// The catch is listed by price and sells for the price times the income, rounded up per fish;
// the whole catch at once pays per fish too, doubled or not, and reports its undoubled value.
TEST_F(Selling, OneFishAndTheWholeCatchPayTheirPriceTimesTheIncomeRoundedUp) {
  for (const int cnt : {1, 2}) {
    for (const PassportPtr& p : Items())
      if (p->equipmentCategory == EquipmentCategory::Fishes) ops().DestroyItem(p);
    SetIncome(1.5f);
    SetMoney(0);
    Fish(EquipmentType::Carp1, 30);
    PassportPtr cheap = Fish(EquipmentType::Cobia, 10);
    Fish(EquipmentType::Coralgrouper, 20);
    views_->ShowView(EquipViewTypes::FishingPond);
    EXPECT_EQ(ShownPrices(), (std::vector{10, 20, 30}));
    EXPECT_FLOAT_EQ(pond().maxSumm, 90);
    Click(pond().fishItems.front()->btnBuy.get());
    EXPECT_EQ(profile().Gold(), 15);
    float sum = -1;
    Subscription s = FishingPondUI::SellFishSum.Subscribe([&](float v) { sum = v; });
    te_.Step(1);  // the view rebuilds at the end of the frame
    EXPECT_EQ(ShownPrices(), (std::vector{20, 30}));
    pond().ApplyRewarded(cnt);
    EXPECT_EQ(profile().Gold(), 15 + 75 * cnt);
    EXPECT_FLOAT_EQ(sum, 75);
    EXPECT_FALSE(Open(EquipViewTypes::FishingPond));
  }
  SetIncome(1.42f);
  SetMoney(0);
  Fish(EquipmentType::Carp1, 10);
  views_->ShowView(EquipViewTypes::FishingPond);
  Click(pond().fishItems.front()->btnBuy.get());
  EXPECT_EQ(profile().Gold(), 15) << "14.2 rounds up";
}

// The row stays until the end of the frame: a second tap, or the sell-all in the same frame,
// must not pay for the same fish again.
TEST_F(Selling, AFishIsPaidForOnceHoweverOftenItsRowIsTapped) {
  SetIncome(1);
  SetMoney(0);
  Fish(EquipmentType::Carp1, 40);
  int sold = 0;
  Subscription s = FishItemUI::SellFish.Subscribe([&](const PassportPtr& p) { sold += p && p->goldPrice == 40 ? 1 : 0; });
  views_->ShowView(EquipViewTypes::FishingPond);
  FishItemUI* row = pond().fishItems.front().get();
  row->onClick();
  row->onClick();
  pond().SellAllFish();
  EXPECT_EQ(profile().Gold(), 40);
  EXPECT_EQ(sold, 1) << "the event carries the sold fish once";
  EXPECT_EQ(Reported("SELL_ONE_FISH"), 1);
}

// The early cycles sell the catch by themselves after 0.35 s and make the next shop a quick shop,
// unless a death reason stands; closing the view first cancels it.
TEST_F(Selling, TheEarlyCyclesSellTheCatchByThemselves) {
  using Reason = ShopOpenContext::OpenReason;
  const struct {
    int cycle;
    Reason reason;
    bool sold;
  } cases[] = {
      {1, Reason::None, true},          {3, Reason::None, true},         {4, Reason::None, true},
      {5, Reason::None, false},         {0, Reason::None, false},        {3, Reason::DeathOxygen, false},
      {3, Reason::DeathKilled, false},
  };
  SetIncome(1);
  for (const auto& c : cases) {
    SetMoney(0);
    Fish(EquipmentType::Carp1, 10);
    profile().SetCurrentLevelCycle(c.cycle);
    ShopOpenContext::Set(c.reason);
    views_->ShowView(EquipViewTypes::FishingPond);
    te_.Advance(0.2);
    EXPECT_EQ(profile().Gold(), 0) << "cycle " << c.cycle;
    te_.Advance(0.3);
    EXPECT_EQ(profile().Gold(), c.sold ? 10 : 0) << "cycle " << c.cycle;
    EXPECT_EQ(ShopOpenContext::Reason(), c.sold ? Reason::PostRunQuickShop : c.reason) << "cycle " << c.cycle;
    EXPECT_EQ(Open(EquipViewTypes::FishingPond), !c.sold) << "cycle " << c.cycle;
    views_->HideAllView();
    for (const PassportPtr& p : Items())
      if (p->equipmentCategory == EquipmentCategory::Fishes) ops().DestroyItem(p);
  }
  Fish(EquipmentType::Carp1, 10);
  SetMoney(0);
  ShopOpenContext::Clear();
  profile().SetCurrentLevelCycle(2);
  views_->ShowView(EquipViewTypes::FishingPond);
  te_.Advance(0.1);
  views_->HideView(EquipViewTypes::FishingPond);
  te_.Advance(1);
  EXPECT_EQ(profile().Gold(), 0) << "closed before the sale";
}

// Selling at double price with no advertisement ready sells at double price at once; with one
// ready the catch sells when the reward comes. An advertisement closed before its end sells
// nothing: the catch stays for a plain sale and the doubled button goes with the advertisement.
TEST_F(Selling, TheDoubleSaleFollowsTheAdvertisement) {
  SetIncome(1);
  profile().SetCurrentLevelCycle(6);
  const struct {
    bool ready, rewards;
    int gold;
    bool stillOpen;
  } cases[] = {{false, false, 40, false}, {true, true, 40, false}, {true, false, 0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "ready " << c.ready << " rewards " << c.rewards);
    for (const PassportPtr& p : Items())
      if (p->equipmentCategory == EquipmentCategory::Fishes) ops().DestroyItem(p);
    SetMoney(0);
    Fish(EquipmentType::Carp1, 20);
    fakeAds_->ready = c.ready;
    fakeAds_->rewards = c.rewards;
    views_->ShowView(EquipViewTypes::FishingPond);
    EXPECT_EQ(pond().btnSellAllx2->activeSelf(), c.ready);
    pond().SellAllFishx2();
    te_.Step(1);
    EXPECT_EQ(profile().Gold(), c.gold);
    EXPECT_EQ(Open(EquipViewTypes::FishingPond), c.stillOpen);
    if (c.stillOpen) {
      EXPECT_FALSE(pond().btnSellAllx2->activeSelf()) << "no doubling without a loaded advertisement";
      pond().SellAllFish();
      EXPECT_EQ(profile().Gold(), 20) << "the catch sells at its plain price";
    }
    views_->HideAllView();
  }
}

// A sold fish sends its coins from its price to the gold counter, the whole catch from the other
// sell button; the flying copies go when the view closes, and the counter shows the gold earned.
TEST_F(Selling, CoinsFlyFromTheSaleToTheGoldCounterAndGoWithTheView) {
  CoinsMagnet* coins = InstallCoins();
  SetIncome(1);
  SetMoney(0);
  profile().SetCurrentLevelCycle(6);
  Fish(EquipmentType::Carp1, 30);
  Fish(EquipmentType::Cobia, 10);
  views_->ShowView(EquipViewTypes::FishingPond);
  const Vector3 counter = coins->GetWorldPositionFromUI(pond().goldUI.get(), CoinsMagnet::worldZDepth);

  FishItemUI* row = pond().fishItems.front().get();
  const Vector3 price = coins->GetWorldPositionFromUI(dynamic_cast<RectTransform*>(row->priceGoldObj->transform()),
                                                      CoinsMagnet::worldZDepth);
  Click(row->btnBuy.get());
  ASSERT_EQ(coins->coinsParticlesList.size(), 1u);
  Ref<GameObject> flight = coins->coinsParticlesList.front();
  ASSERT_TRUE(flight);
  EXPECT_LT(Vector3::Distance(flight->transform()->position(), price), 0.01f) << "starts at the row's price";
  te_.Step(1);
  EXPECT_GT(flight->GetComponent<ParticleSystem>()->particleCount(), 0) << "coins are flying";
  te_.Advance(coins->flightSeconds + 0.1);
  EXPECT_LT(Vector3::Distance(flight->transform()->position(), counter), 0.01f) << "lands on the gold counter";

  pond().SellAllFish();
  EXPECT_TRUE(coins->coinsParticles->isPlaying()) << "the whole catch plays the coin effect itself";
  te_.Advance(coins->flightSeconds + 0.1);
  EXPECT_LT(Vector3::Distance(coins->coinsParticles->transform()->position(), counter), 0.01f);
  EXPECT_FALSE(Open(EquipViewTypes::FishingPond));
  te_.Step(1);
  EXPECT_FALSE(flight) << "the copies go with the view";
  EXPECT_TRUE(coins->coinsParticlesList.empty());
  EXPECT_EQ(profile().Gold(), 40);
  auto* money = pond().gameObject()->GetComponentInChildren<MoneyUI>(true);
  ASSERT_TRUE(money);
  te_.Advance(2.5);  // the counter's highlight is over
  EXPECT_EQ(TextOf(money->moneyCount), "40");
}

TEST_F(Selling, TheLastCatchValueIs200BeforeAnySellingViewAnd0AfterAnEmptyOne) {
  FishingPondUI::_lastInstance = nullptr;
  EXPECT_FLOAT_EQ(FishingPondUI::GetMaxFishSum(), 200);
  pond().Init(views_);
  views_->ShowView(EquipViewTypes::FishingPond);
  EXPECT_FLOAT_EQ(FishingPondUI::GetMaxFishSum(), 0);
  EXPECT_TRUE(pond().emptyTtl->activeSelf());
  EXPECT_TRUE(pond().btnNext->activeSelf());
  EXPECT_FALSE(pond().btnSellFish->gameObject()->activeSelf());
}

// The collection lists the lake's kinds in ring order, titled once caught, "???" before.
TEST_F(Selling, TheCollectionNamesTheKindsCaughtAndHidesTheOthers) {
  profile().SetLake(0);
  std::vector<PassportPtr> kinds;
  for (const PassportPtr& p : Screens::Catalogue())
    if (p->equipmentCategory == EquipmentCategory::Fishes && p->GetParamOr(EquipmentParams::locationId, -1) == 0) kinds.push_back(p);
  ASSERT_GE(kinds.size(), 2u);
  auto killed = profile().FishesKilledType();
  killed[kinds[1]->equipmentType] = 1;
  profile().SetFishesKilledType(killed);
  views_->ShowView(EquipViewTypes::FishingPond);
  const auto& cells = pond().fishTask->fishs;
  ASSERT_EQ(cells.size(), kinds.size());
  int titled = 0;
  for (const Ref<FishTaskItemUI>& cell : cells) {
    const std::string t = TextOf(cell->titleText);
    if (t == kinds[1]->GetTitle()) ++titled;
    else EXPECT_EQ(t, "???");
  }
  EXPECT_EQ(titled, 1);
}

}  // namespace
}  // namespace screens_test
