/*
 * Moves this object to the pose the live virtual camera asks for, easing towards it unless the
 * live camera has just changed.
 */
#include "engine/render/CameraBrain.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/GameObject.h"

void CameraBrain::LateUpdate() { ManualUpdate(Time::deltaTime()); }

void CameraBrain::ManualUpdate(float dt) {
  VirtualCamera* v = VirtualCamera::live();
  const bool cut = v != active_;
  // Stored before the null return, so a camera that comes back after a gap counts as a cut and
  // snaps into place.
  active_ = v;
  if (!v) return;
  Vector3 pos;
  Quaternion rot;
  v->DesiredPose(pos, rot);
  Transform* t = transform();
  if (!cut && v->damping > 0 && dt > 0) {
    // Exponential approach: after `damping` seconds about 95% of the gap is closed.
    const float k = 1.0f - std::exp(-3.0f * dt / v->damping);
    pos = Vector3::Lerp(t->position(), pos, k);
    rot = Quaternion::Slerp(t->rotation(), rot, k);
  }
  t->SetPositionAndRotation(pos, rot);
  if (v->fieldOfView > 0)
    if (auto* cam = GetComponent<Camera>()) cam->fieldOfView = v->fieldOfView;
}
