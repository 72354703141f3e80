/*
 * Points an arrow on the screen toward a target in the world. Init supplies the player, the camera
 * and a function that finds the target; Tick refreshes the target at intervals, decides whether
 * the arrow shows and turns it by the yaw from SignedYaw. Height counts toward the distance but
 * not toward the yaw.
 */
#include "game/screens/hud/FishTargetArrowUI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {
// Returns the zero vector when almost nothing is left after dropping the height, which avoids
// dividing by zero; SignedYaw takes that as no heading.
Vector3 Flat(Vector3 v) {
  v.y = 0;
  const float len = std::sqrt(v.x * v.x + v.z * v.z);
  return len <= 1e-5f ? Vector3(0, 0, 0) : Vector3(v.x / len, 0, v.z / len);
}
}  // namespace

void FishTargetArrowUI::Awake() {
  if (!root) root = gameObject();
}

void FishTargetArrowUI::Init(Transform* player, Transform* cameraTransform, std::function<Transform*()> getTarget) {
  _player = player;
  _camera = cameraTransform;
  _getTarget = std::move(getTarget);
}

bool FishTargetArrowUI::IsReady() const { return _player && _camera && arrowTransform; }

float FishTargetArrowUI::SignedYaw(Vector3 cameraForward, Vector3 toTarget) {
  Vector3 c = cameraForward;
  c.y = 0;
  // A camera looking straight up or down has no heading on the ground, so +z stands in for it.
  if (c.x * c.x + c.z * c.z < 0.0001f) c = Vector3(0, 0, 1);
  c = Flat(c);
  const Vector3 t = Flat(Vector3(toTarget.x, 0, toTarget.z));
  const bool zero = (c.x == 0 && c.z == 0) || (t.x == 0 && t.z == 0);
  if (zero) return 0;
  // Rounding can push the product just past 1, where acos would return NaN.
  const float dot = std::clamp(c.x * t.x + c.z * t.z, -1.0f, 1.0f);
  const float angle = std::acos(dot) * 57.29578f;
  // With +x to the right of +z, a heading clockwise of the camera's seen from above has a
  // positive up component of camera x target.
  const float up = c.z * t.x - c.x * t.z;
  return up >= 0 ? angle : -angle;
}

void FishTargetArrowUI::SetVisible(bool visible) {
  if (root && root->activeSelf() != visible) root->SetActive(visible);
  if (arrowImage) arrowImage->SetEnabled(true);
}

void FishTargetArrowUI::OnDisable() {
  SetVisible(false);
  _currentTarget = nullptr;
  // Makes the next Tick search for a target at once.
  _nextTargetUpdateTime = 0;
}

void FishTargetArrowUI::Tick() {
  if (!IsReady()) {
    SetVisible(false);
    return;
  }
  // Unscaled time keeps the searches going while the game's time scale is 0. Between searches the
  // arrow still turns on each Tick, as the direction is recomputed below.
  const float now = static_cast<float>(Time::unscaledTime());
  if (now >= _nextTargetUpdateTime) {
    _nextTargetUpdateTime = now + std::max(targetUpdateInterval, 0.05f);
    _currentTarget = _getTarget ? _getTarget() : nullptr;
  }
  Transform* target = _currentTarget.get();
  if (!target) {
    SetVisible(false);
    return;
  }
  const Vector3 d = target->position() - _player->position();
  const float dist = d.magnitude();
  // A target straight above or below has no direction to show. Passing this test also means dist
  // is above zero for the division below.
  if (dist < minDistanceToShow || d.x * d.x + d.z * d.z < 0.0001f) {
    SetVisible(false);
    return;
  }
  const float angle = SignedYaw(_camera->forward(), d);
  if (!showWhenBehindCamera && Vector3::Dot(_camera->forward(), d / dist) < 0) {
    SetVisible(false);
    return;
  }
  SetVisible(true);
  // A target directly to the right has a yaw of 90 and gives the graphic a z rotation of -90.
  shownAngle_ = -angle;
  arrowTransform->SetLocalEulerAngles(Vector3(0, 0, -angle));
}
