/*
 * Names each ad type for the ad_revenue record; a value outside the enumeration also comes out as
 * "Other".
 */
#include "engine/services/MetricsService.h"

std::string_view ToString(AdRevenueType type) {
  switch (type) {
    case AdRevenueType::Rewarded:
      return "Rewarded";
    case AdRevenueType::Banner:
      return "Banner";
    case AdRevenueType::Interstitial:
      return "Interstitial";
    case AdRevenueType::Other:
      break;
  }
  return "Other";
}
