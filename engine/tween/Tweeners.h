#pragma once
// The kinds of tweener: a value between a start and an end (float, int, vectors, colours),
// a rotation, and a path of offsets (shakes and punches). Each writes through a setter, so the
// same kinds serve transforms, UI, materials and any getter/setter pair.
#include <cmath>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/tween/TweenCore.h"

namespace tween_detail {

/// Start + change * progress for every value type, with optional whole-unit snapping.
template <class T>
struct ValueMath;

template <>
struct ValueMath<float> {
  static float Add(float a, float b) { return a + b; }
  static float Sub(float a, float b) { return a - b; }
  static float Mix(float start, float change, float f) { return start + change * f; }
  static float Snap(float v) { return std::round(v); }
  static float Get(float v, int) { return v; }
  static void Set(float& v, int, float x) { v = x; }
};

template <>
struct ValueMath<int> {
  static int Add(int a, int b) { return a + b; }
  static int Sub(int a, int b) { return a - b; }
  static int Mix(int start, int change, float f) {
    return static_cast<int>(std::lround(static_cast<double>(start) + static_cast<double>(change) * f));
  }
  static int Snap(int v) { return v; }
  static float Get(int v, int) { return static_cast<float>(v); }
  static void Set(int& v, int, float x) { v = static_cast<int>(std::lround(x)); }
};

template <>
struct ValueMath<Vector2> {
  static Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
  static Vector2 Sub(Vector2 a, Vector2 b) { return a - b; }
  static Vector2 Mix(Vector2 start, Vector2 change, float f) { return start + change * f; }
  static Vector2 Snap(Vector2 v) { return {std::round(v.x), std::round(v.y)}; }
  static float Get(Vector2 v, int i) { return i == 0 ? v.x : v.y; }
  static void Set(Vector2& v, int i, float x) { (i == 0 ? v.x : v.y) = x; }
};

template <>
struct ValueMath<Vector3> {
  static Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
  static Vector3 Sub(Vector3 a, Vector3 b) { return a - b; }
  static Vector3 Mix(Vector3 start, Vector3 change, float f) { return start + change * f; }
  static Vector3 Snap(Vector3 v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }
  static float Get(Vector3 v, int i) { return i == 0 ? v.x : i == 1 ? v.y : v.z; }
  static void Set(Vector3& v, int i, float x) { (i == 0 ? v.x : i == 1 ? v.y : v.z) = x; }
};

template <>
struct ValueMath<Vector4> {
  static Vector4 Add(Vector4 a, Vector4 b) { return a + b; }
  static Vector4 Sub(Vector4 a, Vector4 b) { return a - b; }
  static Vector4 Mix(Vector4 start, Vector4 change, float f) { return start + change * f; }
  static Vector4 Snap(Vector4 v) { return {std::round(v.x), std::round(v.y), std::round(v.z), std::round(v.w)}; }
  static float Get(Vector4 v, int i) { return i == 0 ? v.x : i == 1 ? v.y : i == 2 ? v.z : v.w; }
  static void Set(Vector4& v, int i, float x) { (i == 0 ? v.x : i == 1 ? v.y : i == 2 ? v.z : v.w) = x; }
};

template <>
struct ValueMath<Color> {
  static Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
  static Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
  static Color Mix(Color s, Color c, float f) { return {s.r + c.r * f, s.g + c.g * f, s.b + c.b * f, s.a + c.a * f}; }
  static Color Snap(Color v) { return v; }
  static float Get(Color v, int i) { return i == 0 ? v.r : i == 1 ? v.g : i == 2 ? v.b : v.a; }
  static void Set(Color& v, int i, float x) { (i == 0 ? v.r : i == 1 ? v.g : i == 2 ? v.b : v.a) = x; }
};

/// A value carried from a start to an end. The start is read when the tween first starts
/// (after its delay), so a tween made before an earlier one has finished begins where that one ended.
template <class T>
class ValueTweener final : public TweenCore {
 public:
  using M = ValueMath<T>;
  std::function<T()> getter;
  std::function<void(const T&)> setter;
  T endValue{};
  T startValue{};
  T change{};
  bool snapping = false;
  AxisConstraint axis = AxisConstraint::None;

  void SetSnapping(bool s) override { snapping = s; }

  /// The current value becomes the end and `from` (or current + from, when relative) the start,
  /// which is shown at once.
  void MakeFrom(bool fromRelative) override {
    const T current = getter();
    startValue = fromRelative ? M::Add(current, endValue) : endValue;
    endValue = current;
    change = M::Sub(endValue, startValue);
    relative = false;
    valuesRead = true;
    Write(startValue);
  }

 protected:
  void Startup() override {
    startValue = getter();
    if (relative) endValue = M::Add(startValue, endValue);
    change = M::Sub(endValue, startValue);
  }
  void ApplySegment(int loopIndex, float, float to, bool) override {
    float f = EasedAt(loopIndex, to);
    if (loopType == LoopType::Incremental) f += static_cast<float>(loopIndex);
    Write(M::Mix(startValue, change, f));
  }

 private:
  void Write(T v) {
    if (snapping) v = M::Snap(v);
    if (axis != AxisConstraint::None) {
      T current = getter();
      const int i = static_cast<int>(axis) - 1;
      M::Set(current, i, M::Get(v, i));
      v = current;
    }
    setter(v);
  }
};

/// A rotation, given as an end rotation or as Euler angles turned by a RotateMode.
class RotationTweener final : public TweenCore {
 public:
  std::function<Quaternion()> getter;
  std::function<void(const Quaternion&)> setter;
  bool byEuler = false;
  Vector3 endEuler;
  Quaternion endRotation;
  RotateMode mode = RotateMode::Fast;
  /// Where a LookAt tween turns to; read at the start.
  std::function<Quaternion()> endProvider;

  void MakeFrom(bool fromRelative) override;

 protected:
  void Startup() override;
  void ApplySegment(int loopIndex, float from, float to, bool includeFrom) override;

 private:
  Quaternion start_;
  Vector3 startEuler_;
  Vector3 changeEuler_;
  Quaternion end_;
  bool slerp_ = true;
};

/// A walk through offsets from the start value, back to the start (shakes and punches).
class PathTweener final : public TweenCore {
 public:
  std::function<Vector3()> getter;
  std::function<void(const Vector3&)> setter;
  /// Offsets visited in turn after the start; the last is zero.
  std::vector<Vector3> points;
  bool snapping = false;

  void SetSnapping(bool s) override { snapping = s; }

 protected:
  void Startup() override { start_ = getter(); }
  void ApplySegment(int loopIndex, float from, float to, bool includeFrom) override;

 private:
  Vector3 start_;
};

/// Offsets of a shake: vibrato per second, each turned from the opposite of the last by up to
/// randomness degrees, only along the axes with strength, shrinking to nothing with fadeOut.
std::vector<Vector3> ShakePoints(float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut,
                                 Rng& rng);
/// Offsets of a punch: out along the punch, back past the start by elasticity, dying away.
std::vector<Vector3> PunchPoints(Vector3 punch, float duration, int vibrato, float elasticity);

}  // namespace tween_detail
