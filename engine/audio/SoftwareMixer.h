#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioVoice.h"

/// Sums every playing voice into stereo floats: volume, pitch by linear resampling, loop, pan,
/// mute, a low-pass per voice, the volume and low-pass of its mixer groups, and the listener's
/// volume and pause.
class SoftwareMixer {
 public:
  void Add(const std::shared_ptr<AudioVoice>& voice);
  void Remove(const AudioVoice* voice);
  const std::vector<std::shared_ptr<AudioVoice>>& voices() const { return voices_; }

  struct Listener {
    bool paused = false;
    float volume = 1;
  };
  /// Renders `frames` stereo frames at `rate` into `out` (2 x frames floats, overwritten) and moves
  /// every voice on. With `out` null only the positions move, for devices that discard sound.
  void Mix(float* out, int frames, int rate, const Listener& listener);

 private:
  struct BusState {
    std::vector<float> buffer;
    float z[2][2] = {{0, 0}, {0, 0}};
    float filterFor = -1;
    float coeffs[5] = {1, 0, 0, 0, 0};
  };
  void RenderVoice(AudioVoice& v, float* out, int frames, int rate);
  static void Advance(AudioVoice& v, int frames, int rate);
  std::vector<std::shared_ptr<AudioVoice>> voices_;
  std::unordered_map<const AudioMixerGroup*, BusState> buses_;
};
