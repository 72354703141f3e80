/*
 * Separates the advertising manager from the provider that does the work. Requests and shows
 * return nothing; their outcomes come back through the events, which are static and so shared by
 * all implementations: a listener needs no provider object, and cannot tell from a notice which
 * provider raised it.
 */
#pragma once
#include <string>

#include "engine/core/Event.h"

/// An advertising provider as the advertising manager drives it.
class IAds {
 public:
  virtual ~IAds() = default;
  virtual void Init() = 0;
  virtual bool isInitialized() = 0;
  virtual void ShowRewarded() = 0;
  virtual bool isInterstitialReady() = 0;
  virtual bool isRewardedReady() = 0;
  virtual void RequestInterstitial() = 0;
  virtual void RequestRewarded() = 0;
  virtual void ShowInterstitial() = 0;
  virtual void ShowBanner(bool isShow) = 0;

  // Notices of the provider, raised on the main thread.
  static inline Event<> InterstitialClosed;
  static inline Event<> InterstitialReady;
  static inline Event<> InterstitialOpened;
  static inline Event<> RewardedOpened;
  static inline Event<> RewardedVideoRewarded;
  static inline Event<> RewardedFailed;
  static inline Event<> InitializationFinished;
  static inline Event<> RewardedClosed;
  static inline Event<const std::string&> InterstitialFailed;
  static inline Event<bool> IsInterstitialLoading;
};
