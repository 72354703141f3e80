/*
 * Plays named effects and one music track through audio sources that hang below a single manager
 * object. An effect's first play creates a source and, unless its clip is preloaded, starts a
 * coroutine that loads the clip; later plays look the handle up by name in _sounds. Music changes
 * hand the old track to _musicFadingsOut while the new one fades in, and Update advances both
 * fades. The static methods reach the live manager through Instance and fall back to an invalid
 * handle, a default value or no action when there is none. Volume and mute changes are stored in
 * the settings first and then applied to the sources.
 */
#include "game/shell/audio/SoundManager.h"

#include <algorithm>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/shell/platform/PlatformSDKs.h"

namespace {

// The sound switch counts only once the profile has been received: before that, effects play
// and titled music waits.
const PlayerInfo* ReceivedProfile() {
  const PlatformSDKs* sdk = PlatformSDKs::Instance();
  return sdk && sdk->isPlayerDataRecieved ? sdk->playerInfo() : nullptr;
}

// Gives callers a handle they can go on chaining on: with IsValid false and no source, the setters
// at most record values in it.
std::shared_ptr<SMSound> InvalidSound(const std::string& name = {}) {
  auto s = std::make_shared<SMSound>();
  s->Name = name;
  return s;
}

// The pointer leads into a static table, so it stays good for the rest of the program.
const std::string* ClipOf(SoundsTitles title) {
  const auto& table = SoundList::SoundTitles();
  const auto it = table.find(title);
  if (it != table.end()) return &it->second;
  Debug::LogWarning("No clip for the sound title " + std::string(ToString(title)));
  return nullptr;
}

// Callers first handle timer >= fadingTime, so the divisor is above zero here even when the fade
// time is set to 0.
float Progress(float timer, float fadingTime) { return std::clamp(timer / fadingTime, 0.f, 1.f); }

}  // namespace

// ---- SMSound ----

SMSound& SMSound::SetVolume(float volume) {
  // Kept apart from the source's volume so that ApplySoundVolume can combine it again with a new
  // master volume. With a corrected master of 0.5 and a volume of 0.8 the source gets 0.4.
  SelfVolume = volume;
  if (AudioSource* s = IsValid ? Source.get() : nullptr) {
    const SoundManager* m = SoundManager::Instance();
    const float corrected = m ? m->GetSettings().GetSoundVolumeCorrected() : 1.f;
    s->SetVolume(corrected * volume);
  }
  return *this;
}

SMSound& SMSound::SetLooped(bool looped) {
  if (AudioSource* s = IsValid ? Source.get() : nullptr) s->SetLoop(looped);
  return *this;
}

SMSound& SMSound::SetPausable(bool pausable) {
  // The source's flag has the opposite sense: a pausable sound is one that does not ignore the
  // listener's pause.
  if (AudioSource* s = IsValid ? Source.get() : nullptr) s->SetIgnoreListenerPause(!pausable);
  return *this;
}

SMSound& SMSound::Set3D(bool is3D) {
  if (AudioSource* s = IsValid ? Source.get() : nullptr) s->SetSpatialBlend(is3D ? 1.f : 0.f);
  return *this;
}

SMSound& SMSound::AttachToObject(Transform* target) {
  Attach = target;
  IsAttachedToTransform = true;
  // The first move happens here, so the sound does not wait for the next LateUpdate to be in
  // place. While the target exists, LateUpdate also overrides a position given through
  // SetPosition.
  if (AudioSource* s = IsValid ? Source.get() : nullptr)
    if (target) s->transform()->SetPosition(target->position());
  return *this;
}

SMSound& SMSound::SetPosition(const Vector3& position) {
  if (AudioSource* s = IsValid ? Source.get() : nullptr) s->transform()->SetPosition(position);
  return *this;
}

void SMSound::Stop() {
  // Goes through the manager because a sound that is still loading may hold the shared loading
  // slot, which only the manager can give back.
  if (SoundManager* m = SoundManager::Instance()) m->Stop(*this);
}

// ---- lifecycle ----

void SoundManager::Awake() {
  if (s_instance && s_instance.get() != this) {
    // A second manager has nothing to add: it goes, and the first one keeps playing.
    Destroy(gameObject());
    return;
  }
  s_instance = this;
  applicationIsQuitting = false;
  DontDestroyOnLoad(gameObject());

  AudioSystem* audio = AudioSystem::Get();
  if (auto loaded = SoundManagerSettings::Load(kSettingsPath, audio ? audio->mixer().get() : nullptr)) {
    _settings = std::move(*loaded);
    // The asset's mixer is the game's: its groups are where the music and the effects go.
    if (_settings.mixer && audio) audio->SetMixer(_settings.mixer);
  } else {
    Debug::LogWarning("SoundManagerSettings not founded resources. Using default settings");
    _settings = SoundManagerSettings{};
  }
  // Runs after the asset has been taken over, since replacing _settings later would discard what
  // is loaded here.
  _settings.LoadSettings();
  _preloadedClips.reserve(16);
  for (const auto& clip : _settings.PreloadedLoadedClips)
    if (clip) _preloadedClips.try_emplace(clip->name(), PreloadedClip{clip, 1});

  ApplySoundVolume();
  ApplyMusicVolume();
  ApplySoundMute();
  ApplyMusicMute();
}

void SoundManager::OnDestroy() {
  // Only the live manager going away ends the sound; a duplicate that removed itself does not.
  if (!s_instance || s_instance.get() == this) {
    applicationIsQuitting = true;
    s_instance.reset();
  }
}

void SoundManager::Update() {
  if (_settings.AutoPause) {
    const bool stopped = Time::timeScale() < 0.1f;
    // The listener is touched only when the state changes. This check runs each frame, which is
    // why Pause and UnPause do nothing while AutoPause is on.
    if (AudioListener::pause() != stopped) AudioListener::SetPause(stopped);
  }

  // Fades run on real time so that they finish while the game's time is stopped.
  const float dt = Time::unscaledDeltaTime();
  for (auto it = _musicFadingsOut.begin(); it != _musicFadingsOut.end();) {
    AudioSource* source = it->Source.get();
    if (!source) {
      // The source has gone by other means, so only the record is left to drop. Taking the
      // iterator from erase keeps the loop valid.
      it = _musicFadingsOut.erase(it);
      continue;
    }
    it->Timer += dt;
    if (it->Timer >= it->FadingTime) {
      // The whole object goes, not just the source, because each track was given an object of its
      // own.
      Destroy(source->gameObject());
      it = _musicFadingsOut.erase(it);
      continue;
    }
    // From a start volume of 0.8 and a fade of 2 seconds, 0.5 seconds in gives 0.8 * (1 - 0.25) =
    // 0.6.
    source->SetVolume(it->StartVolume * (1.f - Progress(it->Timer, it->FadingTime)));
    ++it;
  }

  if (_music && _music->FadingIn) {
    _music->Timer += dt;
    AudioSource* source = _music->Source.get();
    if (_music->Timer >= _music->FadingTime) {
      // Sets the exact target, as the last step seldom lands on it: a frame may carry the timer
      // well past the fade time.
      if (source) source->SetVolume(_music->TargetVolume);
      _music->FadingIn = false;
    } else if (source) {
      source->SetVolume(_music->TargetVolume * Progress(_music->Timer, _music->FadingTime));
    }
  }
}

void SoundManager::LateUpdate() {
  for (const auto& s : _sounds) {
    if (!s->IsAttachedToTransform) continue;
    // When the followed transform is gone, the source simply stays at its last position.
    Transform* target = s->Attach.get();
    AudioSource* source = s->Source.get();
    if (target && source) source->transform()->SetPosition(target->position());
  }
}

// ---- effects ----

std::shared_ptr<SMSound> SoundManager::PlaySound(SoundsTitles soundName) {
  // This is the one play method that can return null; the others hand back an invalid handle
  // instead. Callers that chain setters on a titled sound must test for null first.
  if (const PlayerInfo* p = ReceivedProfile(); p && !p->SFX()) return nullptr;
  const std::string* clip = ClipOf(soundName);
  if (!clip) return InvalidSound(std::string(ToString(soundName)));
  return PlaySound(*clip);
}

std::shared_ptr<SMSound> SoundManager::PlaySound(const std::string& name) {
  SoundManager* m = Instance();
  return m ? m->PlayByName(name, true) : InvalidSound(name);
}

std::shared_ptr<SMSound> SoundManager::PlaySoundUI(const std::string& name) {
  SoundManager* m = Instance();
  return m ? m->PlayByName(name, false) : InvalidSound(name);
}

std::shared_ptr<SMSound> SoundManager::PlaySoundPlaySound(std::shared_ptr<AudioClip> clip) {
  SoundManager* m = Instance();
  return m ? m->PlayClip(std::move(clip), true) : InvalidSound();
}

std::shared_ptr<SMSound> SoundManager::PlaySoundUI(std::shared_ptr<AudioClip> clip) {
  SoundManager* m = Instance();
  return m ? m->PlayClip(std::move(clip), false) : InvalidSound();
}

void SoundManager::PlaySoundWithDelay(const std::string& name, float delay, bool pausable) {
  if (SoundManager* m = Instance()) m->StartRoutine(m->DelayRoutine(name, delay, pausable));
}

// The name is taken by value because the coroutine outlives the call, and a reference to the
// caller's string could dangle after the first wait.
Routine SoundManager::DelayRoutine(std::string name, float delay, bool pausable) {
  float timer = delay;
  while (timer > 0) {
    co_await NextFrame();
    // Game time stands still at a time scale of 0, so a pausable delay stops with the game, while
    // the other kind keeps counting. A delay of 0 or less skips the loop and plays at once.
    timer -= pausable ? Time::deltaTime() : Time::unscaledDeltaTime();
  }
  PlayByName(name, pausable);
}

std::shared_ptr<SMSound> SoundManager::CreateSound(const std::string& soundName, bool pausable) {
  GameObject* go = GameObject::Create("Sound: " + soundName, transform());
  auto* source = go->AddComponent<AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetOutputAudioMixerGroup(_settings.SoundAudioMixerGroup);
  source->SetPriority(128);
  source->SetMute(_settings.GetSoundMuted());
  source->SetVolume(_settings.GetSoundVolumeCorrected());
  source->SetIgnoreListenerPause(!pausable);
  auto sound = std::make_shared<SMSound>();
  sound->Name = soundName;
  sound->Source = source;
  sound->SelfVolume = 1;
  sound->IsValid = true;
  // Entries are not removed again, so the list grows with each new name and with each clip given
  // to PlayClip.
  _sounds.push_back(sound);
  return sound;
}

std::shared_ptr<SMSound> SoundManager::PlayByName(const std::string& soundName, bool pausable) {
  for (const auto& s : _sounds) {
    if (s->Name != soundName) continue;
    // After a cancelled load the source has no clip to play, so the load is started over on the
    // same handle.
    if (s->loadCancelled_ && !s->IsLoading) {
      s->loadCancelled_ = false;
      s->LoadingRoutine = StartRoutine(LoadRoutine(s));
      return s;
    }
    // A sound that is already playing is left alone, neither restarted nor layered with a second
    // copy.
    if (AudioSource* source = s->Source.get(); source && !source->isPlaying()) source->Play();
    return s;
  }
  if (soundName.empty()) {
    Debug::Log("Sound null or empty");
    return InvalidSound();
  }
  auto sound = CreateSound(soundName, pausable);
  // Preloaded clips count only at this first creation; a handle found by the loop above keeps the
  // clip it has.
  if (const auto it = _preloadedClips.find(soundName); it != _preloadedClips.end()) {
    AudioSource* source = sound->Source.get();
    source->SetClip(it->second.clip);
    source->Play();
  } else {
    sound->LoadingRoutine = StartRoutine(LoadRoutine(sound));
  }
  return sound;
}

// Holding the shared pointer by value keeps the handle alive for as long as the load runs.
Routine SoundManager::LoadRoutine(std::shared_ptr<SMSound> sound) {
  sound->IsLoading = true;
  // Clips load one at a time; the others wait their turn frame by frame.
  while (_loadingInProgress) co_await NextFrame();
  // There is no wait between seeing the slot free and taking it, so two coroutines cannot both
  // enter.
  _loadingInProgress = true;
  sound->IsPossessedLoading = true;
  const std::string path = kSoundsPath + sound->Name;
  auto request = AudioClips::LoadAsync(path);
  while (!request->isDone()) co_await NextFrame();
  sound->IsPossessedLoading = false;
  // The slot is released whether or not a clip was found; otherwise one missing file would block
  // all later loads.
  _loadingInProgress = false;
  sound->IsLoading = false;
  if (!request->asset()) Debug::LogWarning("Sound clip not found: " + path);
  if (AudioSource* source = sound->Source.get()) {
    // The source may have been destroyed during the wait, which is why it is fetched again through
    // the handle only now.
    source->SetClip(request->asset());
    source->Play();
  }
}

std::shared_ptr<SMSound> SoundManager::PlayClip(std::shared_ptr<AudioClip> clip, bool pausable) {
  // The test is "more than", so with 16 entries a 17th is still made, and from 17 on the clip is
  // refused. Sounds made by name count towards the size but are not refused themselves.
  if (_sounds.size() > kMaxSounds) {
    Debug::Log("Too much sounds");
    return InvalidSound();
  }
  if (!clip) {
    Debug::Log("Sound null or empty");
    return InvalidSound();
  }
  auto sound = CreateSound(clip->name(), pausable);
  AudioSource* source = sound->Source.get();
  source->SetClip(std::move(clip));
  source->Play();
  return sound;
}

void SoundManager::Stop(SMSound& smSound) {
  if (smSound.IsLoading) {
    StopRoutine(smSound.LoadingRoutine);
    // Only the sound that holds the slot may free it. Clearing the flag for one that is still
    // queued would let a second load start beside the running one.
    if (smSound.IsPossessedLoading) {
      _loadingInProgress = false;
      smSound.IsPossessedLoading = false;
    }
    smSound.IsLoading = false;
    // Leaves the mark that makes PlayByName load the clip again.
    smSound.loadCancelled_ = true;
  } else if (AudioSource* source = smSound.Source.get()) {
    source->Stop();
  }
}

void SoundManager::StopSound(const std::string& soundName) {
  SoundManager* m = Instance();
  if (!m) return;
  // The loop does not end at the first match, since PlayClip adds a new entry for each call and
  // several can share a name.
  for (const auto& s : m->_sounds)
    if (s->Name == soundName) m->Stop(*s);
}

void SoundManager::StopAllPausableSounds() {
  SoundManager* m = Instance();
  if (!m) return;
  for (const auto& s : m->_sounds) {
    // Uses the same flag that CreateSound and SetPausable write, so a sound still loading is
    // covered too, and its load is cancelled.
    const AudioSource* source = s->Source.get();
    if (source && !source->ignoreListenerPause()) m->Stop(*s);
  }
}

bool SoundManager::isSoundPlaying(const std::string& soundName) const {
  return std::any_of(_sounds.begin(), _sounds.end(), [&](const auto& s) {
    const AudioSource* source = s->Source.get();
    return s->Name == soundName && source && source->isPlaying();
  });
}

void SoundManager::LoadSound(const std::string& name) {
  SoundManager* m = Instance();
  if (!m) return;
  auto clip = AudioClips::Load(kSoundsPath + name);
  if (!clip) {
    Debug::LogWarning("Sound clip not found: " + std::string(kSoundsPath) + name);
    return;
  }
  if (!clip->preloadAudioData()) clip->LoadAudioData();
  // If the name is already held, the earlier entry stays and the new one is dropped.
  m->_preloadedClips.try_emplace(name, PreloadedClip{std::move(clip), 1});
}

void SoundManager::UnloadSound(const std::string& name, bool /*force*/) {
  if (applicationIsQuitting) return;
  SoundManager* m = Instance();
  if (!m) return;
  const auto it = m->_preloadedClips.find(name);
  if (it == m->_preloadedClips.end()) return;
  auto clip = std::move(it->second.clip);
  m->_preloadedClips.erase(it);
  // The counterpart of LoadSound: audio data is released by hand only for clips that do not
  // preload it themselves.
  if (clip && !clip->preloadAudioData()) clip->UnloadAudioData();
}

void SoundManager::Pause() {
  SoundManager* m = Instance();
  if (m && !m->_settings.AutoPause) AudioListener::SetPause(true);
}

void SoundManager::UnPause() {
  SoundManager* m = Instance();
  if (m && !m->_settings.AutoPause) AudioListener::SetPause(false);
}

// ---- music ----

void SoundManager::PlayMusic(SoundsTitles soundName) {
  const PlayerInfo* p = ReceivedProfile();
  // Titled music obeys the same switch as the effects. A request made before the profile has
  // arrived starts nothing and is not kept for later.
  if (!p || !p->SFX()) return;
  if (const std::string* clip = ClipOf(soundName)) PlayMusic(*clip);
}

void SoundManager::PlayUnderwaterMusic() {
  static constexpr SoundsTitles tracks[] = {
      SoundsTitles::underwater_music1, SoundsTitles::underwater_music2, SoundsTitles::underwater_music3,
      SoundsTitles::underwater_music4, SoundsTitles::underwater_music5, SoundsTitles::underwater_music6,
      SoundsTitles::underwater_music7, SoundsTitles::underwater_music8};
  // If the draw hits the track that is already current, PlayMusicByName ignores it and the music
  // runs on without a break.
  PlayMusic(tracks[Random::Range(0, static_cast<int>(std::size(tracks)))]);
}

void SoundManager::PlayIslandMusic() {
  // The third island track stays in the table for anyone who names it, but is not drawn here.
  static constexpr SoundsTitles tracks[] = {SoundsTitles::island_music_1, SoundsTitles::island_music_2};
  PlayMusic(tracks[Random::Range(0, static_cast<int>(std::size(tracks)))]);
}

void SoundManager::PlayMusic(const std::string& name) {
  if (SoundManager* m = Instance()) m->PlayMusicByName(name);
}

void SoundManager::StopMusic() {
  if (SoundManager* m = Instance()) m->StopCurrentMusic();
}

void SoundManager::PlayMusicByName(const std::string& musicName) {
  if (musicName.empty() || musicName == _currentMusicName) return;
  // Must come before the new name is stored, because stopping clears _currentMusicName.
  StopCurrentMusic();
  _currentMusicName = musicName;
  const std::string path = kMusicPath + musicName;
  auto clip = AudioClips::Load(path);
  if (!clip) Debug::LogWarning("Music clip not found: " + path);

  GameObject* go = GameObject::Create("Music: " + musicName, transform());
  auto* source = go->AddComponent<AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetOutputAudioMixerGroup(_settings.MusicAudioMixerGroup);
  source->SetLoop(true);
  source->SetPriority(0);
  source->SetMute(_settings.GetMusicMuted());
  // Lets the track play on while Update holds the listener paused for the effects.
  source->SetIgnoreListenerPause(true);
  source->SetClip(std::move(clip));
  source->Play();
  source->SetVolume(0);
  // The track starts silent and Update raises it to the target. With a target of 0.6 and a fade of
  // 4 seconds it stands at 0.15 after one second.
  _music = SMMusic{source, 0.f, _settings.MusicFadeTime, _settings.GetMusicVolumeCorrected(), true};
}

void SoundManager::StopCurrentMusic() {
  _currentMusicName.clear();
  if (!_music) return;
  if (AudioSource* source = _music->Source.get())
    _musicFadingsOut.push_back({source, 0.f, _settings.MusicFadeTime, source->volume()});
  _music.reset();
}

// ---- volumes ----

void SoundManager::ApplySoundVolume() {
  // Starts from SelfVolume each time instead of scaling the source's present volume, so repeated
  // changes do not add up.
  for (const auto& s : _sounds)
    if (AudioSource* source = s->Source.get()) source->SetVolume(s->SelfVolume * _settings.GetSoundVolumeCorrected());
}

void SoundManager::ApplySoundMute() {
  for (const auto& s : _sounds)
    if (AudioSource* source = s->Source.get()) source->SetMute(_settings.GetSoundMuted());
}

void SoundManager::ApplyMusicVolume() {
  if (!_music) return;
  // A new volume during a fade-in ends the fade at once.
  _music->FadingIn = false;
  _music->TargetVolume = _settings.GetMusicVolumeCorrected();
  if (AudioSource* source = _music->Source.get()) source->SetVolume(_music->TargetVolume);
}

void SoundManager::ApplyMusicMute() {
  if (!_music) return;
  if (AudioSource* source = _music->Source.get()) source->SetMute(_settings.GetMusicMuted());
}

void SoundManager::SetMusicVolume(float volume) {
  SoundManager* m = Instance();
  if (!m) return;
  // The setting is changed before it is applied, because ApplyMusicVolume reads the corrected
  // value back from the settings. With no manager nothing is stored or saved.
  m->_settings.SetMusicVolume(volume);
  m->_settings.SaveSettings();
  m->ApplyMusicVolume();
}

void SoundManager::SetSoundVolume(float volume) {
  SoundManager* m = Instance();
  if (!m) return;
  m->_settings.SetSoundVolume(volume);
  m->_settings.SaveSettings();
  m->ApplySoundVolume();
}

void SoundManager::SetMusicMuted(bool muted) {
  SoundManager* m = Instance();
  if (!m) return;
  m->_settings.SetMusicMuted(muted);
  m->_settings.SaveSettings();
  m->ApplyMusicMute();
}

void SoundManager::SetSoundMuted(bool muted) {
  SoundManager* m = Instance();
  if (!m) return;
  m->_settings.SetSoundMuted(muted);
  m->_settings.SaveSettings();
  m->ApplySoundMute();
}

// These return the plain settings values, while the sources are driven by the corrected ones. With
// no manager the answers are full volume and not muted.
float SoundManager::GetMusicVolume() { return Instance() ? Instance()->_settings.GetMusicVolume() : 1.f; }
float SoundManager::GetSoundVolume() { return Instance() ? Instance()->_settings.GetSoundVolume() : 1.f; }
bool SoundManager::GetMusicMuted() { return Instance() && Instance()->_settings.GetMusicMuted(); }
bool SoundManager::GetSoundMuted() { return Instance() && Instance()->_settings.GetSoundMuted(); }
