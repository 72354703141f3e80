#pragma once
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class AudioSource;
class GameObject;
class Rigidbody;
class SphereCollider;
struct Collision;
struct Prefab;

/// The harpoon's flight: flies under physics, sweeps ahead every physics step and, on the first
/// surface it meets, leaves an impact effect with its sound and removes itself. It does no damage.
class ProjectileScript : public Component {
 public:
  const Prefab* impactParticle = nullptr;
  /// The flying effect's template; its copy once started.
  const Prefab* projectileParticle = nullptr;
  Ref<GameObject> projectileParticleCopy;
  const Prefab* muzzleParticle = nullptr;
  float colliderRadius = 1;
  float collideOffset = 0.15f;
  float maxFlyingTime = 5;
  float startFlyingTime = 0;
  Ref<Rigidbody> rigidBody;
  Ref<SphereCollider> sphereCollider;
  bool isInit = false;
  Ref<AudioSource> projectileSound;
  Ref<AudioSource> impactSound;
  /// The variant without sounds and pause handling that sweeps every layer and logs its hits.
  bool lightVariant = false;

  void OnPause(bool isPause);
  void SetScale(Vector3 scale);

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void FixedUpdate() override;

 private:
  Subscription pauseSub_;
};

/// The lighter variant of the flight: the same without sounds and pause handling.
class ProjectileScript1 : public ProjectileScript {
 public:
  ProjectileScript1() { lightVariant = true; }
};

/// A contact marker for arrow objects.
class ArrowCollision : public Component {
 public:
  static inline Event<const Collision&> onArrowCollision;
  void OnCollisionEnter(const Collision& collision) override;
  bool wantsFrameCalls() const override { return false; }
};
