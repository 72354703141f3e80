/*
 * Drives the store from a press to the goods: page contents, the popups that confirm a purchase or
 * name a shortage, payments for real money, deliveries and the offers. Most tests set the balances
 * with Funds, call BuyItem or DeliverProduct, then read the last popup and the profile. Goods
 * priced in gems go through a confirmation popup, while goods for money wait in the payment panel
 * until its button is clicked. UserPurchases and the logged events show how often a purchase
 * really went through. The last tests cover number formats and how often the offer panel may
 * appear.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/catalogue/EquipmentControllerExtensions.h"
#include "game/screens/hud/MoneyUI.h"
#include "game/screens/menu/MenusStage.h"
#include "game/screens/menu/ScreenAccess.h"
#include "game/screens/scene/ScreensLayouts.h"
#include "game/screens/store/InAppShop.h"
#include "game/screens/store/OfferBtn.h"
#include "game/screens/store/OfferUI.h"
#include "game/screens/store/PaymentStandIn.h"
#include "game/screens/store/UserPurchases.h"

using namespace menus_test;

namespace {

class Store : public MenusStage {
 protected:
  InAppShop* store() { return menus_.store; }
  PaymentStandIn* payment() { return menus_.payment; }
  PassportPtr Record(EquipmentType t) { return EquipmentSystem::Instance()->loaderEquipment->FindRecord(t); }
  // Pearls go to zero as well, so a pearl grant can be compared with its bare amount.
  void Funds(int gems, int gold) {
    profile().SetGems(gems);
    profile().SetGold(gold);
    profile().SetPearls(0);
  }
  // Labels of the popup opened last, in order. At least one popup must have been opened, since
  // back() on an empty list is undefined.
  std::vector<std::string> Buttons() {
    std::vector<std::string> out;
    for (const ButtonAction& b : popup_->opened.back().ButtonsActions()) out.push_back(b.Name());
    return out;
  }
};

TEST_F(Store, PagesListGemPricesFirstThenMoneyPricesEachAscending) {
  for (int page = 0; page < 4; ++page) {
    const std::vector<PassportPtr> rows = store()->PageRecords(page);
    ASSERT_FALSE(rows.empty()) << "page " << page;
    // Turns true at the first row without a gem price and stays so. Before that, neighbours are
    // compared by gems, afterwards by priceUSD. The first money row after a gem row is compared
    // with nothing, as the two prices have no common unit.
    bool money = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      EXPECT_FALSE(rows[i]->hideInShop);
      if (rows[i]->gemsPrice <= 0) money = true;
      if (i == 0) continue;
      if (!money) {
        EXPECT_LE(rows[i - 1]->gemsPrice, rows[i]->gemsPrice) << "page " << page << " row " << i;
      }
      if (money && rows[i - 1]->gemsPrice <= 0) {
        EXPECT_LE(rows[i - 1]->priceUSD, rows[i]->priceUSD);
      }
    }
  }
  const std::vector<PassportPtr> gems = store()->PageRecords(2);
  EXPECT_EQ(gems.front()->equipmentType, EquipmentType::Gems1);
  EXPECT_EQ(gems.back()->equipmentType, EquipmentType::Gems6);
}

TEST_F(Store, EachPageShowsItsRowsAndItsOwnBanner) {
  views_->ShowView(EquipViewTypes::InAppShop);
  struct Page {
    int index;
    GameObject* banner;
  };
  // Pages 0 and 3 share the equipment banner. The count of active banners below shows that the
  // banner of the page before was switched off, not merely covered.
  for (const Page& p : {Page{0, store()->offerEquipment.get()}, Page{1, store()->offerGold.get()},
                        Page{2, store()->offerGems.get()}, Page{3, store()->offerEquipment.get()}}) {
    store()->ShowPage(p.index);
    EXPECT_EQ(store()->itemUis.size(), store()->PageRecords(p.index).size());
    EXPECT_TRUE(p.banner->activeSelf()) << "page " << p.index;
    int shown = 0;
    for (GameObject* b : {store()->offerEquipment.get(), store()->offerGold.get(), store()->offerGems.get()})
      shown += b->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
  }
  ASSERT_EQ(store()->leftButtonsUis.size(), 4u);
  store()->ShowPage(1);
  // Colours are written as hex channels and divided by 255 to fit the 0 to 1 range: 0x68 is 104,
  // about 0.41.
  const Color blue(0, 0x68 / 255.f, 0xBD / 255.f, 1), slate(0x44 / 255.f, 0x55 / 255.f, 0x66 / 255.f, 1);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(store()->leftButtonsUis[k]->bg->color(), k == 1 ? blue : slate) << k;
  EXPECT_EQ(store()->itemUis.front()->price->text(), "20");
  EXPECT_EQ(store()->itemUis.front()->count->text(), "1000");
}

// One purchase attempt: the balances before it, the titles of the popups expected in order, and
// the buttons of the last of them.
struct BuyCase {
  const char* name;
  EquipmentType type;
  int gems, gold;
  std::vector<std::string> popups;
  std::vector<std::string> lastButtons;
};

class StoreBuy : public Store, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(StoreBuy, AsksForConfirmationOrSaysWhatIsMissing) {
  const BuyCase c = GetParam();
  Funds(c.gems, c.gold);
  store()->BuyItem(Record(c.type), false);
  std::vector<std::string> titles;
  // The queue shows one popup at a time; each close lets the next one in.
  while (popup_->opened.size() > titles.size()) {
    titles.push_back(popup_->opened.back().Title());
    // Stops with the last expected popup still open, for Buttons() to read. With two expected
    // titles, the first pass records one and closes it, and the second records the other and stops
    // here. If closing brings up no further popup, the loop ends and the shorter list fails the
    // comparison.
    if (titles.size() == c.popups.size()) break;
    popup_->Close();
  }
  EXPECT_EQ(titles, c.popups);
  if (!c.popups.empty()) {
    EXPECT_EQ(Buttons(), c.lastButtons);
  }
  EXPECT_EQ(profile().Gems(), c.gems) << "nothing is charged before a confirmation";
  EXPECT_EQ(profile().Gold(), c.gold);
}

// Gold1 costs 20 gems, so 30 cover it and 10 do not. Mask15 has a price in both currencies: 20
// gems and 100 gold fall short in each and give two popups, while 50000 gold leaves only the gems
// missing.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoreBuy,
    ::testing::Values(
        BuyCase{"GemsCover", EquipmentType::Gold1, 30, 0, {"Confirm your purchase"}, {"Cancel", "20"}},
        BuyCase{"GemsShort", EquipmentType::Gold1, 10, 0, {"Insufficient funds"}, {"Cancel", "Buy"}},
        BuyCase{"GemsAndGoldShort", EquipmentType::Mask15, 20, 100,
                {"Insufficient funds", "Insufficient funds"}, {"Cancel", "Buy"}},
        BuyCase{"GemsShortGoldCovers", EquipmentType::Mask15, 20, 50000, {"Insufficient funds"}, {"Cancel", "Buy"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct GrantCase {
  const char* name;
  EquipmentType type;
  int gems, gold, pearls;
};

class StoreGrant : public Store, public ::testing::WithParamInterface<GrantCase> {};

TEST_P(StoreGrant, ConfirmingChargesTheGemsAndGrantsTheAmount) {
  const GrantCase c = GetParam();
  Funds(500, 0);
  store()->BuyItem(Record(c.type), false);
  // The confirming button carries the gem price as its label, so the label is taken from the
  // record.
  PressPopupButton(std::to_string(Record(c.type)->gemsPrice));
  EXPECT_EQ(profile().Gems(), c.gems);
  EXPECT_EQ(profile().Gold(), c.gold);
  EXPECT_EQ(profile().Pearls(), c.pearls);
}

// Starting from 500 gems, Gold2 takes 100 and leaves 400, and Pearl1 takes 50 and leaves 450.
INSTANTIATE_TEST_SUITE_P(Currencies, StoreGrant,
                         ::testing::Values(GrantCase{"Gold", EquipmentType::Gold2, 400, 5500, 0},
                                           GrantCase{"Pearls", EquipmentType::Pearl1, 450, 0, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Store, ConfirmationFindsTheGemsSpentMeanwhileAndGrantsNothing) {
  Funds(30, 0);
  store()->BuyItem(Record(EquipmentType::Gold1), false);
  // The balance falls below the price of 20 while the popup is open, so the check made when it
  // opened no longer holds and confirming has to check again.
  profile().SetGems(5);
  PressPopupButton("20");
  EXPECT_EQ(profile().Gems(), 5);
  EXPECT_EQ(profile().Gold(), 0);
  // The shortage popup is looked for after a step of time, once the confirmation has gone.
  te_.Step(1);
  EXPECT_EQ(popup_->opened.back().Title(), "Insufficient funds");
}

TEST_F(Store, CrystalsPopupLeadsToTheGemsPage) {
  views_->ShowView(EquipViewTypes::InAppShop);
  Funds(0, 0);
  store()->BuyItem(Record(EquipmentType::Gold1), false);
  PressPopupButton("Buy");
  EXPECT_EQ(store()->currentPage, 2);
  EXPECT_EQ(store()->itemUis.front()->passport->equipmentType, EquipmentType::Gems1);
}

// The add button beside each counter closes whatever is open and shows the store on the page
// of that currency.
TEST_F(Store, MoneyPanelAddButtonsOpenTheStoreOnTheirCurrencysPage) {
  MoneyUI* money = ScreensLayouts::Money(UiBuilder::Panel(views_->transform(), "TopBar"));
  const struct {
    const char* what;
    Ref<GameObject> button;
    int page;
  } cases[] = {{"gold", money->addGold, 1}, {"gems", money->addGems, 2}, {"pearls", money->addPearl, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    views_->HideAllView();
    views_->ShowView(EquipViewTypes::Lakes);
    // Page 0 is none of the expected pages, so a page left over from the case before cannot pass
    // for the result of this click. Lakes is opened so that the button has a view to close.
    store()->ShowPage(0);
    Click(c.button.get());
    EXPECT_FALSE(views_->IsOpen(EquipViewTypes::Lakes));
    EXPECT_TRUE(views_->IsOpen(EquipViewTypes::InAppShop));
    EXPECT_EQ(store()->currentPage, c.page);
    const std::vector<PassportPtr> records = store()->PageRecords(c.page);
    ASSERT_EQ(store()->itemUis.size(), records.size());
    EXPECT_EQ(store()->itemUis.front()->passport, records.front());
  }
}

TEST_F(Store, MoneyForAdsPaysGemsOnceTheAdvertisementIsWatched) {
  // With an advertisement ready, the same Mask15 that otherwise reports insufficient funds offers
  // money for ads instead.
  ReadyAds();
  Funds(0, 0);
  store()->BuyItem(Record(EquipmentType::Mask15), false);
  ASSERT_EQ(Buttons(), (std::vector<std::string>{"Money for ads", "Close"}));
  PressPopupButton("Money for ads");
  EXPECT_EQ(profile().Gems(), 0);
  te_.Advance(12);
  EXPECT_EQ(profile().Gems(), 200);
  EXPECT_EQ(profile().Gold(), 0);
}

TEST_F(Store, RealMoneyGoodsWaitForAConfirmedPayment) {
  Funds(0, 0);
  store()->BuyItem(Record(EquipmentType::Gems1), false);
  ASSERT_TRUE(payment()->isWaiting());
  EXPECT_TRUE(payment()->panel->activeSelf());
  EXPECT_EQ(profile().Gems(), 0) << "nothing before the payment";
  // A second press while the payment waits does not ask for a second one.
  store()->BuyItem(Record(EquipmentType::Gems1), false);
  Click(payment()->payButton->gameObject());
  EXPECT_EQ(profile().Gems(), 100);
  // Nothing waits any more, so a second click on the pay button must not deliver again. The single
  // entries in the purchase list and the event list below confirm it.
  Click(payment()->payButton->gameObject());
  EXPECT_EQ(profile().Gems(), 100) << "one payment, one delivery";
  EXPECT_EQ(UserPurchases::Get(), (std::vector<std::string>{"gems1"}));
  EXPECT_EQ(Events("USER_BOUGHT_"), (std::vector<std::string>{"USER_BOUGHT_gems1"}));

  store()->BuyItem(Record(EquipmentType::Gems2), false);
  Click(payment()->cancelButton->gameObject());
  EXPECT_EQ(profile().Gems(), 100) << "a cancelled payment delivers nothing";
  EXPECT_FALSE(payment()->panel->activeSelf());
}

TEST_F(Store, OfferDeliveryGrantsTheBundleFreeAndStopsInterstitialsForTenYears) {
  Funds(0, 0);
  // Delivered twice on purpose: the gems add up, 2 times 1200, but the time without interstitials
  // is set from now and not extended, so it stays at ten years instead of twenty.
  store()->DeliverProduct("offerdiamond1k");
  store()->DeliverProduct("offerdiamond1k");
  EXPECT_EQ(profile().Gems(), 2400) << "twice the bundle's 1200 gems, nothing charged";
  // A year is taken as 365.25 days. Ten calendar years hold two or three leap days, so the result
  // is off by about half a day, well within the tolerance of 0.01 years.
  const double years = profile().NoAdsDateTime().SecondsSince(DateTime::Now()) / (365.25 * 86400);
  EXPECT_NEAR(years, 10, 0.01);
  EXPECT_EQ(UserPurchases::Get(), (std::vector<std::string>{"offerdiamond1k", "offerdiamond1k"}));
}

TEST_F(Store, UnknownProductIsRecordedButGrantsNothing) {
  Funds(0, 0);
  store()->DeliverProduct("nosuchthing");
  EXPECT_EQ(profile().Gems(), 0);
  // The purchase is written down even when no goods match the product, so the payment leaves a
  // trace.
  EXPECT_EQ(UserPurchases::Get(), (std::vector<std::string>{"nosuchthing"}));
}

TEST_F(Store, BoughtEquipmentPacksDropOutOfTheirBanner) {
  views_->ShowView(EquipViewTypes::InAppShop);
  auto* banner = store()->offerEquipment->GetComponent<OfferBtn>();
  banner->ShowOffer();
  ASSERT_EQ(banner->currentOffers.size(), 2u);
  EXPECT_EQ(banner->currentOffers.front().offerKey, "EquipmentPack0");
  // Product ids are lower case while offer keys are mixed case, and the two must still match. The
  // banner drops the pack on delivery, without another ShowOffer call.
  store()->DeliverProduct("equipmentpack0");
  ASSERT_EQ(banner->currentOffers.size(), 1u);
  EXPECT_EQ(banner->currentOffers.front().offerKey, "EquipmentPack1");
  store()->DeliverProduct("equipmentpack1");
  EXPECT_FALSE(banner->CanShow);
  EXPECT_FALSE(banner->gameObject()->activeSelf());
}

TEST_F(Store, BannerPressesBuyThroughThePaymentOrTheStore) {
  views_->ShowView(EquipViewTypes::InAppShop);
  Funds(0, 0);
  auto* gems = store()->offerGems->GetComponent<OfferBtn>();
  gems->Press(gems->offerItems.front());
  EXPECT_EQ(payment()->waitingProduct(), "offerdiamond1k") << "a bundle for money waits for its payment";
  // Clears the waiting payment, or the isWaiting check after the gold offer would still see this
  // one.
  payment()->Cancel();
  auto* gold = store()->offerGold->GetComponent<OfferBtn>();
  gold->Press(gold->offerItems.front());
  EXPECT_FALSE(payment()->isWaiting()) << "a gold offer is bought with gems in the store";
  EXPECT_EQ(popup_->opened.back().Title(), "Insufficient funds");
  EXPECT_EQ(Events("OFFER_PRESSED_"), (std::vector<std::string>{"OFFER_PRESSED_OfferDiamond1k", "OFFER_PRESSED_OfferGold20k"}));
}

TEST(StoreRow, DamageIsWrittenInFullBelowAThousand) {
  struct Case {
    float damage;
    const char* text;
  };
  // Halves go to the even neighbour: 998.5 gives 998 and 12.5 gives 12, but 999.5 gives 1000 and
  // so turns into 1k. In thousands, 2500 is 2.5 and becomes 2k.
  for (const Case& c : {Case{0, "0"}, Case{998.5f, "998"}, Case{999.5f, "1k"}, Case{2500, "2k"}, Case{12.5f, "12"}})
    EXPECT_EQ(InAppItemUI::DamageText(c.damage), c.text) << c.damage;
}

}  // namespace

namespace {

TEST(OfferPanel, CountdownShowsMinutesAndSecondsOnly) {
  struct Case {
    double left;
    const char* text;
  };
  // Fractions, whole hours and the sign are dropped: 61.5 is 01:01, 3725 seconds is 1 hour 2:05
  // and shows 02:05, and -75 shows 01:15.
  for (const Case& c : {Case{900, "15:00"}, Case{61.5, "01:01"}, Case{3725, "02:05"}, Case{-75, "01:15"}, Case{0, "00:00"}})
    EXPECT_EQ(OfferUI::Countdown(c.left), c.text) << c.left;
}

TEST_F(Store, OfferPanelShowsThreeTimesAtMostTwoMinutesApart) {
  auto* panel = dynamic_cast<OfferUI*>(views_->GetView(EquipViewTypes::Offer));
  ASSERT_TRUE(panel);
  int shown = 0;
  // Asks about once a minute for twelve rounds, far more than three showings need, so the count
  // also proves that the panel stops after the third.
  for (int minute = 0; minute < 12; ++minute) {
    if (panel->CanShow()) {
      views_->ShowView(EquipViewTypes::Offer);
      ++shown;
      te_.Advance(1);
      // Five characters are two digits, a colon and two digits, so the timer has been filled in by
      // now.
      EXPECT_EQ(panel->timer->text().size(), 5u);
      views_->HideView(EquipViewTypes::Offer);
    }
    te_.Advance(60);
  }
  EXPECT_EQ(shown, 3);
}

}  // namespace
