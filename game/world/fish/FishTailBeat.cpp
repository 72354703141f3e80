#include "game/world/fish/FishTailBeat.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/world/fish/FishNPC.h"

void FishTailBeat::Awake() {
  fish_ = GetComponent<FishNPC>();
  animator_ = GetComponentInChildren<Animator>(true);
  phase = Random::Range(0.0f, 6.2831853f);
}

void FishTailBeat::Update() {
  // A fish far from the diver rests, and so does its tail.
  if (!tail || (fish_ && !fish_->isSwimming())) return;
  const float speed = fish_ ? fish_->fishSpeed : 1.0f;
  const float pace = animator_ ? animator_->speed() : 1.0f;
  phase += Time::deltaTime() * (4.0f + 2.5f * speed) * pace;
  if (phase > 6.2831853f) phase -= 6.2831853f;
  // Nobody sees the tail of a fish lost in the fog: it beats on unseen and shows where it has got
  // to when the fish comes back into sight.
  if (fish_ && fish_->isOutOfSight()) return;
  tail->SetLocalRotation(Quaternion::Euler(0, std::sin(phase) * amplitude, 0));
}
