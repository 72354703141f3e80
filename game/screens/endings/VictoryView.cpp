/*
 * Rolls the gold reward of a victory, shows it and pays it plain or doubled. Show puts the amount
 * into lastGoldValue and starts the slide-in; the claim buttons lead to PayReward or
 * AddGoldAfterRewarded, which both add gold to the profile and then set lastGoldValue to 0, so a
 * repeated payout adds nothing. Init must come before the first Show, because the slide-in ends at
 * the rest positions recorded there.
 */
#include "game/screens/endings/VictoryView.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/common/NumberText.h"
#include "game/screens/common/Screens.h"
#include "game/screens/shop/FishingPondUI.h"
#include "game/shell/ads/AdsManager.h"
#include "game/shell/profile/PlayerInfo.h"
#include "game/shell/views/UIView.h"

// A roll of 120 with a last catch of 75.4 gives 150, since 150.8 is above the roll. With a last
// catch of 60 the double only equals the roll, so the roll stands.
int VictoryView::RollReward(int rolled, float lastCatchValue) {
  const float doubled = 2 * lastCatchValue;
  return doubled > static_cast<float>(rolled) ? NumberText::Truncate(doubled) : rolled;
}

void VictoryView::Init(UIView* view) {
  uiView = view;
  if (btnClaim) {
    btnClaim->onClick.RemoveAllListeners();
    btnClaim->onClick.AddListener([this] { BtnClaim(); });
  }
  if (btnX2Claim) {
    btnX2Claim->onClick.RemoveAllListeners();
    btnX2Claim->onClick.AddListener([this] { btnClaimX2(); });
  }
  // The rest position is read before the frame is shifted away by initPos. Calling Init again
  // while the frame is still shifted would record the shifted place as its rest; the same holds
  // for the crown.
  if (Frame) {
    startPosFrame = Frame->anchoredPosition().x;
    Frame->SetAnchoredPosition(Vector2(startPosFrame - initPos, Frame->anchoredPosition().y));
  }
  if (Crown) {
    startPosCrown = Crown->anchoredPosition().y;
    Crown->SetAnchoredPosition(Vector2(Crown->anchoredPosition().x, startPosCrown - initPos));
  }
}

void VictoryView::Show() {
  PlayerInfo* profile = Screens::Profile();
  const int count = profile ? profile->victoryCnt() : 0;
  // The stored count goes up by one, but the report carries the value from before, so a first
  // victory is reported as 0.
  if (profile) profile->SetvictoryCnt(count + 1);
  Screens::Report("SHOW_VICTORY", "count", std::int32_t{count});
  if (content) content->SetActive(true);
  // The first draw picks the band: below 36 the higher one from 105, otherwise the lower one from
  // 50. RollReward can then lift the amount above both bands after a valuable catch.
  const int r = Random::Range(0, 100);
  const int band = r < 36 ? Random::Range(105, 150) : Random::Range(50, 105);
  lastGoldValue = RollReward(band, FishingPondUI::GetMaxFishSum());
  if (moneyCount) moneyCount->SetText(NumberText::N0(lastGoldValue));
  // The doubled claim is offered only once the profile's level cycle is past 1, and never without
  // a profile.
  const bool x2 = profile && profile->CurrentLevelCycle() > 1;
  if (btnX2Claim) btnX2Claim->gameObject()->SetActive(x2);
  if (btnX2ClaimText) btnX2ClaimText->SetText(Screens::L("claim") + " " + NumberText::N0(2LL * lastGoldValue));
  if (frameMoney) frameMoney->SetActive(true);
  if (frameItem) frameItem->SetActive(false);
  StartRoutine(Entrance());
  Screens::Sound(SoundsTitles::congrat);
}

// Puts the frame and crown back at their shifted start on each showing, since the last one left
// them at rest. Nothing here waits: the tweens run on their own after the routine ends.
Routine VictoryView::Entrance() {
  if (Frame) {
    Frame->SetAnchoredPosition(Vector2(startPosFrame - initPos, Frame->anchoredPosition().y));
    Tweens::AnchorPosX(Frame.get(), startPosFrame, fadeTime).SetEase(Ease::Linear);
  }
  if (Crown) {
    Crown->SetAnchoredPosition(Vector2(Crown->anchoredPosition().x, startPosCrown - initPos));
    Tweens::AnchorPosY(Crown.get(), startPosCrown, fadeTime).SetEase(Ease::Linear);
  }
  // The spin repeats without end and Hide does not stop it, so the test keeps a later showing from
  // adding a second spin on top. Each relative turn of 360 degrees takes 8 seconds and continues
  // from where the last one ended.
  if (ImageEffect && !Tweens::IsTweening(static_cast<Transform*>(ImageEffect.get())))
    Tweens::Rotate(ImageEffect.get(), Vector3(0, 0, 360), 8, RotateMode::FastBeyond360)
        .SetRelative(true)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
  co_return;
}

void VictoryView::Hide() {
  if (content) content->SetActive(false);
}

void VictoryView::Close() {
  if (uiView && uiView->IsOpen(EquipViewTypes_)) uiView->HideView(EquipViewTypes_);
  else Hide();
}

void VictoryView::PayReward() {
  PlayerInfo* profile = Screens::Profile();
  if (!profile) return;
  profile->SetGold(profile->Gold() + lastGoldValue);
  if (FAnalytics* a = FAnalytics::Instance()) a->EarnVirtualCurrency("GOLD", lastGoldValue);
  // Cleared last, because both the gold and the analytics event need the amount.
  lastGoldValue = 0;
}

void VictoryView::BtnClaim() {
  PlayerInfo* profile = Screens::Profile();
  // Without a profile there is nowhere to put the gold, so the view stays open and the reward
  // stays unpaid.
  if (!profile) return;
  Screens::Sound(SoundsTitles::money);
  PayReward();
  Screens::Report("CLAIM_BTN_VICTORY", "count", std::int32_t{profile->CurrentLevelCycle()});
  Close();
  // Raised after the payout and the closing, so listeners find the gold already added.
  OnFirstBtnClick.Invoke(EquipViewTypes_);
}

void VictoryView::btnClaimX2() {
  PlayerInfo* profile = Screens::Profile();
  if (!profile) return;
  AdsManager* ads = AdsManager::instance();
  // Without a token and without an advertisement to watch, the doubled payout cannot happen;
  // the reward is paid as it stands instead of being lost with the closed view.
  if (profile->SkipAds() <= 0 && !(ads && ads->isRewardedReady())) {
    BtnClaim();
    return;
  }
  Close();
  Screens::Sound(SoundsTitles::money);
  // Having no skip token here means the test above found an advertisement ready, so ads is not
  // null in this branch.
  if (profile->SkipAds() <= 0) {
    // The callbacks hold a checked reference instead of a bare this, because the component may be
    // destroyed while the advertisement plays.
    Ref<VictoryView> self = this;
    // The view is gone by now: an advertisement closed before its end still pays the reward as
    // it stands, so the lake's reward is never lost.
    ads->ShowRewarded(
        [self] {
          if (self) self->AddGoldAfterRewarded();
        },
        [self] {
          if (self) self->PayReward();
        });
  } else {
    // A skip token replaces the advertisement: one is spent and the doubled reward is paid at
    // once.
    profile->SetSkipAds(profile->SkipAds() - 1);
    AddGoldAfterRewarded();
  }
  Screens::Report("CLAIM_X2_BTN_VICTORY", "", std::string());
}

void VictoryView::AddGoldAfterRewarded() {
  PlayerInfo* profile = Screens::Profile();
  // A payout at time 10 sets the timer to 11, and calls before that moment are ignored.
  if (!profile || Time::time() < timer) return;
  profile->SetGold(profile->Gold() + 2 * lastGoldValue);
  timer = Time::time() + culldown;
  if (FAnalytics* a = FAnalytics::Instance()) a->EarnVirtualCurrency("GOLD", 2 * lastGoldValue);
  Screens::Report("GET_REWARDED_CLAIM_X2_VICTORY", "", std::string());
  lastGoldValue = 0;
  Close();
  OnSecondBtnClick.Invoke(EquipViewTypes_);
}
