/*
 * Turns shot, reload, death, revival and hunting events into animator calls, and separately runs a
 * crosshair's scale pulse. The subscriptions last from enable to disable, and each event goes
 * through one setter that clears the state flags before it applies the new state. The pulse
 * depends only on the time elapsed since its start.
 */
#include "game/diver/SpeargunAnimator.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/diver/DiverWorld.h"
#include "game/diver/PlayerHealth.h"
#include "game/diver/Shooting.h"

void SpeargunAnimator::Awake() { _animator = GetComponent<Animator>(); }

void SpeargunAnimator::OnEnable() {
  subs_ += Shooting::StartShooting.Subscribe([this] { SetAnimatorState(SpeargunStates::Shoot); });
  subs_ += Shooting::StartReloading.Subscribe([this] { SetAnimatorState(SpeargunStates::Reload); });
  subs_ += PlayerHealth::PlayerDeath.Subscribe([this] { SetAnimatorState(SpeargunStates::Death); });
  subs_ += PlayerHealth::PlayerRevive.Subscribe([this] { SetAnimatorState(SpeargunStates::Idle); });
  // The flag is ignored, so true and false both bring the gun back to idle.
  subs_ += DiverWorldEvents::onHunting.Subscribe([this](bool) { SetAnimatorState(SpeargunStates::Idle); });
}

void SpeargunAnimator::OnDisable() { subs_.Reset(); }

void SpeargunAnimator::DisableState() {
  if (!_animator) return;
  _animator->SetBool("Swim", false);
  _animator->SetBool("Death", false);
}

void SpeargunAnimator::SetAnimatorState(SpeargunStates state) {
  // Clearing first keeps Swim and Death from being on together. Idle needs nothing more, since it
  // is simply both flags off.
  DisableState();
  if (!_animator) return;
  switch (state) {
    case SpeargunStates::Reload:
      _animator->SetTrigger("Reload");
      break;
    case SpeargunStates::Shoot:
      _animator->SetTrigger("Shoot");
      break;
    case SpeargunStates::Swim:
      _animator->SetBool("Swim", true);
      break;
    case SpeargunStates::Death:
      _animator->SetBool("Death", true);
      _animator->SetTrigger("onDeath");
      break;
    case SpeargunStates::Idle:
      break;
  }
}

void CrosshairAnimation::Start() {
  transform()->SetLocalScale(Vector3::one * startScale);
  startTime_ = Time::time();
}

void CrosshairAnimation::Update() {
  // Out and back in one pulse, then the same again: each half runs the opposite way of the last.
  if (duration <= 0) return;
  const float half = duration / 2;
  // With duration 0.5 and scales 1 and 0.5, 0.125 s gives t = 0.5 and scale 0.75, and 0.375 s
  // gives the same on the way back.
  const float phase = std::fmod(Time::time() - startTime_, duration);
  const float t = phase < half ? phase / half : 1 - (phase - half) / half;
  transform()->SetLocalScale(Vector3::one * (startScale + (endScale - startScale) * t));
}
