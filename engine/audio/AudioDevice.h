#pragma once

/// Where the mixed sound goes: a sound card, memory, or nowhere. The audio system hands it the
/// frames rendered for each engine frame, interleaved stereo floats.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  /// Output rate in frames per second.
  virtual int sampleRate() const = 0;
  /// False for a device that discards what it gets: the mixer then only advances the voices.
  virtual bool wantsSamples() const { return true; }
  /// Takes `frames` stereo frames (2 x frames floats) of the frame that just ran.
  virtual void Submit(const float* interleaved, int frames) = 0;
};
