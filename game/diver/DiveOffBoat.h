#pragma once
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class Animator;
class AnimatorController;
class CameraManager;
class CapsuleCollider;
class DiverInputs;
class Rigidbody;
class Transform;

/// Keeps a body afloat: pushes it up at its buoyancy centre while that is below the water height.
class Floater : public Component {
 public:
  float waterLevel = 0;
  float floatHeight = 2;
  Vector3 buoyancyCentreOffset;
  float bounceDamp = 0.05f;
  /// The last push's strength.
  float forceFactor = 0;
  bool buoyUp = true;

  void FixedUpdate() override;
};

/// A physics character that walks, jumps and swims inside zones tagged "Water".
class ThirdPersonSwimmer : public Component {
 public:
  Ref<Floater> floaterBuoy;
  float m_MovingTurnSpeed = 360;
  float m_StationaryTurnSpeed = 180;
  float m_JumpPower = 12;
  float m_GravityMultiplier = 2;
  float m_RunCycleLegOffset = 0.2f;
  float m_MoveSpeedMultiplier = 1;
  float m_AnimSpeedMultiplier = 1;
  float m_GroundCheckDistance = 0.1f;
  float man_diver_speed = 15;
  float man_diver_vspeed = 15;

  bool m_IsGrounded = false;
  bool m_IsSwimming = false;
  float m_OrigGroundCheckDistance = 0;
  float m_TurnAmount = 0;
  float m_ForwardAmount = 0;
  Vector3 m_GroundNormal = Vector3::up;
  float m_CapsuleHeight = 0;
  Vector3 m_CapsuleCenter;
  bool m_Crouching = false;
  float startingBuoyHeight = 0;
  static constexpr float k_Half = 0.5f;

  /// The third-person entry: a move in world space, crouch (dive down) and jump (rise).
  void Move(Vector3 move, bool crouch, bool jump);
  /// The first-person entry: the same swimming steps with the move used as it is.
  void MoveFirstPerson(Vector3 move, bool crouch, bool jump);

  void Start() override;
  void OnTriggerEnter(Collider* other) override;
  void OnTriggerStay(Collider* other) override;
  void OnTriggerExit(Collider* other) override;

 private:
  void CheckGroundStatus();
  void Swim(Vector3 move, bool crouch, bool jump);
  void UpdateAnimator(Vector3 move);
  Ref<Rigidbody> m_Rigidbody;
  Ref<Animator> m_Animator;
  Ref<CapsuleCollider> m_Capsule;
};

/// Feeds the swimmer from the named axes and buttons, relative to the active camera.
class ThirdPersonSwimmerController : public Component {
 public:
  Ref<CameraManager> camManager;
  bool isThirdPersonInput = true;
  Ref<ThirdPersonSwimmer> m_Character;
  Ref<Transform> m_Cam;
  Vector3 m_CamForward;
  Vector3 m_Move;
  bool m_Jump = false;
  bool m_Down = false;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
};

/// A character standing on the boat jumps off on any key but V, sinks below the surface and hands
/// over to the swimmer. Announces when it crosses its own water height.
class DiveOffBoat : public Component {
 public:
  /// True when the character rises above `waterLevel`, false when it goes below.
  static inline Event<bool> isUpperWater;

  std::shared_ptr<AnimatorController> movemenetController;
  Ref<Rigidbody> m_Rigidbody;
  Ref<Animator> m_Animator;
  Ref<CapsuleCollider> m_Capsule;
  bool hasDived = false;
  bool finishedDiving = false;
  bool diveProcess = false;
  float downMultiplyer = 0.2f;
  bool isUpperWaterVal = false;
  float waterLevel = 41;

  /// Starts the jump without the sinking (for an animation event or a button).
  void OffBoat();

  void Start() override;
  void Update() override;

 private:
  void StartJump();
  void HandOver();
  Routine Sinking();
};

/// An alternative mouse look: turns an orientation object and the diver from the look input.
class SimpleSmoothMouseLook : public Component {
 public:
  Ref<DiverInputs> input;
  Ref<Transform> playerTargetOrientation;
  float yaw = 0;
  float pitch = 0;
  float TopClamp = 70;
  float BottomClamp = -30;
  float _threshold = 0.01f;
  float camRotSpeed = 0.01f;
  float MinimumX = -90, MaximumX = 90, multX = 2, multY = 2;
  bool smooth = false;
  float smoothTime = 5;
  bool clampVerticalRotation = true;
  bool isStarted = false;

  /// Never called by the game's flow: until then the component stays idle.
  void StartLook() { isStarted = true; }
  void Update() override;
};
