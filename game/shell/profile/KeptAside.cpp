#include "game/shell/profile/KeptAside.h"

#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"
#include "engine/platform/PlayerPrefs.h"

std::vector<KeptCopy> KeptAside(std::string_view key) {
  std::vector<KeptCopy> copies;
  if (!PlayerPrefs::HasKey(key)) return copies;
  const std::string stored = PlayerPrefs::GetString(key);
  const nlohmann::json list = nlohmann::json::parse(stored, nullptr, false);
  bool isList = list.is_array();
  for (const auto& e : isList ? list : nlohmann::json::array()) {
    isList = isList && e.is_object() && e.contains("text") && e["text"].is_string();
    if (!isList) break;
    copies.push_back({e.value("time", std::string()), e["text"].get<std::string>()});
  }
  // A plain text under the key is a copy kept by an older build: it is still a copy.
  if (!isList) copies = {{std::string(), stored}};
  return copies;
}

void KeepAside(std::string_view key, std::string_view text) {
  std::vector<KeptCopy> copies = KeptAside(key);
  copies.push_back({DateTime::Now().ToIsoString(), std::string(text)});
  const std::size_t drop = copies.size() > kKeptCopies ? copies.size() - kKeptCopies : 0;
  nlohmann::json list = nlohmann::json::array();
  for (std::size_t i = drop; i < copies.size(); ++i) list.push_back({{"time", copies[i].time}, {"text", copies[i].text}});
  // Damage may be bytes that are no text at all; those few bytes are mended, the rest stays readable.
  PlayerPrefs::SetString(key, list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}
