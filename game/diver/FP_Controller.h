#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Component.h"

class AudioClip;
class CharacterController;
class FP_Button;
class FP_Input;

/// Head bob settings of the first-person camera.
struct HeadBob {
  Ref<Transform> MainCamera;
  float BobFrequency = 1.5f;
  float BobHeight = 0.3f;
  float BobSwayAngle = 0.5f;
  float BobSideMovement = 0.05f;
  float heightSpeedMultiplier = 0.35f;
  float strideSpeedLengthen = 0.35f;
  float jumpLandMove = 1;
  float jumpLandTilt = 10;
};

/// The step sounds of one kind of surface.
struct Footsteps {
  std::string SurfaceTag = "Untagged";
  std::vector<std::shared_ptr<AudioClip>> stepSounds;
};

/// Moves a character with a character controller under touch or keyboard control. It acts only
/// after `onStart`.
class FP_Controller : public Component {
 public:
  bool canControl = true;
  float gravity = 20;
  float walkSpeed = 6;
  float runSpeed = 11;
  float jumpForce = 8;
  float crouchSpeed = 2;
  float crouchHeight = 1;
  KeyCode crouchKey = KeyCode::LeftControl;
  KeyCode runKey = KeyCode::LeftShift;
  KeyCode jumpKey = KeyCode::Space;
  bool airControl = true, canCrouch = true, canJump = true, canRun = true;
  float antiBunnyHopFactor = 1;
  float antiBumpFactor = 0.75f;
  float slideSpeed = 2;
  float VerticalSpeed = 2;
  bool isInit = false;
  /// Raised when a jump starts, for the step sounds.
  Event<> onJump;

  void onStart();
  bool IsGrounded() const { return grounded_; }
  bool IsCrouching() const { return crouching_; }
  bool IsRunning() const { return running_; }
  bool CanSlide() const;
  const std::string& SurfaceTag() const { return surfaceTag_; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void FixedUpdate() override;
  void OnControllerColliderHit(const ControllerColliderHit& hit) override;

 private:
  Ref<CharacterController> controller_;
  Ref<FP_Input> input_;
  Vector3 moveDirection_;
  Vector3 contactPoint_;
  Vector2 inputMove_;
  bool jump_ = false, up_ = false, down_ = false;
  bool grounded_ = true, crouching_ = false, running_ = false, falling_ = false;
  float verticalVelocity_ = 0;
  float jumpTimer_ = 0;
  std::string surfaceTag_ = "Untagged";
  SubscriptionSet subs_;
};

/// Turns the head and camera from the mouse or the look pad, with head bob.
class FP_CameraLook : public Component {
 public:
  float LookSensitivity = 2;
  float ShootSensitivity = 1;
  float minimumY = -60;
  float maximumY = 60;
  float Smooth = 25;
  HeadBob headBob;
  float springElastic = 1.1f, springDampen = 0.8f, springVelThreshold = 0.05f, springPosThreshold = 0.05f;
  Ref<FP_Controller> controller;
  Ref<Transform> head;

  void Update() override;

 private:
  Vector2 smoothed_;
  float pitch_ = 0;
};

/// Step, jump and landing sounds by surface.
class FP_FootSteps : public Component {
 public:
  std::shared_ptr<AudioClip> jumpSound, landSound;
  std::vector<Footsteps> footsteps;
  Ref<FP_Controller> playerController;
  int randomStep = 0;

  /// A step: a random clip of the surface's list other than the last one played.
  std::shared_ptr<AudioClip> PlayFootstep();
  /// A reset step: the clip at the head of the list.
  std::shared_ptr<AudioClip> PlayResetStep();
  bool wantsFrameCalls() const override { return false; }
};

/// Quick half turns by key or button.
class FP_FastTurn : public Component {
 public:
  float turnSpeed = 5.5f;
  float turnAngle = 180;
  Ref<FP_Button> leftTurn, rightTurn;

  void Update() override;

 private:
  bool turning_ = false;
  Quaternion target_;
};

/// The older pointer lock; it only marks itself started on a desktop with no view open.
class FP_CursorLocker : public Component {
 public:
  bool cursorLocked = true;
  bool cursorInputForLook = true;
  bool isInit = false;

  void OnEnable() override;
  void OnDisable() override;
  bool wantsFrameCalls() const override { return false; }

 private:
  SubscriptionSet subs_;
};
