/*
 * Takes a character from the boat into the water and then moves it by physics. DiveOffBoat starts
 * the jump, lowers the body and switches on the swimmer components. The controller then gathers
 * input in Update and passes it on in FixedUpdate to ThirdPersonSwimmer, which chooses between
 * walking, swimming and falling. Floater adds buoyancy in the same physics step, and the swimmer
 * steers it through waterLevel and buoyUp. The mouse look turns the diver separately from this
 * chain.
 */
#include "game/diver/DiveOffBoat.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/diver/CameraUnderwater.h"
#include "game/diver/ChangePlayerView.h"
#include "game/diver/DiverInputs.h"
#include "game/shell/bootstrap/GameManager.h"

void Floater::FixedUpdate() {
  Rigidbody* body = GetComponent<Rigidbody>();
  if (!body) return;
  const Vector3 centre = transform()->position() + transform()->rotation() * buoyancyCentreOffset;
  // The factor is 1 at the water height, which cancels gravity, and falls to 0 at floatHeight
  // above it. With floatHeight 2, a centre 1 unit under water gives 1.5 times gravity upwards.
  // floatHeight must not be zero.
  forceFactor = 1 - (centre.y - waterLevel) / floatHeight;
  if (forceFactor > 0 && buoyUp) {
    // Upward speed weakens the push and downward speed strengthens it, which damps the bobbing:
    // rising at 4 with bounceDamp 0.05 takes 0.2 off the factor.
    const Vector3 uplift = -Physics::gravity() * (forceFactor - body->velocity().y * bounceDamp);
    body->AddForceAtPosition(uplift, centre, ForceMode::Acceleration);
  }
}

void ThirdPersonSwimmer::Start() {
  m_Animator = GetComponent<Animator>();
  m_Rigidbody = GetComponent<Rigidbody>();
  m_Capsule = GetComponent<CapsuleCollider>();
  if (m_Capsule) {
    m_CapsuleHeight = m_Capsule->height();
    m_CapsuleCenter = m_Capsule->center();
  }
  if (!floaterBuoy) floaterBuoy = GetComponent<Floater>();
  // Kept so that leaving a water zone can restore the original float height.
  if (floaterBuoy) startingBuoyHeight = floaterBuoy->waterLevel;
  if (m_Rigidbody) m_Rigidbody->SetConstraints(RigidbodyConstraints::FreezeRotation);
  m_OrigGroundCheckDistance = m_GroundCheckDistance;
}

void ThirdPersonSwimmer::OnTriggerEnter(Collider* other) {
  if (!other || !other->gameObject()->CompareTag("Water")) return;
  m_IsSwimming = true;
  // The float height lies below the zone's own position: for a zone at 50 it is 40 for the player
  // and 33 for others.
  if (floaterBuoy) floaterBuoy->waterLevel = other->transform()->position().y - (CompareTag("Player") ? 10.0f : 17.0f);
}

// Sets the flag again while inside, so leaving one of two overlapping zones does not end swimming.
void ThirdPersonSwimmer::OnTriggerStay(Collider* other) {
  if (other && other->gameObject()->CompareTag("Water")) m_IsSwimming = true;
}

void ThirdPersonSwimmer::OnTriggerExit(Collider* other) {
  if (!other || !other->gameObject()->CompareTag("Water")) return;
  m_IsSwimming = false;
  if (floaterBuoy) floaterBuoy->waterLevel = startingBuoyHeight;
}

void ThirdPersonSwimmer::CheckGroundStatus() {
  RaycastHit hit;
  // The ray starts 0.1 above the position, so a check distance of 0.1 ends exactly at the
  // position.
  const Vector3 origin = transform()->position() + Vector3(0, 0.1f, 0);
  // All hits are examined because a water zone may lie in front of the ground. Water is skipped
  // and the nearest remaining hit wins.
  for (const RaycastHit& h : Physics::RaycastAll(origin, Vector3::down, m_GroundCheckDistance)) {
    if (h.collider && h.collider->gameObject()->CompareTag("Water")) continue;
    if (!hit.collider || h.distance < hit.distance) hit = h;
  }
  m_IsGrounded = hit.collider != nullptr;
  m_GroundNormal = m_IsGrounded ? hit.normal : Vector3::up;
  if (m_Animator) m_Animator->SetApplyRootMotion(m_IsGrounded);
}

void ThirdPersonSwimmer::Move(Vector3 move, bool crouch, bool jump) {
  if (move.magnitude() > 1) move = move.normalized();
  move = transform()->InverseTransformDirection(move);
  CheckGroundStatus();
  move = Vector3::ProjectOnPlane(move, m_GroundNormal);
  // The angle is in radians from straight ahead. Input fully to the right gives about 1.57 with a
  // forward amount of 0, so the body turns at 1.57 * 180, about 283 degrees per second.
  m_TurnAmount = std::atan2(move.x, move.z);
  m_ForwardAmount = move.z;
  const float turnSpeed = Mathf::Lerp(m_StationaryTurnSpeed, m_MovingTurnSpeed, m_ForwardAmount);
  transform()->Rotate(Vector3(0, m_TurnAmount * turnSpeed * Time::deltaTime(), 0));
  if (m_IsGrounded) {
    if (floaterBuoy) floaterBuoy->buoyUp = true;
    if (m_Rigidbody) m_Rigidbody->SetUseGravity(true);
    // A jump needs the animator to be in its grounded state. It replaces only the vertical speed,
    // so the run-up carries over.
    if (jump && !crouch && m_Animator && m_Animator->GetCurrentAnimatorStateInfo(0).IsName("Grounded") && m_Rigidbody) {
      Vector3 v = m_Rigidbody->velocity();
      m_Rigidbody->SetVelocity({v.x, m_JumpPower, v.z});
      m_IsGrounded = false;
      m_Animator->SetApplyRootMotion(false);
      m_GroundCheckDistance = 0.1f;
    }
  } else if (m_IsSwimming) {
    // Only the forward part of the input moves the swimmer here; the sideways part has already
    // been used to turn the body.
    Swim(transform()->forward() * m_ForwardAmount, crouch, jump);
  } else if (m_Rigidbody) {
    if (floaterBuoy) floaterBuoy->buoyUp = true;
    m_Rigidbody->SetUseGravity(true);
    // The engine already applies gravity once, so only the excess is added: a multiplier of 2 adds
    // one more gravity, for twice the pull.
    m_Rigidbody->AddForce(Physics::gravity() * m_GravityMultiplier - Physics::gravity(), ForceMode::Acceleration);
    // While rising, the ray ends 0.09 above the position, so the ground just left is not taken for
    // a landing. The full distance returns once the body falls.
    m_GroundCheckDistance = m_Rigidbody->velocity().y < 0 ? m_OrigGroundCheckDistance : 0.01f;
  }
  m_Crouching = crouch;
  if (m_Capsule) {
    // Height and centre shrink together, which keeps the base in place when the centre is at half
    // height: 1.8 and 0.9 become 0.9 and 0.45, both with the base at 0.
    m_Capsule->SetHeight(crouch ? m_CapsuleHeight * k_Half : m_CapsuleHeight);
    m_Capsule->SetCenter(crouch ? m_CapsuleCenter * k_Half : m_CapsuleCenter);
  }
  UpdateAnimator(move);
}

void ThirdPersonSwimmer::MoveFirstPerson(Vector3 move, bool crouch, bool jump) { Swim(move, crouch, jump); }

void ThirdPersonSwimmer::Swim(Vector3 move, bool crouch, bool jump) {
  if (!m_Rigidbody) return;
  Vector3 v = m_Rigidbody->velocity();
  // Diving wins over rising when both are requested. It turns buoyancy and gravity off, and they
  // stay off until a rise reaches the surface or Move takes its grounded or falling branch.
  if (crouch) {
    if (floaterBuoy) floaterBuoy->buoyUp = false;
    m_Rigidbody->SetUseGravity(false);
    v = -transform()->up() * man_diver_vspeed;
  } else if (jump) {
    // This is the body height at which an unrotated buoyancy centre sits at the water level: level
    // 40 with an offset of 1 gives 39. Below it the diver rises at a fixed speed; from there up,
    // buoyancy and gravity take over again.
    const float surface = floaterBuoy ? floaterBuoy->waterLevel - floaterBuoy->buoyancyCentreOffset.y : 0.0f;
    if (transform()->position().y < surface) {
      v = Vector3::up * man_diver_vspeed;
    } else {
      if (floaterBuoy) floaterBuoy->buoyUp = true;
      m_Rigidbody->SetUseGravity(true);
    }
  } else if (!m_Rigidbody->useGravity()) {
    // With gravity off after a dive, the diver holds its depth instead of drifting on.
    v.y = 0;
  }
  m_GroundCheckDistance = m_OrigGroundCheckDistance;
  const Vector3 horizontal = move * man_diver_speed;
  // Only the vertical part of v is used; the horizontal speed comes from the move alone, so
  // swimming stops as soon as the input does.
  m_Rigidbody->SetVelocity({horizontal.x, v.y + horizontal.y, horizontal.z});
}

void ThirdPersonSwimmer::UpdateAnimator(Vector3 move) {
  if (!m_Animator) return;
  const float dt = Time::deltaTime();
  m_Animator->SetFloat("Forward", m_ForwardAmount, 0.1f, dt);
  m_Animator->SetFloat("Turn", m_TurnAmount, 0.1f, dt);
  m_Animator->SetBool("Crouch", m_Crouching);
  m_Animator->SetBool("OnGround", m_IsGrounded);
  m_Animator->SetBool("IsSwimming", m_IsSwimming);
  if (!m_IsGrounded && !m_IsSwimming && m_Rigidbody) m_Animator->SetFloat("Jump", m_Rigidbody->velocity().y);
  if (m_IsGrounded) {
    // The fraction of the run cycle picks the leading leg. A time of 3.4 plus the offset 0.2
    // leaves 0.6, in the second half, so the sign is negative.
    const float cycle = std::fmod(m_Animator->GetCurrentAnimatorStateInfo(0).normalizedTime + m_RunCycleLegOffset, 1.0f);
    m_Animator->SetFloat("JumpLeg", (cycle < k_Half ? 1 : -1) * m_ForwardAmount);
  }
  m_Animator->SetSpeed(m_IsGrounded && move.magnitude() > 0 ? m_AnimSpeedMultiplier : 1);
}

void ThirdPersonSwimmerController::Start() {
  // CameraManager sets its active camera in Awake, which is why it can be read in Start.
  if (camManager && camManager->activeCamera) {
    m_Cam = camManager->activeCamera->transform();
  } else if (Camera* main = Camera::main()) {
    m_Cam = main->transform();
  } else {
    Debug::LogWarning(
        "Warning: no main camera found. Third person character needs a Camera tagged \"MainCamera\", for camera-relative "
        "controls.");
  }
  m_Character = GetComponent<ThirdPersonSwimmer>();
}

void ThirdPersonSwimmerController::Update() {
  // A press is reported for a single frame, and a physics step may not fall in that frame, so it
  // is held until FixedUpdate uses it.
  if (!m_Jump) m_Jump = Input::GetButtonDown("Jump");
  if (!m_Down) m_Down = Input::GetButtonDown("Down");
  if (camManager) {
    if (camManager->activeCamera) m_Cam = camManager->activeCamera->transform();
    isThirdPersonInput = camManager->currentCameraInput == CameraManager::CameraInputType::ThirdPersonCamera;
  }
}

void ThirdPersonSwimmerController::FixedUpdate() {
  if (!m_Character) return;
  const float h = Input::GetAxis("Horizontal"), v = Input::GetAxis("Vertical");
  if (isThirdPersonInput) {
    const bool crouch = Input::GetKey(KeyCode::C);
    if (m_Cam) {
      // Dropping the vertical part and normalising keeps the forward speed the same however
      // steeply the camera looks up or down.
      m_CamForward = Vector3::Scale(m_Cam->forward(), Vector3(1, 0, 1)).normalized();
      m_Move = m_CamForward * v + m_Cam->right() * h;
    } else {
      m_Move = Vector3::forward * v + Vector3::right * h;
    }
    m_Character->Move(m_Move, crouch, m_Jump);
    m_Jump = false;
    return;
  }
  if (h != 0 || v != 0) Debug::Log(fmt::format("{} {}", h, v));
  bool crouch = m_Down, jump = m_Jump;
  Transform* t = m_Character->transform();
  if (v < 0) {
    // Backing away stays level and has a fixed length of 0.5, however far the axis is pushed. The
    // length test avoids normalising a near-zero vector.
    Vector3 m = Vector3::ProjectOnPlane(t->forward() * v + t->right() * h, Vector3::up);
    m_Move = (m.magnitude() > 1e-5f ? m.normalized() : Vector3::zero) * 0.5f;
  } else {
    m_Move = t->forward() * v + t->right() * h;
    if (v > 0 && m_Cam) {
      // Swimming forward follows the view: looking more than about 14.5 degrees up or down (sine
      // 0.25) also rises or dives.
      if (m_Cam->forward().y > 0.25f) jump = true;
      if (m_Cam->forward().y < -0.25f) crouch = true;
    }
    m_Move = m_Move * 0.5f;
  }
  m_Character->MoveFirstPerson(m_Move, crouch, jump);
  m_Jump = m_Down = false;
}

void DiveOffBoat::Start() {
  m_Rigidbody = GetComponent<Rigidbody>();
  m_Animator = GetComponent<Animator>();
  m_Capsule = GetComponent<CapsuleCollider>();
}

void DiveOffBoat::StartJump() {
  hasDived = true;
  if (m_Animator) {
    m_Animator->SetBool("ShouldDive?", true);
    m_Animator->SetApplyRootMotion(false);
  }
}

// This sets hasDived, so a later key press no longer starts the jump or the sinking.
void DiveOffBoat::OffBoat() { StartJump(); }

void DiveOffBoat::Update() {
  // A click on a button of the screen (the contest's, the menu's) is not the signal to jump.
  const bool clickOnUI = Input::GetMouseButtonDown(0) && DiverInputs::PressLandsOnUI();
  if (Input::anyKeyDown() && !hasDived && !Input::GetKeyDown(KeyCode::V) && !clickOnUI) {
    StartJump();
    StartRoutine(Sinking());
  }
  if (m_Animator && m_Animator->GetCurrentAnimatorStateInfo(0).IsName("FinishedDiving") && hasDived && !finishedDiving) {
    finishedDiving = true;
    HandOver();
  }
  // The default 0.2 over 0.01 means 20 units per second, so the one second of sinking lowers the
  // body by about 20.
  if (diveProcess) transform()->SetPosition(transform()->position() - Vector3(0, downMultiplyer * Time::deltaTime() / 0.01f, 0));
  const float y = transform()->position().y;
  // The flag starts false, so a character standing above the water height is announced as above on
  // its first Update.
  if (y < waterLevel && isUpperWaterVal) {
    isUpperWater(false);
    isUpperWaterVal = false;
  }
  if (y > waterLevel && !isUpperWaterVal) {
    isUpperWater(true);
    isUpperWaterVal = true;
  }
}

Routine DiveOffBoat::Sinking() {
  co_await Seconds(2);
  diveProcess = true;
  // Called directly, this shows the underwater view at once without raising that component's
  // crossing event.
  if (GameManager* gm = GameManager::Instance(); gm && gm->ChangePlayerView) gm->ChangePlayerView->UpperWater(false);
  co_await Seconds(1);
  finishedDiving = true;
  diveProcess = false;
}

void DiveOffBoat::HandOver() {
  if (m_Capsule) m_Capsule->SetEnabled(true);
  if (m_Animator && movemenetController) m_Animator->SetRuntimeAnimatorController(movemenetController);
  if (auto* swimmer = GetComponent<ThirdPersonSwimmer>()) swimmer->SetEnabled(true);
  // Other characters get the swimmer but no input controller.
  if (CompareTag("Player"))
    if (auto* controller = GetComponent<ThirdPersonSwimmerController>()) controller->SetEnabled(true);
  // Disabling the component ends its Update calls, and with them its crossing announcements.
  SetEnabled(false);
}

void SimpleSmoothMouseLook::Update() {
  if (!isStarted || !playerTargetOrientation) return;
  const float dt = Time::deltaTime();
  transform()->SetPosition(playerTargetOrientation->position());
  transform()->SetRotation(Quaternion::Slerp(transform()->rotation(), playerTargetOrientation->rotation(), dt));
  // The threshold is compared with a squared length, so 0.01 ignores input shorter than 0.1.
  if (!input || input->look.sqrMagnitude() < _threshold) return;
  // With camRotSpeed at 0.01 the factors cancel, so a look input of 30 turns 30 degrees per
  // second.
  yaw += input->look.x * dt * camRotSpeed / 0.01f;
  pitch += input->look.y * dt * camRotSpeed / 0.01f;
  // One turn is removed past either limit, so 365 becomes 5. Pitch is then clamped to between -30
  // and 70 by default.
  auto wrap = [](float a) { return a < -360 ? a + 360 : (a > 360 ? a - 360 : a); };
  yaw = wrap(yaw);
  pitch = Mathf::Clamp(wrap(pitch), BottomClamp, TopClamp);
  playerTargetOrientation->SetRotation(Quaternion::Euler(pitch, yaw, 0));
  if (GameManager* gm = GameManager::Instance())
    if (auto* player = dynamic_cast<GameObject*>(gm->player.get())) player->transform()->SetRotation(Quaternion::Euler(0, yaw, 0));
}
