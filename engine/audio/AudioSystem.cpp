#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"

AudioSystem::AudioSystem() : mixer_(AudioMixer::CreateDefault()) {}

AudioSystem::~AudioSystem() {
  for (AudioSource* s : sources_) s->system_ = nullptr;
  // The listener's pause belongs to a run of the engine; the next engine starts unpaused.
  AudioListener::ResetGlobalState();
}

AudioSystem* AudioSystem::Get() {
  Engine* engine = Engine::current();
  return engine ? &engine->GetSystem<AudioSystem>() : nullptr;
}

void AudioSystem::Register(AudioSource* source) {
  source->system_ = this;
  sources_.push_back(source);
  mixer2_.Add(source->voice_);
}

void AudioSystem::Unregister(AudioSource* source) {
  std::erase(sources_, source);
  mixer2_.Remove(source->voice_.get());
  for (auto& s : source->oneShots_) mixer2_.Remove(s.get());
  source->system_ = nullptr;
}

void AudioSystem::OnInput() { AudioClips::Poll(); }

void AudioSystem::MixFrames(int frames) {
  for (AudioSource* s : sources_) s->SyncVoices();
  const SoftwareMixer::Listener listener{AudioListener::pause(), AudioListener::volume()};
  const int rate = sampleRate();
  if (device_ && device_->wantsSamples()) {
    buffer_.resize(2 * static_cast<size_t>(frames));
    mixer2_.Mix(buffer_.data(), frames, rate, listener);
    device_->Submit(buffer_.data(), frames);
  } else {
    mixer2_.Mix(nullptr, frames, rate, listener);
    if (device_) device_->Submit(nullptr, frames);
  }
  // Temporary sources go once they have nothing left to play.
  std::vector<GameObject*> finished;
  for (AudioSource* s : sources_)
    if (s->CollectFinished() && s->destroyWhenDone_ && s->gameObject()) finished.push_back(s->gameObject());
  for (GameObject* g : finished) Destroy(g);
}

void AudioSystem::OnFrameEnd() {
  // Whole frames only; the remainder waits for the next frame so no time is lost or doubled.
  pendingFrames_ += Time::state().unscaledDeltaTime * sampleRate();
  const int frames = static_cast<int>(std::floor(pendingFrames_ + 1e-6));
  pendingFrames_ -= frames;
  if (frames > 0) MixFrames(frames);
}
