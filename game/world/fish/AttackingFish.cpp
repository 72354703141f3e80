/*
 * Runs the attack as a state machine: Update handles one state per frame, and each state sets the
 * next when its goal is met. The onInit call only stores references and settings and leaves the
 * state at None, so the fish stays passive until SetState starts it, and Die returns it to None.
 * The diver's position is read afresh each frame, so turns and charges follow him as he moves.
 */
#include "game/world/fish/AttackingFish.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "game/world/fish/FishNPC.h"

namespace {
// A vector shorter than 0.00001 yields zero instead of a division by almost nothing, so a fish
// right at its goal gets no motion.
Vector3 Unit(Vector3 v) {
  const float m = v.magnitude();
  return m < 0.00001f ? Vector3::zero : v / m;
}
}  // namespace

void AttackingFish::onInit(FishNPC* fishNpc, GameObject* _player, float _waterSurfaceLevel, float /*runspeed*/,
                           float _freezeTime, float _alertDist) {
  controller = GetComponent<CharacterController>();
  animator = GetComponentInChildren<Animator>(true);
  currentState = FishState::None;
  player = _player;
  fishNPC = fishNpc;
  waterSurfaceLevel = _waterSurfaceLevel;
  freezeTime = _freezeTime;
  alertDist = _alertDist;
}

bool AttackingFish::TurnTo(Vector3 u, float dt) {
  Transform* t = transform();
  if (u.sqrMagnitude() > 0) t->SetRotation(Quaternion::Slerp(t->rotation(), Quaternion::LookRotation(u), dt * rotationSpeed));
  // For a unit direction, 0.99 means within about 8 degrees. A zero direction gives 0 and so never
  // counts as faced.
  return Vector3::Dot(u, t->forward()) > 0.99f;
}

void AttackingFish::MoveBy(Vector3 motion) {
  // An enabled controller moves the fish with collisions; without one the position is set
  // directly.
  if (controller && controller->enabled()) {
    controller->Move(motion);
  } else {
    transform()->SetPosition(transform()->position() + motion);
  }
}

// The attack keeps running while a view pauses the game: only the fish's own wandering follows
// the pause.
void AttackingFish::Update() {
  if (currentState == FishState::None || !player) return;
  if (fishNPC && fishNPC->isDead()) return;
  const float dt = Time::deltaTime();
  const Vector3 diver = player->transform()->position();
  switch (currentState) {
    case FishState::Attacking:
      if (TurnTo(Unit(diver - transform()->position()), dt)) {
        currentState = FishState::Freeze;
        freezeTimer = freezeTime;
      }
      break;
    case FishState::Freeze:
      freezeTimer -= dt;
      if (freezeTimer <= 0) {
        if (animator) animator->SetSpeed(2);
        currentState = FishState::ChargePlayer;
      }
      break;
    case FishState::ChargePlayer:
      MoveBy(Unit(diver - transform()->position()) * runspeed * dt);
      // The state changes in the same frame as the bite, so one charge deals damage once.
      if (Vector3::Distance(transform()->position(), diver) < 1) {
        if (fishNPC) fishNPC->ApplyDamage();
        currentState = FishState::RotateAway;
      }
      break;
    case FishState::RotateAway:
      if (TurnTo(Unit(transform()->position() - diver), dt)) currentState = FishState::FleeFromPlayer;
      break;
    case FishState::FleeFromPlayer: {
      const Vector3 pos = transform()->position();
      Vector3 v = Unit(pos - diver);
      // Turns the escape direction in steps of 15 degrees until a ray of alertDist is clear. 24
      // steps make a full circle, so a fish shut in on all sides ends up with its first direction
      // again and the loop still ends.
      for (int i = 0; i < 24; ++i) {
        if (!Physics::Raycast(pos, v, alertDist, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore)) break;
        v = Quaternion::AngleAxis(15, Vector3::up) * v;
      }
      // The goal keeps the fish's own height, so the escape stays horizontal even when the diver
      // is above or below.
      const Vector3 goal(pos.x + alertDist * v.x, pos.y, pos.z + alertDist * v.z);
      MoveBy(Unit(goal - pos) * runspeed * dt);
      if (Vector3::Distance(transform()->position(), diver) > alertDist) currentState = FishState::Attacking;
      break;
    }
    default:
      break;
  }
}
