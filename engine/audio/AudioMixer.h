#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class AudioMixer;

/// One bus of a mixer: the sources routed to it are summed, filtered, scaled and sent to its parent.
class AudioMixerGroup {
 public:
  const std::string& name() const { return name_; }
  AudioMixer* audioMixer() const { return mixer_; }
  AudioMixerGroup* parent() const { return parent_; }
  /// Volume in decibels; 0 leaves the signal as it is, -80 silences it.
  float volume() const { return volumeDb_; }
  void SetVolume(float db) { volumeDb_ = db; }
  /// Low-pass cutoff in Hz; at 22000 and above the bus is left unfiltered.
  float lowPassCutoff() const { return cutoff_; }
  void SetLowPassCutoff(float hz) { cutoff_ = hz; }
  /// The linear gain of this group and every parent above it.
  float EffectiveGain() const;

 private:
  friend class AudioMixer;
  std::string name_;
  AudioMixer* mixer_ = nullptr;
  AudioMixerGroup* parent_ = nullptr;
  float volumeDb_ = 0;
  float cutoff_ = 22000;
};

/// A tree of groups under "Master" with named, exposed float parameters that drive them.
class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
 public:
  /// A mixer with the one group "Master".
  AudioMixer();
  /// Builds a mixer from {"groups": [{"name", "parent", "volume"}], "exposedParameters":
  /// [{"name", "group", "target": "volume" | "lowpass", "value"}]}; bad entries are skipped with a
  /// warning line.
  static std::shared_ptr<AudioMixer> FromJson(const nlohmann::json& description);
  /// The mixer used by the game: "Master" with "Music" and "Sound" under it, each with an
  /// exposed volume parameter ("MasterVolume", "MusicVolume", "SoundVolume").
  static std::shared_ptr<AudioMixer> CreateDefault();

  /// Adds a group under the parent (Master when null); returns the existing one of that name.
  AudioMixerGroup* AddGroup(const std::string& name, AudioMixerGroup* parent = nullptr);
  AudioMixerGroup* FindGroup(std::string_view name) const;
  /// Groups whose path from Master ("Master/Music") contains the text.
  std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view subPath) const;
  AudioMixerGroup* master() const { return groups_.front().get(); }
  /// Groups in creation order; a parent always precedes its children.
  std::vector<AudioMixerGroup*> groups() const;

  enum class Target { Volume, LowPass };
  /// Exposes a parameter of a group under a name.
  bool ExposeParameter(const std::string& name, AudioMixerGroup* group, Target target);
  /// Sets an exposed parameter (decibels for volumes, Hz for cut-offs); false when none has the name.
  bool SetFloat(std::string_view name, float value);
  /// Reads an exposed parameter; false when none has the name.
  bool GetFloat(std::string_view name, float& value) const;
  /// Puts an exposed parameter back to the value it had when it was exposed.
  bool ClearFloat(std::string_view name);

 private:
  struct Parameter {
    std::string name;
    AudioMixerGroup* group;
    Target target;
    float initial;
  };
  const Parameter* FindParameter(std::string_view name) const;
  std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
  std::vector<Parameter> parameters_;
};

/// Decibels to a linear factor; -80 dB and below is silence.
float DecibelsToLinear(float db);
/// A linear factor to decibels, floored at -80.
float LinearToDecibels(float linear);
