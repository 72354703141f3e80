/*
 * Turns the profile into indented JSON and back under the same key names, and updates single
 * entries of its integer map. Reading fills the fields directly, so it raises no change event.
 */
#include "game/shell/bootstrap/PlayerData.h"

#include <nlohmann/json.hpp>

namespace PlatformSDK {

void PlayerData::UpdateData1(const std::string& key, int value) {
  auto it = _data1.find(key);
  if (it != _data1.end() && it->second == value) return;
  _data1[key] = value;
  OnDataChanged.Invoke();
}

std::string PlayerData::ToJson() const {
  nlohmann::ordered_json j;
  j["_playerName"] = _playerName;
  j["_gold"] = _gold;
  j["_crystals"] = _crystals;
  j["_gems"] = _gems;
  j["_experience"] = _experience;
  j["_victoryCnt"] = _victoryCnt;
  j["_data1"] = _data1;
  return j.dump(2);
}

PlayerData PlayerData::FromJson(const std::string& text) {
  PlayerData d;
  // With exceptions switched off, broken text parses to a discarded value, which is not an object,
  // so the caller gets a default profile.
  const auto j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) return d;
  d._playerName = j.value("_playerName", std::string());
  d._gold = j.value("_gold", 0);
  d._crystals = j.value("_crystals", 0);
  d._gems = j.value("_gems", 0);
  d._experience = j.value("_experience", 0);
  d._victoryCnt = j.value("_victoryCnt", 0);
  // Entries that are not integers are skipped; the others still load.
  if (j.contains("_data1") && j["_data1"].is_object())
    for (auto it = j["_data1"].begin(); it != j["_data1"].end(); ++it)
      if (it->is_number_integer()) d._data1[it.key()] = it->get<int>();
  return d;
}

}  // namespace PlatformSDK
