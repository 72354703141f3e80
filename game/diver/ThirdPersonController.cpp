/*
 * Moves the diver and turns the view, in water or on foot. Update does the movement and LateUpdate
 * the looking, each choosing its branch from the same two flags. A fish lock, reported by event,
 * stops the movement and hands the view to the aiming code until the lock ends. Yaw, pitch and
 * vertical speed are kept between frames and shared by these modes.
 */
#include "game/diver/ThirdPersonController.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "game/catalogue/PlayerParams.h"
#include "game/diver/DiverInputs.h"
#include "game/diver/DiverTexts.h"
#include "game/diver/Shooting.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/platform/PlatformSDKs.h"

namespace {
/// An angle brought into -180..180.
float Wrap180(float a) {
  // The remainder lies strictly between -360 and 360, so one correction is enough: 350 becomes -10
  // and -190 becomes 170.
  a = std::fmod(a, 360.0f);
  if (a > 180) a -= 360;
  if (a < -180) a += 360;
  return a;
}
}  // namespace

void ThirdPersonController::Awake() {
  if (!_mainCamera) _mainCamera = GameObject::FindWithTag("MainCamera");
}

void ThirdPersonController::OnEnable() {
  subs_ += Shooting::onPlayerFollow.Subscribe([this](bool follow) { OnPlayerFollow(follow); });
  subs_ += PlayerParams::UpdateParams.Subscribe([this] { UpdateParameters(); });
}

void ThirdPersonController::OnDisable() { subs_.Reset(); }

void ThirdPersonController::Start() {
  _animator = GetComponent<Animator>();
  _hasAnimator = static_cast<bool>(_animator);
  _controller = GetComponent<CharacterController>();
  _input = GetComponent<DiverInputs>();
  _shooting = GetComponent<Shooting>();
  // Has an effect only once _input is found, so it must follow the lookups above.
  ResetLook();
  _targetYaw = 0;
  _targetPitch = 0;
  _jumpTimeoutDelta = JumpTimeout;
  _fallTimeoutDelta = FallTimeout;
  isInit = true;
}

void ThirdPersonController::UpdateParameters() {
  GameManager* gm = GameManager::Instance();
  if (gm && gm->playersParams) SwimSpeed = gm->playersParams->Get(EquipmentParams::speed);
}

void ThirdPersonController::SetExternalMovement(float moveSpeedMultiplier, float verticalDrift) {
  // The factor can only slow the diver, never speed him up; the drift is not limited. Both stay in
  // force until they are set again or reset.
  _externalMoveSpeedMultiplier = Mathf::Clamp01(moveSpeedMultiplier);
  _externalVerticalDrift = verticalDrift;
}

void ThirdPersonController::ResetExternalMovement() {
  _externalMoveSpeedMultiplier = 1;
  _externalVerticalDrift = 0;
}

void ThirdPersonController::ResetLook() {
  if (_input) _input->look = Vector2::zero;
}

float ThirdPersonController::CameraYaw() const { return _mainCamera ? _mainCamera->transform()->eulerAngles().y : 0.0f; }
float ThirdPersonController::CameraPitch() const { return _mainCamera ? _mainCamera->transform()->eulerAngles().x : 0.0f; }

void ThirdPersonController::Update() {
  // During a lock neither swimming nor walking runs, so external drift is not applied either.
  if (!isInit || DiverShell::IsPaused() || isPlayerFollow || !_input) return;
  if (onAir) {
    Walking();
    return;
  }
  // Must run before Swim: it sets the vertical speed and may clear the move input that Swim is
  // given.
  UpAndDown();
  Swim(_input->move);
}

void ThirdPersonController::UpAndDown() {
  if (_input->moveUp) {
    _input->move = Vector2::zero;
    _input->look = Vector2::zero;
    // The test amounts to y < water level + 0.2. With the water at 0, the diver rises at y = 0.1
    // and stops rising at 0.2.
    _verticalVelocity = transform()->position().y - 2 < GameManager::waterLevel() - 1.8f ? VerticalSpeed : 0.0f;
  } else if (_input->moveDown) {
    _input->move = Vector2::zero;
    _input->look = Vector2::zero;
    _verticalVelocity = -VerticalSpeed;
  } else {
    _verticalVelocity = 0;
  }
}

void ThirdPersonController::Swim(Vector2 m) {
  const bool moving = m.sqrMagnitude() >= 1e-10f;
  const float targetSpeed = moving ? SwimSpeed * _externalMoveSpeedMultiplier : 0.0f;
  _speed = targetSpeed;
  // The input angle is measured from straight ahead: (1, 0) gives 90 degrees, and with a camera
  // yaw of 30 the heading is 120. Only the heading comes from the input; how far the stick is
  // pushed does not change the speed.
  if (moving) _targetRotation = std::atan2(m.x, m.y) * Mathf::Rad2Deg + CameraYaw();
  const Vector3 heading = Quaternion::Euler(0, _targetRotation, 0) * Vector3::forward;
  const Vector3 motion = (heading * targetSpeed + Vector3::up * (_verticalVelocity + _externalVerticalDrift)) * Time::deltaTime();
  if (_controller)
    _controller->Move(motion);
  else
    transform()->SetPosition(transform()->position() + motion);
  // The distance is taken from the world origin, not from where the diver started. The flag is
  // raised with the event so that later frames do not log it again.
  if (moving && !AnaliticMoveDist && transform()->position().magnitude() > 30) {
    AnaliticMoveDist = true;
    DiverShell::LogEvent(DiverTexts::kPlayerMove, "", 0);
  }
}

void ThirdPersonController::LateUpdate() {
  if (!isInit || Time::time() < 2 || DiverShell::IsPaused()) return;
  if (isPlayerFollow)
    FollowLook();
  else if (onAir)
    WalkingLook();
  else
    SwimLook();
}

void ThirdPersonController::SwimLook() {
  if (!_input) return;
  PlatformSDKs* sdk = PlatformSDKs::Instance();
  // Written on every call, so a value set elsewhere does not last. Without the platform object the
  // lower figure applies.
  LookSensitivity = sdk && sdk->deviceType() == DeviceType::Desktop ? 5.0f : 0.3f;
  Transform* pivot = CameraTarget ? CameraTarget->transform() : nullptr;
  if (pivot && _controller) {
    Vector3 p = pivot->localPosition();
    // Eye level is 0.25 below the top of the capsule: centre 1 and height 2 give 1.75. The pivot
    // closes 45% of the gap per call, so from 1.35 it goes to 1.53.
    const float eye = _controller->center().y + _controller->height() / 2 - 0.25f;
    p.y += (eye - p.y) * 0.45f;
    pivot->SetLocalPosition(p);
  }
  const float k = Mathf::Clamp01(10 * Time::deltaTime());
  lookAt = lookAt + (_input->look - lookAt) * k;
  transform()->Rotate(Vector3(0, lookAt.x * LookSensitivity / 10, 0), Space::World);
  // Pitch is accumulated in a signed field instead of being read back from the Euler angles, where
  // -10 may appear as 350 and would be clamped to the wrong end.
  rotationY = Mathf::Clamp(rotationY + lookAt.y * LookSensitivity / 10, BottomClamp, TopClamp);
  if (pivot) pivot->SetLocalEulerAngles(Vector3(rotationY, pivot->localEulerAngles().y, 0));
}

// Prepares the stored angles for the mode that takes over. On a lock they start from the present
// view, so the aim turns from there without a jump, and the smoothed look is cleared so that old
// input does not carry on afterwards.
void ThirdPersonController::OnPlayerFollow(bool isFollow) {
  if (isFollow) {
    if (_input) _input->look = Vector2::zero;
    lookAt = Vector2::zero;
    const float pitch = CameraTarget ? CameraTarget->transform()->localEulerAngles().x : CameraPitch();
    _targetPitch = rotationY = Mathf::Clamp(Wrap180(pitch), BottomClamp, TopClamp);
    _targetYaw = transform()->eulerAngles().y;
  } else {
    float pitch = CameraPitch();
    // Brings an upward pitch below zero before clamping: 350 becomes -10.
    if (pitch > 300) pitch -= 360;
    _targetPitch = Mathf::Clamp(pitch, BottomClamp, TopClamp);
    _targetYaw = CameraYaw();
  }
  isPlayerFollow = isFollow;
}

void ThirdPersonController::FollowLook() {
  IFishTarget* fish = _shooting ? _shooting->fishFollowTarget.get() : nullptr;
  // With no fish the view stays where it is, though the lock flag remains set until the event
  // clears it.
  if (!fish || !CameraTarget) return;
  const Vector3 from = _mainCamera ? _mainCamera->transform()->position() : CameraTarget->transform()->position();
  const Vector3 dir = fish->AimPoint() - from;
  // Too short a direction gives no reliable rotation.
  if (dir.sqrMagnitude() < 1e-4f) return;
  const Vector3 wanted = Quaternion::LookRotation(dir, Vector3::up).eulerAngles();
  const float t = Mathf::Clamp01(8 * Time::deltaTime());
  // Wrapping the difference turns the short way round: from 350 to 10 it is +20, not -340. At 0.02
  // s t is 0.16, a step of 3.2 degrees; the clamp on t prevents overshoot in a long frame.
  _targetYaw += t * Wrap180(wanted.y - _targetYaw);
  const float wantedPitch = Mathf::Clamp(Wrap180(wanted.x), BottomClamp, TopClamp);
  _targetPitch += t * (wantedPitch - _targetPitch);
  // Keeps the swimming pitch in step, so that SwimLook continues from the aimed view when the lock
  // ends.
  rotationY = _targetPitch;
  transform()->SetRotation(Quaternion::Euler(0, _targetYaw, 0));
  CameraTarget->transform()->SetLocalRotation(Quaternion::Euler(_targetPitch, 0, 0));
}

void ThirdPersonController::Walking() {
  const float dt = Time::deltaTime();
  const Vector3 feet = transform()->position() - Vector3(0, GroundedOffset, 0);
  Grounded = Physics::CheckSphere(feet, GroundedRadius, GroundLayers);
  if (_hasAnimator) _animator->SetBool("Grounded", Grounded);
  if (Grounded) {
    _fallTimeoutDelta = FallTimeout;
    if (_hasAnimator) {
      _animator->SetBool("Jump", false);
      _animator->SetBool("FreeFall", false);
    }
    // A small steady downward speed holds the diver against the ground instead of letting the fall
    // speed build up while standing.
    if (_verticalVelocity < 0) _verticalVelocity = -2;
    if (_input->jump && _jumpTimeoutDelta <= 0) {
      // The launch speed that just reaches JumpHeight. Gravity must be negative: height 1.2 and
      // gravity -15 give the root of 36, which is 6.
      _verticalVelocity = std::sqrt(JumpHeight * -2 * Gravity);
      if (_hasAnimator) _animator->SetBool("Jump", true);
    }
    // Counts down only on the ground, and the airborne branch refills it, so a new jump has to
    // wait the full timeout after landing.
    if (_jumpTimeoutDelta >= 0) _jumpTimeoutDelta -= dt;
  } else {
    _jumpTimeoutDelta = JumpTimeout;
    if (_fallTimeoutDelta >= 0)
      _fallTimeoutDelta -= dt;
    else if (_hasAnimator)
      _animator->SetBool("FreeFall", true);
    // Drops a press made in the air, so it does not trigger a jump on landing.
    _input->jump = false;
  }
  if (_verticalVelocity < _terminalVelocity) _verticalVelocity += Gravity * dt;

  const Vector2 m = _input->move;
  const bool moving = m.sqrMagnitude() >= 1e-10f;
  const float targetSpeed = moving ? MoveSpeed * _externalMoveSpeedMultiplier : 0.0f;
  const float inputMagnitude = _input->analogMovement ? m.magnitude() : 1.0f;
  // Uses the controller's measured speed and not the last wanted one, so a diver held back by an
  // obstacle speeds up again from his real speed.
  const float horizontal = Vector3(_controller ? _controller->velocity().x : 0, 0, _controller ? _controller->velocity().z : 0).magnitude();
  // Inside a band of 0.1 the speed snaps to the target; outside it, it is eased and rounded to
  // three decimals.
  if (horizontal < targetSpeed - 0.1f || horizontal > targetSpeed + 0.1f) {
    _speed = Mathf::Lerp(horizontal, targetSpeed * inputMagnitude, dt * SpeedChangeRate);
    _speed = std::round(_speed * 1000) / 1000;
  } else {
    _speed = targetSpeed;
  }
  _animationBlend = Mathf::Lerp(_animationBlend, targetSpeed, dt * SpeedChangeRate);
  if (_animationBlend < 0.01f) _animationBlend = 0;
  if (moving) {
    _targetRotation = std::atan2(m.x, m.y) * Mathf::Rad2Deg + CameraYaw();
    const float current = transform()->eulerAngles().y;
    // Adding the shortest difference to the current yaw avoids a long turn: from 350 to 10 the
    // goal is 370.
    const float yaw = Mathf::SmoothDamp(current, current + Mathf::DeltaAngle(current, _targetRotation), _rotationVelocity,
                                        RotationSmoothTime, dt);
    transform()->SetRotation(Quaternion::Euler(0, yaw, 0));
  }
  const Vector3 heading = Quaternion::Euler(0, _targetRotation, 0) * Vector3::forward;
  const Vector3 motion = heading * (_speed * dt) + Vector3(0, (_verticalVelocity + _externalVerticalDrift) * dt, 0);
  if (_controller) _controller->Move(motion);
  if (_hasAnimator) {
    _animator->SetFloat("Speed", _animationBlend);
    _animator->SetFloat("MotionSpeed", inputMagnitude);
  }
}

void ThirdPersonController::WalkingLook() {
  if (!_input || !CameraTarget) return;
  if (_input->look.sqrMagnitude() >= _threshold && !LockCameraPosition) {
    const float k = Time::deltaTime() / 0.005f * RotationSpeed;
    _targetYaw += _input->look.x * k;
    _targetPitch += _input->look.y * k;
  }
  auto clampAngle = [](float a, float lo, float hi) {
    if (a < -360) a += 360;
    if (a > 360) a -= 360;
    return Mathf::Clamp(a, lo, hi);
  };
  // The infinite limits leave yaw unclamped, so only the fold by one turn acts: 370 becomes 10.
  _targetYaw = clampAngle(_targetYaw, -Mathf::Infinity, Mathf::Infinity);
  _targetPitch = clampAngle(_targetPitch, BottomClamp, TopClamp);
  // Sets the world rotation, so the view keeps its direction while Walking turns the body beneath
  // it.
  CameraTarget->transform()->SetRotation(Quaternion::Euler(_targetPitch + CameraAngleOverride, _targetYaw, 0));
}
