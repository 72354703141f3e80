#pragma once
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/scene/Engine.h"

/// The engine as tests use it: null drivers, a virtual clock (1/30 s a frame by default),
/// a temporary data folder, the build's assets and a captured log.
class TestEngine {
 public:
  struct Options {
    double frameSeconds = 1.0 / 30.0;
    /// Empty: a fresh temporary folder, removed afterwards.
    std::filesystem::path dataDir;
    bool echoLog = false;
  };
  TestEngine();
  explicit TestEngine(Options options);
  ~TestEngine();
  TestEngine(const TestEngine&) = delete;
  TestEngine& operator=(const TestEngine&) = delete;

  Engine& engine() { return *engine_; }
  /// Runs whole frames.
  void Step(int frames = 1);
  /// Runs frames until at least this much game time has passed.
  void Advance(double seconds);
  /// Runs frames one at a time until the condition holds (it is asked before each frame and
  /// after the last), at most maxFrames; whether it came true.
  bool StepUntil(const std::function<bool()>& condition, int maxFrames);
  const std::filesystem::path& dataDir() const { return dataDir_; }
  Debug::LogCapture& log() { return *log_; }
  /// The build's assets root.
  static std::filesystem::path AssetsRoot();

 private:
  Options options_;
  std::filesystem::path dataDir_;
  bool ownsDataDir_ = false;
  std::unique_ptr<Debug::LogCapture> log_;
  std::unique_ptr<Engine> engine_;
};
