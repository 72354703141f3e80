#pragma once
#include "engine/scene/Component.h"

/// The ears of the scene. Its pause and volume are global: a paused listener silences and holds
/// every source except those that ignore the listener's pause.
class AudioListener final : public Component {
 public:
  static bool pause() { return pause_; }
  static void SetPause(bool value) { pause_ = value; }
  /// Overall volume, 0..1.
  static float volume() { return volume_; }
  static void SetVolume(float value) { volume_ = value < 0 ? 0 : (value > 1 ? 1 : value); }
  /// Back to playing at full volume; the audio system does it when its engine ends.
  static void ResetGlobalState() {
    pause_ = false;
    volume_ = 1;
  }

  bool wantsFrameCalls() const override { return false; }

 private:
  static inline bool pause_ = false;
  static inline float volume_ = 1;
};
