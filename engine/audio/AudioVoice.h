#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

/// One playing sound as the software mixer sees it. An AudioSource owns its voice and writes its
/// settings into it; the mixer reads them and moves the play position.
struct AudioVoice {
  std::shared_ptr<AudioClip> clip;
  /// Play position in sample frames of the clip.
  double position = 0;
  float volume = 1;
  /// Playback speed; resampling changes the pitch with it.
  float pitch = 1;
  /// -1 left .. 1 right.
  float panStereo = 0;
  bool loop = false;
  bool mute = false;
  bool playing = false;
  bool paused = false;
  bool ignoreListenerPause = false;
  int priority = 128;
  /// Where the voice is summed; null = straight to the output.
  AudioMixerGroup* output = nullptr;
  std::shared_ptr<AudioMixer> outputMixer;  // keeps the group's mixer alive
  bool lowPass = false;
  float cutoffFrequency = 5000;
  float lowpassResonanceQ = 1;
  /// Set by Play: the frame that starts a voice does not move it, so a sound lasts its full
  /// length counted from the next frame.
  bool startPending = false;

  /// Filter memory, per channel; the mixer's own.
  float filterState[2][2] = {{0, 0}, {0, 0}};
  float filterFor = -1;  // the cut-off the coefficients below were made for
  float coeffs[5] = {1, 0, 0, 0, 0};
};
