/*
 * Keeps each component's particles in a plain vector that Simulate ages, moves and refills. Play,
 * Stop and Pause mostly set flags that Simulate reads on its next step. Manual and rate-driven
 * emission both end in Spawn, which enforces the particle cap. Instances enter a registry on
 * construction and leave it on destruction, and allSystems filters that registry.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/render/ParticleSimulation.h"
#include "engine/render/Registry.h"
#include "engine/scene/Engine.h"

ParticleSystem::ParticleSystem() : rng_(static_cast<std::uint32_t>(GetInstanceID() * 2654435761u + 1)) {
  Registry<ParticleSystem>::Add(this);
}
ParticleSystem::~ParticleSystem() { Registry<ParticleSystem>::Remove(this); }

// Builds a new vector, so the registry can grow during a caller's loop without invalidating its
// iterators.
std::vector<ParticleSystem*> ParticleSystem::allSystems() {
  std::vector<ParticleSystem*> out;
  for (ParticleSystem* p : Registry<ParticleSystem>::items())
    if (p->alive() && p->isActiveAndEnabled()) out.push_back(p);
  return out;
}

void ParticleSystem::Awake() {
  // The simulation lives in the engine; make sure it exists before the first frame.
  if (Engine* e = Engine::current()) e->GetSystem<ParticleSimulation>();
  // Children are left out because each one's own Awake goes by its own playOnAwake.
  if (main_.playOnAwake) Play(false);
}

template <class F>
void ParticleSystem::ForTree(bool withChildren, F f) {
  if (!withChildren) {
    f(*this);
    return;
  }
  for (ParticleSystem* p : GetComponentsInChildren<ParticleSystem>(true)) f(*p);
}

void ParticleSystem::Play(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& p) {
    // Resuming after Pause keeps the cycle time, since playing_ stays true while paused.
    if (!p.playing_) p.time_ = 0;
    p.playing_ = true;
    p.emitting_ = true;
    p.paused_ = false;
  });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  ForTree(withChildren, [behavior](ParticleSystem& p) {
    p.emitting_ = false;
    p.paused_ = false;
    p.emitDebt_ = 0;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
      p.particles_.clear();
      p.playing_ = false;
    } else {
      // With particles left, playing_ stays set until Simulate finds the list empty.
      p.playing_ = !p.particles_.empty();
    }
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& p) {
    if (p.playing_) p.paused_ = true;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& p) { p.particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Spawn() {
  // Checked per particle, so a large Emit adds what fits: with 990 of 1000 alive, Emit(25) adds
  // 10.
  if (static_cast<int>(particles_.size()) >= main_.maxParticles) return;
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  const float cone = shape_.enabled ? shape_.angle * Mathf::Deg2Rad : 0.0f;
  // A direction inside the cone around +Z, spread evenly over its cap.
  const float cosA = 1.0f - unit(rng_) * (1.0f - std::cos(cone));
  const float sinA = std::sqrt(Mathf::Max(0.0f, 1.0f - cosA * cosA));
  const float phi = unit(rng_) * 2.0f * Mathf::PI;
  Vector3 dir(sinA * std::cos(phi), sinA * std::sin(phi), cosA);
  // The square root spreads starts evenly over the disc: a draw of 0.25 gives half the radius,
  // which encloses a quarter of the area. Sharing phi with the direction makes particles lean
  // outwards from where they start.
  Vector3 offset = shape_.enabled && shape_.radius > 0
                       ? Vector3(std::cos(phi), std::sin(phi), 0) * (shape_.radius * std::sqrt(unit(rng_)))
                       : Vector3::zero;
  Particle p;
  // World particles take the object's pose at birth and no longer follow it; local ones stay in
  // its frame.
  if (main_.simulationSpace == ParticleSystemSimulationSpace::World) {
    const Quaternion r = transform()->rotation();
    dir = r * dir;
    p.position = transform()->position() + r * offset;
  } else {
    p.position = offset;
  }
  p.velocity = dir * main_.startSpeed;
  p.color = main_.startColor;
  p.size = main_.startSize;
  p.startLifetime = p.remainingLifetime = main_.startLifetime;
  particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
  if (paused_ || dt <= 0) return;
  // Gravity pulls down in the world; in local space it is turned into the object's frame.
  Vector3 g = Vector3(0, -9.81f, 0) * main_.gravityModifier;
  if (main_.simulationSpace == ParticleSystemSimulationSpace::Local) g = transform()->InverseTransformDirection(g);
  // Runs even when the system is stopped, so particles from a manual Emit still move and die.
  for (auto& p : particles_) {
    p.remainingLifetime -= dt;
    p.velocity += g * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });

  if (playing_ && emitting_) {
    time_ += dt;
    if (emission_.enabled && emission_.rateOverTime > 0) {
      // Carries the fraction between steps: at rate 10 and dt 0.016 the debt grows by 0.16, so the
      // seventh step reaches 1.12, spawns one and keeps 0.12.
      emitDebt_ += emission_.rateOverTime * dt;
      const int n = static_cast<int>(emitDebt_);
      emitDebt_ -= static_cast<float>(n);
      Emit(n);
    }
    if (time_ >= main_.duration) {
      if (main_.loop) {
        // Keeps the overshoot, so 5.01 of 5 seconds becomes 0.01; the lower bound avoids a zero
        // divisor.
        time_ = std::fmod(time_, Mathf::Max(main_.duration, 1e-3f));
      } else {
        emitting_ = false;
      }
    }
  }
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}
