/*
 * Implements the arithmetic behind the engine's scalars, vectors, rotations, matrices, colours and
 * boxes. Nothing here keeps state between calls; the smoothing functions hand their velocity back
 * through a reference that the caller stores for the next step. The scalar helpers are the base:
 * vector and quaternion code relies on their clamping and angle constants, and hue conversion on
 * their wrapping. Degenerate input, such as a zero-length axis, mostly gets a fixed fallback
 * (zero, identity or a linear blend) instead of a division by zero. Rotations are quaternions that
 * become matrices through GLM, and colours pass through 8-bit form on their way to and from hex
 * text.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

// ---------------------------------------------------------------------------------------------
// Mathf

namespace Mathf {

// The size test comes first because min_element on an empty range returns end(), which must not be
// dereferenced.
float Min(std::initializer_list<float> values) {
  return values.size() == 0 ? 0.0f : *std::min_element(values.begin(), values.end());
}
float Max(std::initializer_list<float> values) {
  return values.size() == 0 ? 0.0f : *std::max_element(values.begin(), values.end());
}
int Min(std::initializer_list<int> values) {
  return values.size() == 0 ? 0 : *std::min_element(values.begin(), values.end());
}
int Max(std::initializer_list<int> values) {
  return values.size() == 0 ? 0 : *std::max_element(values.begin(), values.end());
}

// Works for a descending range too: a = 10, b = 0, value = 2.5 gives -7.5 / -10 = 0.75.
float InverseLerp(float a, float b, float value) { return a != b ? Clamp01((value - a) / (b - a)) : 0.0f; }

// floor, unlike fmod, wraps negatives upward: Repeat(-30, 360) is -30 + 360 = 330. Rounding can
// make the result equal length itself, for instance with a tiny negative t, so callers must
// tolerate that end value.
float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

// Folds a sawtooth of twice the length: with length 3, t = 4 stays 4 after the wrap and gives 3 -
// |4 - 3| = 2.
float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}

// From 350 to 10 the raw -340 wraps to 20; from 10 to 350 the raw 340 becomes -20. Exactly half a
// turn stays +180.
float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

// The result is not wrapped: halfway from 350 to 10 is 360, not 0.
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

// A negative maxDelta fails the first test and moves away from the target.
float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

// The target is re-expressed next to current so the step crosses the 0/360 seam: 350 toward 10 by
// 5 becomes 350 toward 370 and gives 355. The target's own value comes back only when it is
// strictly within reach; a maxDelta of exactly 20 gives 370, the same direction.
float MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  // Critically damped spring with a cheap exp approximation; the final clamp keeps a large
  // step from overshooting the target.
  smoothTime = std::max(0.0001f, smoothTime);
  // With smoothTime 0.5 and deltaTime 0.1, omega is 4, x is 0.4 and decay is about 0.670, close to
  // exp(-0.4). Going from 0 to 10 at rest then yields about 0.62, with velocity about 10.7.
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float originalTarget = target;
  // Speed is limited by limiting the distance the spring sees. The target is pulled to within
  // maxChange of current, so the real one is kept for the overshoot test.
  const float maxChange = maxSpeed * smoothTime;
  const float change = Clamp(current - target, -maxChange, maxChange);
  target = current - change;
  // Must be computed from the old velocity, before the next line overwrites it.
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // True when the output has passed the target from below, or has reached or passed it from above.
  if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
    output = originalTarget;
    // output was just set to the target, so the velocity drops to zero and the next call starts
    // from rest.
    velocity = deltaTime > 0.0f ? (output - originalTarget) / deltaTime : 0.0f;
  }
  return output;
}

// The cubic has zero slope at both ends: t = 0.25 becomes 0.15625, so 0 to 10 gives 1.5625.
float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

// The tolerance is relative to the larger magnitude: near 1000 it is about 0.001, but 0 and 1e-7
// are different. The Epsilon floor lets two zeros pass the strict comparison.
bool Approximately(float a, float b) {
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

// Floor plus a parity test, so the result does not depend on the floating-point rounding mode. For
// -2.5, lower is -3, which is odd, so the result is -2. Infinities and NaN come back unchanged.
float Round(float v) {
  if (!std::isfinite(v)) return v;
  const float lower = std::floor(v);
  const float diff = v - lower;
  if (diff < 0.5f) return lower;
  if (diff > 0.5f) return lower + 1.0f;
  return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

// The caller must keep v within int range, since converting an out-of-range float is undefined.
int RoundToInt(float v) { return static_cast<int>(Round(v)); }

}  // namespace Mathf

// ---------------------------------------------------------------------------------------------
// Vector2

Vector2 Vector2::normalized() const {
  // The cut-off avoids dividing by zero and blowing rounding noise up into a direction.
  const float mag = magnitude();
  return mag > 1e-5f ? *this / mag : zero;
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
  const Vector2 to = target - current;
  const float sqDist = to.sqrMagnitude();
  // Squared lengths avoid a square root on arrival. The sign test is needed because squaring would
  // hide a negative delta, which is meant to reach the last line and move away from the target.
  if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) return target;
  return current + to / std::sqrt(sqDist) * maxDistanceDelta;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
  const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denominator < 1e-15f) return 0.0f;
  // Rounding can push the cosine slightly past 1, where acos returns NaN.
  const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
  return std::acos(dot) * Mathf::Rad2Deg;
}

// The 2D cross product supplies the sign: right to up is 1 * 1 - 0 * 0, so +90. Opposite vectors
// have a zero cross product and give +180.
float Vector2::SignedAngle(Vector2 from, Vector2 to) {
  return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

// The square root is taken only for vectors that are too long; the others return bit for bit
// unchanged.
Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
  const float sq = v.sqrMagnitude();
  if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
  return v;
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime,
                            float maxSpeed) {
  // Both points and the velocity are lifted with z = 0, which stays 0 throughout, so dropping z
  // afterwards loses nothing.
  Vector3 velocity3(velocity);
  const Vector3 out = Vector3::SmoothDamp(Vector3(current), Vector3(target), velocity3, smoothTime, deltaTime, maxSpeed);
  velocity = Vector2(velocity3);
  return Vector2(out);
}

// ---------------------------------------------------------------------------------------------
// Vector3

Vector3 Vector3::normalized() const {
  const float mag = magnitude();
  return mag > 1e-5f ? *this / mag : zero;
}

// Length and direction are blended separately. From (2,0,0) to (0,4,0) at t = 0.5 the direction
// turns 45 degrees and the length is 3, giving about (2.12, 2.12, 0).
Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
  const float magA = a.magnitude();
  const float magB = b.magnitude();
  // A near-zero vector has no direction to turn, so blend linearly.
  if (magA < 1e-6f || magB < 1e-6f) return LerpUnclamped(a, b, t);
  const Vector3 dirA = a / magA;
  const Vector3 dirB = b / magB;
  const float dot = Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f);
  const float length = Mathf::LerpUnclamped(magA, magB, t);
  // For almost parallel directions the perpendicular below would be mostly rounding noise.
  if (dot > 1.0f - 1e-6f) return LerpUnclamped(dirA, dirB, t).normalized() * length;
  // Removing the part of dirB along dirA leaves the in-plane direction toward dirB.
  Vector3 perpendicular = dirB - dirA * dot;
  if (perpendicular.sqrMagnitude() < 1e-12f) {
    // Opposite directions: any axis at right angles will do; prefer turning about up.
    perpendicular = Cross(dirA, Vector3::up);
    // A dirA that lies along up makes the first cross product vanish; right cannot be parallel to
    // it as well.
    if (perpendicular.sqrMagnitude() < 1e-12f) perpendicular = Cross(dirA, Vector3::right);
    perpendicular = Cross(perpendicular, dirA);
  }
  perpendicular = perpendicular.normalized();
  const float theta = std::acos(dot) * t;
  return (dirA * std::cos(theta) + perpendicular * std::sin(theta)) * length;
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
  const Vector3 to = target - current;
  const float sqDist = to.sqrMagnitude();
  if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) return target;
  return current + to / std::sqrt(sqDist) * maxDistanceDelta;
}

// Direction and length change independently, each under its own limit. If either vector is near
// zero there is no angle, and it falls back to a straight move.
Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta) {
  const float magCurrent = current.magnitude();
  const float magTarget = target.magnitude();
  const float newMag = Mathf::MoveTowards(magCurrent, magTarget, maxMagnitudeDelta);
  if (magCurrent < 1e-6f || magTarget < 1e-6f) return MoveTowards(current, target, maxMagnitudeDelta);
  const float angle = Angle(current, target) * Mathf::Deg2Rad;
  // Also catches near-zero angles, which would otherwise be divided by below.
  if (angle <= maxRadiansDelta || angle < 1e-6f) return target / magTarget * newMag;
  // Turns the angular limit into a fraction of the arc: 30 degrees allowed out of 90 gives t =
  // 1/3.
  const float t = maxRadiansDelta / angle;
  return SlerpUnclamped(current / magCurrent, target / magTarget, t).normalized() * newMag;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
  const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denominator < 1e-15f) return 0.0f;
  const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
  return std::acos(dot) * Mathf::Rad2Deg;
}

// Forward to right about up is +90, matching positive yaw. Sign treats zero as positive, so a
// cross product at right angles to axis also gives a positive angle.
float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

// Dividing by the squared length means onNormal need not be unit: (3,4,0) onto (2,0,0) is 6 / 4 =
// 1.5 times it, or (3,0,0). A zero onNormal gives zero, so ProjectOnPlane then returns v
// unchanged.
Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
  const float sq = Dot(onNormal, onNormal);
  if (sq < 1e-30f) return zero;
  return onNormal * (Dot(v, onNormal) / sq);
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }

// inNormal must be unit length, as nothing here divides by its length. (1,-1,0) against up gives
// (1,1,0).
Vector3 Vector3::Reflect(Vector3 inDirection, Vector3 inNormal) {
  return inNormal * (-2.0f * Dot(inNormal, inDirection)) + inDirection;
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
  const float sq = v.sqrMagnitude();
  if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
  return v;
}

// Same formula and constants as the scalar version, so change the two together. It works on whole
// vectors so that maxSpeed limits the length of the motion, not each axis separately.
Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                            float maxSpeed) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const Vector3 originalTarget = target;
  const float maxChange = maxSpeed * smoothTime;
  const Vector3 change = ClampMagnitude(current - target, maxChange);
  target = current - change;
  const Vector3 temp = (velocity + change * omega) * deltaTime;
  velocity = (velocity - temp * omega) * decay;
  Vector3 output = target + (change + temp) * decay;
  // Positive when the output lies beyond the target along the direction of travel.
  if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
    output = originalTarget;
    velocity = deltaTime > 0.0f ? (output - originalTarget) / deltaTime : zero;
  }
  return output;
}

// ---------------------------------------------------------------------------------------------
// Quaternion

Quaternion operator*(Quaternion a, Quaternion b) {
  // Hamilton product, so operand order matters. The result is not renormalised, and rounding drift
  // builds up over long chains of products.
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
          a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Expanded form of q * v * inverse(q), valid only for unit q. A 90 degree yaw on (0,0,1) has t =
// (1.414,0,0), and the last line adds (1,0,0) and (0,0,-1) to give (1,0,0).
Vector3 operator*(Quaternion q, Vector3 v) {
  const Vector3 u{q.x, q.y, q.z};
  const Vector3 t = Vector3::Cross(u, v) * 2.0f;
  return v + t * q.w + Vector3::Cross(u, t);
}

Quaternion Quaternion::normalized() const {
  const float mag = std::sqrt(Dot(*this, *this));
  if (mag < 1e-6f) return identity;
  return {x / mag, y / mag, z / mag, w / mag};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  // The axis may have any length above the normalisation cut-off; below it, normalized() returns
  // exact zero, which the next test relies on.
  const Vector3 n = axis.normalized();
  if (n.sqrMagnitude() == 0.0f) return identity;
  const float half = degrees * Mathf::Deg2Rad * 0.5f;
  const float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
  const Quaternion q = normalized();
  // Keeps acos and the square root below inside their domains.
  const float w = Mathf::Clamp(q.w, -1.0f, 1.0f);
  degrees = 2.0f * std::acos(w) * Mathf::Rad2Deg;
  const float s = std::sqrt(1.0f - w * w);
  // With almost no sine part the axis is undefined, so an arbitrary unit axis is given. The angle
  // is then near 0 or near 360.
  axis = s < 1e-6f ? Vector3::right : Vector3(q.x / s, q.y / s, q.z / s);
}

Quaternion Quaternion::Euler(float x, float y, float z) {
  // eulerAngles reads back exactly this product order, so the two must change together.
  return AngleAxis(y, Vector3::up) * AngleAxis(x, Vector3::right) * AngleAxis(z, Vector3::forward);
}

namespace {

// fmod keeps the sign of its input, so -90 needs the added turn to become 270.
float WrapDegrees(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0.0f) d += 360.0f;
  // fmod of a tiny negative value can land on 360 after the addition.
  return d >= 360.0f ? 0.0f : d;
}

// Rotation from the three unit columns of an orthonormal basis.
Quaternion FromBasis(Vector3 c0, Vector3 c1, Vector3 c2) {
  const float m00 = c0.x, m10 = c0.y, m20 = c0.z;
  const float m01 = c1.x, m11 = c1.y, m21 = c1.z;
  const float m02 = c2.x, m12 = c2.y, m22 = c2.z;
  // Each branch solves first for a component that is not small, where s is four times that
  // component, and so avoids dividing by a value near zero. Half a turn about Y has trace -1 and
  // takes the m11 branch: s = 4, y = 1.
  const float trace = m00 + m11 + m22;
  Quaternion q;
  if (trace > 0.0f) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.normalized();
}

}  // namespace

// Pitch comes from asin, so it lies within 90 degrees of level before wrapping. Other inputs
// return as an equivalent triple: Euler(100, 0, 0) reads back as (80, 180, 180).
Vector3 Quaternion::eulerAngles() const {
  const Quaternion q = normalized();
  // Rows of the rotation matrix R = Ry * Rx * Rz that the angles are read back from.
  const float r02 = 2.0f * (q.x * q.z + q.w * q.y);
  const float r22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
  const float r10 = 2.0f * (q.x * q.y + q.w * q.z);
  const float r11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
  const float r12 = 2.0f * (q.y * q.z - q.w * q.x);
  float ex, ey, ez;
  // r12 is -sin(pitch). Near ±1 the shared cos(pitch) factor in the entries used below vanishes,
  // and atan2 would be working on noise.
  if (std::fabs(r12) < 0.99999f) {
    ex = std::asin(-r12);
    // Both arguments carry the same cos(pitch) factor, which is not negative here and so cancels.
    ey = std::atan2(r02, r22);
    ez = std::atan2(r10, r11);
  } else {
    // Looking straight up or down: yaw and roll turn about the same axis, so roll takes none.
    const float r00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    const float r20 = 2.0f * (q.x * q.z - q.w * q.y);
    ex = r12 < 0.0f ? Mathf::PI * 0.5f : -Mathf::PI * 0.5f;
    // With roll fixed at zero, r00 is cos(yaw) and r20 is -sin(yaw).
    ey = std::atan2(-r20, r00);
    ez = 0.0f;
  }
  return {WrapDegrees(ex * Mathf::Rad2Deg), WrapDegrees(ey * Mathf::Rad2Deg), WrapDegrees(ez * Mathf::Rad2Deg)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  const Vector3 z = forward.normalized();
  if (z.sqrMagnitude() == 0.0f) return identity;
  Vector3 x = Vector3::Cross(up, z);
  // A zero up vector ends here as well.
  if (x.sqrMagnitude() < 1e-12f) {
    // Looking along up: any roll is as good as another, take the shortest turn from +Z.
    return FromToRotation(Vector3::forward, z);
  }
  x = x.normalized();
  // y is rebuilt from z and x, so the basis is orthonormal even when up was not at right angles to
  // forward.
  const Vector3 y = Vector3::Cross(z, x);
  return FromBasis(x, y, z);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  const Vector3 f = from.normalized();
  const Vector3 t = to.normalized();
  if (f.sqrMagnitude() == 0.0f || t.sqrMagnitude() == 0.0f) return identity;
  const float d = Vector3::Dot(f, t);
  if (d >= 1.0f - 1e-6f) return identity;
  // Opposite directions have no unique axis and would make s below zero or nearly so. Take a half
  // turn about an axis perpendicular to f, switching to up when f lies along right.
  if (d <= -1.0f + 1e-6f) {
    Vector3 axis = Vector3::Cross(Vector3::right, f);
    if (axis.sqrMagnitude() < 1e-12f) axis = Vector3::Cross(Vector3::up, f);
    return AngleAxis(180.0f, axis);
  }
  const Vector3 c = Vector3::Cross(f, t);
  // s is twice the cosine of the half angle and |c| is the sine of the full angle, so c / s has
  // the length of the half-angle sine. At 90 degrees, s is 1.414 and both parts are 0.707.
  const float s = std::sqrt((1.0f + d) * 2.0f);
  return Quaternion(c.x / s, c.y / s, c.z / s, s * 0.5f).normalized();
}

// Expects unit quaternions, since their dot product is used as a cosine.
Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  float cosTheta = Dot(a, b);
  // q and -q are the same rotation; flipping b picks the shorter arc. At t = 1 the result can
  // therefore be -b, which operator== does not treat as equal to b.
  if (cosTheta < 0.0f) {
    b = {-b.x, -b.y, -b.z, -b.w};
    cosTheta = -cosTheta;
  }
  // sinTheta would be close to zero here, and the weights divide by it.
  if (cosTheta > 1.0f - 1e-6f) return LerpUnclamped(a, b, t);
  const float theta = std::acos(Mathf::Clamp(cosTheta, -1.0f, 1.0f));
  const float sinTheta = std::sin(theta);
  const float wa = std::sin((1.0f - t) * theta) / sinTheta;
  const float wb = std::sin(t * theta) / sinTheta;
  return Quaternion(a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb).normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

// Cheaper than a slerp, but the turn rate is not constant across t.
Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
  if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
  return Quaternion(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t)
      .normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // The absolute value makes q and -q count as one rotation and caps the angle at 180.
  const float dot = std::min(std::fabs(Dot(a.normalized(), b.normalized())), 1.0f);
  // Rotations less than about 0.16 degrees apart report exactly 0, which RotateTowards tests for
  // before dividing.
  return dot > 1.0f - 1e-6f ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
  const float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  // The cap at 1 stops the turn at the target: 30 allowed out of 90 gives t = 1/3.
  return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

// ---------------------------------------------------------------------------------------------
// Matrix4x4

Matrix4x4 Matrix4x4::Translate(Vector3 v) { return Matrix4x4(glm::translate(glm::mat4(1.0f), ToGlm(v))); }
// mat4_cast assumes a unit quaternion; without normalising, scale or skew would leak into the
// matrix.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) { return Matrix4x4(glm::mat4_cast(ToGlm(q.normalized()))); }
Matrix4x4 Matrix4x4::Scale(Vector3 v) { return Matrix4x4(glm::scale(glm::mat4(1.0f), ToGlm(v))); }

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
  // Translate * Rotate * Scale without the two products: the rotation's columns scaled, and the
  // position as the last column, which is what the products give.
  glm::mat4 m = glm::mat4_cast(ToGlm(rotation.normalized()));
  m[0] *= scale.x;
  m[1] *= scale.y;
  m[2] *= scale.z;
  m[3] = glm::vec4(position.x, position.y, position.z, 1.0f);
  return Matrix4x4(m);
}

Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
  // The LH_NO variant fixes handedness and depth range whatever GLM's configuration macros say.
  // The field of view is the vertical one.
  return Matrix4x4(glm::perspectiveLH_NO(fovDegrees * Mathf::Deg2Rad, aspect, zNear, zFar));
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
  return Matrix4x4(glm::orthoLH_NO(left, right, bottom, top, zNear, zFar));
}

// Needs a non-zero determinant; a scale of 0 on one axis breaks that.
Matrix4x4 Matrix4x4::inverse() const { return Matrix4x4(glm::inverse(m)); }
Matrix4x4 Matrix4x4::transpose() const { return Matrix4x4(glm::transpose(m)); }

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  const glm::vec4 r = m * glm::vec4(p.x, p.y, p.z, 1.0f);
  // After a perspective matrix w can be 0, for points level with the eye; those are returned
  // undivided.
  const float w = r.w != 0.0f ? r.w : 1.0f;
  return {r.x / w, r.y / w, r.z / w};
}

// Matches MultiplyPoint while the bottom row is 0,0,0,1; a projection matrix needs the dividing
// version.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
  const glm::vec4 r = m * glm::vec4(p.x, p.y, p.z, 1.0f);
  return {r.x, r.y, r.z};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  // w = 0 cancels the translation column. Scale still applies, so a unit vector may not stay unit.
  const glm::vec4 r = m * glm::vec4(v.x, v.y, v.z, 0.0f);
  return {r.x, r.y, r.z};
}

Vector4 operator*(const Matrix4x4& a, Vector4 v) { return FromGlm(a.m * ToGlm(v)); }

// ---------------------------------------------------------------------------------------------
// Color

Color::operator Color32() const {
  // Values outside [0,1] are clamped before scaling, so the cast cannot wrap. 0.5 gives 127.5,
  // which rounds to the even 128.
  auto to8 = [](float c) { return static_cast<std::uint8_t>(Mathf::Round(Mathf::Clamp01(c) * 255.0f)); };
  return {to8(r), to8(g), to8(b), to8(a)};
}

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// rgba is packed with red in the top byte and alpha in the lowest, the order in which
// ParseHtmlString shifts it out.
struct NamedColor {
  std::string_view name;
  std::uint32_t rgba;
};

// Keep the size equal to the number of entries: a surplus slot would have an empty name, which an
// empty input would match. Names can differ from the Color constants; "green" here is darker than
// Color::green.
constexpr std::array<NamedColor, 23> kNamedColors{{
    {"red", 0xff0000ff},       {"cyan", 0x00ffffff},    {"blue", 0x0000ffff},   {"darkblue", 0x0000a0ff},
    {"lightblue", 0xadd8e6ff}, {"purple", 0x800080ff},  {"yellow", 0xffff00ff}, {"lime", 0x00ff00ff},
    {"fuchsia", 0xff00ffff},   {"white", 0xffffffff},   {"silver", 0xc0c0c0ff}, {"grey", 0x808080ff},
    {"gray", 0x808080ff},      {"black", 0x000000ff},   {"orange", 0xffa500ff}, {"brown", 0xa52a2aff},
    {"maroon", 0x800000ff},    {"green", 0x008000ff},   {"olive", 0x808000ff},  {"navy", 0x000080ff},
    {"teal", 0x008080ff},      {"aqua", 0x00ffffff},    {"magenta", 0xff00ffff},
}};

// The casts to unsigned char matter because tolower is undefined for negative char values.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

std::string Hex2(std::uint8_t v) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  return {kDigits[v >> 4], kDigits[v & 15]};
}

}  // namespace

// Names are tried before hex. out is assigned only just before returning true, which keeps it
// untouched on failure.
bool Color::ParseHtmlString(std::string_view text, Color& out) {
  for (const NamedColor& named : kNamedColors) {
    if (EqualsIgnoreCase(text, named.name)) {
      out = Color32(named.rgba >> 24, (named.rgba >> 16) & 0xff, (named.rgba >> 8) & 0xff, named.rgba & 0xff);
      return true;
    }
  }
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  std::array<int, 8> digits{};
  // This length check must precede the loop, as it also keeps the index inside the eight digit
  // slots.
  if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    digits[i] = HexDigit(text[i]);
    if (digits[i] < 0) return false;
  }
  // Alpha starts opaque and is overwritten only by the four- and eight-digit forms.
  std::array<int, 4> channels{0, 0, 0, 255};
  if (text.size() <= 4) {
    // Short forms repeat each digit: "#F80" is "#FF8800".
    for (size_t i = 0; i < text.size(); ++i) channels[i] = digits[i] * 17;
  } else {
    // Two digits make one byte: "1A" is 1 * 16 + 10 = 26.
    for (size_t i = 0; i < text.size() / 2; ++i) channels[i] = digits[2 * i] * 16 + digits[2 * i + 1];
  }
  out = Color32(channels[0], channels[1], channels[2], channels[3]);
  return true;
}

std::string Color::ToHtmlStringRGB(Color c) {
  // The conversion clamps and rounds, so components above 1 are written as FF.
  const Color32 c32 = c;
  return Hex2(c32.r) + Hex2(c32.g) + Hex2(c32.b);
}

std::string Color::ToHtmlStringRGBA(Color c) {
  const Color32 c32 = c;
  return Hex2(c32.r) + Hex2(c32.g) + Hex2(c32.b) + Hex2(c32.a);
}

// h = 0.25 scales to 1.5: sector 1, f = 0.5. With s = v = 1 that makes q = 0.5 and p = 0, so the
// result is (0.5, 1, 0).
Color Color::HSVToRGB(float h, float s, float v) {
  if (s <= 0.0f) return {v, v, v, 1.0f};
  const float hue = Mathf::Repeat(h, 1.0f) * 6.0f;
  // Repeat can return exactly 1, which makes hue 6; the modulo sends it back to sector 0.
  const int sector = static_cast<int>(std::floor(hue)) % 6;
  const float f = hue - std::floor(hue);
  const float p = v * (1.0f - s);
  const float q = v * (1.0f - s * f);
  const float t = v * (1.0f - s * (1.0f - f));
  switch (sector) {
    case 0: return {v, t, p, 1.0f};
    case 1: return {q, v, p, 1.0f};
    case 2: return {p, v, t, 1.0f};
    case 3: return {p, q, v, 1.0f};
    case 4: return {t, p, v, 1.0f};
    default: return {v, p, q, 1.0f};
  }
}

// Alpha is ignored. Greys have no hue and report 0, and black also reports zero saturation.
void Color::RGBToHSV(Color c, float& h, float& s, float& v) {
  const float mx = std::max({c.r, c.g, c.b});
  const float mn = std::min({c.r, c.g, c.b});
  const float delta = mx - mn;
  v = mx;
  s = mx > 0.0f ? delta / mx : 0.0f;
  if (delta <= 0.0f) {
    h = 0.0f;
    return;
  }
  float hue;
  if (mx == c.r)
    hue = (c.g - c.b) / delta;
  else if (mx == c.g)
    hue = 2.0f + (c.b - c.r) / delta;
  else
    hue = 4.0f + (c.r - c.g) / delta;
  // Hues between magenta and red come out negative: (1, 0, 0.5) gives -0.5 / 6, which wraps to
  // about 0.917.
  h = Mathf::Repeat(hue / 6.0f, 1.0f);
}

// ---------------------------------------------------------------------------------------------
// Bounds

void Bounds::SetMinMax(Vector3 mn, Vector3 mx) {
  extents = (mx - mn) * 0.5f;
  center = mn + extents;
}

// A default Bounds is a point at the origin, so growing one also takes in the origin. Start from
// the first real point instead.
void Bounds::Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }

// The two extreme corners are enough, as the other six lie between them on each axis.
void Bounds::Encapsulate(const Bounds& other) {
  Encapsulate(other.min());
  Encapsulate(other.max());
}

bool Bounds::Contains(Vector3 p) const {
  const Vector3 mn = min(), mx = max();
  return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z && p.z <= mx.z;
}

// Boxes are apart as soon as their ranges miss each other on one axis, so all three must overlap.
bool Bounds::Intersects(const Bounds& o) const {
  const Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
  return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

// A point inside comes back unchanged, which is why SqrDistance is 0 there.
Vector3 Bounds::ClosestPoint(Vector3 p) const { return Vector3::Max(min(), Vector3::Min(max(), p)); }
