/*
 * Controls one main voice and a list of one-shot voices, which are handed to the audio system's
 * software mixer. Playback calls change the state of these voices, and several setters also update
 * the one-shots already running. SyncVoices copies the object's low-pass settings into the voices,
 * and CollectFinished drops one-shots that have stopped playing and tells whether the source has
 * gone quiet.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace {
// A sound started inside a frame begins with the next one; started between frames (by a test,
// by the start-up code) the next frame is already its first.
bool StartedInFrame() {
  Engine* engine = Engine::current();
  return engine && engine->inFrame();
}
}  // namespace

AudioSource::AudioSource() : voice_(std::make_shared<AudioVoice>()) {
  if (AudioSystem* system = AudioSystem::Get()) system->Register(this);
}

AudioSource::~AudioSource() {
  if (system_) system_->Unregister(this);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  // Assigning the same clip leaves playback alone. A different one stops and rewinds the main
  // voice, since the old position belongs to the old clip.
  if (clip == voice_->clip) return;
  voice_->clip = std::move(clip);
  voice_->playing = false;
  voice_->paused = false;
  voice_->position = 0;
}

// Running one-shots are not changed: each fixed its volume when it started.
void AudioSource::SetVolume(float value) {
  voice_->volume = std::clamp(value, 0.f, 1.f);
}

void AudioSource::SetPitch(float value) {
  voice_->pitch = std::clamp(value, -3.f, 3.f);
  for (auto& s : oneShots_) s->pitch = voice_->pitch;
}

void AudioSource::SetMute(bool value) {
  voice_->mute = value;
  for (auto& s : oneShots_) s->mute = value;
}

void AudioSource::SetPriority(int value) { voice_->priority = std::clamp(value, 0, 256); }
void AudioSource::SetSpatialBlend(float value) { spatialBlend_ = std::clamp(value, 0.f, 1.f); }

void AudioSource::SetPanStereo(float value) {
  voice_->panStereo = std::clamp(value, -1.f, 1.f);
  for (auto& s : oneShots_) s->panStereo = voice_->panStereo;
}

void AudioSource::SetIgnoreListenerPause(bool value) {
  voice_->ignoreListenerPause = value;
  for (auto& s : oneShots_) s->ignoreListenerPause = value;
}

void AudioSource::SetOutputAudioMixerGroup(AudioMixerGroup* group) {
  voice_->output = group;
  // The group is a raw pointer owned by its mixer, so the mixer is recorded beside it.
  // weak_from_this gives null, not an exception, for a mixer that no shared_ptr owns.
  voice_->outputMixer = group ? group->audioMixer()->weak_from_this().lock() : nullptr;
  for (auto& s : oneShots_) {
    s->output = voice_->output;
    s->outputMixer = voice_->outputMixer;
  }
}

void AudioSource::Play() {
  if (!voice_->clip || !isActiveAndEnabled()) return;
  // A paused voice goes on from where it was held, while one that is already playing restarts from
  // the beginning.
  if (voice_->paused) {
    voice_->paused = false;
    return;
  }
  voice_->position = 0;
  voice_->playing = true;
  voice_->startPending = StartedInFrame();
  // Clears the filter memory so the previous sound does not colour the start of this one.
  voice_->filterState[0][0] = voice_->filterState[0][1] = voice_->filterState[1][0] = voice_->filterState[1][1] = 0;
}

void AudioSource::Stop() {
  voice_->playing = false;
  voice_->paused = false;
  voice_->position = 0;
  if (system_)
    for (auto& s : oneShots_) system_->softwareMixer().Remove(s.get());
  oneShots_.clear();
}

void AudioSource::Pause() {
  // Only a playing voice is marked paused: on a stopped one the flag would make the next Play
  // clear it and return without starting anything.
  if (voice_->playing) voice_->paused = true;
  for (auto& s : oneShots_) s->paused = true;
}

void AudioSource::UnPause() {
  voice_->paused = false;
  for (auto& s : oneShots_) s->paused = false;
}

// Copies the main voice, so pitch, pan, mute and output carry over, then resets what belongs to a
// single playback. A source at 0.5 with a scale of 0.5 plays at 0.25, and the product is capped at
// 1.
void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!clip || !system_ || !isActiveAndEnabled()) return;
  auto shot = std::make_shared<AudioVoice>(*voice_);
  shot->clip = std::move(clip);
  shot->loop = false;
  shot->paused = false;
  shot->position = 0;
  shot->playing = true;
  shot->startPending = StartedInFrame();
  shot->volume = std::clamp(voice_->volume * volumeScale, 0.f, 1.f);
  shot->filterFor = -1;
  oneShots_.push_back(shot);
  system_->softwareMixer().Add(shot);
}

bool AudioSource::isPlaying() const {
  if (voice_->playing && !voice_->paused) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(), [](const auto& s) { return s->playing && !s->paused; });
}

float AudioSource::time() const {
  return voice_->clip && voice_->clip->frequency() > 0 ? static_cast<float>(voice_->position / voice_->clip->frequency()) : 0.f;
}

// Turns seconds into a frame position inside the clip: 2 s in a one-second clip at 44100 Hz lands
// on the last frame, 44099, and a negative time on 0.
void AudioSource::SetTime(float seconds) {
  if (!voice_->clip) return;
  voice_->position = std::clamp(static_cast<double>(seconds) * voice_->clip->frequency(), 0.0,
                                static_cast<double>(std::max(0, voice_->clip->samples() - 1)));
}

void AudioSource::PlayClipAtPoint(std::shared_ptr<AudioClip> clip, const Vector3& position, float volume) {
  if (!clip) return;
  GameObject* go = GameObject::Create("One shot audio");
  go->transform()->SetPosition(position);
  auto* source = go->AddComponent<AudioSource>();
  source->SetClip(std::move(clip));
  source->SetSpatialBlend(1);
  source->SetVolume(volume);
  source->destroyWhenDone_ = true;
  source->Play();
}

void AudioSource::OnEnable() {
  if (playOnAwake_ && voice_->clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
  Stop();
  if (system_) system_->Unregister(this);
}

// A missing or disabled filter only clears the flag; the last cut-off and resonance stay in the
// voice.
void AudioSource::SyncVoices() {
  const AudioLowPassFilter* filter = GetComponent<AudioLowPassFilter>();
  const bool on = filter && filter->enabled();
  auto apply = [&](AudioVoice& v) {
    v.lowPass = on;
    if (on) {
      v.cutoffFrequency = filter->cutoffFrequency();
      v.lowpassResonanceQ = filter->lowpassResonanceQ();
    }
  };
  apply(*voice_);
  for (auto& s : oneShots_) apply(*s);
}

// A paused voice still has playing set, so it is kept and the source does not count as finished.
// True means the main voice is idle and no one-shot is left.
bool AudioSource::CollectFinished() {
  std::erase_if(oneShots_, [this](const std::shared_ptr<AudioVoice>& s) {
    if (s->playing) return false;
    if (system_) system_->softwareMixer().Remove(s.get());
    return true;
  });
  return !voice_->playing && oneShots_.empty();
}
