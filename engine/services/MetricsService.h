#pragma once
#include <string>
#include <string_view>

/// How the first analytics service classifies an advertisement whose revenue it is told of.
enum class AdRevenueType { Rewarded, Banner, Interstitial, Other };

/// The name of an ad type as the service records it ("Rewarded" ...).
std::string_view ToString(AdRevenueType type);

/// How the service is started.
struct MetricsConfig {
  /// A UUID in its text form.
  std::string apiKey;
  bool crashReporting = true;
  /// Whether the first start on a device counts as an update of an older install.
  bool firstActivationAsUpdate = true;
};

/// One paid advertisement impression as this service takes it.
struct AdRevenue {
  double amount = 0;
  std::string currency;
  std::string adNetwork;
  std::string adPlacementId;
  std::string adUnitName;
  AdRevenueType adType = AdRevenueType::Other;
};

/// The first analytics service: started once with its key, then fed named events whose
/// parameters are one JSON object text, and advertisement revenue.
class MetricsService {
 public:
  virtual ~MetricsService() = default;
  /// Starts the service; throws ServiceError when it cannot start.
  virtual void Activate(const MetricsConfig& config) = 0;
  /// One named event with its parameters as a JSON object text.
  virtual void ReportEvent(const std::string& eventName, const std::string& jsonValue) = 0;
  virtual void ReportAdRevenue(const AdRevenue& revenue) = 0;
  /// Sends what the service holds back now rather than on its own schedule.
  virtual void SendEventsBuffer() = 0;
};
