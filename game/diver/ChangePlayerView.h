#pragma once
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class AudioClip;
class AudioSource;
class Transform;

/// Decides from the main camera's height during a dive whether the view is above or below the
/// lake's surface, switches the water meshes and the fog, and announces each crossing. It also
/// owns the underwater ambience loop.
class ChangePlayerView : public Component {
 public:
  /// Raised on each crossing: true when the view rises above the surface, false when it sinks below.
  static inline Event<bool> isUpperWater;

  Ref<Transform> water_bottom;
  Ref<Transform> water_top;
  std::shared_ptr<AudioClip> underwaterLoopClip;
  float underwaterLoopVolume = 1;
  Ref<AudioSource> underwaterLoopSource;
  /// The side last announced.
  bool isUpperWaterVal = false;
  bool isInit = false;

  void onStart(int levelNum);
  void StartUnderwaterLoop();
  void StopUnderwaterLoop();
  /// Applies the view of one side.
  void UpperWater(bool upper);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void PrepareLoopSource();
  Subscription huntingSub_;
};
