#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
  /// The root of the shipped assets: the one set, else the first folder of assetsSearchPath() that exists
  /// (the last one when none does, so that the error names where an installed game looks).
  static std::filesystem::path assetsRoot();
  /// Where the assets are looked for, in order: $LD_ASSETS_DIR, the "assets" folder beside the program
  /// or its parent (a build tree), then the installed data folder, found from the program's own folder
  /// first so that a moved prefix still works, then at the prefix it was built for.
  static std::vector<std::filesystem::path> assetsSearchPath();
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

  /// The user's language: the one set, else the host's preference: the first language of the
  /// colon-separated $LANGUAGE that the game ships, else the locale of the first of LC_ALL, LC_MESSAGES
  /// and LANG that is set; Unknown when none names a language (the game then speaks English).
  static SystemLanguage systemLanguage();
  static void SetSystemLanguage(SystemLanguage language);
  /// Forgets a language set before, so the host locale decides again.
  static void ClearSystemLanguage();
  /// The languages the game has texts for, which decide among $LANGUAGE's choices; empty (the
  /// default) takes every language the engine knows.
  static void SetShippedLanguages(std::vector<SystemLanguage> languages);

  /// The game's version, as the build names it.
  static std::string_view version();
};
