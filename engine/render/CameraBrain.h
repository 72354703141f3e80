#pragma once
#include "engine/scene/Component.h"

class VirtualCamera;

/// Sits on the real camera and moves it to the live VirtualCamera in LateUpdate.
class CameraBrain : public Component {
 public:
  void LateUpdate() override;
  /// Moves the camera now (for code that must see the placed camera within the same frame).
  void ManualUpdate(float deltaTime);
  VirtualCamera* activeVirtualCamera() const { return active_; }

 private:
  VirtualCamera* active_ = nullptr;
};
