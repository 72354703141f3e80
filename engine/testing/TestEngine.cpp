/*
 * Sets up the process-wide state an engine needs (data folder, asset roots, preferences, log
 * capture), builds the engine on a virtual clock and undoes part of that state on destruction.
 * Because the state is shared, two instances alive at once would replace each other's paths.
 */
#include "engine/testing/TestEngine.h"

#include <cstdlib>
#include <string>

#include "engine/audio/AudioClips.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Screen.h"

TestEngine::TestEngine() : TestEngine(Options{}) {}

TestEngine::TestEngine(Options options) : options_(std::move(options)) {
  Debug::SetStderrEnabled(options_.echoLog);
  log_ = std::make_unique<Debug::LogCapture>();
  if (options_.dataDir.empty()) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "lakediver-test-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the buffer itself, and only a folder made here is marked for
    // removal.
    if (char* made = mkdtemp(tmpl.data())) {
      dataDir_ = made;
      ownsDataDir_ = true;
    }
  } else {
    dataDir_ = options_.dataDir;
    std::filesystem::create_directories(dataDir_);
  }
  Application::SetPersistentDataPath(dataDir_);
  Application::ResetQuit();
  const auto assets = AssetsRoot();
  Application::SetAssetsRoot(assets);
  Resources::SetRoot(assets);
  AudioClips::SetRoot(assets);
  PlayerPrefs::Reload();
  engine_ = std::make_unique<Engine>(std::make_unique<VirtualClock>(), options_.frameSeconds);
}

TestEngine::~TestEngine() {
  // The engine goes first, while the log capture and data folder it may use still exist.
  engine_.reset();
  // The next test starts from the default screen, whatever this one set.
  Screen::SetSize(1280, 720);
  log_.reset();
  Debug::SetStderrEnabled(true);
  if (ownsDataDir_) {
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
  }
}

void TestEngine::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine_->Step();
}

bool TestEngine::StepUntil(const std::function<bool()>& condition, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (condition()) return true;
    engine_->Step();
  }
  return condition();
}

void TestEngine::Advance(double seconds) {
  // The tolerance absorbs rounding: 30 frames of 1/30 s can sum to just under 1, and Advance(1)
  // would then run a 31st.
  const double end = Time::unscaledTimeAsDouble() + seconds - 1e-9;
  while (Time::unscaledTimeAsDouble() < end) engine_->Step();
}

std::filesystem::path TestEngine::AssetsRoot() {
  if (const char* env = std::getenv("LD_ASSETS_DIR"); env && *env) return env;
#ifdef LD_ASSETS_DIR
  return LD_ASSETS_DIR;
#else
  return std::filesystem::current_path() / "assets";
#endif
}
