/*
 * Records events and ad revenue as sink lines once Activate has accepted a key; before that both
 * report methods return without a trace.
 */
#include "engine/services/LocalMetricsService.h"

#include <cctype>

#include "engine/services/ServiceError.h"

namespace {
/// The 8-4-4-4-12 hexadecimal form.
bool IsUuid(const std::string& s) {
  if (s.size() != 36) return false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Groups of 8, 4, 4 and 4 digits, each followed by a dash, put the dashes at 8, 13, 18 and 23.
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? s[i] != '-' : !std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
  }
  return true;
}
}  // namespace

void LocalMetricsService::Activate(const MetricsConfig& config) {
  // The message never carries the key itself: it ends up in the log.
  if (config.apiKey.empty()) throw ServiceError("ArgumentException", "the API key is empty");
  if (!IsUuid(config.apiKey)) throw ServiceError("ArgumentException", "the API key is not a UUID");
  // Reached only with a well-formed key; a throw above leaves the flag as it was.
  activated_ = true;
}

void LocalMetricsService::ReportEvent(const std::string& eventName, const std::string& jsonValue) {
  if (!activated_) return;
  // Parsing without exceptions yields a discarded value for broken text, so a body such as abc is
  // recorded as {"value":"abc"}.
  auto parameters = nlohmann::ordered_json::parse(jsonValue, nullptr, false);
  // The service keeps a body it cannot read as it came.
  if (parameters.is_discarded()) parameters = nlohmann::ordered_json{{"value", jsonValue}};
  sink_.Write(eventName, parameters);
}

void LocalMetricsService::ReportAdRevenue(const AdRevenue& revenue) {
  if (!activated_) return;
  nlohmann::ordered_json p;
  p["amount"] = revenue.amount;
  p["currency"] = revenue.currency;
  p["adNetwork"] = revenue.adNetwork;
  p["adPlacementId"] = revenue.adPlacementId;
  p["adUnitName"] = revenue.adUnitName;
  p["adType"] = ToString(revenue.adType);
  sink_.Write("ad_revenue", p);
}
