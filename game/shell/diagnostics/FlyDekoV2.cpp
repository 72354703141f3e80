/*
 * Adds the mouse movement to two stored angles each frame and rebuilds the local rotation from
 * them.
 */
#include "game/shell/diagnostics/FlyDekoV2.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/scene/Transform.h"

void FlyDekoV2::Update() {
  rotationX += Input::GetAxis("Mouse X") * lookSpeed;
  // The clamp stops the view from tipping over: 85 plus a step of 15 gives 90, not 100.
  rotationY = std::clamp(rotationY + Input::GetAxis("Mouse Y") * lookSpeed, -90.0f, 90.0f);
  transform()->SetLocalRotation(Quaternion::AngleAxis(rotationX, Vector3::up) *
                                Quaternion::AngleAxis(rotationY, Vector3::left));
}
