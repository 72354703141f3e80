#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

/// Bends a three-joint chain (shoulder, elbow, wrist) so the wrist reaches a target: the elbow
/// opens or closes to the distance, the shoulder turns the chain onto the target, and the bend
/// faces the hint. A target out of reach gets a straight arm pointing at it.
namespace TwoBoneIK {
/// Rotations of the root and mid joints, in world space, that put the tip on the target.
struct Result {
  Quaternion rootRotation, midRotation;
};
/// Pure solver on world positions and rotations. weight 0 keeps the current pose, 1 the solved one.
Result Solve(Vector3 root, Vector3 mid, Vector3 tip, Quaternion rootRotation, Quaternion midRotation,
             Vector3 target, Vector3 hint, bool useHint, float weight = 1);
/// Solves and writes the root and mid transforms' rotations.
void Apply(Transform* root, Transform* mid, Transform* tip, Vector3 target, const Vector3* hint, float weight = 1);
}  // namespace TwoBoneIK

/// Keeps an arm reaching for a target every frame, after animation (LateUpdate).
class TwoBoneIKConstraint : public Component {
 public:
  Ref<Transform> root, mid, tip;
  Ref<Transform> target;
  /// Optional: where the elbow should point.
  Ref<Transform> hint;
  float weight = 1;
  /// Also turn the tip to the target's rotation.
  bool maintainTargetRotation = false;

  void LateUpdate() override;
};
