#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

/// The scene-wide manager: starts the game in a fixed order and holds the references through
/// which the subsystems reach each other, the pause flag and the water height.
class GameManager : public Component {
 public:
  static constexpr const char* Version = "1.0.0";
  static GameManager* Instance() { return s_instance.get(); }
  /// Raised with the new pause state.
  static inline Event<bool> onPause;

  bool isPaused = false;
  bool isInit = false;
  bool onHunting = false;
  bool isUpperWater = true;

  /// World height of the lake's water surface.
  static constexpr float waterLevel() { return 56.0f; }

  void SetGamePause(bool paused);

  void Awake() override;
  void OnDestroy() override;

 private:
  static inline Ref<GameManager> s_instance;
};
