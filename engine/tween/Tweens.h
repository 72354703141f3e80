#pragma once
// The tween library's entry points: generic tweens over any getter/setter pair, sequences,
// and the calls that find tweens by target or id. Shortcuts for transforms, UI and materials
// live beside it (TransformTweens.h, UITweens.h, MaterialTweens.h), all in this namespace:
//
//   Tweens::To([&] { return shown; }, [&](int v) { shown = v; }, 1500, 2).OnComplete(...);
//   ::Sequence s = Tweens::Sequence();
//   s.Append(Tweens::Scale(t, 1.02f, 0.5f)).Append(Tweens::Scale(t, 1, 0.5f)).SetLoops(-1);
//   Tweens::Kill(t);
//
// Every tween reads its start value when it first plays (after its delay), not when it is made.
// Without a current engine, these return empty handles that do nothing.
#include <functional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSettings.h"

namespace Tweens {

/// Readies the library and room for this many tweens; optional, tweens work without it.
void Init(int tweenersCapacity = 200, int sequencesCapacity = 50);
void SetTweensCapacity(int tweenersCapacity, int sequencesCapacity);

/// A value carried from what the getter reads to endValue over duration seconds.
Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration);
/// Integers round the carried value.
Tween To(std::function<int()> getter, std::function<void(int)> setter, int endValue, float duration);
Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue, float duration);
Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue, float duration);
Tween To(std::function<Vector4()> getter, std::function<void(Vector4)> setter, Vector4 endValue, float duration);
Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue, float duration);
/// Turns the short way.
Tween To(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Quaternion endValue,
         float duration);
/// Only one component of a vector moves; the others are read fresh at every step.
Tween ToAxis(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float endValue, float duration,
             AxisConstraint axis);
/// Only the alpha of a colour.
Tween ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endValue, float duration);

/// An empty sequence, playing from the next step.
::Sequence Sequence();

/// Kills the tweens whose target or id matches; returns how many. A shortcut's target is the
/// thing it writes (the Transform, RectTransform, Graphic, CanvasGroup or Material), not its
/// GameObject; tweens nested in a sequence are reached only through the sequence.
int Kill(const void* target, bool complete = false);
int Kill(std::string_view id, bool complete = false);
int Kill(const char* id, bool complete = false);
int KillAll(bool complete = false);
/// Sends the matching tweens to their end (OnComplete fires); returns how many.
int Complete(const void* target);
int Complete(std::string_view id);
int Complete(const char* id);
int CompleteAll();
int Pause(const void* target);
int Play(const void* target);
int Restart(const void* target, bool includeDelay = true);
int Rewind(const void* target, bool includeDelay = true);
int PauseAll();
int PlayAll();
/// A live tween has this target (and, with alsoCheckIfIsPlaying, plays).
bool IsTweening(const void* target, bool alsoCheckIfIsPlaying = false);
bool IsTweening(std::string_view id, bool alsoCheckIfIsPlaying = false);
bool IsTweening(const char* id, bool alsoCheckIfIsPlaying = false);
/// Live top-level tweens, and those of them playing.
int TotalActiveTweens();
int TotalPlayingTweens();
/// Advances the tweens set to UpdateType::Manual.
void ManualUpdate(float deltaTime, float unscaledDeltaTime);

// Small helpers built on tweens.

/// Calls back after a delay; by default on unscaled time, so pauses and slow motion do not hold it.
Tween DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale = true);
/// A float carried from one value to another, handed to onValue at every step.
Tween Float(float from, float to, float duration, std::function<void(float)> onValue);
/// The value between from and to at normalised time t under an ease.
float EasedValue(float from, float to, float t, Ease ease);
float EasedValue(float from, float to, float t, const EaseFunction& curve);

}  // namespace Tweens
