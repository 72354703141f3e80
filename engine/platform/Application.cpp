/*
 * Keeps the process-wide settings of the running game in one record and works out a default from
 * the host when nothing was set. Setters store a value; getters return it or turn to helpers that
 * read environment variables, the file system or the build target. The two folders are worked out
 * once and then kept, while language and platform are decided again on each call until one is set.
 * One mutex guards the record, and the quit flag is an atomic outside it.
 */
#include "engine/platform/Application.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>

#include <fmt/format.h>

#include "engine/core/Debug.h"

namespace fs = std::filesystem;

namespace {

// An empty optional means that nothing was chosen or worked out yet, which is what sends a getter
// to its fallback.
struct State {
  std::mutex mutex;
  std::optional<fs::path> dataPath;
  // Set only after the folder was made without an error, so a failed attempt is repeated on the
  // next request.
  bool dataPathCreated = false;
  // Told once per folder: every store asks for the folder on each use.
  bool dataPathFailureTold = false;
  std::optional<fs::path> assetsRoot;
  std::optional<SystemLanguage> language;
  std::vector<SystemLanguage> shippedLanguages;
  std::optional<RuntimePlatform> platform;
  int targetFrameRate = -1;
  bool runInBackground = false;
};

// Built on the first call, so static initialisers in other source files can already use it.
State& S() {
  static State state;
  return state;
}

std::atomic<bool> g_quitting{false};

// An unset variable and an empty one both give an empty view, so callers need a single test. The
// view points into the environment itself and must not be kept across a change of that variable.
std::string_view Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string_view(value) : std::string_view();
}

fs::path DefaultDataPath() {
  // Relative values are invalid for XDG and are ignored, as every desktop does.
  if (fs::path xdg(Env("XDG_DATA_HOME")); xdg.is_absolute()) return xdg / "lakediver";
  if (fs::path home(Env("HOME")); !home.empty()) return home / ".local" / "share" / "lakediver";
  // The last resort when neither variable is usable; the error_code form reports a missing
  // temporary folder without throwing.
  std::error_code ec;
  return fs::temp_directory_path(ec) / "lakediver";
}

// The list must not be empty, because back() needs an element; assetsSearchPath() guarantees at
// least one.
fs::path DefaultAssetsRoot(const std::vector<fs::path>& searchPath) {
  std::error_code ec;
  for (const fs::path& candidate : searchPath) {
    if (fs::is_directory(candidate, ec)) return candidate;
  }
  return searchPath.back();
}

SystemLanguage HostLanguage(const std::vector<SystemLanguage>& shipped) {
  // LANGUAGE lists the user's choices in order, so a language the game has no texts for gives way to the next.
  std::string_view list = Env("LANGUAGE");
  while (!list.empty()) {
    // For the last entry find gives npos, and substr(0, npos) then takes the whole rest. With
    // "de:fr" the first round looks up "de" and leaves "fr" for the second.
    const std::size_t colon = list.find(':');
    const SystemLanguage language = SystemLanguageFromCode(list.substr(0, colon));
    const bool ships = shipped.empty() || std::find(shipped.begin(), shipped.end(), language) != shipped.end();
    if (language != SystemLanguage::Unknown && ships) return language;
    list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
  }
  // Of the locale variables, the first that is set wins, even when it names a language we do not know:
  // that is the locale the user chose, and falling through to LANG would pick one they did not ask for.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    std::string_view value = Env(name);
    if (!value.empty()) return SystemLanguageFromCode(value);
  }
  return SystemLanguage::Unknown;
}

}  // namespace

// The path is returned even when the folder could not be made, so callers must expect their own
// reads and writes to fail.
fs::path Application::persistentDataPath() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  if (!s.dataPath) s.dataPath = DefaultDataPath();
  if (!s.dataPathCreated) {
    std::error_code ec;
    fs::create_directories(*s.dataPath, ec);
    if (ec) {
      if (!s.dataPathFailureTold)
        Debug::LogError(fmt::format("Application: could not create the data folder {}: {}", s.dataPath->string(),
                                    ec.message()));
      s.dataPathFailureTold = true;
    } else {
      s.dataPathCreated = true;
    }
  }
  return *s.dataPath;
}

void Application::SetPersistentDataPath(const fs::path& path) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  // Both flags describe the previous folder. The new one is created, and a failure told, at the
  // next persistentDataPath() call.
  s.dataPathCreated = false;
  s.dataPathFailureTold = false;
  if (path.empty()) {
    s.dataPath.reset();
    return;
  }
  // Made absolute now, so a later change of the working directory does not move the saved data.
  std::error_code ec;
  fs::path absolute = fs::absolute(path, ec);
  s.dataPath = ec ? path : absolute;
}

std::vector<fs::path> Application::assetsSearchPath() {
  std::vector<fs::path> path;
  if (fs::path env(Env("LD_ASSETS_DIR")); !env.empty()) path.push_back(env);
  std::error_code ec;
  // This link exists on Linux; where it cannot be read, the folders relative to the program are
  // left out. A program at /opt/game/bin/run gives /opt/game/bin/assets and then /opt/game/assets.
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const fs::path bin = exe.parent_path();
    path.push_back(bin / "assets");
    path.push_back(bin.parent_path() / "assets");
#ifdef LD_ASSETS_FROM_BIN
    // Removes ".." from the text alone, so the folder need not exist to be listed.
    path.push_back((bin / LD_ASSETS_FROM_BIN).lexically_normal());
#endif
  }
#ifdef LD_INSTALL_FULL_ASSETS_DIR
  path.push_back(LD_INSTALL_FULL_ASSETS_DIR);
#endif
  if (path.empty()) path.push_back(fs::absolute("assets", ec));
  return path;
}

// The first answer is kept: a folder that appears later, or a changed variable, has no effect. The
// search runs under the lock, so assetsSearchPath() must not take this non-recursive mutex itself.
fs::path Application::assetsRoot() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  if (!s.assetsRoot) s.assetsRoot = DefaultAssetsRoot(assetsSearchPath());
  return *s.assetsRoot;
}

// The path is stored unchecked, and an empty one does not bring the default back.
void Application::SetAssetsRoot(const fs::path& path) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  s.assetsRoot = path;
}

int Application::targetFrameRate() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  return s.targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  // Zero or below means "no limit"; keep one spelling of it so the loop tests a single value.
  s.targetFrameRate = framesPerSecond > 0 ? framesPerSecond : -1;
}

void Application::Quit() { g_quitting = true; }
bool Application::isQuitting() { return g_quitting; }
void Application::ResetQuit() { g_quitting = false; }

bool Application::runInBackground() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  return s.runInBackground;
}

void Application::SetRunInBackground(bool enabled) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  s.runInBackground = enabled;
}

// The override is tested before the build target, and a target with no branch of its own counts as
// Linux.
RuntimePlatform Application::platform() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  if (s.platform) return *s.platform;
#if defined(__ANDROID__)
  return RuntimePlatform::Android;
#elif defined(_WIN32)
  return RuntimePlatform::WindowsPlayer;
#elif defined(__APPLE__)
  return RuntimePlatform::OSXPlayer;
#else
  return RuntimePlatform::LinuxPlayer;
#endif
}

// Passing nullopt removes the override.
void Application::SetPlatformOverride(std::optional<RuntimePlatform> platform) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  s.platform = platform;
}

// The host's answer is not stored, so a newly shipped language counts from the next call.
SystemLanguage Application::systemLanguage() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  return s.language ? *s.language : HostLanguage(s.shippedLanguages);
}

void Application::SetShippedLanguages(std::vector<SystemLanguage> languages) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  s.shippedLanguages = std::move(languages);
}

#ifndef LD_VERSION
#error "LD_VERSION must name the game's version (the build sets it from the project's VERSION)"
#endif
std::string_view Application::version() { return LD_VERSION; }

// Unknown counts as a set language too: the host is not asked again until ClearSystemLanguage().
void Application::SetSystemLanguage(SystemLanguage language) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  s.language = language;
}

void Application::ClearSystemLanguage() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  s.language.reset();
}
