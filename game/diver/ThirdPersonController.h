#pragma once
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class Animator;
class AudioClip;
class CharacterController;
class DiverInputs;
class GameObject;
class Shooting;

/// Swims the diver from the input state: horizontal moves relative to the camera's heading at the
/// swim speed, two buttons straight up or down (rising stops under the surface), and the look turns
/// the body and the look pivot. While a fish is locked the diver stops and the view turns onto it.
/// A walking mode serves dry land.
class ThirdPersonController : public Component {
 public:
  float MoveSpeed = 4;
  float SwimSpeed = 4;
  float RotationSpeed = 0.01f;
  float VerticalSpeed = 2;
  float RotationSmoothTime = 0.12f;
  float SpeedChangeRate = 10;
  std::shared_ptr<AudioClip> LandingAudioClip;
  std::vector<std::shared_ptr<AudioClip>> FootstepAudioClips;
  float FootstepAudioVolume = 0.5f;
  float JumpHeight = 1.2f;
  float Gravity = -15;
  float JumpTimeout = 0.5f;
  float FallTimeout = 0.15f;
  bool Grounded = true;
  float GroundedOffset = -0.14f;
  float GroundedRadius = 0.28f;
  std::uint32_t GroundLayers = 1;
  /// The look pivot the camera follows; its local pitch is the view's pitch.
  Ref<GameObject> CameraTarget;
  float TopClamp = 70;
  float BottomClamp = -30;
  float CameraAngleOverride = 0;
  bool LockCameraPosition = false;

  float _targetYaw = 0;
  float _targetPitch = 0;
  float _speed = 0;
  float _animationBlend = 0;
  float _targetRotation = 0;
  float _rotationVelocity = 0;
  float _verticalVelocity = 0;
  float _terminalVelocity = 53;
  float _jumpTimeoutDelta = 0;
  float _fallTimeoutDelta = 0;
  Ref<GameObject> _mainCamera;
  Ref<Shooting> _shooting;
  float _threshold = 0.01f;
  bool isPlayerFollow = false;
  bool isInit = false;
  bool onAir = false;
  Vector2 lookAt;
  float rotationY = 0;
  float LookSensitivity = 2;
  bool AnaliticMoveDist = false;
  float _externalMoveSpeedMultiplier = 1;
  float _externalVerticalDrift = 0;

  void UpdateParameters();
  void OnPlayerFollow(bool isFollow);
  void SetExternalMovement(float moveSpeedMultiplier, float verticalDrift);
  void ResetExternalMovement();
  void ResetLook();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void UpAndDown();
  void Swim(Vector2 m);
  void SwimLook();
  void FollowLook();
  void Walking();
  void WalkingLook();
  float CameraYaw() const;
  float CameraPitch() const;

  Ref<CharacterController> _controller;
  Ref<DiverInputs> _input;
  Ref<Animator> _animator;
  bool _hasAnimator = false;
  SubscriptionSet subs_;
};
