#include "app/GameApp.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

#include <fmt/format.h>

#include "app/CrashReport.h"
#include "app/GameScene.h"
#include "app/WindowRunner.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/drivers/openal/OpenALAudioDevice.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Resources.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/scene/Engine.h"

namespace fs = std::filesystem;

namespace {
// The runs whose logs stay in the data folder, this one included: enough to reach back past the run
// that went wrong after a restart or two.
constexpr int kLogRuns = 5;
// A folder holds the game's assets when it holds this file, which every start reads.
constexpr const char* kAssetsMark = "paramsData.json";

/// Points the log at its file in the data folder and the console at what the player asked to see.
void StartLog(const AppOptions& o) {
  Debug::SetConsoleLevel(o.verbose ? Debug::LogType::Log : Debug::LogType::Warning);
  OpenALAudioDevice::SetLibraryLogging(o.verbose);
  const fs::path data = Application::persistentDataPath();
  Debug::OpenLogFile(data / "lakediver.log", kLogRuns);
  InstallCrashReport(data / "lakediver-crash.txt");
  Debug::Log("Lake Diver " + std::string(Application::version()) + ", data folder " + data.string());
}

/// Settles the assets root on the first folder of the search path that holds the game's assets;
/// false, with an error line naming every folder looked in, when none does.
bool FindAssets() {
  std::string looked;
  std::error_code ec;
  for (const fs::path& folder : Application::assetsSearchPath()) {
    if (fs::is_regular_file(folder / kAssetsMark, ec)) {
      Application::SetAssetsRoot(folder);
      Debug::Log("Assets: " + folder.string());
      return true;
    }
    looked += "\n  " + folder.string();
  }
  Debug::LogError("The game's assets are missing; none of these folders holds them:" + looked +
                  "\nReinstall the game, or set LD_ASSETS_DIR to its assets folder.");
  return false;
}

/// The languages with texts in the assets, which decide among the player's preferred ones.
void FindShippedLanguages() {
  std::vector<SystemLanguage> shipped;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(Application::assetsRoot() / "localization", ec)) {
    if (entry.path().extension() != ".json") continue;
    const SystemLanguage language = SystemLanguageFromCode(entry.path().stem().string());
    if (language != SystemLanguage::Unknown) shipped.push_back(language);
  }
  Application::SetShippedLanguages(std::move(shipped));
}

// A script is a few thousand lines at most; the limit keeps a device such as /dev/zero from being read
// without end.
constexpr std::size_t kMaxInputScriptBytes = 1u << 20;
constexpr std::size_t kMaxEchoedBytes = 64;

/// The start of a text given on the command line, cut on a character boundary, for a log line.
std::string Shortened(const std::string& text) {
  if (text.size() <= kMaxEchoedBytes) return text;
  std::size_t cut = kMaxEchoedBytes;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return fmt::format("{}... ({} bytes)", text.substr(0, cut), text.size());
}

std::optional<InputScript> LoadInputScript(const std::filesystem::path& path) {
  std::error_code ec;
  std::optional<std::string> text = ReadFile(path, ec, kMaxInputScriptBytes);
  if (text) return InputScript::Parse(*text, path.string());
  const std::string reason = ec == std::errc::file_too_large
                                 ? fmt::format("larger than {} bytes", kMaxInputScriptBytes)
                                 : ec.message();
  Debug::LogError(fmt::format("Input script {} cannot be played: {}", Shortened(path.string()), reason));
  return std::nullopt;
}

void ApplyOptions(const AppOptions& o) {
  FindShippedLanguages();
  if (!o.lang.empty()) {
    const SystemLanguage lang = SystemLanguageFromCode(o.lang);
    if (lang == SystemLanguage::Unknown) Debug::LogWarning("Unknown language code '" + Shortened(o.lang) + "'");
    Application::SetSystemLanguage(lang);
  }
  Random::InitState(o.seed ? static_cast<int>(*o.seed)
                           : static_cast<int>(std::chrono::steady_clock::now().time_since_epoch().count()));
  Resources::SetRoot(Application::assetsRoot());
  AudioClips::SetRoot(Application::assetsRoot());
}

/// Sleeps off what is left of the frame when a frame rate is set.
void Pace(std::chrono::steady_clock::time_point frameStart) {
  const int fps = Application::targetFrameRate();
  if (fps <= 0) return;
  const auto budget = std::chrono::duration<double>(1.0 / fps);
  const auto spent = std::chrono::steady_clock::now() - frameStart;
  if (spent < budget) std::this_thread::sleep_for(budget - spent);
}
}  // namespace

int RunGame(const AppOptions& o) {
  if (!o.dataDir.empty()) Application::SetPersistentDataPath(o.dataDir);
  StartLog(o);
  if (!FindAssets()) return 1;
  ApplyOptions(o);
  // A fixed frame length, or a headless run of counted frames, runs on a virtual clock so
  // that a run is the same every time; play runs on the real one.
  const bool virtualTime = o.fixedDt > 0 || (o.headless && o.frames >= 0);
  const double frameSeconds = o.fixedDt > 0 ? o.fixedDt : 1.0 / 30.0;
  std::unique_ptr<Clock> clock;
  if (virtualTime) {
    clock = std::make_unique<VirtualClock>();
  } else {
    clock = std::make_unique<RealClock>();
  }
  Engine engine(std::move(clock), frameSeconds);
  // The window (or, headless, an offscreen context for a screenshot) comes before the scene, so
  // that the canvases are built for the real screen size and sounds have their device.
  std::unique_ptr<WindowRunner> window;
  std::unique_ptr<OffscreenRenderer> offscreen;
  if (!o.headless) {
    window = WindowRunner::Open(o);
    if (!window) {
      Debug::LogError("The game window cannot be opened; run with --headless where there is no display");
      return 1;
    }
  } else if (!o.screenshot.empty()) {
    offscreen = OffscreenRenderer::Open();
    if (!offscreen) {
      Debug::LogError("Screenshot: no offscreen GL context can be made for a headless run");
      return 1;
    }
  }
  GameSceneOptions sceneOptions;
  sceneOptions.headless = o.headless;
  sceneOptions.touch = o.touch;
  GameScene::Build(sceneOptions);
  if (!o.inputScript.empty()) {
    if (std::optional<InputScript> script = LoadInputScript(o.inputScript))
      engine.GetSystem<InputSystem>().Play(std::move(*script));
  }

  if (window) {
    const int code = window->Run(engine, o);
    const bool saved = PlayerPrefs::Flush();
    if (code != 0) return code;
    return saved ? 0 : kExitNotSaved;
  }

  long frame = 0;
  while (!Application::isQuitting() && (o.frames < 0 || frame < o.frames)) {
    const auto start = std::chrono::steady_clock::now();
    engine.Step();
    ++frame;
    if (!o.headless || !virtualTime) Pace(start);
  }
  const bool saved = PlayerPrefs::Flush();
  if (offscreen && !offscreen->Save(o.screenshot)) return 1;
  return saved ? 0 : kExitNotSaved;
}
