#pragma once
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

/// The sound manager's tuning and the player's persisted volumes. The tuning comes from the
/// shipped asset; the volumes and mutes from the preference store.
class SoundManagerSettings {
 public:
  /// Pause the pausable sounds while the time scale is below 0.1.
  bool AutoPause = true;
  /// Factor applied to the music volume.
  float MusicVolumeCorrection = 1;
  /// Factor applied to the sound volume.
  float SoundVolumeCorrection = 1;
  /// Seconds of every music fade-in and fade-out.
  float MusicFadeTime = 2;
  /// Output of every music source; none sends it straight to the output.
  AudioMixerGroup* MusicAudioMixerGroup = nullptr;
  /// Output of every sound source.
  AudioMixerGroup* SoundAudioMixerGroup = nullptr;
  /// Clips kept in memory from the start.
  std::vector<std::shared_ptr<AudioClip>> PreloadedLoadedClips;

  /// The mixer the asset describes, when it describes one.
  std::shared_ptr<AudioMixer> mixer;

  /// The asset at a resource path, or nothing when there is none. Groups are looked up in the
  /// asset's own mixer, or in `fallbackMixer` when the asset describes none.
  static std::optional<SoundManagerSettings> Load(std::string_view resourcePath, AudioMixer* fallbackMixer);
  /// The same from the asset's JSON.
  static SoundManagerSettings FromJson(const nlohmann::json& j, AudioMixer* fallbackMixer);

  float GetMusicVolume() const { return _volumeMusic; }
  float GetSoundVolume() const { return _volumeSound; }
  bool GetMusicMuted() const { return _mutedMusic; }
  bool GetSoundMuted() const { return _mutedSound; }
  /// These store the value only; saving is the manager's.
  void SetMusicVolume(float v) { _volumeMusic = v; }
  void SetSoundVolume(float v) { _volumeSound = v; }
  void SetMusicMuted(bool v) { _mutedMusic = v; }
  void SetSoundMuted(bool v) { _mutedSound = v; }
  float GetMusicVolumeCorrected() const { return _volumeMusic * MusicVolumeCorrection; }
  float GetSoundVolumeCorrected() const { return _volumeSound * SoundVolumeCorrection; }

  /// Reads the four volume and mute keys.
  void LoadSettings();
  /// Writes the four keys, without flushing the store.
  void SaveSettings() const;

  static constexpr const char* kMusicVolumeKey = "SM_MusicVolume";
  static constexpr const char* kSoundVolumeKey = "SM_SoundVolume";
  static constexpr const char* kMusicMuteKey = "SM_MusicMute";
  static constexpr const char* kSoundMuteKey = "SM_SoundMute";

 private:
  float _volumeMusic = 1;
  float _volumeSound = 1;
  bool _mutedMusic = false;
  bool _mutedSound = false;
};
