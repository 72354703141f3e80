#pragma once
// Pseudo-random numbers for gameplay. The generator is xorshift128 seeded through a 32-bit
// multiplicative sequence, so a seed gives the same stream on every platform and build; the
// game passes its `--seed` value to Random::InitState to replay a run.
#include <array>
#include <cstdint>

#include "engine/core/Math.h"

/// A generator of its own, for objects whose randomness must not disturb the shared stream.
class Rng {
 public:
  /// The four words of the generator, to save and restore a stream.
  using State = std::array<std::uint32_t, 4>;

  explicit Rng(int seed = 0) { InitState(seed); }

  void InitState(int seed);
  State state() const { return state_; }
  void SetState(const State& s);

  /// Next raw 32-bit value.
  std::uint32_t NextUInt();
  /// Uniform in [0, 1], both ends included.
  float value();
  /// Uniform integer in [min, max); min when max <= min.
  int Range(int min, int max);
  /// Uniform in [min, max], both ends included.
  float Range(float min, float max);
  /// Uniform point inside the unit sphere.
  Vector3 insideUnitSphere();
  /// Uniform point on the unit sphere's surface.
  Vector3 onUnitSphere();
  /// Uniform point inside the unit circle.
  Vector2 insideUnitCircle();
  /// Uniformly distributed rotation.
  Quaternion rotation();
  /// Colour with hue, saturation, value and alpha each drawn from its range.
  Color ColorHSV(float hueMin = 0, float hueMax = 1, float saturationMin = 0, float saturationMax = 1,
                 float valueMin = 0, float valueMax = 1, float alphaMin = 1, float alphaMax = 1);

 private:
  State state_{};
};

/// The game's shared random stream.
class Random {
 public:
  /// Restarts the shared stream; until the first call it is seeded from the system.
  static void InitState(int seed) { shared().InitState(seed); }
  static Rng::State state() { return shared().state(); }
  static void SetState(const Rng::State& s) { shared().SetState(s); }

  static float value() { return shared().value(); }
  static int Range(int min, int max) { return shared().Range(min, max); }
  static float Range(float min, float max) { return shared().Range(min, max); }
  static Vector3 insideUnitSphere() { return shared().insideUnitSphere(); }
  static Vector3 onUnitSphere() { return shared().onUnitSphere(); }
  static Vector2 insideUnitCircle() { return shared().insideUnitCircle(); }
  static Quaternion rotation() { return shared().rotation(); }
  static Color ColorHSV(float hueMin = 0, float hueMax = 1, float saturationMin = 0, float saturationMax = 1,
                        float valueMin = 0, float valueMax = 1, float alphaMin = 1, float alphaMax = 1) {
    return shared().ColorHSV(hueMin, hueMax, saturationMin, saturationMax, valueMin, valueMax, alphaMin, alphaMax);
  }

 private:
  static Rng& shared();
};
