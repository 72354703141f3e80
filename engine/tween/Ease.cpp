/*
 * Maps a time fraction to eased progress and converts curves to and from their names. Evaluate
 * selects the formula; most families define one "in" curve, mirror it as 1 - in(1 - t) for "out"
 * and join two half-size copies for "in-out". Nothing here keeps state between calls.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi / 2;
constexpr float kTwoPi = kPi * 2;

// Name and Parse convert between index and enumerator by a cast, so the list order must match the
// enum's values, counted from 0.
constexpr std::string_view kNames[] = {
#define LD_EASE_NAME(name) #name,
    LD_EASE_LIST(LD_EASE_NAME)
#undef LD_EASE_NAME
};

// Four arcs of one parabola, each lifted so that it touches 1 at its ends. At t = 2/2.75 the
// second arc has t = 0.5/2.75, giving 0.25 + 0.75 = 1.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// Amplitude below 1 cannot reach the end value with the classic formula, so it is raised to 1
// and the phase taken from the period alone.
void ElasticShape(float overshoot, float period, float& a, float& p, float& s) {
  p = period > 0 ? period : 0.3f;
  a = overshoot;
  if (a < 1) {
    a = 1;
    s = p / 4;
  } else {
    s = p / kTwoPi * std::asin(1 / a);
  }
}

float InElastic(float t, float overshoot, float period) {
  // The decaying wave is not exactly 0 at its far end, so both ends are returned outright.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  float a, p, s;
  ElasticShape(overshoot, period, a, p, s);
  t -= 1;
  return -(a * std::pow(2.0f, 10 * t) * std::sin((t - s) * kTwoPi / p));
}

float OutElastic(float t, float overshoot, float period) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  float a, p, s;
  ElasticShape(overshoot, period, a, p, s);
  return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * kTwoPi / p) + 1;
}

float InOutElastic(float t, float overshoot, float period) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  float a, p, s;
  // The in-out form has its own default period of 0.45, set before ElasticShape can apply 0.3.
  ElasticShape(overshoot, period > 0 ? period : 0.45f, a, p, s);
  // Time now runs from -1 to 1, and both halves give 0.5 where they meet at 0.
  t = t * 2 - 1;
  if (t < 0) return -0.5f * (a * std::pow(2.0f, 10 * t) * std::sin((t - s) * kTwoPi / p));
  return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * kTwoPi / p) * 0.5f + 1;
}

// With Quad, t = 0.25 gives 0.125 and t = 0.75 gives 0.875, the same curve turned about the
// middle.
float InOut(float t, float (*in)(float)) { return t < 0.5f ? in(t * 2) / 2 : 1 - in((1 - t) * 2) / 2; }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return t * t * t * t; }
float Quint(float t) { return t * t * t * t * t; }
// The power alone would give about 0.001 at t = 0.
float Expo(float t) { return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1)); }
// The root needs t within -1 to 1; outside that the result is NaN.
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }
float Sine(float t) { return 1 - std::cos(t * kHalfPi); }

// A run of flashes: the value rises and falls over equal slices, ending on a rise to 1.
float FlashWave(float t, float overshoot, float (*shape)(float)) {
  int n = static_cast<int>(std::ceil(overshoot));
  if (n < 1) n = 1;
  // An odd number of slices makes the last one a rise, so the wave ends at 1.
  if (n % 2 == 0) ++n;
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float scaled = t * static_cast<float>(n);
  int k = static_cast<int>(scaled);
  // Rounding can lift the product to n just below t = 1; this keeps it in the last slice.
  if (k >= n) k = n - 1;
  const float u = scaled - static_cast<float>(k);
  // Even slices rise and odd ones fall. With five slices, t = 0.25 lands a quarter into slice 1
  // and Identity gives 0.75.
  return k % 2 == 0 ? shape(u) : shape(1 - u);
}
float Identity(float t) { return t; }
float OutQuadShape(float t) { return 1 - (1 - t) * (1 - t); }
float InOutQuadShape(float t) { return InOut(t, Quad); }
}  // namespace

namespace Easing {

// Time is expected in 0 to 1 and is not clamped for all curves. Only the Elastic, Back and Flash
// families read `overshoot`, and only Elastic reads `period`.
float Evaluate(Ease ease, float t, float overshoot, float period) {
  switch (ease) {
    case Ease::Linear: return t;
    // The cosine of a rounded half pi is not exactly 0, so the end value is returned directly.
    case Ease::InSine: return t >= 1 ? 1 : Sine(t);
    case Ease::OutSine: return t >= 1 ? 1 : std::sin(t * kHalfPi);
    case Ease::InOutSine: return t >= 1 ? 1 : -0.5f * (std::cos(kPi * t) - 1);
    case Ease::InQuad: return Quad(t);
    case Ease::OutQuad: return 1 - Quad(1 - t);
    case Ease::InOutQuad: return InOut(t, Quad);
    case Ease::InCubic: return Cubic(t);
    case Ease::OutCubic: return 1 - Cubic(1 - t);
    case Ease::InOutCubic: return InOut(t, Cubic);
    case Ease::InQuart: return Quart(t);
    case Ease::OutQuart: return 1 - Quart(1 - t);
    case Ease::InOutQuart: return InOut(t, Quart);
    case Ease::InQuint: return Quint(t);
    case Ease::OutQuint: return 1 - Quint(1 - t);
    case Ease::InOutQuint: return InOut(t, Quint);
    case Ease::InExpo: return Expo(t);
    case Ease::OutExpo: return t >= 1 ? 1 : 1 - Expo(1 - t);
    case Ease::InOutExpo: return t <= 0 ? 0 : t >= 1 ? 1 : InOut(t, Expo);
    case Ease::InCirc: return Circ(t);
    case Ease::OutCirc: return 1 - Circ(1 - t);
    case Ease::InOutCirc: return InOut(t, Circ);
    case Ease::InElastic: return InElastic(t, overshoot, period);
    case Ease::OutElastic: return OutElastic(t, overshoot, period);
    case Ease::InOutElastic: return InOutElastic(t, overshoot, period);
    // The curve first runs below 0: with overshoot 1, t = 0.25 gives -0.03125, and it crosses 0 at
    // t = 0.5.
    case Ease::InBack: return t * t * ((overshoot + 1) * t - overshoot);
    case Ease::OutBack: {
      const float u = t - 1;
      return u * u * ((overshoot + 1) * u + overshoot) + 1;
    }
    case Ease::InOutBack: {
      const float s = overshoot * 1.525f;
      float u = t * 2;
      if (u < 1) return 0.5f * (u * u * ((s + 1) * u - s));
      // The second half works on -1 to 0, and both formulas give 0.5 at the join whatever `s` is.
      u -= 2;
      return 0.5f * (u * u * ((s + 1) * u + s) + 2);
    }
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - t * 2)) / 2 : (1 + OutBounce(t * 2 - 1)) / 2;
    case Ease::Flash: return FlashWave(t, overshoot, Identity);
    case Ease::InFlash: return FlashWave(t, overshoot, Quad);
    case Ease::OutFlash: return FlashWave(t, overshoot, OutQuadShape);
    case Ease::InOutFlash: return FlashWave(t, overshoot, InOutQuadShape);
    case Ease::Unset:
    case Ease::Custom: break;
  }
  // Unset and Custom are resolved by the tween before it asks; read them as the common default.
  return 1 - Quad(1 - t);
}

// A value outside the table gives an empty view.
std::string_view Name(Ease ease) {
  const auto i = static_cast<std::size_t>(ease);
  return i < std::size(kNames) ? kNames[i] : std::string_view{};
}

// The match is exact, including case. `out` is left unchanged when no name fits.
bool Parse(std::string_view name, Ease& out) {
  for (std::size_t i = 0; i < std::size(kNames); ++i) {
    if (kNames[i] == name) {
      out = static_cast<Ease>(i);
      return true;
    }
  }
  return false;
}

}  // namespace Easing
