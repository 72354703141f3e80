#pragma once
#include <initializer_list>
#include <vector>

/// One point of a curve with the slopes entering and leaving it (value units per time unit).
/// An infinite tangent makes the segment next to it a step.
struct Keyframe {
  float time = 0, value = 0;
  float inTangent = 0, outTangent = 0;
  constexpr Keyframe() = default;
  constexpr Keyframe(float t, float v, float in = 0, float out = 0) : time(t), value(v), inTangent(in), outTangent(out) {}
};

/// What a curve does before its first key and after its last.
enum class WrapMode { Clamp, Loop, PingPong };

/// A value over time made of cubic Hermite segments between keys. Curves set up as editor values
/// default to the ease-in-out 0..1 (3t^2 - 2t^3).
class AnimationCurve {
 public:
  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Keyframe> keys);
  explicit AnimationCurve(std::vector<Keyframe> keys);

  /// Smooth start and end: both tangents flat.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  /// A straight line between two keys.
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  /// The value at a time; an empty curve reads 0, a single key its value.
  float Evaluate(float time) const;

  /// Inserts a key in time order (a key at the same time is replaced); returns its index.
  int AddKey(const Keyframe& key);
  /// A key with flat tangents.
  int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
  void RemoveKey(int index);
  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }

  WrapMode preWrapMode = WrapMode::Clamp;
  WrapMode postWrapMode = WrapMode::Clamp;

 private:
  void Sort();
  std::vector<Keyframe> keys_;
};
