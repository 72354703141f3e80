#pragma once
#include <cstdint>

#include "engine/audio/AudioDevice.h"

/// The headless output: hears nothing, only counts the frames it was given, so a test can
/// check that sound time followed the engine's clock.
class NullAudioDevice final : public AudioDevice {
 public:
  explicit NullAudioDevice(int sampleRate = 44100) : rate_(sampleRate) {}
  int sampleRate() const override { return rate_; }
  bool wantsSamples() const override { return false; }
  void Submit(const float* /*interleaved*/, int frames) override { frames_ += frames; }

  /// Frames submitted so far.
  std::int64_t frames() const { return frames_; }
  /// The same in seconds.
  double seconds() const { return static_cast<double>(frames_) / rate_; }

 private:
  int rate_;
  std::int64_t frames_ = 0;
};
