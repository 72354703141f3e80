/*
 * Builds the sound settings from a JSON asset and moves the player's volumes and mutes to and from
 * the preference store. Load hands the parsed asset to FromJson, which starts from the header's
 * defaults and overwrites the values the asset supplies with the right type. FromJson does not
 * touch volumes or mutes, so LoadSettings must run on the result before the saved ones apply.
 */
#include "game/shell/audio/SoundManagerSettings.h"

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClips.h"
#include "engine/core/Debug.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Resources.h"

std::optional<SoundManagerSettings> SoundManagerSettings::Load(std::string_view resourcePath, AudioMixer* fallbackMixer) {
  auto json = Resources::LoadJson(resourcePath);
  if (!json || !json->is_object()) return std::nullopt;
  return FromJson(*json, fallbackMixer);
}

SoundManagerSettings SoundManagerSettings::FromJson(const nlohmann::json& j, AudioMixer* fallbackMixer) {
  SoundManagerSettings s;
  // A missing key or a wrong type keeps the field's default: "MusicFadeTime": "3" holds a string,
  // so the fade stays at 2.
  auto number = [&](const char* key, float fallback) {
    const auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : fallback;
  };
  if (const auto it = j.find("AutoPause"); it != j.end() && it->is_boolean()) s.AutoPause = it->get<bool>();
  s.MusicVolumeCorrection = number("MusicVolumeCorrection", s.MusicVolumeCorrection);
  s.SoundVolumeCorrection = number("SoundVolumeCorrection", s.SoundVolumeCorrection);
  s.MusicFadeTime = number("MusicFadeTime", s.MusicFadeTime);

  if (const auto it = j.find("AudioMixer"); it != j.end() && it->is_object()) s.mixer = AudioMixer::FromJson(*it);
  // The asset's own mixer replaces the fallback entirely: a group missing there is not sought in
  // the fallback.
  AudioMixer* mixer = s.mixer ? s.mixer.get() : fallbackMixer;
  auto group = [&](const char* key) -> AudioMixerGroup* {
    const auto it = j.find(key);
    // An absent key silently means no group; a named group that cannot be found is logged.
    if (it == j.end() || !it->is_string()) return nullptr;
    AudioMixerGroup* g = mixer ? mixer->FindGroup(it->get<std::string>()) : nullptr;
    if (!g) Debug::LogWarning("SoundManagerSettings: no mixer group \"" + it->get<std::string>() + "\"");
    return g;
  };
  s.MusicAudioMixerGroup = group("MusicAudioMixerGroup");
  s.SoundAudioMixerGroup = group("SoundAudioMixerGroup");

  if (const auto it = j.find("PreloadedLoadedClips"); it != j.end() && it->is_array()) {
    for (const auto& path : *it) {
      if (!path.is_string()) continue;
      // Clips that fail to load are left out, so the list holds no null entries.
      if (auto clip = AudioClips::Load(path.get<std::string>()))
        s.PreloadedLoadedClips.push_back(std::move(clip));
      else
        Debug::LogWarning("SoundManagerSettings: preloaded clip not found: " + path.get<std::string>());
    }
  }
  return s;
}

void SoundManagerSettings::LoadSettings() {
  _volumeMusic = PlayerPrefs::GetFloat(kMusicVolumeKey, 1);
  _volumeSound = PlayerPrefs::GetFloat(kSoundVolumeKey, 1);
  // Only a stored 1 counts as muted; a missing key or another number reads as unmuted.
  _mutedMusic = PlayerPrefs::GetInt(kMusicMuteKey, 0) == 1;
  _mutedSound = PlayerPrefs::GetInt(kSoundMuteKey, 0) == 1;
}

void SoundManagerSettings::SaveSettings() const {
  PlayerPrefs::SetFloat(kMusicVolumeKey, _volumeMusic);
  PlayerPrefs::SetFloat(kSoundVolumeKey, _volumeSound);
  PlayerPrefs::SetInt(kMusicMuteKey, _mutedMusic ? 1 : 0);
  PlayerPrefs::SetInt(kSoundMuteKey, _mutedSound ? 1 : 0);
}
