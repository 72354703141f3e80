/*
 * Adds one fixed angle around the icon's local z axis whenever the interval has passed since the
 * last step.
 */
#include "game/shell/views/SimpleRotation.h"

#include "engine/core/Time.h"

void SimpleRotation::Start() { _startTime = Time::time(); }

void SimpleRotation::Update() {
  Transform* icon = _mainIcon.get();
  if (!icon || Time::time() - _startTime < _timeStep) return;
  Vector3 e = icon->localEulerAngles();
  e.z += _oneStepAngle;
  icon->SetLocalEulerAngles(e);
  _startTime = Time::time();
}
