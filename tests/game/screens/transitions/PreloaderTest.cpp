/*
 * Checks that the loading overlay fills its bar over loadingTime, closes itself when that time is
 * up, and counts afresh at every new showing. Tests open it through the view stack and move the
 * engine's clock, taking samples shortly before and after the expected end.
 */
#include <gtest/gtest.h>

#include "game/screens/menu/MenusStage.h"
#include "game/screens/transitions/PreloaderUI.h"

using namespace menus_test;

namespace {

class Preloader : public MenusStage {
 protected:
  PreloaderUI* overlay() { return dynamic_cast<PreloaderUI*>(views_->GetView(EquipViewTypes::Preloader)); }
};

TEST_F(Preloader, FillsItsBarAndClosesItselfAfterItsLoadingTime) {
  ASSERT_TRUE(overlay());
  views_->ShowView(EquipViewTypes::Preloader);
  // Half full after 0.25 s means a default loading time of about 0.5 s, so 0.55 s in total is past
  // the end.
  te_.Advance(0.25);
  EXPECT_NEAR(overlay()->progress->fillAmount(), 0.5f, 0.04f);
  EXPECT_TRUE(views_->IsOpen(EquipViewTypes::Preloader));
  te_.Advance(0.3);
  EXPECT_FALSE(views_->IsOpen(EquipViewTypes::Preloader));
  EXPECT_FALSE(overlay()->content->activeSelf());
}

TEST_F(Preloader, ShowingAgainCountsFromTheNewShowing) {
  views_->ShowView(EquipViewTypes::Preloader);
  te_.Advance(0.3);
  views_->HideView(EquipViewTypes::Preloader);
  te_.Advance(2);
  views_->ShowView(EquipViewTypes::Preloader);
  // Time left over from the first showing would make 0.6 s here and close the overlay too early.
  te_.Advance(0.3);
  EXPECT_TRUE(views_->IsOpen(EquipViewTypes::Preloader));
  te_.Advance(0.3);
  EXPECT_FALSE(views_->IsOpen(EquipViewTypes::Preloader));
}

TEST_F(Preloader, ALongLoadShowsItsProgressUntilItEnds) {
  overlay()->loadingTime = 4;
  views_->ShowView(EquipViewTypes::Preloader);
  float last = -1;
  // Seven steps reach 3.5 of 4 seconds; the 0.6 after them passes the end.
  for (int i = 0; i < 7; ++i) {
    te_.Advance(0.5);
    EXPECT_GT(overlay()->progress->fillAmount(), last);
    last = overlay()->progress->fillAmount();
  }
  EXPECT_TRUE(views_->IsOpen(EquipViewTypes::Preloader));
  te_.Advance(0.6);
  EXPECT_FALSE(views_->IsOpen(EquipViewTypes::Preloader));
}

TEST_F(Preloader, ANonPositiveLoadingTimeNeverClosesItself) {
  overlay()->loadingTime = 0;
  views_->ShowView(EquipViewTypes::Preloader);
  te_.Advance(5);
  EXPECT_TRUE(views_->IsOpen(EquipViewTypes::Preloader));
}

TEST_F(Preloader, EachOverlayTypeIsServed) {
  for (EquipViewTypes t : {EquipViewTypes::Preloader, EquipViewTypes::SplashGoHunting, EquipViewTypes::FadeScreen})
    EXPECT_TRUE(dynamic_cast<PreloaderUI*>(views_->GetView(t))) << EquipViewTypesName(t);
}

}  // namespace
