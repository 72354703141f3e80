/*
 * Turns one xorshift stream into integers, floats, points, rotations and colours. Every draw ends
 * in NextUInt, which advances the four state words, so adding or removing a draw shifts all later
 * results for that seed. The sphere and circle methods retry until a point fits, so they use a
 * varying number of draws.
 */
#include "engine/core/Random.h"

#include <random>

void Rng::InitState(int seed) {
  state_[0] = static_cast<std::uint32_t>(seed);
  // The + 1 keeps a zero seed from filling the state with zeros: seed 0 makes the second word 1.
  for (int i = 1; i < 4; ++i) state_[i] = 1812433253u * state_[i - 1] + 1u;
}

void Rng::SetState(const State& s) {
  state_ = s;
  // xorshift never leaves the all-zero state; a restored blank state would stick at zero.
  if (state_ == State{}) InitState(0);
}

std::uint32_t Rng::NextUInt() {
  std::uint32_t t = state_[0];
  t ^= t << 11;
  t ^= t >> 8;
  // The oldest word is already mixed into t, so the shift can overwrite it.
  state_[0] = state_[1];
  state_[1] = state_[2];
  state_[2] = state_[3];
  state_[3] = state_[3] ^ (state_[3] >> 19) ^ t;
  return state_[3];
}

float Rng::value() {
  // 23 bits over 2^23 - 1 steps, so both 0 and 1 are reachable.
  return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f;
}

int Rng::Range(int min, int max) {
  if (max <= min) return min;
  // Subtracting in 64 bits avoids int overflow for wide ranges. Range(2, 5) has span 3, so a raw 7
  // gives 2 + 1 = 3.
  const std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
  return static_cast<int>(static_cast<std::int64_t>(min) + NextUInt() % span);
}

float Rng::Range(float min, float max) { return min + (max - min) * value(); }

Vector3 Rng::insideUnitSphere() {
  for (;;) {
    const Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    if (p.sqrMagnitude() <= 1.0f) return p;
  }
}

Vector3 Rng::onUnitSphere() {
  for (;;) {
    const Vector3 p = insideUnitSphere();
    const float sq = p.sqrMagnitude();
    // Points within 0.01 of the centre are redrawn, since dividing by a length near zero is
    // unstable.
    if (sq > 1e-4f) return p / std::sqrt(sq);
  }
}

Vector2 Rng::insideUnitCircle() {
  for (;;) {
    const Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    if (p.sqrMagnitude() <= 1.0f) return p;
  }
}

Quaternion Rng::rotation() {
  // Shoemake's method: three uniforms give a uniform point on the unit 4-sphere.
  const float u1 = value(), u2 = value() * 2.0f * Mathf::PI, u3 = value() * 2.0f * Mathf::PI;
  // The squares of a and b sum to 1, which gives the quaternion unit length before rounding.
  const float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
  return Quaternion(a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)).normalized();
}

Color Rng::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                    float valueMax, float alphaMin, float alphaMax) {
  const float h = Mathf::Lerp(hueMin, hueMax, value());
  const float s = Mathf::Lerp(saturationMin, saturationMax, value());
  const float v = Mathf::Lerp(valueMin, valueMax, value());
  Color c = Color::HSVToRGB(h, s, v);
  // Alpha takes a draw even when its range is a single value, so each call uses four.
  c.a = Mathf::Lerp(alphaMin, alphaMax, value());
  return c;
}

Rng& Random::shared() {
  static Rng rng(static_cast<int>(std::random_device{}()));
  return rng;
}
