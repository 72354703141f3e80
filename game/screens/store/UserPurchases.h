#pragma once
#include <string>
#include <vector>

/// The product ids delivered so far on this install, oldest first. The profile has no field for
/// them yet, so they are kept in a preference of their own, saved with every delivery.
namespace UserPurchases {
inline constexpr const char* kPref = "UserPurchases";
std::vector<std::string> Get();
void Append(const std::string& productId);
}  // namespace UserPurchases
