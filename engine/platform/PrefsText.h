#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

/// Reads the text of prefs.json entry by entry, so that one value the store cannot take costs only
/// that value: the rest of the store is kept, and the bad entry's own bytes are handed back to be
/// kept aside.
struct PrefsReadResult {
  /// The entries that read well: an object holding "ints", "floats" and "strings", plus any other
  /// well-formed member of the file, which the store carries along.
  nlohmann::json data;
  /// The bad part, byte for byte: the whole text when its shape could not be followed, else the bad
  /// entries written back in the file's shape. Empty when nothing was bad.
  std::string aside;
  /// True when the shape of the file itself was damaged (not an object, cut short, stray text); the
  /// entries before the damage are still in data.
  bool damagedShape = false;
  /// Section and key of each bad entry, for the log line.
  std::vector<std::string> badEntries;

  /// True when anything was bad; aside then holds it (an empty file gives an empty aside).
  bool bad() const { return damagedShape || !badEntries.empty(); }
};

/// Nesting allowed in one member that the store does not know; deeper members are bad entries, so the
/// writer never has to walk them.
inline constexpr std::size_t kPrefsMaxDepth = 64;

PrefsReadResult ReadPrefsText(std::string_view text);

/// The store's text as prefs.json holds it: members in key order, two spaces an indent, text as UTF-8
/// with any invalid byte written as U+FFFD. Written by hand because the store's strings hold the whole
/// profile, and a change must not spend the frame escaping it byte by byte.
std::string WritePrefsText(const nlohmann::json& data);
