#include "engine/platform/Application.h"

#include <atomic>
#include <cstdlib>
#include <mutex>

#include <fmt/format.h>

#include "engine/core/Debug.h"

namespace fs = std::filesystem;

namespace {

struct State {
  std::mutex mutex;
  std::optional<fs::path> dataPath;
  bool dataPathCreated = false;
  // Told once per folder: every store asks for the folder on each use.
  bool dataPathFailureTold = false;
  std::optional<fs::path> assetsRoot;
  std::optional<SystemLanguage> language;
  std::optional<RuntimePlatform> platform;
  int targetFrameRate = -1;
  bool runInBackground = false;
};

State& S() {
  static State state;
  return state;
}

std::atomic<bool> g_quitting{false};

std::string_view Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string_view(value) : std::string_view();
}

fs::path DefaultDataPath() {
  // Relative values are invalid for XDG and are ignored, as every desktop does.
  if (fs::path xdg(Env("XDG_DATA_HOME")); xdg.is_absolute()) return xdg / "lakediver";
  if (fs::path home(Env("HOME")); !home.empty()) return home / ".local" / "share" / "lakediver";
  std::error_code ec;
  return fs::temp_directory_path(ec) / "lakediver";
}

fs::path DefaultAssetsRoot() {
  if (fs::path env(Env("LD_ASSETS_DIR")); !env.empty()) return env;
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    for (const fs::path& candidate : {exe.parent_path() / "assets", exe.parent_path().parent_path() / "assets"}) {
      if (fs::is_directory(candidate, ec)) return candidate;
    }
  }
  return fs::absolute("assets", ec);
}

SystemLanguage HostLanguage() {
  // The first variable that is set wins, even when it names a language we do not know: that is the locale
  // the user chose, and falling through to LANG would pick a language they did not ask for.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    std::string_view value = Env(name);
    if (!value.empty()) return SystemLanguageFromCode(value);
  }
  return SystemLanguage::Unknown;
}

}  // namespace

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
  s.dataPathCreated = false;
  s.dataPathFailureTold = false;
  if (path.empty()) {
    s.dataPath.reset();
    return;
  }
  std::error_code ec;
  fs::path absolute = fs::absolute(path, ec);
  s.dataPath = ec ? path : absolute;
}

fs::path Application::assetsRoot() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  if (!s.assetsRoot) s.assetsRoot = DefaultAssetsRoot();
  return *s.assetsRoot;
}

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

void Application::SetPlatformOverride(std::optional<RuntimePlatform> platform) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  s.platform = platform;
}

SystemLanguage Application::systemLanguage() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  return s.language ? *s.language : HostLanguage();
}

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
