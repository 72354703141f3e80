#include "engine/anim/TwoBoneIK.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kEpsilon = 1e-5f;

// Interior angle opposite side a of a triangle with sides a, b, c, in degrees.
float TriangleAngle(float a, float b, float c) {
  const float cosA = std::clamp((b * b + c * c - a * a) / (2 * b * c), -1.0f, 1.0f);
  return std::acos(cosA) * Mathf::Rad2Deg;
}
}  // namespace

namespace TwoBoneIK {

Result Solve(Vector3 root, Vector3 mid, Vector3 tip, Quaternion rootRotation, Quaternion midRotation, Vector3 target,
             Vector3 hint, bool useHint, float weight) {
  Result original{rootRotation, midRotation};
  weight = Mathf::Clamp01(weight);
  if (weight <= 0) return original;

  const Vector3 ab = mid - root, bc = tip - mid, ac = tip - root, at = target - root;
  const float abLen = ab.magnitude(), bcLen = bc.magnitude(), acLen = ac.magnitude();
  if (abLen < kEpsilon || bcLen < kEpsilon) return original;
  // Never quite straight, so the bend plane stays defined on the next frame.
  const float atLen = std::clamp(at.magnitude(), std::fabs(abLen - bcLen) + kEpsilon, abLen + bcLen - kEpsilon);

  const float oldMidAngle = TriangleAngle(acLen, abLen, bcLen);
  const float newMidAngle = TriangleAngle(atLen, abLen, bcLen);

  // The bend happens in the plane of the arm; a straight arm bends toward the hint, else any side.
  Vector3 axis = Vector3::Cross(ab, bc);
  if (axis.sqrMagnitude() < kEpsilon * kEpsilon) {
    if (useHint) axis = Vector3::Cross(hint - root, bc);
    if (axis.sqrMagnitude() < kEpsilon * kEpsilon) axis = Vector3::Cross(ab, Vector3::up);
    if (axis.sqrMagnitude() < kEpsilon * kEpsilon) axis = Vector3::Cross(ab, Vector3::right);
  }
  axis = axis.normalized();

  // Opening the elbow turns the forearm away from the upper arm about the bend axis.
  const Quaternion midTurn = Quaternion::AngleAxis(oldMidAngle - newMidAngle, axis);
  Quaternion midRot = midTurn * midRotation;
  const Vector3 newTip = mid + midTurn * bc;

  Vector3 newAc = newTip - root;
  Quaternion rootTurn = Quaternion::FromToRotation(newAc, at);

  if (useHint && at.sqrMagnitude() > kEpsilon) {
    // Swing the solved arm about the root-target line until the elbow faces the hint.
    const Vector3 n = at.normalized();
    const Vector3 elbow = rootTurn * ab;
    const Vector3 toHint = hint - root;
    const Vector3 e = elbow - n * Vector3::Dot(elbow, n);
    const Vector3 h = toHint - n * Vector3::Dot(toHint, n);
    if (e.sqrMagnitude() > kEpsilon && h.sqrMagnitude() > kEpsilon) {
      // About the target line itself, so the wrist stays put even when the hint is opposite.
      const float angle = std::atan2(Vector3::Dot(Vector3::Cross(e, h), n), Vector3::Dot(e, h)) * Mathf::Rad2Deg;
      rootTurn = Quaternion::AngleAxis(angle, n) * rootTurn;
    }
  }

  Result solved{rootTurn * rootRotation, rootTurn * midRot};
  if (weight >= 1) return solved;
  return {Quaternion::Slerp(rootRotation, solved.rootRotation, weight),
          Quaternion::Slerp(midRotation, solved.midRotation, weight)};
}

void Apply(Transform* root, Transform* mid, Transform* tip, Vector3 target, const Vector3* hint, float weight) {
  if (!root || !mid || !tip) return;
  const Result r = Solve(root->position(), mid->position(), tip->position(), root->rotation(), mid->rotation(),
                         target, hint ? *hint : Vector3::zero, hint != nullptr, weight);
  // The mid joint is a child of the root: set the root first, then the mid's world rotation.
  root->SetRotation(r.rootRotation);
  mid->SetRotation(r.midRotation);
}

}  // namespace TwoBoneIK

void TwoBoneIKConstraint::LateUpdate() {
  Transform* t = target.get();
  if (!t || weight <= 0) return;
  Vector3 h;
  const Vector3* hp = nullptr;
  if (Transform* ht = hint.get()) {
    h = ht->position();
    hp = &h;
  }
  TwoBoneIK::Apply(root.get(), mid.get(), tip.get(), t->position(), hp, weight);
  if (maintainTargetRotation && tip) tip->SetRotation(Quaternion::Slerp(tip->rotation(), t->rotation(), weight));
}
