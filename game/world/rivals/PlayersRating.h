#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// One contestant type's saved rating.
struct PlayerRating {
  /// The contestant record's `EquipmentType` value (7 for the player's diver).
  int equipmentType = 0;
  /// The rating, truncated to a whole number.
  int rating = 0;
};

/// The saved ratings of the contestants, kept as compact JSON in the profile.
struct PlayersRating {
  std::vector<PlayerRating> players;

  /// {"players":[{"equipmentType":71,"rating":10},...]}: keys in this order, no white space.
  std::string ToJson() const;
  /// None for an empty text, and for a text that is not such a record (a damaged profile must not
  /// stop the lake from loading).
  static std::optional<PlayersRating> FromJson(std::string_view text);
  /// The rating of the first entry of the type, if any.
  std::optional<int> Find(int equipmentType) const;
  /// The entries of `contest` first, in its order, then every older entry of a type that did not
  /// take part: a rival who sat this contest out keeps the rating he earned before.
  static PlayersRating Merge(const PlayersRating& contest, const std::optional<PlayersRating>& older);
};
