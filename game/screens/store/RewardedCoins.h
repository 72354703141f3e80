#pragma once
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

/// The gold a rewarded advertisement offers before any level factor: 36 times in 100 a number
/// from 105 to 149, else from 50 to 104; twice the last catch value when that is more.
int RewardedGoldRoll(float catchValue);

/// Counts a press on a rewarded-gold button in the profile, reports it and shows a rewarded
/// advertisement whose reward runs `reward`.
void RewardedGoldPressed(std::function<void()> reward);

/// A button in a menu panel that pays gold for a rewarded advertisement; after three rewards in
/// a run it hides for five minutes.
class RewardedMenu : public Component {
 public:
  int rewardedCnt = 0;
  Ref<Text> moneyCount;
  /// The object with the button.
  Ref<GameObject> content;
  /// Seconds after a reward during which a further one is ignored.
  float culldown = 1;
  float timer = 0;
  /// The catch value of the last selling view (200 while none has been set up).
  std::function<float()> maxFishSum = [] { return 200.f; };

  void Prepare();
  void AddCoins();

  void OnEnable() override { Prepare(); }
  bool wantsFrameCalls() const override { return false; }
};

/// A banner that slides in on a timer, stays 15 seconds and offers gold by the user level and
/// the last catch sold.
class RewardedBanner : public Component {
 public:
  Ref<RectTransform> rectTransform;
  Ref<GameObject> btnRewarded;
  Ref<Text> moneyCount;
  float fadeTime = 1;
  float initPos = -500;
  float startPos = 0;
  double lastRewardedShow = 0;
  double deltaRewardedShowTime = 25;
  double rewardedShowTime = 15;
  bool isRewardedShow = false;
  int rewardedCnt = 0;
  float maxSumm = 0;
  bool isInit = false;

  /// The catch-selling view's announcement of a sale; wired by the scene while that view exists.
  static inline Event<float> SellFishSum;

  void DataRecieved() { isInit = true; }
  void OnSellFishSum(float sum) { maxSumm = sum; }
  void Show();
  void Close();
  void AddCoins();

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  SubscriptionSet subs_;
};
