/*
 * Drives the drowning sequence through the states Idle, Playing and Finished. Health events start
 * it, complete it or reset it, and LateUpdate advances it while Playing by feeding one progress
 * value through the curves to controls, movement, bubbles, camera, sound and time scale. Finishing
 * leaves the controls at full loss and reports to the player's health; ResetState is what gives
 * them back. The global time scale is changed on the way, so finishing, resetting and disabling
 * all restore it.
 */
#include "game/diver/OxygenDeathController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/diver/DiverInputs.h"
#include "game/diver/DiverTexts.h"
#include "game/diver/DiverWorld.h"
#include "game/diver/DrowningEffects.h"
#include "game/diver/PlayerHealth.h"
#include "game/diver/ThirdPersonController.h"
#include "game/shell/bootstrap/GameManager.h"

void OxygenDeathController::Awake() {
  ResolveReferences();
  // Must be read before ResetState, which writes this value back as the fixed step, and before
  // slow motion shrinks it.
  _baseFixedDeltaTime = Time::fixedDeltaTime();
  ResetState();
}

void OxygenDeathController::OnEnable() {
  subs_ += PlayerHealth::OxygenDeathEffectsStarted.Subscribe([this] { StartDeathSequence(); });
  subs_ += PlayerHealth::OxygenDepleted.Subscribe([this] { CompleteAtZeroOxygen(); });
  subs_ += PlayerHealth::PlayerRevive.Subscribe([this] { ResetState(); });
  subs_ += DiverWorldEvents::onHunting.Subscribe([this](bool hunting) { OnHuntingChanged(hunting); });
}

void OxygenDeathController::OnDisable() {
  subs_.Reset();
  // Once disabled, LateUpdate can no longer bring a running slow motion to its end, so normal time
  // returns here.
  ResetTimeScale();
}

void OxygenDeathController::ResolveReferences() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  // Only empty references are filled, so the call can be repeated; StartDeathSequence does so in
  // case the manager was absent at Awake.
  if (!playerHealth) playerHealth = gm->playerHealth;
  if (!diverInputs) diverInputs = gm->_input;
  if (auto* player = dynamic_cast<GameObject*>(gm->player.get())) {
    if (!thirdPersonController) thirdPersonController = player->GetComponent<ThirdPersonController>();
    if (!playerAnimator) playerAnimator = player->GetComponent<Animator>();
  }
}

float OxygenDeathController::Progress() const {
  // The health clock's progress takes priority when it has a lead time. Otherwise own time counts:
  // 0.9 s of 2.25 s is 0.4.
  if (playerHealth && playerHealth->OxygenDeathEffectsLeadTime() > 0.01f) return playerHealth->OxygenDeathEffectsProgress();
  if (duration <= 0) return 1;
  return Mathf::Clamp01(_elapsedUnscaledTime / duration);
}

void OxygenDeathController::StartDeathSequence() {
  if (_sequenceState != SequenceState::Idle) return;
  ResolveReferences();
  _sequenceState = SequenceState::Playing;
  _elapsedUnscaledTime = 0;
  _bubbleAccumulator = 0;
  _animatorDeathTriggered = false;
  if (bubbleEmitter) bubbleEmitter->ResetState();
  if (cameraEffectsController) cameraEffectsController->Begin();
  if (audioDeathEffects) audioDeathEffects->Begin();
  ApplyControl(0);
}

void OxygenDeathController::CompleteAtZeroOxygen() {
  // Covers air running out with no lead-in: the sequence starts and finishes within this call.
  if (_sequenceState == SequenceState::Idle) StartDeathSequence();
  if (_sequenceState == SequenceState::Finished) {
    // The sequence ran out before the clock marked the empty tank (a frozen clock, a pause): the
    // death was not counted then, so it is now; the clock counts one death per empty tank.
    if (playerHealth) playerHealth->CompleteOxygenDeathSequence();
    return;
  }
  FinishSequence();
}

void OxygenDeathController::ApplyControl(float p) {
  // The curves give the loss, so what remains is one minus it: a loss of 0.25 leaves 0.75 of the
  // control. The third argument turns true from progress 0.92.
  const float c = 1 - Mathf::Clamp01(inputLossCurve.Evaluate(p));
  if (diverInputs) diverInputs->SetControlModifiers(c, c, p >= 0.92f);
  if (thirdPersonController)
    thirdPersonController->SetExternalMovement(1 - Mathf::Clamp01(moveSpeedLossCurve.Evaluate(p)), sinkCurve.Evaluate(p) * maxSinkSpeed);
}

void OxygenDeathController::TriggerDeathAnimation() {
  // Set before the early return, so a missing animator also counts as handled and FinishSequence
  // does not ask again.
  _animatorDeathTriggered = true;
  if (!playerAnimator || animatorDeathParameter.empty()) return;
  if (useAnimatorTrigger) {
    playerAnimator->SetTrigger(animatorDeathParameter);
    Debug::Log(DiverTexts::kPlayDeathAnimation);
  } else {
    playerAnimator->SetBool(animatorDeathParameter, true);
  }
}

void OxygenDeathController::LateUpdate() {
  if (_sequenceState != SequenceState::Playing) return;
  // A paused game keeps the clock's air; the sequence waits with it instead of running out alone.
  if (DiverShell::IsPaused()) return;
  const float dt = Time::unscaledDeltaTime();
  _elapsedUnscaledTime += dt;
  const float p = Progress();
  // The delay is measured in elapsed seconds, not progress. If the sequence ends sooner,
  // FinishSequence triggers the animation.
  if (!_animatorDeathTriggered && playerAnimator && !animatorDeathParameter.empty() && _elapsedUnscaledTime >= animatorDeathDelay)
    TriggerDeathAnimation();
  ApplyControl(p);
  const float rate = std::max(0.0f, baseBubbleRate + bubbleRateCurve.Evaluate(p) * bubbleRateMultiplier);
  // Carries fractions of a bubble between frames. At curve value 0.5 the rate is 2 + 0.5 * 10 = 7
  // per second, so frames of 0.1 s add 0.7: the second reaches 1.4, emits one and keeps 0.4. A
  // long frame may emit several.
  _bubbleAccumulator += rate * dt;
  while (_bubbleAccumulator >= 1) {
    if (bubbleEmitter) bubbleEmitter->Emit();
    _bubbleAccumulator -= 1;
  }
  if (cameraEffectsController) cameraEffectsController->SetProgress(Mathf::Clamp01(p), dt);
  if (audioDeathEffects) audioDeathEffects->SetProgress(p);
  if (enableSlowMotion) {
    const float s = Mathf::Clamp01(slowMotionCurve.Evaluate(p));
    // Blends from 1 down to the minimum: with 0.7 and s at 0.5 the scale is 0.85. The fixed step
    // shrinks equally, 0.02 to 0.017, which keeps the number of physics steps per real second.
    const float scale = 1 + (minimumTimeScale - 1) * s;
    Time::SetTimeScale(scale);
    Time::SetFixedDeltaTime(_baseFixedDeltaTime * scale);
  }
  if (p >= 1) FinishSequence();
}

void OxygenDeathController::FinishSequence() {
  if (_sequenceState == SequenceState::Finished) return;
  _sequenceState = SequenceState::Finished;
  if (!_animatorDeathTriggered) TriggerDeathAnimation();
  // Empty oxygen can end the sequence before progress reaches 1, so the full loss is applied
  // explicitly.
  ApplyControl(1);
  ResetTimeScale();
  if (bubbleEmitter) bubbleEmitter->ResetState();
  if (cameraEffectsController) cameraEffectsController->Stop();
  if (audioDeathEffects) audioDeathEffects->Stop();
  if (playerHealth) playerHealth->CompleteOxygenDeathSequence();
}

void OxygenDeathController::ResetState() {
  _sequenceState = SequenceState::Idle;
  _elapsedUnscaledTime = 0;
  _bubbleAccumulator = 0;
  _animatorDeathTriggered = false;
  if (diverInputs) diverInputs->ResetControlModifiers();
  if (thirdPersonController) thirdPersonController->ResetExternalMovement();
  if (bubbleEmitter) bubbleEmitter->ResetState();
  if (cameraEffectsController) cameraEffectsController->ResetState();
  if (audioDeathEffects) audioDeathEffects->ResetState();
  ResetTimeScale();
}

// Unlike ResetState, this also clears the death flags on the player's health. When Idle it leaves
// them untouched.
void OxygenDeathController::CancelSequence() {
  if (_sequenceState == SequenceState::Idle) return;
  if (playerHealth) {
    playerHealth->isOxygenDeathEffectsStarted = false;
    playerHealth->isOxygenDeathSequenceActive = false;
    playerHealth->StopTimer = false;
    playerHealth->isDead = false;
  }
  ResetState();
}

void OxygenDeathController::ResetTimeScale() {
  Time::SetTimeScale(1);
  Time::SetFixedDeltaTime(_baseFixedDeltaTime > 0 ? _baseFixedDeltaTime : 0.02f);
}

void OxygenDeathController::OnHuntingChanged(bool hunting) {
  if (hunting) ResetState();
}
