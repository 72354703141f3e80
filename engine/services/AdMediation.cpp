/*
 * Plays an advertising service on the game clock. Initialising, loading and showing each store a
 * due time, and OnFrameEnd compares these with the clock, changes the state and raises the
 * notices. A unit goes from loading to loaded to shown, and showing uses up the load. One showing_
 * slot serves both units, so only one advertisement can be on screen. Failures are raised inside
 * the call that caused them, not at the end of the frame.
 */
#include "engine/services/AdMediation.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/platform/Resources.h"

namespace {
AdMediation::Outcome ParseOutcome(const std::string& s) {
  if (s == "rewarded") return AdMediation::Outcome::Rewarded;
  if (s == "closedEarly") return AdMediation::Outcome::ClosedEarly;
  if (s == "failed") return AdMediation::Outcome::Failed;
  // Any other text counts as completed, which earns no reward on a rewarded unit.
  return AdMediation::Outcome::Completed;
}

// Absent keys keep the value already in u. A number or flag of the wrong type throws to
// LoadSettings, while an outcome that isn't a string is ignored.
void ReadUnit(const nlohmann::json& j, AdMediation::UnitSettings& u) {
  if (!j.is_object()) return;
  u.fillAfterSeconds = j.value("fillAfterSeconds", u.fillAfterSeconds);
  u.neverFill = j.value("neverFill", u.neverFill);
  if (j.contains("outcome") && j["outcome"].is_string()) u.outcome = ParseOutcome(j["outcome"].get<std::string>());
  u.durationSeconds = j.value("durationSeconds", u.durationSeconds);
  u.revenue = j.value("revenue", u.revenue);
}
}  // namespace

AdMediation::Settings AdMediation::LoadSettings(const std::string& resourcePath) {
  Settings s;
  const auto j = Resources::LoadJson(resourcePath);
  if (!j || !j->is_object()) {
    Debug::LogError("Advertising settings missing or unreadable: " + resourcePath);
    return s;
  }
  try {
    s.sdkKey = j->value("sdkKey", std::string());
    s.interstitialAdUnitId = j->value("interstitialAdUnitId", std::string());
    s.rewardedAdUnitId = j->value("rewardedAdUnitId", std::string());
    // Falls back to the rewarded id, so that one must be read first.
    s.bannerAdUnitId = j->value("bannerAdUnitId", s.rewardedAdUnitId);
    if (j->contains("local")) {
      const auto& local = (*j)["local"];
      s.initSeconds = local.value("initSeconds", s.initSeconds);
      s.countryCode = local.value("countryCode", s.countryCode);
      if (local.contains("interstitial")) ReadUnit(local["interstitial"], s.interstitial);
      if (local.contains("rewarded")) ReadUnit(local["rewarded"], s.rewarded);
    }
  } catch (const nlohmann::json::exception&) {
    // Values read before the wrong one are kept, the rest stay at their defaults.
    Debug::LogError("Advertising settings have a wrong value: " + resourcePath);
  }
  return s;
}

AdMediation::AdMediation() : settings_(LoadSettings()) {}

double AdMediation::Now() { return Time::timeAsDouble(); }

void AdMediation::InitializeSdk() {
  // A second call neither restarts the wait nor raises OnSdkInitialized again.
  if (initialized_ || initAt_) return;
  initAt_ = Now() + settings_.initSeconds;
}

void AdMediation::Load(bool rewarded) {
  Unit& u = rewarded ? rewarded_ : interstitial_;
  // Asking again while loading or loaded is ignored without a notice.
  if (u.loaded || u.loading) return;
  u.loading = true;
  const UnitSettings& s = rewarded ? settings_.rewarded : settings_.interstitial;
  // With -1 the unit stays in loading and OnFrameEnd never fills it. Otherwise a load at 10 s with
  // a fill time of 2 is ready at the first frame end at or after 12 s.
  u.readyAt = s.neverFill ? -1 : Now() + s.fillAfterSeconds;
}

void AdMediation::LoadInterstitial(const std::string& unitId) {
  if (unitId != settings_.interstitialAdUnitId || !initialized_) {
    OnInterstitialLoadFailed.Invoke(unitId);
    return;
  }
  Load(false);
}

void AdMediation::LoadRewardedAd(const std::string& unitId) {
  if (unitId != settings_.rewardedAdUnitId || !initialized_) {
    OnRewardedLoadFailed.Invoke(unitId);
    return;
  }
  Load(true);
}

bool AdMediation::IsInterstitialReady(const std::string& unitId) const {
  return unitId == settings_.interstitialAdUnitId && interstitial_.loaded;
}

bool AdMediation::IsRewardedAdReady(const std::string& unitId) const {
  return unitId == settings_.rewardedAdUnitId && rewarded_.loaded;
}

// The revenue comes from the unit's settings; the texts other than id and format are fixed.
AdInfo AdMediation::InfoFor(bool rewarded, const std::string& unitId) const {
  AdInfo info;
  info.revenue = rewarded ? settings_.rewarded.revenue : settings_.interstitial.revenue;
  info.networkName = "Local";
  info.adUnitId = unitId;
  info.adFormat = rewarded ? "rewarded" : "interstitial";
  info.placement = "";
  info.networkPlacement = "local";
  info.creativeId = "local-creative";
  info.revenuePrecision = "estimated";
  return info;
}

void AdMediation::Show(const std::string& unitId, bool rewarded) {
  Unit& u = rewarded ? rewarded_ : interstitial_;
  const AdInfo info = InfoFor(rewarded, unitId);
  const UnitSettings& s = rewarded ? settings_.rewarded : settings_.interstitial;
  if (!u.loaded || showing_ || s.outcome == Outcome::Failed) {
    if (rewarded) {
      OnRewardedDisplayFailed.Invoke(unitId, info);
    } else {
      OnInterstitialDisplayFailed.Invoke(unitId, info);
    }
    u.loaded = false;
    return;
  }
  // State is set before the notices, so a handler sees isShowing() as true and can already load
  // the next one.
  u.loaded = false;
  showing_ = Showing{rewarded, unitId, Now() + s.durationSeconds};
  if (rewarded) {
    OnRewardedDisplayed.Invoke(unitId, info);
  } else {
    OnInterstitialDisplayed.Invoke(unitId, info);
  }
  // Points to a local, so a handler must copy what it wants to keep.
  OnAdRevenuePaid.Invoke(unitId, &info);
}

void AdMediation::ShowInterstitial(const std::string& unitId) { Show(unitId, false); }
void AdMediation::ShowRewardedAd(const std::string& unitId) { Show(unitId, true); }

void AdMediation::CloseShowing() {
  // Finish reads showing_ unchecked, so it may only be called while something is showing.
  if (showing_) Finish(true);
}

double AdMediation::showingSecondsLeft() const { return showing_ ? std::max(0.0, showing_->endsAt - Now()) : 0; }

void AdMediation::Finish(bool closedByPlayer) {
  // Copied and cleared first, so a handler can start another show without it being wiped here.
  const Showing s = *showing_;
  showing_.reset();
  const AdInfo info = InfoFor(s.rewarded, s.unitId);
  if (s.rewarded) {
    // A reward is earned by watching to the end; closing early or a closed-early setting forfeits it.
    if (!closedByPlayer && settings_.rewarded.outcome == Outcome::Rewarded)
      OnRewardedReceivedReward.Invoke(s.unitId, info);
    // Comes after the reward, so a handler of the hidden notice can tell whether one was earned.
    OnRewardedHidden.Invoke(s.unitId, info);
  } else {
    OnInterstitialHidden.Invoke(s.unitId, info);
  }
}

void AdMediation::OnFrameEnd() {
  const double now = Now();
  if (initAt_ && now >= *initAt_) {
    initAt_.reset();
    // Set before the notice, so its handlers can load at once.
    initialized_ = true;
    OnSdkInitialized.Invoke();
  }
  for (bool rewarded : {false, true}) {
    Unit& u = rewarded ? rewarded_ : interstitial_;
    if (u.loading && u.readyAt >= 0 && now >= u.readyAt) {
      // Both flags change before the notice, so a handler may show the advertisement straight
      // away.
      u.loading = false;
      u.loaded = true;
      const std::string& id = rewarded ? settings_.rewardedAdUnitId : settings_.interstitialAdUnitId;
      if (rewarded) {
        OnRewardedLoaded.Invoke(id);
      } else {
        OnInterstitialLoaded.Invoke(id);
      }
    }
  }
  if (showing_) {
    const UnitSettings& s = showing_->rewarded ? settings_.rewarded : settings_.interstitial;
    if (now >= showing_->endsAt) {
      // A closed-early outcome still runs its full set time; it only ends as if the player had
      // closed it, without a reward.
      Finish(s.outcome == Outcome::ClosedEarly);
    }
  }
}
