/*
 * Converts the contestants' ratings to profile text and back, and joins a contest's ratings with
 * those saved before. Reading is lenient: a bad row costs only that row, and a text of the wrong
 * shape gives no record at all. A caller can therefore pass the result of reading straight to
 * merging, which takes "none" as its older side.
 */
#include "game/world/rivals/PlayersRating.h"

#include <algorithm>

#include <nlohmann/json.hpp>

std::string PlayersRating::ToJson() const {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const PlayerRating& p : players) {
    nlohmann::ordered_json row;
    row["equipmentType"] = p.equipmentType;
    row["rating"] = p.rating;
    list.push_back(std::move(row));
  }
  nlohmann::ordered_json root;
  root["players"] = std::move(list);
  return root.dump();
}

std::optional<PlayersRating> PlayersRating::FromJson(std::string_view text) {
  if (text.empty()) return std::nullopt;
  // The last argument turns exceptions off: malformed text comes back as a discarded value, tested
  // on the next line.
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) return std::nullopt;
  const auto list = root.find("players");
  if (list == root.end() || !list->is_array()) return std::nullopt;
  PlayersRating out;
  for (const auto& row : *list) {
    if (!row.is_object()) continue;
    const auto type = row.find("equipmentType");
    const auto rating = row.find("rating");
    if (type == row.end() || !type->is_number_integer()) continue;
    PlayerRating p;
    p.equipmentType = type->get<int>();
    // A fraction is cut off, so 12.7 is read as 12; a missing or non-numeric rating leaves the
    // default 0.
    if (rating != row.end() && rating->is_number()) p.rating = static_cast<int>(rating->get<double>());
    out.players.push_back(p);
  }
  return out;
}

std::optional<int> PlayersRating::Find(int equipmentType) const {
  for (const PlayerRating& p : players)
    if (p.equipmentType == equipmentType) return p.rating;
  return std::nullopt;
}

PlayersRating PlayersRating::Merge(const PlayersRating& contest, const std::optional<PlayersRating>& older) {
  PlayersRating out = contest;
  if (!older) return out;
  for (const PlayerRating& p : older->players) {
    // The test runs against the growing result, so a type that the older record holds twice is
    // added once, with its first rating.
    const bool present = std::any_of(out.players.begin(), out.players.end(),
                                     [&](const PlayerRating& q) { return q.equipmentType == p.equipmentType; });
    if (!present) out.players.push_back(p);
  }
  return out;
}
