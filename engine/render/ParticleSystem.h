#pragma once
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Material;

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };
enum class ParticleSystemSimulationSpace { Local, World };

/// Particles simulated on the CPU each frame (after LateUpdate, on scaled time) and drawn as
/// camera-facing quads. Emission goes out along the object's forward axis within a cone.
class ParticleSystem : public Component {
 public:
  struct MainModule {
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::white;
    /// Times the world's gravity (9.81 m/s² down).
    float gravityModifier = 0.0f;
    int maxParticles = 1000;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
  };
  struct EmissionModule {
    bool enabled = true;
    /// Particles per second while playing.
    float rateOverTime = 10.0f;
  };
  struct ShapeModule {
    bool enabled = true;
    /// Half-angle of the emission cone in degrees; 0 shoots straight ahead.
    float angle = 25.0f;
    /// Particles start anywhere within this distance of the object.
    float radius = 0.0f;
  };
  struct Particle {
    Vector3 position;
    Vector3 velocity;
    Color color;
    float size = 1;
    float remainingLifetime = 0;
    float startLifetime = 0;
  };

  ParticleSystem();
  ~ParticleSystem() override;
  static std::vector<ParticleSystem*> allSystems();

  MainModule& main() { return main_; }
  const MainModule& main() const { return main_; }
  EmissionModule& emission() { return emission_; }
  ShapeModule& shape() { return shape_; }
  /// What the particles are drawn with; null gives plain soft dots.
  std::shared_ptr<Material> material;

  /// Spawns n particles now, playing or not.
  void Emit(int count);
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  /// Playing: emitting, or stopped emitting with particles still alive.
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return playing_ && emitting_; }
  bool isPaused() const { return paused_; }
  bool isStopped() const { return !playing_ && !paused_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  /// Seconds into the current cycle.
  float time() const { return time_; }
  /// In world space when simulationSpace is World, else in the object's space.
  const std::vector<Particle>& particles() const { return particles_; }

  /// Advances the simulation; the particle engine system calls it once per frame.
  void Simulate(float dt);

  void Awake() override;
  bool wantsFrameCalls() const override { return false; }

 private:
  void Spawn();
  template <class F>
  void ForTree(bool withChildren, F f);

  MainModule main_;
  EmissionModule emission_;
  ShapeModule shape_;
  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  bool paused_ = false;
  float time_ = 0;
  float emitDebt_ = 0;
  std::minstd_rand rng_;
};
