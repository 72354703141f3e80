#pragma once
#include <optional>
#include <string>
#include <vector>

/// The game binary's command line.
struct AppOptions {
  bool headless = false;
  /// Run this many frames, save and exit; -1 runs until the player quits.
  long frames = -1;
  std::string dataDir;
  std::string lang;
  std::optional<unsigned> seed;
  /// Seconds per frame of a virtual clock; 0 uses the real clock.
  double fixedDt = 0;
  bool touch = false;
  std::string inputScript;
  std::string screenshot;
  /// --fullscreen or --windowed for this run; nothing keeps the remembered window state.
  std::optional<bool> fullscreen;
  /// Every log line on the console, not only warnings and errors.
  bool verbose = false;
  /// --debug: the developers' tools (input log, performance and equipment panels) are placed in
  /// the scene.
  bool debug = false;
  /// Set by the parser when --debug is given, for the scene assembly, which is handed only the
  /// scene's own options.
  static inline bool placeDebugTools = false;
  bool help = false;
  bool version = false;
};

/// Parses the arguments; on a bad argument returns nullopt and fills error.
std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error);
/// The usage text.
std::string AppUsage();
