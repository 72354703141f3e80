#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/shell/profile/PlayerInfoSave.h"

/// Names the scene that is running; the owned items, their saving and the pick-ups key their rows
/// by it. Single instance, kept across scene loads.
class SceneLoader : public Component {
 public:
  static SceneLoader* Instance() { return s_instance.get(); }
  /// The running scene, or `None` when no scene names itself.
  static SceneNames Current() { return s_instance ? s_instance->currScene : SceneNames::None; }

  SceneNames currScene = SceneNames::None;

  void Awake() override;
  void OnDestroy() override;
  bool wantsFrameCalls() const override { return false; }

 private:
  static inline Ref<SceneLoader> s_instance;
};
