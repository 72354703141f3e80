#pragma once
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/services/AnalyticsAdInfo.h"
#include "engine/services/AttributionService.h"

/// One paid impression as the attribution service takes it: the mediation service's record
/// in US dollars with the device's country.
struct TenjinAppLovinAdRevenueData {
  double revenue = 0;
  std::string ad_revenue_currency = "USD";
  std::string country;
  std::string network_name;
  std::string ad_unit_id;
  std::string format;
  std::string placement;
  std::string network_placement;
  std::string creative_id;
  std::string revenue_precision;

  /// Compact JSON with the fields in declaration order.
  std::string ToJson() const;
};

/// Connects the game to the install-attribution service once before the first frame and then
/// forwards every paid advertisement impression to it. The service is optional in the build:
/// without it, and after a failed start, the game goes on with warnings and each later revenue
/// report tries the start again.
class TenjinManager : public Component {
 public:
  /// The name of the service's class, by which the build is probed for it.
  static constexpr std::string_view AndroidTenjinClass = "LocalAttribution";

  /// The service's API key, a setting of the build; read from the analytics settings when empty.
  std::string ApiKey;

  /// The started service, or null before and after a failed start; one per engine run.
  static AttributionService* tenjinInstance();

  /// Starts the service unless it runs already; null when it cannot.
  static AttributionService* EnsureInitialized();
  /// Forwards one paid impression.
  static void ReportAdRevenue(const AdInfo* adInfo);
  static void ReportAdRevenue(const AdInfo& adInfo) { ReportAdRevenue(&adInfo); }
  static bool IsAndroidTenjinAvailable();
  /// The device's country as the mediation service knows it, or empty text.
  static std::string SafeCountryCode();
  static std::string BuildAppLovinImpressionJson(const AdInfo& adInfo);

  void Awake() override;
  void OnDestroy() override;
  void Start() override;
  bool wantsFrameCalls() const override { return false; }
};
