#pragma once
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

// Defaults every new tween takes, and the speed of all tweens. Set them once at start-up.
namespace Tweens {
inline Ease defaultEaseType = Ease::OutQuad;
inline float defaultEaseOvershootOrAmplitude = Easing::kDefaultOvershoot;
inline float defaultEasePeriod = Easing::kDefaultPeriod;
inline bool defaultAutoKill = true;
inline LoopType defaultLoopType = LoopType::Restart;
inline UpdateType defaultUpdateType = UpdateType::Normal;
/// New tweens run on unscaled time.
inline bool defaultTimeScaleIndependent = false;
/// Multiplies the time every tween receives.
inline float timeScale = 1;
}  // namespace Tweens
