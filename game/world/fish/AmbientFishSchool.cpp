/*
 * Carries a school along a horizontal circle whose centre is the diver's current position, and
 * sways each fish around its slot in that school. The school's Initialize fixes the circle, the
 * turning rate and the end time; Update then advances the angle, places the school and destroys it
 * when the lap is over. Members work out their slot from the parent's transform, so the slots
 * travel and turn with the school, while the sway is computed afresh from the clock and does not
 * accumulate.
 */
#include "game/world/fish/AmbientFishSchool.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

void AmbientFishSchool::Initialize(Transform* player, float speed, float radius, float heightOffset, int orbitDirection,
                                   float despawnDistance) {
  _player = player;
  _speed = speed;
  _radius = Mathf::Max(0.1f, radius);
  _heightOffset = heightOffset;
  _despawnDistance = despawnDistance;
  // Turning rate is speed over radius, which is why the radius is floored at 0.1 first. Speed 3 on
  // radius 15 gives 0.2 rad/s, negated when orbitDirection is below 0.
  _angularSpeed = speed / _radius * (orbitDirection < 0 ? -1.0f : 1.0f);
  const Vector3 p = transform()->position();
  const Vector3 c = player ? player->position() : Vector3::zero;
  // The start angle comes from where the object already stands, so the caller must position it
  // before calling Initialize.
  _angle = _startAngle = std::atan2(p.z - c.z, p.x - c.x);
  // A lap takes circumference over speed: radius 15 at speed 3 gives 94.2 / 3, about 31.4 s. The
  // floor of 0.01 keeps a zero speed from dividing by zero.
  _expireTime = Time::time() + 2 * Mathf::PI * _radius / Mathf::Max(speed, 0.01f);
  Place();
}

float AmbientFishSchool::Lifetime() const { return Mathf::Max(0.0f, _expireTime - Time::time()); }

void AmbientFishSchool::Place() {
  if (!_player) return;
  const Vector3 c = _player->position();
  transform()->SetPosition(c + Vector3(0, _heightOffset, 0) + Vector3(std::cos(_angle) * _radius, 0, std::sin(_angle) * _radius));
  const float sign = _angularSpeed < 0 ? -1.0f : 1.0f;
  // The tangent of the circle at this angle, flipped for the opposite direction, so the school
  // faces along its path.
  const Vector3 travel = Vector3(-std::sin(_angle), 0, std::cos(_angle)) * sign;
  transform()->SetRotation(Quaternion::LookRotation(travel, Vector3::up));
}

void AmbientFishSchool::Update() {
  if (!_player) {
    Destroy(gameObject());
    return;
  }
  _angle += _angularSpeed * Time::deltaTime();
  Place();
  if (Time::time() >= _expireTime ||
      Vector3::Distance(transform()->position(), _player->position()) > _despawnDistance)
    Destroy(gameObject());
}

void AmbientFishSchoolMember::Initialize(Transform* player, int orbitDirection, Vector3 baseLocalPosition,
                                         float amplitude, float frequency, float yawAmplitude) {
  _player = player;
  _orbitDirectionSign = orbitDirection < 0 ? -1 : 1;
  _baseLocalPosition = baseLocalPosition;
  _amplitude = amplitude;
  _frequency = frequency;
  _yawAmplitude = yawAmplitude;
  // A random phase keeps the fish of one school from swaying in step.
  _phase = Random::Range(0.0f, 2 * Mathf::PI);
}

void AmbientFishSchoolMember::Update() {
  Transform* parent = transform()->parent();
  if (!_player || !parent) return;
  const float t = Time::time();
  const float s1 = std::sin(t * _frequency + _phase);
  // The second wave runs slower and with half the phase, so the two sways drift apart instead of
  // tracing one straight line.
  const float s2 = std::sin(t * _frequency * 0.65f + _phase * 0.5f);
  const Vector3 base = parent->TransformPoint(_baseLocalPosition);
  Vector3 v = _player->position() - base;
  // Each direction has a fallback for a vector too short to normalize: the slot may coincide with
  // the diver, or lie straight above or below him, where the cross product with up vanishes.
  v = v.sqrMagnitude() < 1e-8f ? -parent->forward() : v.normalized();
  Vector3 side = Vector3::Cross(Vector3::up, v);
  if (side.sqrMagnitude() < 1e-8f) side = Vector3::Cross(parent->forward(), v);
  side = side.sqrMagnitude() < 1e-8f ? Vector3::right : side.normalized();
  const Vector3 lift = Vector3::Cross(v, side).normalized();
  transform()->SetPosition(base + side * s1 * _amplitude + lift * s2 * _amplitude * 0.65f);
  const Quaternion look = Quaternion::LookRotation(_orbitDirectionSign > 0 ? -v : v, lift);
  transform()->SetRotation(look * Quaternion::Euler(s1 * _yawAmplitude * 0.35f, s1 * _yawAmplitude, s2 * _yawAmplitude * 0.2f));
}
