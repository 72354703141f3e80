#pragma once
#include <filesystem>
#include <string>
#include <string_view>

/// The player's small settings: integers, floats and strings by key, kept in prefs.json in the data folder.
/// Changes live in memory until Save; the frame loop flushes on a normal quit. Each key holds one value of one
/// type: reading it as another type gives the default.
///
/// A value in the file that the store cannot take is copied aside alone, under a time-stamped
/// "prefs.json.bad-..." name, and the rest of the store is kept; a file that exists but cannot be read
/// is never written over in that run.
class PlayerPrefs {
 public:
  /// Copies of damaged parts kept in the data folder; older ones are removed.
  static constexpr int kKeptAsideCopies = 5;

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

  /// Hands the store's text to the writer thread, which replaces the old file in one step; the frame does
  /// not wait for the disk. Does nothing when nothing changed. A failed write is logged once.
  static void Save();
  /// Saves and waits until everything handed to the writer is on disk. False when the file does not hold
  /// the store in memory: the write failed, or the file could not be read and is left alone this run.
  static bool Flush();

  /// Waits for the writer, then forgets what is in memory, unsaved changes included; the next use reads
  /// the file again, as a fresh start of the game would.
  static void Reload();
  static void ResetForTests() { Reload(); }

  /// The file the store lives in.
  static std::filesystem::path FilePath();
};
