/*
 * Keeps a tree of volume and filter groups and lets named parameters drive them. The mixer owns
 * its groups and creates Master first, so any other group hangs from one already in the list. A
 * parameter writes straight into its group and stores only the value found when it was exposed, so
 * starting settings must be in place before ExposeParameter is called.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"

// The cut at -80 gives exact silence where the formula would give 0.0001; -20 dB gives 0.1.
float DecibelsToLinear(float db) { return db <= -80.f ? 0.f : std::pow(10.f, db / 20.f); }
// The threshold is the factor for -80 dB, and it also keeps zero and negative input away from
// log10.
float LinearToDecibels(float linear) { return linear <= 1e-4f ? -80.f : 20.f * std::log10(linear); }

float AudioMixerGroup::EffectiveGain() const {
  float gain = 1;
  // Gains multiply up the chain: -20 dB under a Master at -20 dB gives 0.1 x 0.1 = 0.01, and one
  // silent ancestor makes the result 0.
  for (const AudioMixerGroup* g = this; g; g = g->parent_) gain *= DecibelsToLinear(g->volumeDb_);
  return gain;
}

AudioMixer::AudioMixer() {
  auto master = std::make_unique<AudioMixerGroup>();
  master->name_ = "Master";
  master->mixer_ = this;
  groups_.push_back(std::move(master));
}

AudioMixerGroup* AudioMixer::AddGroup(const std::string& name, AudioMixerGroup* parent) {
  // An existing group keeps its parent, even when another one is passed.
  if (AudioMixerGroup* existing = FindGroup(name)) return existing;
  auto g = std::make_unique<AudioMixerGroup>();
  g->name_ = name;
  g->mixer_ = this;
  // A parent from another mixer is replaced by Master, which keeps the tree inside this mixer.
  g->parent_ = parent && parent->mixer_ == this ? parent : master();
  groups_.push_back(std::move(g));
  return groups_.back().get();
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
  for (const auto& g : groups_)
    if (g->name_ == name) return g.get();
  return nullptr;
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
  std::vector<AudioMixerGroup*> out;
  for (const auto& g : groups_) {
    std::string path = g->name_;
    // Prepends each ancestor's name, so "Music" becomes "Master/Music". The text may match
    // anywhere in that path, so "Master" returns every group.
    for (const AudioMixerGroup* p = g->parent_; p; p = p->parent_) path = p->name_ + "/" + path;
    if (path.find(subPath) != std::string::npos) out.push_back(g.get());
  }
  return out;
}

std::vector<AudioMixerGroup*> AudioMixer::groups() const {
  std::vector<AudioMixerGroup*> out;
  for (const auto& g : groups_) out.push_back(g.get());
  return out;
}

bool AudioMixer::ExposeParameter(const std::string& name, AudioMixerGroup* group, Target target) {
  // A group of another mixer could be destroyed while the parameter still points at it, and a
  // second parameter of the same name could never be found.
  if (!group || group->mixer_ != this || FindParameter(name)) return false;
  parameters_.push_back({name, group, target, target == Target::Volume ? group->volumeDb_ : group->cutoff_});
  return true;
}

// The pointer goes stale when ExposeParameter grows the vector, so use it at once and do not store
// it.
const AudioMixer::Parameter* AudioMixer::FindParameter(std::string_view name) const {
  for (const auto& p : parameters_)
    if (p.name == name) return &p;
  return nullptr;
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
  const Parameter* p = FindParameter(name);
  if (!p) return false;
  if (p->target == Target::Volume) {
    p->group->SetVolume(value);
  } else {
    p->group->SetLowPassCutoff(value);
  }
  return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
  const Parameter* p = FindParameter(name);
  if (!p) return false;
  value = p->target == Target::Volume ? p->group->volume() : p->group->lowPassCutoff();
  return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
  const Parameter* p = FindParameter(name);
  return p && SetFloat(name, p->initial);
}

std::shared_ptr<AudioMixer> AudioMixer::FromJson(const nlohmann::json& description) {
  auto mixer = std::make_shared<AudioMixer>();
  const auto groups = description.value("groups", nlohmann::json::array());
  for (const auto& g : groups) {
    if (!g.is_object() || !g.value("name", nlohmann::json()).is_string()) {
      Debug::LogWarning("AudioMixer: a group without a name was skipped");
      continue;
    }
    const std::string name = g["name"].get<std::string>();
    AudioMixerGroup* group = name == "Master" ? mixer->master() : nullptr;
    if (!group) {
      // Entries are handled in order, so a parent has to be listed before its children; otherwise
      // the child goes under Master with a warning.
      AudioMixerGroup* parent = mixer->FindGroup(g.value("parent", std::string("Master")));
      if (!parent) Debug::LogWarning(fmt::format("AudioMixer: group \"{}\" has an unknown parent", name));
      group = mixer->AddGroup(name, parent);
    }
    if (g.contains("volume") && g["volume"].is_number()) group->SetVolume(g["volume"].get<float>());
  }
  const auto params = description.value("exposedParameters", nlohmann::json::array());
  for (const auto& p : params) {
    if (!p.is_object()) continue;
    const std::string name = p.value("name", std::string());
    AudioMixerGroup* group = mixer->FindGroup(p.value("group", std::string()));
    const std::string target = p.value("target", std::string("volume"));
    if (name.empty() || !group || (target != "volume" && target != "lowpass")) {
      Debug::LogWarning(fmt::format("AudioMixer: exposed parameter \"{}\" was skipped", name));
      continue;
    }
    const Target t = target == "volume" ? Target::Volume : Target::LowPass;
    // Applied before exposing, so this becomes the value ClearFloat returns to.
    if (p.contains("value") && p["value"].is_number()) {
      if (t == Target::Volume) group->SetVolume(p["value"].get<float>());
      else group->SetLowPassCutoff(p["value"].get<float>());
    }
    mixer->ExposeParameter(name, group, t);
  }
  return mixer;
}

std::shared_ptr<AudioMixer> AudioMixer::CreateDefault() {
  auto mixer = std::make_shared<AudioMixer>();
  mixer->ExposeParameter("MasterVolume", mixer->master(), Target::Volume);
  for (const char* name : {"Music", "Sound"})
    mixer->ExposeParameter(std::string(name) + "Volume", mixer->AddGroup(name), Target::Volume);
  return mixer;
}
