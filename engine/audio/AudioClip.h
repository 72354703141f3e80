#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

/// Where a clip's sample data stands.
enum class AudioDataLoadState { Unloaded, Loading, Loaded, Failed };

/// A piece of sound: interleaved float samples in -1..1 at a sample rate, one or two channels.
class AudioClip {
 public:
  /// A clip made in memory from float samples (interleaved when stereo).
  static std::shared_ptr<AudioClip> Create(std::string name, int channels, int frequency, std::vector<float> samples);
  /// The same from 16-bit samples.
  static std::shared_ptr<AudioClip> CreateFromInt16(std::string name, int channels, int frequency,
                                                    std::span<const int16_t> samples);
  /// Decodes a WAV file (PCM 8/16/24/32-bit or float 32); null with an error line when it cannot.
  static std::shared_ptr<AudioClip> LoadFromWav(const std::filesystem::path& file);
  /// Decodes an Ogg Vorbis file; null with an error line when it cannot.
  static std::shared_ptr<AudioClip> LoadFromOgg(const std::filesystem::path& file);
  /// Chooses the decoder by the file's extension (.wav or .ogg).
  static std::shared_ptr<AudioClip> LoadFromFile(const std::filesystem::path& file);

  /// The clip's name: its file name without the extension.
  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  /// Length in sample frames (one frame holds a sample of every channel).
  int samples() const { return frames_; }
  /// Length in seconds.
  float length() const { return frequency_ > 0 ? static_cast<float>(frames_) / frequency_ : 0.f; }
  AudioDataLoadState loadState() const { return state_; }
  bool loaded() const { return state_ == AudioDataLoadState::Loaded; }
  /// Whether the data is read with the clip (true) or only by LoadAudioData.
  bool preloadAudioData() const { return preload_; }
  void SetPreloadAudioData(bool value) { preload_ = value; }
  /// The interleaved samples; empty while unloaded.
  std::span<const float> data() const { return data_; }

  /// Reads the data again from the clip's file; true when it is loaded afterwards.
  bool LoadAudioData();
  /// Releases the data of a clip that has a file to read it back from; the length stays known.
  bool UnloadAudioData();

 private:
  static std::shared_ptr<AudioClip> FromDecoded(const std::filesystem::path& file, int channels, int frequency,
                                                std::vector<float> data);
  std::string name_;
  std::filesystem::path file_;
  int channels_ = 1;
  int frequency_ = 44100;
  int frames_ = 0;
  bool preload_ = true;
  AudioDataLoadState state_ = AudioDataLoadState::Unloaded;
  std::vector<float> data_;
};
