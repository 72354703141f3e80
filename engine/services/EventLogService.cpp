/*
 * Builds the status names from the same list as the enumeration, so a status's number is its index
 * in the table and both conversions rest on that order.
 */
#include "engine/services/EventLogService.h"

#include <array>

namespace {
constexpr std::array kNames = {
#define LD_DEPENDENCY_STATUS_NAME(name) std::string_view(#name),
    LD_DEPENDENCY_STATUSES(LD_DEPENDENCY_STATUS_NAME)
#undef LD_DEPENDENCY_STATUS_NAME
};
}  // namespace

std::string_view ToString(DependencyStatus status) { return kNames[static_cast<std::size_t>(status)]; }

DependencyStatus DependencyStatusFromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<DependencyStatus>(i);
  return DependencyStatus::UnavailableOther;
}
