#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

/// A camera placement the CameraBrain on the real camera follows: it sits behind its Follow
/// target at cameraDistance (plus an offset in the target's frame), looks the way the target
/// looks or at its LookAt target, and eases there with damping. The live one is the enabled
/// one with the highest priority (the latest enabled wins a tie).
class VirtualCamera : public Component {
 public:
  VirtualCamera();
  ~VirtualCamera() override;

  Transform* Follow() const { return follow_.get(); }
  void SetFollow(Transform* t) { follow_ = t; }
  Transform* LookAt() const { return lookAt_.get(); }
  void SetLookAt(Transform* t) { lookAt_ = t; }

  /// Metres behind the follow target along its forward axis; 0 puts the camera on the target.
  float cameraDistance = 4.0f;
  /// In the follow target's frame (a shoulder offset).
  Vector3 offset = Vector3::zero;
  /// Seconds to close most of the gap to the wanted place; 0 snaps.
  float damping = 0.0f;
  int priority = 10;
  /// Applied to the camera's field of view when positive.
  float fieldOfView = 0.0f;

  /// Where the camera should be and face now, with no damping.
  void DesiredPose(Vector3& position, Quaternion& rotation) const;
  /// The live virtual camera, or null.
  static VirtualCamera* live();

  void OnEnable() override;
  bool wantsFrameCalls() const override { return false; }

 private:
  Ref<Transform> follow_;
  Ref<Transform> lookAt_;
  std::uint64_t enabledStamp_ = 0;
};
