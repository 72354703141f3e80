#pragma once
#include "engine/scene/Component.h"

/// A free-look camera for looking round a scene with the mouse; it turns, it does not move.
class FlyDekoV2 : public Component {
 public:
  float lookSpeed = 15;
  /// Kept for the camera's settings; nothing moves the object.
  float moveSpeed = 10;
  /// Degrees about the up axis, and about the left axis (held within -90..90).
  float rotationX = 0;
  float rotationY = 0;

  void Update() override;
};
