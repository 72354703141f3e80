#pragma once
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class Animator;
class AudioDeathEffects;
class BubbleEmitter;
class CameraEffectsController;
class DiverInputs;
class PlayerHealth;
class ThirdPersonController;

/// Plays the diver's drowning over the last seconds of air (controls fade and lock, the diver
/// slows and sinks, bubbles, camera, sound, slow motion, the death animation) and then hands the
/// death back to the oxygen clock. It runs on unscaled time, so its own slow motion does not slow it.
class OxygenDeathController : public Component {
 public:
  enum class SequenceState { Idle = 0, Playing = 1, Finished = 2 };

  Ref<PlayerHealth> playerHealth;
  Ref<DiverInputs> diverInputs;
  Ref<ThirdPersonController> thirdPersonController;
  Ref<Animator> playerAnimator;
  Ref<BubbleEmitter> bubbleEmitter;
  Ref<CameraEffectsController> cameraEffectsController;
  Ref<AudioDeathEffects> audioDeathEffects;
  float duration = 2.25f;
  float baseBubbleRate = 2;
  float bubbleRateMultiplier = 10;
  AnimationCurve bubbleRateCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
  AnimationCurve inputLossCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
  AnimationCurve moveSpeedLossCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
  AnimationCurve sinkCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
  float maxSinkSpeed = -1.75f;
  float animatorDeathDelay = 1.2f;
  bool useAnimatorTrigger = true;
  std::string animatorDeathParameter = "onDeath";
  bool enableSlowMotion = true;
  float minimumTimeScale = 0.7f;
  AnimationCurve slowMotionCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);

  SequenceState _sequenceState = SequenceState::Idle;
  float _elapsedUnscaledTime = 0;
  float _baseFixedDeltaTime = 0.02f;
  float _bubbleAccumulator = 0;
  bool _animatorDeathTriggered = false;

  void StartDeathSequence();
  void CompleteAtZeroOxygen();
  void ResetState();
  void CancelSequence();
  void ResetTimeScale();
  void OnHuntingChanged(bool hunting);
  float Progress() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void ResolveReferences();
  void ApplyControl(float p);
  void TriggerDeathAnimation();
  void FinishSequence();
  SubscriptionSet subs_;
};
