/*
 * Checks the prize wheel: how an angle maps to a slot, what the slots hold, how a prize is granted
 * and what a spin costs. The prize tests skip the turning by setting the wheel's angle and asking
 * for the winner, then press the popup's button to claim. The spin tests go through StartSpin,
 * which spends a skip token or asks for a rewarded advertisement, and let the time of the turn
 * pass. Claiming closes the view, so a further spin needs it opened again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/catalogue/EquipmentControllerExtensions.h"
#include "game/screens/menu/MenusStage.h"
#include "game/screens/spin/LuckySpinView.h"

using namespace menus_test;

namespace {

class LuckySpin : public MenusStage {
 protected:
  LuckySpinView* wheel() { return menus_.spin; }
  PassportPtr Record(EquipmentType t) { return EquipmentSystem::Instance()->loaderEquipment->FindRecord(t); }
  void Open() { views_->ShowView(EquipViewTypes::LuckySpin); }
  /// Stops the wheel over a slot and names the winner.
  void StopAt(int slot) {
    // Eight slots share the circle, 45 degrees each, so slot 3 lies at 135. No token is spent and
    // no turn is counted this way.
    wheel()->spin->SetLocalEulerAngles(Vector3(0, 0, slot * 45.f));
    wheel()->GetWinner();
  }
};

// Each slot is centred on a multiple of 45: 100 is nearest to 90 and gives slot 2, while 340 is
// nearest to 360 and wraps to 0. The cuts lie between 22.43 and 22.45 and between 337.43 and
// 337.45, just short of the exact half slot. Angles outside one turn are folded back: -45 is 315,
// slot 7, and 765 is two turns and 45, slot 1.
TEST(LuckySpinSlots, TheAngleUnderThePointerNamesTheSlot) {
  struct Case {
    float z;
    int slot;
  };
  for (const Case& c : {Case{0, 0}, Case{100, 2}, Case{340, 0}, Case{337.43f, 7}, Case{337.45f, 8 % 8}, Case{22.43f, 0},
                        Case{22.45f, 1}, Case{-45, 7}, Case{765, 1}})
    EXPECT_EQ(LuckySpinView::SlotAt(c.z), c.slot) << c.z;
}

TEST_F(LuckySpin, WheelHoldsEightPrizesFromTheCatalogue) {
  for (int seed = 1; seed <= 20; ++seed) {
    // The seed is set before opening because the prizes are drawn as the view shows. Hiding it at
    // the end of the round makes the next opening draw anew.
    Random::InitState(seed);
    Open();
    ASSERT_EQ(wheel()->itemList.size(), 8u);
    EXPECT_EQ(wheel()->itemList[0]->passport->equipmentType, EquipmentType::SkipRewarded);
    EXPECT_EQ(wheel()->itemList[1]->passport->equipmentType, EquipmentType::Gold1);
    const int gold = wheel()->itemList[1]->countVal;
    EXPECT_TRUE(gold >= 50 && gold <= 200) << gold;
    for (std::size_t i = 2; i < 8; ++i) {
      const PassportPtr& p = wheel()->itemList[i]->passport;
      ASSERT_TRUE(p) << "slot " << i;
      // The other six slots must hold something with a price or the gems prize. Only the gems
      // carry a count; 0 marks a single piece of equipment.
      EXPECT_TRUE(p->goldPrice > 0 || p->gemsPrice > 0 || p->equipmentType == EquipmentType::Gems1) << "slot " << i;
      if (p->equipmentType != EquipmentType::Gems1) {
        EXPECT_EQ(wheel()->itemList[i]->countVal, 0);
      }
    }
    views_->HideView(EquipViewTypes::LuckySpin);
  }
}

TEST_F(LuckySpin, ShowingCountsTheShowsFromZero) {
  Open();
  EXPECT_EQ(profile().playerInfoSave.spinCnt, 1);
  for (const auto& e : analytics_->events_stack)
    if (e.name == "SHOW_SPIN") {
      // The event carries the number of shows before this one, while the profile already counts
      // it.
      EXPECT_EQ(std::get<std::int32_t>(e.value), 0);
    }
  // The loop above would also pass with no such event at all; this makes sure exactly one was
  // sent.
  EXPECT_EQ(Events("SHOW_SPIN").size(), 1u);
}

TEST_F(LuckySpin, GoldPrizeIsNamedAndGrantedOnClaim) {
  Open();
  // Replaces the drawn prize after opening, since opening would fill the slot again. The gold is
  // set to 0 so that the balance after the claim is the prize itself.
  wheel()->itemList[3]->Init(Record(EquipmentType::Gold1), 120);
  profile().SetGold(0);
  StopAt(3);
  ASSERT_EQ(PopupTitles(), (std::vector<std::string>{"Congratulations"}));
  EXPECT_EQ(popup_->opened.back().Body(), "You won the<br><#5285B8><size=120%>\"Gold\" 120 pcs.");
  PressPopupButton("Claim");
  EXPECT_EQ(profile().Gold(), 120);
  EXPECT_FALSE(views_->IsOpen(EquipViewTypes::LuckySpin));
}

TEST_F(LuckySpin, SkipTokenPrizeAddsTokensThatSpinsSpend) {
  Open();
  wheel()->itemList[0]->Init(Record(EquipmentType::SkipRewarded), 2);
  StopAt(0);
  PressPopupButton("Claim");
  EXPECT_EQ(profile().playerInfoSave.SkipAds, 2);
}

TEST_F(LuckySpin, EquipmentPrizeGoesIntoTheInventory) {
  Open();
  wheel()->itemList[5]->Init(Record(EquipmentType::Mask7), 0);
  StopAt(5);
  // A count of 0 leaves the number and "pcs." out of the text, unlike the gold prize.
  EXPECT_EQ(popup_->opened.back().Body(), "You won the<br><#5285B8><size=120%>\"" + Record(EquipmentType::Mask7)->GetTitle() + "\".");
  PressPopupButton("Claim");
  int masks = 0;
  // Empty entries are skipped. The total must be exactly 1, so a prize granted twice would fail
  // too.
  for (const PassportPtr& p : EquipmentSystem::Instance()->equipmentControllerExt->GetAllPlayerEquipments())
    masks += p && p->equipmentType == EquipmentType::Mask7 ? 1 : 0;
  EXPECT_EQ(masks, 1);
}

TEST_F(LuckySpin, TokensTurnTheWheelOneSpinAtATime) {
  Open();
  for (int spin = 1; spin <= 3; ++spin) {
    // Each spin finds two tokens (a won token prize may have added more).
    profile().playerInfoSave.SkipAds = 2;
    wheel()->StartSpin();
    wheel()->StartSpin();  // a second press during the turn changes nothing
    // Two tokens, two presses, one left: the second press must not take a token either.
    EXPECT_EQ(profile().playerInfoSave.SkipAds, 1) << "spin " << spin;
    EXPECT_EQ(wheel()->rouletCnt, spin);
    te_.Advance(8.2);
    // The held popup keeps its earlier requests, so the count grows by one with each spin.
    ASSERT_EQ(popup_->opened.size(), static_cast<std::size_t>(spin)) << "one winner per spin";
    PressPopupButton("Claim");
    Open();
  }
}

// A spin that asked for an advertisement and did not get one watched turns nothing, and the
// button works again for the next advertisement.
TEST_F(LuckySpin, ASpinWithoutAWatchedAdvertisementTurnsNothingAndFreesTheButton) {
  // The case without an advertisement has to come first, because ReadyAds fills the units and the
  // stage is not rebuilt between the rounds.
  for (const bool adLoaded : {false, true}) {
    SCOPED_TRACE(adLoaded ? "closed before its end" : "nothing loaded");
    if (adLoaded) ReadyAds();
    Open();
    // Cleared in both rounds, since a claimed token prize would let the spin go ahead without an
    // advertisement.
    profile().playerInfoSave.SkipAds = 0;
    // The count carries over from the first round to the second, so it is compared with its value
    // at the start of the round.
    const int turned = wheel()->rouletCnt;
    wheel()->StartSpin();
    if (adLoaded) {
      ASSERT_TRUE(Mediation().isShowing());
      te_.Advance(2);
      Mediation().CloseShowing();
    } else {
      ASSERT_EQ(PopupTitles().back(), "No Ads");
      PressPopupButton("Close");
    }
    // Longer than a whole turn, so a spin that began late would have been counted by now.
    te_.Advance(9);
    EXPECT_EQ(wheel()->rouletCnt, turned);
    te_.Advance(30);  // the next advertisement is asked for and filled
    ASSERT_TRUE(ads_->isRewardedReady());
    wheel()->StartSpin();
    te_.Advance(9);  // watched to its end
    EXPECT_EQ(wheel()->rouletCnt, turned + 1);
    te_.Advance(8.2);
    PressPopupButton("Claim");
  }
}

TEST_F(LuckySpin, AWheelWithAnEmptySlotDoesNotTurn) {
  profile().playerInfoSave.SkipAds = 1;
  Open();
  wheel()->itemList[6]->Init(nullptr, 0);
  wheel()->StartSpin();
  // The slots are checked before payment: the token is still there and no turn was counted.
  EXPECT_EQ(profile().playerInfoSave.SkipAds, 1);
  EXPECT_EQ(wheel()->rouletCnt, 0);
}

}  // namespace
