/*
 * Keeps product ids as a JSON array of strings in one preference, which is read whole and written
 * back whole at each append.
 */
#include "game/screens/store/UserPurchases.h"

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/platform/PlayerPrefs.h"

namespace UserPurchases {

std::vector<std::string> Get() {
  std::vector<std::string> out;
  // With exceptions off, bad text parses to a discarded value, which fails the array test.
  const auto j = nlohmann::json::parse(PlayerPrefs::GetString(kPref, "[]"), nullptr, false);
  if (!j.is_array()) {
    Debug::LogWarning("The list of purchases is damaged; it starts again empty");
    return out;
  }
  for (const auto& e : j)
    if (e.is_string()) out.push_back(e.get<std::string>());
  return out;
}

void Append(const std::string& productId) {
  nlohmann::json j = Get();
  j.push_back(productId);
  PlayerPrefs::SetString(kPref, j.dump());
  PlayerPrefs::Save();
}

}  // namespace UserPurchases
