/*
 * Picks the live camera from the registry by priority and enable order, and works out its undamped
 * pose from the targets. The pose is computed afresh on each call and stored nowhere.
 */
#include "engine/render/VirtualCamera.h"

#include "engine/render/Registry.h"
#include "engine/scene/GameObject.h"

namespace {
std::uint64_t s_stamp = 0;
}

VirtualCamera::VirtualCamera() { Registry<VirtualCamera>::Add(this); }
VirtualCamera::~VirtualCamera() { Registry<VirtualCamera>::Remove(this); }

// The counter is shared and only grows, so no two enables get the same stamp.
void VirtualCamera::OnEnable() { enabledStamp_ = ++s_stamp; }

VirtualCamera* VirtualCamera::live() {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* v : Registry<VirtualCamera>::items()) {
    if (!v->alive() || !v->isActiveAndEnabled()) continue;
    if (!best || v->priority > best->priority || (v->priority == best->priority && v->enabledStamp_ > best->enabledStamp_))
      best = v;
  }
  return best;
}

void VirtualCamera::DesiredPose(Vector3& position, Quaternion& rotation) const {
  const Transform* own = transform();
  const Transform* f = Follow();
  if (!f) {
    position = own->position();
    rotation = own->rotation();
  } else {
    const Quaternion r = f->rotation();
    // The target's rotation turns the offset too. An unrotated target at z = 10 with distance 4
    // and no offset puts the camera at z = 6.
    position = f->position() + r * (offset + Vector3(0, 0, -cameraDistance));
    rotation = r;
  }
  if (const Transform* l = LookAt()) {
    const Vector3 d = l->position() - position;
    // With the look target at the camera's own place there is no direction to face, so the earlier
    // rotation stays.
    if (d.sqrMagnitude() > 1e-8f) rotation = Quaternion::LookRotation(d);
  }
}
