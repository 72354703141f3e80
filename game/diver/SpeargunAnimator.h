#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class Animator;

/// Drives the speargun's animator from the shots and the diver's death and revival.
class SpeargunAnimator : public Component {
 public:
  enum class SpeargunStates { Idle = 0, Reload = 1, Shoot = 2, Swim = 3, Death = 4 };

  Ref<Animator> _animator;

  void SetAnimatorState(SpeargunStates state);
  void DisableState();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  bool wantsFrameCalls() const override { return false; }

 private:
  SubscriptionSet subs_;
};

/// Makes a crosshair pulse endlessly.
class CrosshairAnimation : public Component {
 public:
  float startScale = 1;
  float endScale = 0.5f;
  /// Seconds of one pulse.
  float duration = 0.5f;

  void Start() override;
  void Update() override;

 private:
  float startTime_ = 0;
};
