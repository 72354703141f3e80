#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoftwareMixer.h"
#include "engine/scene/Engine.h"

class AudioSource;

/// The engine's sound service: it completes clip loads at the start of each frame and, at its
/// end, mixes the frame's length of sound (by the unscaled clock) and hands it to the device.
/// Play positions move with the engine's clock, never the device's, so a headless run and a
/// sound card agree on when a sound ends.
class AudioSystem final : public EngineSystem {
 public:
  AudioSystem();
  ~AudioSystem() override;

  /// The audio system of the current engine (made on first use); null without an engine.
  static AudioSystem* Get();

  /// The output; none means sounds keep time without being mixed. The rate of a new device
  /// applies from the next frame.
  void SetDevice(std::shared_ptr<AudioDevice> device) { device_ = std::move(device); }
  AudioDevice* device() const { return device_.get(); }
  /// Output rate: the device's, or 44100 without one.
  int sampleRate() const { return device_ ? device_->sampleRate() : 44100; }

  /// The game's mixer (by default "Master" with "Music" and "Sound").
  const std::shared_ptr<AudioMixer>& mixer() const { return mixer_; }
  void SetMixer(std::shared_ptr<AudioMixer> mixer) { mixer_ = std::move(mixer); }

  SoftwareMixer& softwareMixer() { return mixer2_; }
  /// Mixes `frames` frames now, as the frame's end does; for tools and tests.
  void MixFrames(int frames);

  void OnInput() override;
  void OnFrameEnd() override;
  int order() const override { return 100; }

 private:
  friend class AudioSource;
  void Register(AudioSource* source);
  void Unregister(AudioSource* source);

  std::shared_ptr<AudioDevice> device_;
  std::shared_ptr<AudioMixer> mixer_;
  SoftwareMixer mixer2_;
  std::vector<AudioSource*> sources_;
  std::vector<float> buffer_;
  double pendingFrames_ = 0;
};
