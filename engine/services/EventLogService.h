#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// What the second analytics service's dependency check can answer.
#define LD_DEPENDENCY_STATUSES(X) \
  X(Available)                    \
  X(UnavailableDisabled)          \
  X(UnavailableInvalid)           \
  X(UnavailableMissing)           \
  X(UnavailablePermission)        \
  X(UnavailableUpdateRequired)    \
  X(UnavailableUpdating)          \
  X(UnavailableOther)

enum class DependencyStatus {
#define LD_DEPENDENCY_STATUS_VALUE(name) name,
  LD_DEPENDENCY_STATUSES(LD_DEPENDENCY_STATUS_VALUE)
#undef LD_DEPENDENCY_STATUS_VALUE
};

/// The status's name as the enumeration spells it.
std::string_view ToString(DependencyStatus status);
/// The status of that exact name; UnavailableOther for any other text.
DependencyStatus DependencyStatusFromName(std::string_view name);

/// One typed parameter of a logged event.
struct EventParameter {
  std::string name;
  std::variant<std::string, std::int64_t, double> value;
  friend bool operator==(const EventParameter&, const EventParameter&) = default;
};

/// The event and parameter names the service predefines.
namespace EventLogNames {
inline constexpr const char* kEventEarnVirtualCurrency = "earn_virtual_currency";
inline constexpr const char* kEventSpendVirtualCurrency = "spend_virtual_currency";
inline constexpr const char* kEventLevelUp = "level_up";
inline constexpr const char* kEventPostScore = "post_score";
inline constexpr const char* kParameterValue = "value";
inline constexpr const char* kParameterVirtualCurrencyName = "virtual_currency_name";
inline constexpr const char* kParameterLevel = "level";
inline constexpr const char* kParameterCharacter = "character";
inline constexpr const char* kParameterScore = "score";
}  // namespace EventLogNames

/// The second analytics service: it checks the device's dependencies before it may be used,
/// then logs named events with typed parameters.
class EventLogService {
 public:
  virtual ~EventLogService() = default;
  /// Checks and, where it can, fixes what the service needs; the answer comes later, always on
  /// the main thread.
  virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onAnswer) = 0;
  virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
  virtual void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) = 0;
};
