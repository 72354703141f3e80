/*
 * Feeds hand-made goods to the shop's recommendation resolver and checks which record it picks, in
 * which currency, and whether the player can pay. Each call passes the reason the shop opened, the
 * goods, the items already owned and a base of 60 seconds of air. The player's money is not an
 * argument: it is read from the fixture's profile, so SetMoney has to come before the call it
 * should affect. The platform override steers the currency in the same way, and the fixture resets
 * it around each test.
 */
#include <gtest/gtest.h>

#include "ScreensStage.h"
#include "game/screens/shop/ShopRecommendationResolver.h"

namespace screens_test {
namespace {

using R = ShopRecommendationResolver;
using Reason = ShopOpenContext::OpenReason;

// The oxygen argument is a share of the base air, not seconds: 0.2 on a base of 60 adds 12
// seconds. The record is built on its own and never enters the fixture's catalogue.
PassportPtr Gear(EquipmentCategory cat, EquipmentType type, int gold, float oxygen, int gems = 0, bool hidden = false) {
  auto p = std::make_shared<EquipmentPassport>();
  p->equipmentCategory = cat;
  p->equipmentType = type;
  p->goldPrice = gold;
  p->gemsPrice = gems;
  p->hideInShop = hidden;
  p->SetParam(EquipmentParams::oxygen, oxygen);
  return p;
}
PassportPtr Mask(EquipmentType t, int gold, float o) { return Gear(EquipmentCategory::Masks, t, gold, o); }
PassportPtr Lung(EquipmentType t, int gold, float o) { return Gear(EquipmentCategory::Aqualungs, t, gold, o); }

// Inside these tests the plain name Recommendation means this fixture, so the resolver's result
// type has to be written R::Recommendation.
class Recommendation : public ScreensStage {};

// After a drowning the best air per coin wins among what the player can pay, then among the
// rest; between equal values the dearer one.
TEST_F(Recommendation, AfterADrowningTheMostAirPerCoinIsChosen) {
  // Value is seconds gained divided by price. In the first case the mask gives 0.2 * 60 / 100 =
  // 0.12 and the aqualung 0.3 * 60 / 200 = 0.09. In the second both give 0.06. In the third the
  // aqualung's 0.18 beats the mask's 0.06, but 150 gold does not cover its price of 200.
  const struct {
    const char* name;
    int gold;
    std::vector<PassportPtr> goods;
    EquipmentType expected;
    bool affordable;
  } cases[] = {
      {"0.12 s per coin beats 0.09", 1000, {Mask(EquipmentType::Mask1, 100, 0.2f), Lung(EquipmentType::Aqualung1, 200, 0.3f)},
       EquipmentType::Mask1, true},
      {"equal value: the dearer", 1000, {Mask(EquipmentType::Mask1, 100, 0.1f), Lung(EquipmentType::Aqualung1, 200, 0.2f)},
       EquipmentType::Aqualung1, true},
      {"an unaffordable better one loses", 150, {Mask(EquipmentType::Mask1, 100, 0.1f), Lung(EquipmentType::Aqualung1, 200, 0.6f)},
       EquipmentType::Mask1, true},
      {"none affordable: the best of all", 50, {Mask(EquipmentType::Mask1, 100, 0.1f), Lung(EquipmentType::Aqualung1, 200, 0.6f)},
       EquipmentType::Aqualung1, false},
      {"hidden and other kinds are not candidates", 1000,
       {Gear(EquipmentCategory::Fins, EquipmentType::Fins1, 10, 5.0f), Gear(EquipmentCategory::Masks, EquipmentType::Mask2, 10, 5.0f, 0, true),
        Mask(EquipmentType::Mask1, 100, 0.1f)},
       EquipmentType::Mask1, true},
  };
  for (const auto& c : cases) {
    SetMoney(c.gold);
    const R::Recommendation r = R::Resolve(Reason::DeathOxygen, c.goods, {}, 60);
    ASSERT_TRUE(r.passport) << c.name;
    EXPECT_EQ(r.passport->equipmentType, c.expected) << c.name;
    EXPECT_EQ(r.affordable, c.affordable) << c.name;
    EXPECT_EQ(r.priceCurrency, R::PriceCurrency::Gold) << c.name;
  }
  SetMoney(1000);
  const auto r = R::Resolve(Reason::DeathOxygen, {Mask(EquipmentType::Mask1, 100, 0.2f)}, {}, 60);
  // 0.2 of 60 seconds is 12 seconds, which is 20 percent of the base.
  EXPECT_FLOAT_EQ(r.oxygenDeltaSeconds, 12);
  EXPECT_FLOAT_EQ(r.oxygenDeltaPercent, 20);
}

TEST_F(Recommendation, NothingIsRecommendedWhenEveryAirItemIsOwned) {
  SetMoney(1000);
  const std::vector<PassportPtr> goods = {Mask(EquipmentType::Mask1, 100, 0.2f), Lung(EquipmentType::Aqualung1, 200, 0.3f)};
  // An empty passport is the answer both when all the goods are owned and when there are no goods,
  // so callers must test it before reading the record.
  EXPECT_FALSE(R::Resolve(Reason::DeathOxygen, goods, goods, 60).passport);
  EXPECT_FALSE(R::Resolve(Reason::DeathOxygen, {}, {}, 60).passport);
}

// After a kill, and for a quick shop whose air pick is out of reach, the cheapest record of the
// goods: a gem price counts 100000 more than its amount.
TEST_F(Recommendation, TheFallbackIsTheCheapestRecordWithGemsCountedDear) {
  Screens::platformOverride = CurrentPlatform::Yandex;  // a platform with the currency store
  // Ten gold and no gems put every priced record out of reach, so the quick shop below has to use
  // the fallback.
  SetMoney(10, 0);
  const std::vector<PassportPtr> goods = {
      Gear(EquipmentCategory::Spearguns, EquipmentType::Speargun2, 500, 0),
      Gear(EquipmentCategory::Fins, EquipmentType::Fins1, 0, 0, 5),  // 100005
      Gear(EquipmentCategory::WetSuits, EquipmentType::WetSuit1, 300, 0),
      Gear(EquipmentCategory::Masks, EquipmentType::Mask3, 0, 0),  // no price: not for sale
      Lung(EquipmentType::Aqualung1, 400, 0.5f),
  };
  // The wet suit at 300 is below the aqualung at 400, the speargun at 500 and the fins at 100005.
  // The unpriced mask must be skipped, or its zero would win.
  const auto killed = R::Resolve(Reason::DeathKilled, goods, {}, 60);
  ASSERT_TRUE(killed.passport);
  EXPECT_EQ(killed.passport->equipmentType, EquipmentType::WetSuit1);
  EXPECT_EQ(killed.oxygenDeltaSeconds, 0);
  const auto quick = R::Resolve(Reason::PostRunQuickShop, goods, {}, 60);
  ASSERT_TRUE(quick.passport);
  EXPECT_EQ(quick.passport->equipmentType, EquipmentType::WetSuit1) << "the aqualung is out of reach";
  // With 1000 gold the aqualung can be paid, and the quick shop prefers it to the cheaper wet
  // suit.
  SetMoney(1000);
  EXPECT_EQ(R::Resolve(Reason::PostRunQuickShop, goods, {}, 60).passport->equipmentType, EquipmentType::Aqualung1);
}

// The price a record costs depends on the store: gems where it exists, else the gold price.
TEST_F(Recommendation, GemPricedRecordsCostGoldWhereThereIsNoStore) {
  const auto both = Gear(EquipmentCategory::Masks, EquipmentType::Mask1, 700, 0.1f, 12);
  Screens::platformOverride = CurrentPlatform::Android;
  EXPECT_EQ(R::GetPrice(both), std::make_pair(700, R::PriceCurrency::Gold));
  Screens::platformOverride = CurrentPlatform::VK;
  EXPECT_EQ(R::GetPrice(both), std::make_pair(12, R::PriceCurrency::Gems));
  // Exactly enough is enough: 12 gems pay 12 but not 13. A record without a currency cannot be
  // bought, even at a price of zero.
  SetMoney(0, 12);
  EXPECT_TRUE(R::IsAffordable(both, 12, R::PriceCurrency::Gems));
  EXPECT_FALSE(R::IsAffordable(both, 13, R::PriceCurrency::Gems));
  EXPECT_FALSE(R::IsAffordable(both, 0, R::PriceCurrency::None));
}

}  // namespace
}  // namespace screens_test
