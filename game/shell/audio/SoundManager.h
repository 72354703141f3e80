#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/shell/audio/SoundList.h"
#include "game/shell/audio/SoundManagerSettings.h"
#include "game/shell/audio/SoundsTitles.h"

/// Handle of one sound the manager plays. The setters return the handle for chaining; none of
/// them touches the source of an invalid handle.
class SMSound {
 public:
  /// The clip name the sound was requested by.
  std::string Name;
  Ref<AudioSource> Source;
  /// Its clip is still loading.
  bool IsLoading = false;
  /// The running load, while there is one.
  RoutineHandle LoadingRoutine;
  /// This sound holds the manager's single loading slot.
  bool IsPossessedLoading = false;
  /// The sound's own volume factor.
  float SelfVolume = 1;
  bool IsAttachedToTransform = false;
  /// The transform the sound follows.
  Ref<Transform> Attach;
  /// A source exists for it.
  bool IsValid = false;

  float GetVolume() const { return SelfVolume; }
  SMSound& SetVolume(float volume);
  SMSound& SetLooped(bool looped);
  /// A pausable sound is held while the listener is paused.
  SMSound& SetPausable(bool pausable);
  SMSound& Set3D(bool is3D);
  /// Moves the source to the transform now and every frame after.
  SMSound& AttachToObject(Transform* target);
  SMSound& SetPosition(const Vector3& position);
  void Stop();

 private:
  friend class SoundManager;
  // A load stopped half-way leaves the source without a clip; the next play loads it again.
  bool loadCancelled_ = false;
};

/// The game's single audio service: named sound effects on child sources created on first use
/// and reused by name, one looping music track with fades, automatic pausing of effects while
/// the game's time is stopped, and the player's volumes and mute switches.
class SoundManager : public Component {
 public:
  /// A clip kept in memory.
  struct PreloadedClip {
    std::shared_ptr<AudioClip> clip;
    std::int32_t level = 1;
  };
  /// The current music track.
  struct SMMusic {
    Ref<AudioSource> Source;
    /// Real seconds since the fade-in began.
    float Timer = 0;
    float FadingTime = 0;
    float TargetVolume = 0;
    bool FadingIn = false;
  };
  /// A track on its way out.
  struct SMMusicFadingOut {
    Ref<AudioSource> Source;
    float Timer = 0;
    float FadingTime = 0;
    float StartVolume = 0;
  };

  static constexpr const char* kSettingsPath = "SoundManager/SoundManagerSettings";
  static constexpr const char* kSoundsPath = "SoundManager/Sounds/";
  static constexpr const char* kMusicPath = "SoundManager/Music/";
  /// Beyond this many sources a given clip is refused.
  static constexpr std::size_t kMaxSounds = 16;

  static SoundManager* Instance() { return s_instance.get(); }
  /// Set once the live manager has been destroyed.
  static inline bool applicationIsQuitting = false;
  /// False once the manager has been destroyed.
  static bool IsValid() { return !applicationIsQuitting; }

  /// The title's effect, pausable. None when the profile is in and its sound switch is off.
  static std::shared_ptr<SMSound> PlaySound(SoundsTitles soundName);
  /// The title's music, only when the profile is in and its sound switch is on.
  static void PlayMusic(SoundsTitles soundName);
  /// One of the eight underwater tracks, drawn uniformly.
  void PlayUnderwaterMusic();
  /// One of the first two island tracks, drawn uniformly.
  void PlayIslandMusic();

  /// The named effect ("SoundManager/Sounds/" + name), pausable, whatever the sound switch says.
  static std::shared_ptr<SMSound> PlaySound(const std::string& name);
  /// The same, not pausable (interface sounds that play on through a pause).
  static std::shared_ptr<SMSound> PlaySoundUI(const std::string& name);
  /// A given clip, pausable; never reused by name.
  static std::shared_ptr<SMSound> PlaySoundPlaySound(std::shared_ptr<AudioClip> clip);
  /// A given clip, not pausable.
  static std::shared_ptr<SMSound> PlaySoundUI(std::shared_ptr<AudioClip> clip);
  /// The named effect after a delay in game seconds (pausable) or real seconds.
  static void PlaySoundWithDelay(const std::string& name, float delay, bool pausable);
  /// The named music clip ("SoundManager/Music/" + name).
  static void PlayMusic(const std::string& name);
  /// Fades the current music out.
  static void StopMusic();
  /// Stops every sound of that name.
  static void StopSound(const std::string& soundName);
  void Stop(SMSound& smSound);
  /// Stops every sound that the listener's pause would hold.
  static void StopAllPausableSounds();
  /// True when a sound of that name exists and its source is playing.
  bool isSoundPlaying(const std::string& soundName) const;

  /// Keeps the clip in memory, or releases it.
  static void LoadSound(const std::string& name);
  static void UnloadSound(const std::string& name, bool force);
  /// Pause or resume the listener by hand; only when the automatic pause is off.
  static void Pause();
  static void UnPause();

  /// Store the value, save the four keys and apply it.
  static void SetMusicVolume(float volume);
  static void SetSoundVolume(float volume);
  static void SetMusicMuted(bool muted);
  static void SetSoundMuted(bool muted);
  static float GetMusicVolume();
  static float GetSoundVolume();
  static bool GetMusicMuted();
  static bool GetSoundMuted();
  SoundManagerSettings& GetSettings() { return _settings; }
  const SoundManagerSettings& GetSettings() const { return _settings; }

  /// Every source made so far, in creation order.
  const std::vector<std::shared_ptr<SMSound>>& sounds() const { return _sounds; }
  const std::optional<SMMusic>& music() const { return _music; }
  const std::string& currentMusicName() const { return _currentMusicName; }
  const std::vector<SMMusicFadingOut>& musicFadingsOut() const { return _musicFadingsOut; }
  bool loadingInProgress() const { return _loadingInProgress; }
  bool IsPreloaded(const std::string& name) const { return _preloadedClips.contains(name); }

  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<SMSound> PlayByName(const std::string& soundName, bool pausable);
  std::shared_ptr<SMSound> PlayClip(std::shared_ptr<AudioClip> clip, bool pausable);
  std::shared_ptr<SMSound> CreateSound(const std::string& soundName, bool pausable);
  Routine LoadRoutine(std::shared_ptr<SMSound> sound);
  Routine DelayRoutine(std::string name, float delay, bool pausable);
  void PlayMusicByName(const std::string& musicName);
  void StopCurrentMusic();
  void ApplySoundVolume();
  void ApplyMusicVolume();
  void ApplySoundMute();
  void ApplyMusicMute();

  SoundManagerSettings _settings;
  std::vector<std::shared_ptr<SMSound>> _sounds;
  std::unordered_map<std::string, PreloadedClip> _preloadedClips;
  std::optional<SMMusic> _music;
  std::string _currentMusicName;
  std::vector<SMMusicFadingOut> _musicFadingsOut;
  bool _loadingInProgress = false;

  static inline Ref<SoundManager> s_instance;
};
