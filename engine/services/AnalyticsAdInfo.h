#pragma once
#include <string>

/// One paid advertisement impression as the mediation service reports it. Analytics and
/// attribution each pass on the fields they need.
struct AdInfo {
  /// Revenue of the impression in US dollars.
  double revenue = 0;
  std::string networkName;
  std::string adUnitId;
  /// "interstitial", "rewarded", "banner" ...; compared without regard to case.
  std::string adFormat;
  std::string placement;
  std::string networkPlacement;
  std::string creativeId;
  std::string revenuePrecision;
};
