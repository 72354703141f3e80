/*
 * Offers gold for watching a rewarded advertisement, from a menu entry and from a banner that
 * slides in at intervals. Both roll an amount, show it and bind their button to
 * RewardedGoldPressed, which counts the press and passes the reward callback to the ads manager.
 * The gold is added when that callback runs. The menu limits rewards through a cooldown and a
 * longer pause, the banner through its show times.
 */
#include "game/screens/store/RewardedCoins.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Button.h"
#include "game/screens/menu/ScreenAccess.h"
#include "game/shell/ads/AdsManager.h"

using namespace Screens;

int RewardedGoldRoll(float catchValue) {
  const int r = Random::Range(0, 100);
  const int drawn = r < 36 ? Random::Range(105, 150) : Random::Range(50, 105);
  const float doubled = 2 * catchValue;
  // The doubled catch acts as a floor: a catch of 40 gives 80 against a draw of 60, but a draw of
  // 120 stays 120. Fractions are cut, so 62.7 gives 125.
  return doubled > static_cast<float>(drawn) ? static_cast<int>(doubled) : drawn;
}

void RewardedGoldPressed(std::function<void()> reward) {
  PlayerInfo* p = Profile();
  if (!p) return;
  // Counts presses, not rewards: it rises before the advertisement is requested, and also when
  // there is no ads manager.
  p->playerInfoSave.RewardedBannerCnt += 1;
  p->SubmitOnDataChangedEvent();
  Report("REWARDED_PRESSED", "count", p->playerInfoSave.RewardedBannerCnt);
  if (auto* ads = AdsManager::instance()) ads->ShowRewarded(std::move(reward));
}

namespace {
void BindPress(GameObject* go, std::function<void()> onPress) {
  if (auto* b = go ? go->GetComponent<Button>() : nullptr) {
    // Prepare and the banner bind again for each new amount; without clearing, one press would run
    // several callbacks.
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener(std::move(onPress));
  }
}
}  // namespace

void RewardedMenu::Prepare() {
  const float now = Time::time();
  if (content) content->SetActive(PlayerInfo::RewardedDelay < now);
  rewardedCnt = RewardedGoldRoll(maxFishSum ? maxFishSum() : 200.f);
  BindPress(content.get(), [this] { RewardedGoldPressed([this] { AddCoins(); }); });
  if (moneyCount) moneyCount->SetText("+" + std::to_string(rewardedCnt));
}

void RewardedMenu::AddCoins() {
  const float now = Time::time();
  // A reward arriving during the cooldown adds nothing and leaves the counters alone.
  if (timer > now) return;
  if (PlayerInfo* p = Profile()) p->SetGold(p->Gold() + rewardedCnt);
  timer = now + culldown;
  PlayerInfo::RewardedCnt += 1;
  // The third reward starts a pause: given at time 1000, it keeps the content hidden until after
  // 1300.
  if (PlayerInfo::RewardedCnt > 2) {
    PlayerInfo::RewardedCnt = 0;
    PlayerInfo::RewardedDelay = now + 300;
  }
  // Rolls the next amount and applies the pause just set to the content's visibility.
  Prepare();
}

void RewardedBanner::OnEnable() {
  subs_ += SellFishSum.Subscribe([this](float s) { OnSellFishSum(s); });
  subs_ += PlatformSDKs::OnDataRecieved.Subscribe([this] { DataRecieved(); });
}

void RewardedBanner::OnDisable() { subs_.Reset(); }

void RewardedBanner::Start() {
  lastRewardedShow = Time::timeAsDouble() + deltaRewardedShowTime;
  if (!rectTransform) return;
  // The resting position must be read before the next line moves the banner away from it.
  startPos = rectTransform->anchoredPosition().x;
  rectTransform->SetAnchoredPosition(Vector2(startPos + initPos, rectTransform->anchoredPosition().y));
}

void RewardedBanner::Update() {
  const double now = Time::timeAsDouble();
  const PlayerInfo* p = Profile();
  if (isInit && p && now > lastRewardedShow && !isRewardedShow && p->playerInfoSave.TutorialCompleted &&
      PlatformSDKs::currentPlatform != CurrentPlatform::CrazyGame && p->playerInfoSave.CurrentLevelCycle >= 1) {
    isRewardedShow = true;
    // From here on this holds the earliest time of the next showing.
    lastRewardedShow = now + deltaRewardedShowTime;
    Show();
    rewardedCnt = RewardedGoldRoll(maxSumm) * p->UserLevel();
    BindPress(btnRewarded.get(), [this] { RewardedGoldPressed([this] { AddCoins(); }); });
    if (moneyCount) moneyCount->SetText("+" + std::to_string(rewardedCnt));
  }
  // Subtracting the interval recovers the moment of showing: shown at 100 with an interval of 25,
  // the field holds 125, and a show time of 10 closes the banner after 110.
  if (isRewardedShow && now > lastRewardedShow - deltaRewardedShowTime + rewardedShowTime) {
    isRewardedShow = false;
    Close();
    // Changed only after the test above, which needs the interval the showing was scheduled with.
    deltaRewardedShowTime = 25;
  }
}

void RewardedBanner::Show() {
  if (!rectTransform) return;
  rectTransform->gameObject()->SetActive(true);
  const float y = rectTransform->anchoredPosition().y;
  rectTransform->SetAnchoredPosition(Vector2(startPos + initPos, y));
  Tweens::AnchorPosX(rectTransform.get(), startPos, fadeTime).SetEase(Ease::OutElastic);
}

void RewardedBanner::Close() {
  if (!rectTransform) return;
  const float y = rectTransform->anchoredPosition().y;
  rectTransform->SetAnchoredPosition(Vector2(startPos, y));
  Tweens::AnchorPosX(rectTransform.get(), startPos + initPos, fadeTime).SetEase(Ease::OutElastic);
}

void RewardedBanner::AddCoins() {
  // Cleared first, so that Update does not close the banner a second time when its show time ends.
  isRewardedShow = false;
  Close();
  deltaRewardedShowTime = 75;
  if (PlayerInfo* p = Profile()) p->SetGold(p->Gold() + rewardedCnt);
}
