#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/services/AdMediation.h"
#include "game/shell/ads/IAds.h"

/// The advertising provider of this build, over the mediation service: one interstitial and one
/// rewarded unit, whose ids and SDK key are settings.
class ApplovinMAX : public Component, public IAds {
 public:
  /// Every paid impression, with the service's information about it.
  static inline Event<const AdInfo&> OnAdRevenueEvent;

  /// The service's key, a setting of the build read when the provider is created; never logged.
  std::string SDK_KEY;
  std::string InterstitialAdUnitId;
  std::string RewardedAdUnitId;
  std::string BannerAdUnitId;
  bool isInit = false;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  bool wantsFrameCalls() const override { return false; }

  void Init() override;
  bool isInitialized() override { return isInit; }
  void ShowRewarded() override;
  bool isInterstitialReady() override;
  bool isRewardedReady() override;
  void RequestInterstitial() override;
  void RequestRewarded() override;
  void ShowInterstitial() override;
  void ShowBanner(bool isShow) override;

 private:
  AdMediation& Sdk();
  SubscriptionSet subs_;
};
