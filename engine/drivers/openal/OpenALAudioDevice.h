#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

/// Sound through OpenAL Soft: the software mixer's frames are queued as buffers on one streaming
/// source. In loopback mode nothing reaches a sound card; OpenAL renders into memory on request,
/// which lets tests hear what the game plays.
class OpenALAudioDevice final : public AudioDevice {
 public:
  enum class Mode { Speakers, Loopback };
  ~OpenALAudioDevice() override;

  /// Opens the default output (or the loopback renderer); null when OpenAL cannot. A missing sound
  /// card is normal on many machines and left to the caller to mention once; a loopback renderer
  /// that cannot start is an error line.
  static std::unique_ptr<OpenALAudioDevice> Open(Mode mode, int sampleRate = 44100);
  /// Whether OpenAL Soft's own messages reach standard error (off by default: without a sound card
  /// it prints a screenful of back-end failures). Takes effect if set before the first Open, and
  /// never over a level the player set in ALSOFT_LOGLEVEL.
  static void SetLibraryLogging(bool on);

  int sampleRate() const override { return rate_; }
  void Submit(const float* interleaved, int frames) override;

  /// Loopback only: renders `frames` stereo frames of what OpenAL plays into `out` (2 x frames
  /// floats); false in speaker mode.
  bool RenderLoopback(float* out, int frames);
  /// Buffers waiting to be played.
  int queuedBuffers() const;
  Mode mode() const { return mode_; }

 private:
  OpenALAudioDevice() = default;
  void Recycle();

  Mode mode_ = Mode::Speakers;
  int rate_ = 44100;
  void* device_ = nullptr;   // ALCdevice
  void* context_ = nullptr;  // ALCcontext
  unsigned source_ = 0;
  std::vector<unsigned> free_;
  std::vector<short> pcm_;
  void* renderSamples_ = nullptr;  // alcRenderSamplesSOFT
};
