#pragma once
#include <filesystem>
#include <string>
#include <string_view>

/// The player's small settings: integers, floats and strings by key, kept in prefs.json in the data folder.
/// Changes live in memory until Save; the frame loop saves on a normal quit. Each key holds one value of one
/// type: reading it as another type gives the default.
class PlayerPrefs {
 public:
  static void SetInt(std::string_view key, int value);
  static int GetInt(std::string_view key, int defaultValue = 0);
  /// Infinite and NaN values are refused with a warning: the file could not hold them.
  static void SetFloat(std::string_view key, float value);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static void SetString(std::string_view key, std::string_view value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");

  /// True when the key holds a value of any type.
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  /// Writes the store to disk, replacing the old file in one step. Does nothing when nothing changed.
  static void Save();

  /// Forgets what is in memory, unsaved changes included; the next use reads the file again,
  /// as a fresh start of the game would.
  static void Reload();
  static void ResetForTests() { Reload(); }

  /// The file the store lives in.
  static std::filesystem::path FilePath();
};
