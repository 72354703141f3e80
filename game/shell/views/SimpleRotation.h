#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

/// Turns an icon in fixed angular steps at a fixed interval: a stepping loading spinner.
class SimpleRotation : public Component {
 public:
  Ref<Transform> _mainIcon;
  float _timeStep = 0.05f;
  float _oneStepAngle = 36.0f;
  float _startTime = 0;

  void Start() override;
  void Update() override;
};
