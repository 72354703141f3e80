#pragma once
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Engine.h"
#include "engine/services/AnalyticsAdInfo.h"

/// The advertising mediation service as the game sees it: one interstitial and one rewarded unit,
/// loads, shows and the notices that come back. This build has no outside network, so a local
/// service stands in: it fills after a set time (or never), shows for a set time on the game clock
/// and ends as set (completed, rewarded, closed early or failed). Keys and unit ids are settings
/// read from "Services/ads.json"; they are never logged.
class AdMediation : public EngineSystem {
 public:
  enum class Outcome { Completed, Rewarded, ClosedEarly, Failed };

  struct UnitSettings {
    double fillAfterSeconds = 2;
    bool neverFill = false;
    Outcome outcome = Outcome::Completed;
    double durationSeconds = 5;
    double revenue = 0.005;
  };
  struct Settings {
    std::string sdkKey;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    std::string bannerAdUnitId;
    double initSeconds = 1;
    /// The country the service reports for this device once it is initialised; none when empty.
    std::string countryCode;
    UnitSettings interstitial;
    UnitSettings rewarded{2, false, Outcome::Rewarded, 8, 0.01};
  };

  /// Reads the settings file; a missing or broken file logs an error and leaves the defaults.
  static Settings LoadSettings(const std::string& resourcePath = "Services/ads.json");

  AdMediation();
  Settings& settings() { return settings_; }

  // Calls of the game.
  void SetSdkKey(const std::string& key) { sdkKey_ = key; }
  void InitializeSdk();
  bool IsInitialized() const { return initialized_; }
  /// The device's country from the service's configuration; empty until the service is up.
  std::string CountryCode() const { return initialized_ ? settings_.countryCode : std::string(); }
  void LoadInterstitial(const std::string& unitId);
  void LoadRewardedAd(const std::string& unitId);
  bool IsInterstitialReady(const std::string& unitId) const;
  bool IsRewardedAdReady(const std::string& unitId) const;
  void ShowInterstitial(const std::string& unitId);
  void ShowRewardedAd(const std::string& unitId);
  /// Ends the advertisement on screen now, as its close button does.
  void CloseShowing();
  bool isShowing() const { return showing_.has_value(); }
  /// Seconds left of the advertisement on screen.
  double showingSecondsLeft() const;

  // Notices of the service, raised on the main thread.
  Event<> OnSdkInitialized;
  Event<const std::string&> OnInterstitialLoaded;
  Event<const std::string&> OnInterstitialLoadFailed;
  Event<const std::string&, const AdInfo&> OnInterstitialDisplayFailed;
  Event<const std::string&, const AdInfo&> OnInterstitialDisplayed;
  Event<const std::string&, const AdInfo&> OnInterstitialHidden;
  Event<const std::string&> OnRewardedLoaded;
  Event<const std::string&> OnRewardedLoadFailed;
  Event<const std::string&, const AdInfo&> OnRewardedDisplayFailed;
  Event<const std::string&, const AdInfo&> OnRewardedDisplayed;
  Event<const std::string&, const AdInfo&> OnRewardedHidden;
  Event<const std::string&, const AdInfo&> OnRewardedReceivedReward;
  /// Revenue of a shown advertisement; the information may be missing.
  Event<const std::string&, const AdInfo*> OnAdRevenuePaid;

  void OnFrameEnd() override;

 private:
  struct Unit {
    bool loading = false;
    bool loaded = false;
    double readyAt = 0;
  };
  struct Showing {
    bool rewarded;
    std::string unitId;
    double endsAt;
  };
  void Load(bool rewarded);
  void Show(const std::string& unitId, bool rewarded);
  void Finish(bool closedByPlayer);
  AdInfo InfoFor(bool rewarded, const std::string& unitId) const;
  static double Now();

  Settings settings_;
  std::string sdkKey_;
  bool initialized_ = false;
  std::optional<double> initAt_;
  Unit interstitial_, rewarded_;
  std::optional<Showing> showing_;
};
