/*
 * Runs the boss's fight from its start signal to its end. After onInit the boss waits; SetState
 * starts the fight and announces it, and Update then cycles between finding a point, swimming to
 * it and launching a salvo whenever the interval has passed. EndFight is the common exit for the
 * boss's death, the diver's PlayerKilled event and removal in the middle of a fight, so listeners
 * hear the closing false on each of these paths.
 */
#include "game/world/fish/FishBoss.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "game/diver/PlayerHealth.h"
#include "game/world/fish/FishNPC.h"
#include "game/world/fish/ShotMover.h"

void FishBoss::onInit(FishNPC* _fishNpc, GameObject* _player, float _waterSurfaceLevel, float, float, float) {
  player = _player ? _player->transform() : nullptr;
  waterLevel = _waterSurfaceLevel;
  fishNpc = _fishNpc;
  audioSource = GetComponent<AudioSource>();
  currentState = FishState::FindTarget;
  characterController = GetComponent<CharacterController>();
  isInit = true;
  // The token goes with the boss, so a boss removed mid-dive leaves no listener behind.
  killedSub_ = PlayerHealth::PlayerKilled.Subscribe([this] { EndFight(); });
}

void FishBoss::SetState(FishState newState) {
  // Any other state is ignored, so callers can start the fight but not steer it. The next Update
  // finds Attacking already set and fires the first salvo at once, without waiting for the
  // interval.
  if (newState != FishState::Attacking) return;
  currentState = FishState::Attacking;
  isBossFight = true;
  isBossFightCallback.Invoke(true);
}

void FishBoss::Die() {
  EndFight();
  currentState = FishState::None;
}

void FishBoss::EndFight() {
  // However the fight ends, the diver's oxygen clock must run again; the boss stops firing.
  isBossFight = false;
  isBossFightCallback.Invoke(false);
}

void FishBoss::OnDisable() {
  // A boss removed without dying (left behind, or the lake unloaded) ends its fight too.
  if (isBossFight) EndFight();
  killedSub_.Reset();
}

void FishBoss::Update() {
  if (!isInit || !isBossFight) return;
  const float dt = Time::deltaTime();
  timeSinceLastAttack += dt;
  // A due attack interrupts a search or a swim. The old target point is dropped, and a new one is
  // looked for after the salvo has started.
  if (timeSinceLastAttack >= attackInterval) {
    if (currentState != FishState::Attacking) {
      timeSinceLastAttack = 0;
      currentState = FishState::Attacking;
    }
  } else if (currentState == FishState::FindTarget && fishNpc) {
    const Vector3 q = fishNpc->GetPosition(transform()->position(), 3, 6, false);
    // A result of almost zero counts as no point found; the boss stays in FindTarget and asks
    // again next frame.
    if (q.sqrMagnitude() >= 1e-10f) {
      targetPoint = q;
      currentState = FishState::Moving;
    }
  }

  if (currentState == FishState::Attacking) {
    if (audioSource && attackSound) audioSource->PlayOneShot(attackSound);
    if (spawnEffect) {
      Transform* at = spawnPoint ? spawnPoint.get() : transform();
      GameObject* fx = Instantiate(spawnEffect, at->position(), at->rotation());
      Destroy(fx, spawnEffectLifetime);
    }
    // The salvo runs as a routine beside Update, so the boss goes back to hopping while later
    // volleys are still to come.
    StartRoutine(Salvo());
    currentState = FishState::FindTarget;
  } else if (currentState == FishState::Moving) {
    Transform* t = transform();
    const Vector3 d = targetPoint - t->position();
    const float m = d.magnitude();
    const Vector3 u = m < 0.00001f ? Vector3::zero : d / m;
    if (u.sqrMagnitude() > 0) t->SetRotation(Quaternion::Slerp(t->rotation(), Quaternion::LookRotation(u), dt * rotationSpeed));
    const Vector3 step = u * moveSpeed * dt;
    if (characterController && characterController->enabled()) {
      characterController->Move(step);
    } else {
      t->SetPosition(t->position() + step);
    }
    if (Vector3::Distance(t->position(), targetPoint) < 0.1f) currentState = FishState::FindTarget;
  }
}

Routine FishBoss::Salvo() {
  for (int volley = 0; volley < 3; ++volley) {
    FireVolley();
    // The volleys leave at 0, 7 and 14 s, so a salvo fires its last one just before the 15 s
    // interval brings the next salvo. Raising the delay or the volley count would make salvos
    // overlap.
    co_await Seconds(spawnDelay);
  }
}

void FishBoss::FireVolley() {
  if (!player || !projectile) return;
  const Vector3 S = spawnPoint ? spawnPoint->position() : transform()->position();
  // Both ends are read per volley, so each one aims at where the diver is at that moment.
  const Vector3 P = player->position();
  const float d = Vector3::Distance(P, S);
  // With the boss at 0 and the diver 10 ahead, the disc's centre lies 20 ahead. The diver is
  // halfway along, so a straight line to a point 4 off the centre passes 2 beside him.
  const Vector3 u = d <= 0.00001f ? Vector3::zero : (P - S) / d;
  // The volley spreads over a disc as far beyond the diver as the boss is before him.
  const Vector3 F = P + d * u;
  for (int i = 0; i < projectilesPerVolley; ++i) {
    const float a = Random::Range(0.0f, 360.0f) * Mathf::Deg2Rad;
    const float q = Random::value();
    const float h = Random::Range(-2.0f, 2.0f);
    // The square root spreads the shots evenly over the disc's area; using q directly would crowd
    // the middle. A q of 0.25 gives radius 2 of 4, and that inner circle holds a quarter of the
    // area.
    const float w = coneBaseRadius * std::sqrt(q);
    GameObject* shot = Instantiate(projectile, S, Quaternion::identity);
    if (auto* mover = shot->GetComponent<ShotMover>()) {
      mover->Initialize(S, F + Vector3(w * std::cos(a), h, w * std::sin(a)), waterLevel);
      shot->transform()->SetPosition(S);
    }
  }
}
