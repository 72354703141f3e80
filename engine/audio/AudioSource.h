#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// Plays a clip on its object. Sound is two-dimensional: the spatial blend is kept for the game
/// to read but positions only matter to the game, not to what is heard.
class AudioSystem;

class AudioSource final : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

  const std::shared_ptr<AudioClip>& clip() const { return voice_->clip; }
  /// A new clip stops what plays and starts from the beginning on the next Play.
  void SetClip(std::shared_ptr<AudioClip> clip);
  bool loop() const { return voice_->loop; }
  void SetLoop(bool value) { voice_->loop = value; }
  /// 0..1.
  float volume() const { return voice_->volume; }
  void SetVolume(float value);
  /// Playback speed and pitch, -3..3; a negative pitch is heard as stopped.
  float pitch() const { return voice_->pitch; }
  void SetPitch(float value);
  /// Silences the source while it keeps playing on.
  bool mute() const { return voice_->mute; }
  void SetMute(bool value);
  /// 0 (most important) .. 256.
  int priority() const { return voice_->priority; }
  void SetPriority(int value);
  /// 0 = 2D, 1 = 3D.
  float spatialBlend() const { return spatialBlend_; }
  void SetSpatialBlend(float value);
  /// -1 left .. 1 right.
  float panStereo() const { return voice_->panStereo; }
  void SetPanStereo(float value);
  /// Plays the clip when the source is enabled.
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool value) { playOnAwake_ = value; }
  /// Keeps playing while the listener is paused (menus, music).
  bool ignoreListenerPause() const { return voice_->ignoreListenerPause; }
  void SetIgnoreListenerPause(bool value);
  AudioMixerGroup* outputAudioMixerGroup() const { return voice_->output; }
  void SetOutputAudioMixerGroup(AudioMixerGroup* group);

  /// Starts the clip from the beginning (or resumes a pause from where it stood).
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  /// Plays the clip once over whatever the source plays, with the source's settings; the
  /// source's own clip and position are left alone.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
  /// True while the clip (or a one-shot) plays; a paused source is not playing.
  bool isPlaying() const;
  /// Play position in seconds.
  float time() const;
  void SetTime(float seconds);

  /// Plays a clip once at a point from a temporary object "One shot audio" that is destroyed
  /// when the clip ends.
  static void PlayClipAtPoint(std::shared_ptr<AudioClip> clip, const Vector3& position, float volume = 1);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  bool wantsFrameCalls() const override { return false; }

 private:
  friend class AudioSystem;
  /// Copies what lives on other components (the low-pass filter) into the voices.
  void SyncVoices();
  /// Drops finished one-shots; true when the source plays nothing any more.
  bool CollectFinished();

  std::shared_ptr<AudioVoice> voice_;
  std::vector<std::shared_ptr<AudioVoice>> oneShots_;
  float spatialBlend_ = 0;
  bool playOnAwake_ = true;
  bool destroyWhenDone_ = false;
  AudioSystem* system_ = nullptr;  // cleared by the system when it goes first
};
