#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "game/diver/DiverWorld.h"

class Transform;

/// Flies an object (the camera rig's target) once per profile along a path of waypoints to show
/// the lake, then puts it back.
class ObjectMover : public Component {
 public:
  /// The path, in order.
  std::vector<Ref<Transform>> waypoints;
  /// Metres per second along the path.
  float moveSpeed = 25;
  /// Turning rate towards the next waypoint, as a blend factor per second.
  float rotationSpeed = 5;
  int currentWaypointIndex = 0;
  /// The fly-over is running.
  bool isInitialized = false;
  Ref<Transform> objectToMove;
  /// The fly-over has been shown.
  bool isComplete = false;
  /// The object's rotation before the fly-over.
  Quaternion _quaternion = Quaternion::identity;
  /// True when the fly-over starts, false after it has ended.
  static inline Event<bool>& ShowLevel = DiverWorldEvents::ShowLevel;

  void onStart(Transform* objectToMove);
  void Update() override;

 private:
  Routine End();
};
