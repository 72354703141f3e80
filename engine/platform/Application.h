#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/SystemLanguage.h"

/// The kind of host the game runs on.
enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer, WebGLPlayer };

/// The running application: its folders, its frame-rate wish, its language and its quit request.
class Application {
 public:
  /// The folder where the player's saved data lives; created on first use.
  /// Defaults to $XDG_DATA_HOME/lakediver, else $HOME/.local/share/lakediver.
  static std::filesystem::path persistentDataPath();
  /// Moves the saved data to another folder (command line, tests); an empty path goes back to the default.
  /// Stores reading from the folder load again from the new one.
  static void SetPersistentDataPath(const std::filesystem::path& path);

  /// The root of the shipped assets (same as assetsRoot()).
  static std::filesystem::path dataPath() { return assetsRoot(); }
  /// The root of the shipped assets. Defaults to $LD_ASSETS_DIR, else the "assets" folder beside the program.
  static std::filesystem::path assetsRoot();
  static void SetAssetsRoot(const std::filesystem::path& path);

  /// Frames per second the loop aims for; -1 runs as fast as the display allows.
  static int targetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  /// Asks the frame loop to stop after the current frame.
  static void Quit();
  /// True once Quit was called; the frame loop reads it.
  static bool isQuitting();
  /// Clears the quit request, for a loop that starts again (tests).
  static void ResetQuit();

  /// Whether the game keeps running while its window is not focused.
  static bool runInBackground();
  static void SetRunInBackground(bool enabled);

  static bool isWebPlayer() { return false; }
  /// The host the game was built for, unless tests pretend another.
  static RuntimePlatform platform();
  static void SetPlatformOverride(std::optional<RuntimePlatform> platform);

  /// The user's language: the one set, else the host locale's (LC_ALL, LC_MESSAGES, LANG).
  static SystemLanguage systemLanguage();
  static void SetSystemLanguage(SystemLanguage language);
  /// Forgets a language set before, so the host locale decides again.
  static void ClearSystemLanguage();

  /// The game's version; part of the saved profile's key.
  static std::string_view version() { return "1.0.0"; }
};
