/*
 * Keeps keys in time order and reads a value between them by cubic Hermite interpolation. The
 * constructors sort and AddKey inserts in place, and Evaluate's binary search depends on that
 * order. Times outside the keys are first folded back into their range by the wrap mode of that
 * side.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : keys_(keys) { Sort(); }
AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) { Sort(); }

void AnimationCurve::Sort() {
  // Stable, so keys at one time keep their given order. Between other keys they make a jump: from
  // that time on Evaluate starts at the last of them.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve{Keyframe(t0, v0, 0, 0), Keyframe(t1, v1, 0, 0)};
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Two keys at one time have no slope, and 0 avoids the division by zero.
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return AnimationCurve{Keyframe(t0, v0, 0, slope), Keyframe(t1, v1, slope, 0)};
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  return AnimationCurve{Keyframe(t0, value), Keyframe(t1, value)};
}

int AnimationCurve::AddKey(const Keyframe& key) {
  auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                             [](const Keyframe& k, float t) { return k.time < t; });
  if (it != keys_.end() && it->time == key.time) {
    *it = key;
  } else {
    it = keys_.insert(it, key);
  }
  return static_cast<int>(it - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
  if (index >= 0 && index < length()) keys_.erase(keys_.begin() + index);
}

namespace {
float Wrap(float t, float start, float end, WrapMode mode) {
  const float span = end - start;
  // Without a span there is nothing to repeat, and fmod by 0 would give NaN.
  if (span <= 0) return start;
  switch (mode) {
    case WrapMode::Loop: {
      // fmod keeps the sign of its input, hence the shift: over 0..2, -0.5 becomes 1.5.
      float r = std::fmod(t - start, span);
      if (r < 0) r += span;
      return start + r;
    }
    case WrapMode::PingPong: {
      // A full cycle is there and back: over 0..2, 2.5 reads as 4 - 2.5 = 1.5.
      float r = std::fmod(t - start, 2 * span);
      if (r < 0) r += 2 * span;
      return start + (r <= span ? r : 2 * span - r);
    }
    case WrapMode::Clamp:
      break;
  }
  return std::clamp(t, start, end);
}
}  // namespace

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (keys_.size() == 1) return keys_.front().value;
  const float start = keys_.front().time, end = keys_.back().time;
  if (time < start) time = Wrap(time, start, end, preWrapMode);
  if (time > end) time = Wrap(time, start, end, postWrapMode);
  if (time <= start) return keys_.front().value;
  if (time >= end) return keys_.back().value;

  auto hi = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& k1 = *hi;
  const Keyframe& k0 = *(hi - 1);
  const float dt = k1.time - k0.time;
  if (dt <= 0) return k1.value;
  if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
  // Tangents are slopes per time unit, so they are scaled by dt. With flat keys (0, 0) and (2,
  // 10), time 0.5 gives s = 0.25, h01 = 0.15625 and the value 1.5625.
  const float s = (time - k0.time) / dt;
  const float s2 = s * s, s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}
