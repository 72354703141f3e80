#pragma once
#include <chrono>
#include <cstdint>
#include <memory>

/// Where time comes from: the real clock for play, a virtual one for tests and fixed-step runs.
class Clock {
 public:
  virtual ~Clock() = default;
  /// Monotonic seconds since the clock started.
  virtual double Seconds() const = 0;
  /// Wall-clock date and time, moving with Seconds().
  virtual std::chrono::system_clock::time_point Now() const = 0;
};

/// The host's clocks.
class RealClock final : public Clock {
 public:
  RealClock();
  double Seconds() const override;
  std::chrono::system_clock::time_point Now() const override;

 private:
  std::chrono::steady_clock::time_point start_;
};

/// A clock that only moves when told to; its wall clock starts at a given date.
class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(std::chrono::system_clock::time_point start = std::chrono::system_clock::now());
  double Seconds() const override { return seconds_; }
  std::chrono::system_clock::time_point Now() const override;
  void Advance(double seconds) { seconds_ += seconds; }
  void SetWallClock(std::chrono::system_clock::time_point start) { wallStart_ = start; }

 private:
  double seconds_ = 0;
  std::chrono::system_clock::time_point wallStart_;
};

/// The frame loop's side of the engine's time.
struct TimeState {
  double time = 0, deltaTime = 0, unscaledTime = 0, unscaledDeltaTime = 0;
  double timeScale = 1, fixedDeltaTime = 0.02, fixedTime = 0, maximumDeltaTime = 1.0 / 3.0;
  std::int64_t frameCount = 0;
  bool inFixedStep = false;
  const Clock* clock = nullptr;
};

/// The engine's time, as the game reads it.
class Time {
 public:
  /// Scaled seconds since start, at the beginning of this frame.
  static float time() { return static_cast<float>(s_.time); }
  static double timeAsDouble() { return s_.time; }
  /// Scaled seconds of this frame (or of the fixed step, inside FixedUpdate).
  static float deltaTime() { return static_cast<float>(s_.inFixedStep ? s_.fixedDeltaTime * s_.timeScale : s_.deltaTime); }
  static float unscaledTime() { return static_cast<float>(s_.unscaledTime); }
  static double unscaledTimeAsDouble() { return s_.unscaledTime; }
  static float unscaledDeltaTime() { return static_cast<float>(s_.unscaledDeltaTime); }
  static float timeScale() { return static_cast<float>(s_.timeScale); }
  static void SetTimeScale(float scale) { s_.timeScale = scale < 0 ? 0 : scale; }
  static float fixedDeltaTime() { return static_cast<float>(s_.fixedDeltaTime); }
  static void SetFixedDeltaTime(float dt) { s_.fixedDeltaTime = dt > 0 ? dt : 0.02; }
  static float fixedTime() { return static_cast<float>(s_.fixedTime); }
  static float maximumDeltaTime() { return static_cast<float>(s_.maximumDeltaTime); }
  static void SetMaximumDeltaTime(float dt) { s_.maximumDeltaTime = dt; }
  static std::int64_t frameCount() { return s_.frameCount; }
  static float realtimeSinceStartup() { return static_cast<float>(RealtimeAsDouble()); }
  static double RealtimeAsDouble() { return s_.clock ? s_.clock->Seconds() : 0.0; }
  static bool inFixedTimeStep() { return s_.inFixedStep; }
  /// Wall-clock date and time, from the engine's clock (so a virtual clock moves it too).
  static std::chrono::system_clock::time_point Now();

  static TimeState& state() { return s_; }
  static void Reset(const Clock* clock) {
    s_ = TimeState{};
    s_.clock = clock;
  }

 private:
  static inline TimeState s_{};
};
