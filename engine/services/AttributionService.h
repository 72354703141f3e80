#pragma once
#include <string>
#include <string_view>

/// The store an install came from, as the attribution service names it.
enum class AppStoreType { unspecified, googleplay, amazon };

std::string_view ToString(AppStoreType type);

/// One started instance of the install-attribution service.
class AttributionService {
 public:
  virtual ~AttributionService() = default;
  virtual void SetAppStoreType(AppStoreType type) = 0;
  /// Reports the start of the app, so that the install is attributed.
  virtual void Connect() = 0;
  /// One paid impression of the advertising mediation service, as its JSON record.
  virtual void EventAdImpressionFromMediationJson(const std::string& json) = 0;
};
