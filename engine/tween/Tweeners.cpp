/*
 * Computes the values of rotation and path tweens and builds the offsets of shakes and punches.
 * For rotations, Startup or MakeFrom fixes the start and the end or change once; ApplySegment then
 * derives the value from the place in the loop, ignoring where it came from, so time can jump
 * either way. ShakePoints and PunchPoints return offsets ending at zero, in the form a path tween
 * adds to its start value.
 */
#include "engine/tween/Tweeners.h"

#include <algorithm>

namespace tween_detail {

void RotationTweener::MakeFrom(bool fromRelative) {
  const Quaternion current = getter();
  Quaternion from = endRotation;
  if (byEuler) from = Quaternion::Euler(fromRelative ? current.eulerAngles() + endEuler : endEuler);
  else if (fromRelative) from = current * endRotation;
  // From a rotation always takes the short way back to where the object stands.
  byEuler = false;
  mode = RotateMode::Fast;
  endRotation = current;
  endProvider = nullptr;
  relative = false;
  start_ = from;
  end_ = current;
  slerp_ = true;
  // Keeps Begin from calling Startup, which would read the start from the object again.
  valuesRead = true;
  setter(from);
}

void RotationTweener::Startup() {
  start_ = getter();
  startEuler_ = start_.eulerAngles();
  if (endProvider) endRotation = endProvider();
  if (!byEuler) {
    slerp_ = true;
    end_ = relative ? start_ * endRotation : endRotation;
    return;
  }
  switch (mode) {
    case RotateMode::Fast:
      slerp_ = true;
      // A quaternion holds no whole turns, so 370 and 10 degrees give the same end.
      end_ = Quaternion::Euler(relative ? startEuler_ + endEuler : endEuler);
      break;
    case RotateMode::FastBeyond360:
      slerp_ = false;
      // Kept as angles so whole turns survive: from 30 to 750 the change is 720.
      changeEuler_ = relative ? endEuler : endEuler - startEuler_;
      break;
    case RotateMode::WorldAxisAdd:
    case RotateMode::LocalAxisAdd:
      slerp_ = false;
      changeEuler_ = endEuler;
      break;
  }
}

void RotationTweener::ApplySegment(int loopIndex, float, float to, bool) {
  float f = EasedAt(loopIndex, to);
  const float loopsDone = loopType == LoopType::Incremental ? static_cast<float>(loopIndex) : 0.0f;
  if (slerp_) {
    Quaternion from = start_, goal = end_;
    if (loopsDone > 0) {
      // Each incremental loop turns once more by the same amount, about the same axis.
      float angle;
      Vector3 axis;
      (end_ * Quaternion::Inverse(start_)).ToAngleAxis(angle, axis);
      // For a turn of 30 degrees in loop 2, from is start_ turned by 60 and goal is start_ turned
      // by 90.
      from = Quaternion::AngleAxis(angle * loopsDone, axis) * start_;
      goal = Quaternion::AngleAxis(angle, axis) * from;
    }
    setter(Quaternion::SlerpUnclamped(from, goal, f));
    return;
  }
  // In incremental loop 2 an eased 0.25 becomes 2.25 times the change.
  f += loopsDone;
  switch (mode) {
    case RotateMode::WorldAxisAdd: setter(Quaternion::Euler(changeEuler_ * f) * start_); break;
    case RotateMode::LocalAxisAdd: setter(start_ * Quaternion::Euler(changeEuler_ * f)); break;
    default: setter(Quaternion::Euler(startEuler_ + changeEuler_ * f)); break;
  }
}

void PathTweener::ApplySegment(int loopIndex, float, float to, bool) {
  Vector3 offset;
  if (!points.empty()) {
    // An overshooting ease is held at the ends, since there are no points beyond them.
    const float f = Mathf::Clamp01(EasedAt(loopIndex, to));
    const float scaled = f * static_cast<float>(points.size());
    // With 4 points and f 0.6, scaled is 2.4: 0.4 of the way from points[1] to points[2]. The
    // first stretch starts from no offset.
    std::size_t k = static_cast<std::size_t>(scaled);
    if (k >= points.size()) {
      offset = points.back();
    } else {
      const Vector3 a = k == 0 ? Vector3::zero : points[k - 1];
      offset = Vector3::LerpUnclamped(a, points[k], scaled - static_cast<float>(k));
    }
  }
  Vector3 v = start_ + offset;
  if (snapping) v = {std::round(v.x), std::round(v.y), std::round(v.z)};
  setter(v);
}

namespace {
// At least two points, one swing and the return, which also keeps the divisions by n - 1 valid.
int PointCount(float duration, int vibrato) { return std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration)); }

// Keeps only the axes that shake; a direction with nothing left on them falls back to `fallback`.
Vector3 OnAxes(Vector3 d, Vector3 strength, Vector3 fallback) {
  if (strength.x == 0) d.x = 0;
  if (strength.y == 0) d.y = 0;
  if (strength.z == 0) d.z = 0;
  const float m = d.magnitude();
  return m < 1e-4f ? fallback : d / m;
}
}  // namespace

std::vector<Vector3> ShakePoints(float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut,
                                 Rng& rng) {
  const int n = PointCount(duration, vibrato);
  randomness = Mathf::Clamp(randomness, 0.0f, 180.0f);
  Vector3 firstAxis = strength.x != 0 ? Vector3::right : strength.y != 0 ? Vector3::up : Vector3::forward;
  Vector3 dir = OnAxes(rng.onUnitSphere(), strength, firstAxis);
  std::vector<Vector3> out;
  out.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n - 1; ++i) {
    if (i > 0) {
      // Swing back across the start, turned aside by up to `randomness` degrees.
      Vector3 axis = Vector3::Cross(dir, rng.onUnitSphere());
      // A random direction nearly parallel to dir gives no usable axis; up is tried, then right
      // for a dir along up.
      if (axis.sqrMagnitude() < 1e-8f) axis = Vector3::Cross(dir, Vector3::up);
      if (axis.sqrMagnitude() < 1e-8f) axis = Vector3::right;
      const Vector3 turned = Quaternion::AngleAxis(rng.Range(-randomness, randomness), axis.normalized()) * -dir;
      dir = OnAxes(turned, strength, -dir);
    }
    // With n of 5 the swings fade as 1, 0.75, 0.5 and 0.25.
    const float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(n - 1) : 1.0f;
    out.push_back(Vector3::Scale(dir, strength) * fade);
  }
  out.push_back(Vector3::zero);
  return out;
}

std::vector<Vector3> PunchPoints(Vector3 punch, float duration, int vibrato, float elasticity) {
  const int n = PointCount(duration, vibrato);
  elasticity = Mathf::Clamp01(elasticity);
  std::vector<Vector3> out;
  out.reserve(static_cast<std::size_t>(n));
  // With n 5 and elasticity 0.5 the factors are 1, -0.375, 0.5, -0.125 and a final 0; elasticity 0
  // never swings past the start.
  for (int i = 0; i < n - 1; ++i) {
    const float fade = 1.0f - static_cast<float>(i) / static_cast<float>(n - 1);
    if (i == 0) out.push_back(punch);
    else if (i % 2 == 1) out.push_back(punch * (-elasticity * fade));
    else out.push_back(punch * fade);
  }
  out.push_back(Vector3::zero);
  return out;
}

}  // namespace tween_detail
