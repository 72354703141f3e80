#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

/// One decorative school swimming a single lap around the diver; its centre moves with him.
class AmbientFishSchool : public Component {
 public:
  void Initialize(Transform* player, float speed, float radius, float heightOffset, int orbitDirection,
                  float despawnDistance);
  float Speed() const { return _speed; }
  /// Seconds left of the lap, never below 0.
  float Lifetime() const;
  float angularSpeed() const { return _angularSpeed; }

  void Update() override;

 private:
  void Place();
  Ref<Transform> _player;
  float _speed = 0;
  float _angularSpeed = 0;
  float _angle = 0;
  float _startAngle = 0;
  float _radius = 0.1f;
  float _heightOffset = 0;
  float _expireTime = 0;
  float _despawnDistance = 55;
};

/// A fish of an ambient school: its own sway and wobble around its place in the school.
class AmbientFishSchoolMember : public Component {
 public:
  void Initialize(Transform* player, int orbitDirection, Vector3 baseLocalPosition, float amplitude, float frequency,
                  float yawAmplitude);

  void Update() override;

 private:
  Ref<Transform> _player;
  int _orbitDirectionSign = 1;
  Vector3 _baseLocalPosition;
  float _amplitude = 0;
  float _frequency = 1;
  float _yawAmplitude = 0;
  float _phase = 0;
};
