/*
 * Flies the visible harpoon and ends its flight on a hit or after a time limit. Start creates the
 * flight effect and the muzzle flash and caches the body that FixedUpdate then follows. Each
 * physics step sweeps a sphere over the distance about to be travelled, and a hit leaves the
 * impact effect behind before the object is destroyed. The light variant takes the same path
 * without sound or pause handling.
 */
#include "game/diver/ProjectileScript.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Prefab.h"
#include "game/diver/DiverTexts.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/profile/PlayerInfo.h"

namespace {
// Without a profile the sounds play.
bool SoundsOn() {
  PlayerInfo* profile = DiverShell::Profile();
  return !profile || profile->SFX();
}
}  // namespace

void ProjectileScript::OnEnable() {
  if (!lightVariant) pauseSub_ = GameManager::onPause.Subscribe([this](bool p) { OnPause(p); });
}

void ProjectileScript::OnDisable() { pauseSub_.Reset(); }

// Resuming does not restart the sounds; a stopped flight stays silent.
void ProjectileScript::OnPause(bool isPause) {
  if (!isPause) return;
  if (projectileSound) projectileSound->Stop();
  if (impactSound) impactSound->Stop();
}

// Scales the effect's copy and not the collider, so it does nothing until Start has made that
// copy.
void ProjectileScript::SetScale(Vector3 scale) {
  if (projectileParticleCopy) projectileParticleCopy->transform()->SetLocalScale(scale);
}

void ProjectileScript::Start() {
  // A repeated call would add a second effect copy, so the full variant stops here. The light
  // variant runs through again and restarts its flight time.
  if (isInit && !lightVariant) return;
  if (projectileParticle) {
    GameObject* copy = Instantiate(projectileParticle, transform()->position(), transform()->rotation());
    copy->transform()->SetParent(transform(), true);
    projectileParticleCopy = copy;
    if (!lightVariant) {
      projectileSound = copy->GetComponentInChildren<AudioSource>();
      if (projectileSound && SoundsOn()) projectileSound->Play();
    }
  }
  // The flash is not parented to the harpoon, so it stays at the muzzle for its 1.5 s.
  if (muzzleParticle) Destroy(Instantiate(muzzleParticle, transform()->position(), transform()->rotation()), 1.5f);
  rigidBody = GetComponent<Rigidbody>();
  sphereCollider = GetComponent<SphereCollider>();
  startFlyingTime = Time::time();
  isInit = true;
}

void ProjectileScript::FixedUpdate() {
  if (Time::time() > startFlyingTime + maxFlyingTime) {
    if (projectileParticleCopy) Destroy(projectileParticleCopy.get(), 3);
    Destroy(gameObject());
    return;
  }
  if (!rigidBody) return;
  const Vector3 velocity = rigidBody->velocity();
  // A velocity of zero gives no direction to look in, so the last rotation is kept.
  if (velocity.sqrMagnitude() > 0) transform()->SetRotation(Quaternion::LookRotation(velocity));
  const float radius = sphereCollider ? sphereCollider->radius() : colliderRadius;
  const float dt = Time::fixedDeltaTime();
  // One step of gravity is added so the sweep points where the body is about to go. The length
  // comes from the present speed: 100 m/s at a step of 0.02 s sweeps 2 m, which catches thin
  // surfaces the body would otherwise jump over.
  Vector3 direction = velocity + (rigidBody->useGravity() ? Physics::gravity() * dt : Vector3::zero);
  direction = direction.magnitude() <= 1e-5f ? Vector3::zero : direction.normalized();
  const float length = velocity.magnitude() * dt;
  const std::uint32_t mask = lightVariant ? Physics::AllLayers : static_cast<std::uint32_t>(LayerMask::GetMask("enemy", "plane", "Default"));
  RaycastHit hit;
  if (!Physics::SphereCast(transform()->position(), radius, direction, hit, length, mask)) return;
  if (lightVariant) Debug::Log(DiverTexts::kCollisionHappens);
  // Moves off the surface along its normal, so the impact effect does not start inside it.
  transform()->SetPosition(hit.point + hit.normal * collideOffset);
  if (impactParticle) {
    GameObject* impact = Instantiate(impactParticle, transform()->position(), Quaternion::FromToRotation(Vector3::up, hit.normal));
    if (!lightVariant) {
      impactSound = impact->GetComponentInChildren<AudioSource>();
      if (impactSound && SoundsOn()) impactSound->Play();
    }
    Destroy(impact, 3.5f);
  }
  // The trails are left where they are to fade; the first effect is the flight's own.
  const auto systems = GetComponentsInChildren<ParticleSystem>();
  for (std::size_t i = 1; i < systems.size(); ++i) {
    GameObject* go = systems[i]->gameObject();
    if (go->name().find("Trail") == std::string::npos) continue;
    // Detached first, because destroying the harpoon below would take its children with it.
    go->transform()->SetParent(nullptr, true);
    Destroy(go, 2);
  }
  if (projectileParticleCopy) {
    projectileParticleCopy->transform()->SetParent(nullptr, true);
    Destroy(projectileParticleCopy.get(), 3);
  }
  Destroy(gameObject());
}

void ArrowCollision::OnCollisionEnter(const Collision& collision) {
  // The tag is dropped before the event, so listeners already find the arrow untagged.
  gameObject()->SetTag("Untagged");
  onArrowCollision(collision);
}
