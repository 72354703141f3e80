/*
 * Flies an object once along the waypoints: onStart arms the flight, Update moves and turns the
 * object each frame, and End puts it back after a pause. The follow and dive hooks and ShowLevel
 * go up together at the start and down together at the end.
 */
#include "game/world/ObjectMover.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "game/shell/platform/PlatformSDKs.h"
#include "game/world/WorldServices.h"

namespace {
void Set(const std::function<void(bool)>& f, bool v) {
  if (f) f(v);
}
}  // namespace

void ObjectMover::onStart(Transform* target) {
  PlayerInfo* info = PlatformSDKs::Instance() ? PlatformSDKs::Instance()->playerInfo() : nullptr;
  // Without a player record this is false, so the flight runs and nothing is stored.
  isComplete = info && info->isCameraDiscoverShown();
  if (isComplete || !target) return;
  objectToMove = target;
  isInitialized = true;
  // The object's own place comes first, so the first waypoint is reached at once.
  waypoints.insert(waypoints.begin(), Ref<Transform>(target));
  _quaternion = target->rotation();
  Set(WorldServices::Current().setPlayerFollow, true);
  isComplete = true;
  // Stored at the start, so a flight that is cut short is not shown again.
  if (info) info->SetisCameraDiscoverShown(true);
  Set(WorldServices::Current().setDiveProcess, true);
  ShowLevel.Invoke(true);
}

void ObjectMover::Update() {
  if (!isInitialized || waypoints.empty() || !objectToMove) return;
  if (currentWaypointIndex >= static_cast<int>(waypoints.size())) return;
  const Ref<Transform>& w = waypoints[static_cast<std::size_t>(currentWaypointIndex)];
  if (!w) return;
  Transform* t = objectToMove.get();
  const Vector3 target = w->position();
  const float dt = Time::deltaTime();
  const Vector3 to = target - t->position();
  const Vector3 dir = to.magnitude() < 0.00001f ? Vector3::zero : to.normalized();
  t->SetRotation(Quaternion::Slerp(t->rotation(), Quaternion::LookRotation(dir), rotationSpeed * dt));
  // MoveTowards never overshoots: at 25 m/s a 0.02 s frame moves at most 0.5 m.
  t->SetPosition(Vector3::MoveTowards(t->position(), target, moveSpeed * dt));
  if (Vector3::Distance(t->position(), target) < 0.1f) {
    ++currentWaypointIndex;
    if (currentWaypointIndex >= static_cast<int>(waypoints.size())) StartRoutine(End());
  }
}

Routine ObjectMover::End() {
  isInitialized = false;
  co_await Seconds(2);
  if (objectToMove) {
    // The object returns to its parent's origin, not to a remembered place; only the world
    // rotation was saved.
    objectToMove->SetLocalPosition(Vector3::zero);
    objectToMove->SetRotation(_quaternion);
  }
  Set(WorldServices::Current().setPlayerFollow, false);
  Set(WorldServices::Current().setDiveProcess, false);
  ShowLevel.Invoke(false);
}
