/*
 * Turns touch or keyboard input into movement and view rotation for a first-person character, and
 * picks step clips by the surface last touched. The controller samples input each frame into
 * fields, and its fixed step turns them into one move of the CharacterController. Its collision
 * callback stores the surface tag that the footstep lookup reads later. The camera look obeys the
 * controller's isInit and canControl flags, so neither acts before onStart or while controls are
 * off. The fast turn rotates its own transform without consulting those flags.
 */
#include "game/diver/FP_Controller.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/GameObject.h"
#include "game/catalogue/PlayerParams.h"
#include "game/diver/FP_Input.h"
#include "game/diver/PlayerController.h"
#include "game/diver/Shooting.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/platform/PlatformSDKs.h"
#include "game/shell/views/UIView.h"

void FP_Controller::OnEnable() {
  // The events carry "off", hence the negation. Both sources write the same flag, so the latest
  // event decides.
  subs_ += PlayerController::onDisableControls.Subscribe([this](bool off) { canControl = !off; });
  subs_ += Shooting::onDisableControls.Subscribe([this](bool off) { canControl = !off; });
  subs_ += PlayerParams::UpdateParams.Subscribe([this] {
    if (GameManager* gm = GameManager::Instance(); gm && gm->playersParams) walkSpeed = gm->playersParams->Get(EquipmentParams::speed);
  });
}

void FP_Controller::OnDisable() { subs_.Reset(); }

void FP_Controller::onStart() {
  controller_ = GetComponent<CharacterController>();
  input_ = GetComponent<FP_Input>();
  // UseMobileInput starts out true, so touch stays in use unless the platform is known to be a
  // desktop.
  if (input_)
    if (PlatformSDKs* sdk = PlatformSDKs::Instance(); sdk && sdk->deviceType() == DeviceType::Desktop) input_->UseMobileInput = false;
  isInit = true;
}

bool FP_Controller::CanSlide() const {
  if (!controller_) return false;
  const Vector3 v = controller_->velocity();
  return Vector2(v.x, v.z).magnitude() < walkSpeed / 2;
}

void FP_Controller::Update() {
  if (!isInit || !canControl) return;
  if (input_ && input_->UseMobileInput) {
    const Vector3 m = input_->MoveInput();
    inputMove_ = {m.x, m.z};
    running_ = canRun && input_->Run() && !crouching_;
    // Running adds a full unit forward, so holding the run button moves the character even with
    // the stick centred.
    if (running_) inputMove_.y += 1;
    crouching_ = canCrouch && input_->Crouch();
    jump_ = canJump && input_->Jump();
    up_ = input_->MoveUp();
    down_ = input_->MoveDown();
  } else {
    inputMove_ = {Input::GetAxisRaw("Horizontal"), Input::GetAxisRaw("Vertical")};
    crouching_ = canCrouch && Input::GetKey(crouchKey);
    running_ = canRun && Input::GetKey(runKey) && !crouching_;
    jump_ = canJump && Input::GetKeyDown(jumpKey);
    up_ = Input::GetKey(KeyCode::R);
    down_ = Input::GetKey(KeyCode::F);
  }
  jumpTimer_ -= Time::deltaTime();
  // grounded_ dates from the last fixed step. With a factor of 1, a second jump within one second
  // is ignored.
  if (jump_ && grounded_ && jumpTimer_ <= 0) {
    jumpTimer_ = antiBunnyHopFactor;
    onJump();
  }
}

void FP_Controller::FixedUpdate() {
  if (!isInit || !canControl || !controller_) return;
  const float speed = crouching_ ? crouchSpeed : (running_ ? runSpeed : walkSpeed);
  Vector3 horizontal(inputMove_.x, 0, inputMove_.y);
  horizontal = horizontal * speed;
  // 0.7071 is 1/√2: keys held diagonally give (1, 1), of length 1.41, and this brings the speed
  // back to that of a straight move.
  if (inputMove_.x != 0 && inputMove_.y != 0) horizontal = horizontal * 0.7071f;
  moveDirection_ = transform()->TransformDirection(horizontal);
  // Rebuilt on each step, so vertical speed does not build up. Rising stops at height 55.6, and
  // down is tested last, so it wins when both are held.
  verticalVelocity_ = 0;
  if (up_ && transform()->position().y < 55.6f) verticalVelocity_ = VerticalSpeed;
  if (down_) verticalVelocity_ = -VerticalSpeed;
  controller_->Move((moveDirection_ + Vector3(0, verticalVelocity_, 0)) * Time::fixedDeltaTime());
  grounded_ = controller_->isGrounded();
}

void FP_Controller::OnControllerColliderHit(const ControllerColliderHit& hit) {
  if (!grounded_ && Vector3::Distance(hit.point, contactPoint_) > 2) falling_ = false;
  contactPoint_ = hit.point;
  // A hit without a collider keeps the previous tag, so footsteps go on using the last known
  // surface.
  if (hit.collider) surfaceTag_ = hit.collider->gameObject()->tag();
}

void FP_CameraLook::Update() {
  if (!controller || !controller->isInit || !controller->canControl) return;
  FP_Input* in = controller->GetComponent<FP_Input>();
  Vector2 raw = in && in->UseMobileInput ? in->LookInput() : Vector2(Input::GetAxis("Mouse X"), Input::GetAxis("Mouse Y")) * 10.0f;
  const bool shooting = in && in->Shoot();
  const float sensitivity = shooting ? ShootSensitivity : LookSensitivity;
  // Closes part of the gap each frame: Smooth 25 at a 0.02 s frame gives 0.5, half the remaining
  // difference.
  smoothed_ = Vector2::Lerp(smoothed_, raw * sensitivity, Smooth * Time::deltaTime());
  // Yaw turns the whole character, and with it the direction FixedUpdate moves in; pitch goes to
  // the head alone, so looking up or down does not tilt the movement.
  controller->transform()->Rotate(Vector3(0, smoothed_.x, 0));
  pitch_ = Mathf::Clamp(pitch_ - smoothed_.y, minimumY, maximumY);
  if (!head) return;
  head->SetLocalEulerAngles({pitch_, 0, 0});
  if (auto* cc = controller->GetComponent<CharacterController>()) {
    Vector3 p = head->localPosition();
    // Moves the head 45% of the way each frame towards 0.25 below the capsule's top: with centre 1
    // and height 2 the goal is 1.75, so 1.55 becomes 1.64.
    p.y += (cc->center().y + cc->height() / 2 - 0.25f - p.y) * 0.45f;
    head->SetLocalPosition(p);
  }
}

std::shared_ptr<AudioClip> FP_FootSteps::PlayFootstep() {
  if (!playerController) return nullptr;
  for (auto& f : footsteps) {
    if (f.SurfaceTag != playerController->SurfaceTag() || f.stepSounds.size() < 2) continue;
    // Slot 0 holds the clip returned last, so the draw starts at 1 and the swap puts the new
    // choice there. A draw of 2 turns A, B, C into C, B, A and returns C. This is why the list
    // needs two clips.
    randomStep = Random::Range(1, static_cast<int>(f.stepSounds.size()));
    std::swap(f.stepSounds[static_cast<std::size_t>(randomStep)], f.stepSounds[0]);
    return f.stepSounds[0];
  }
  return nullptr;
}

std::shared_ptr<AudioClip> FP_FootSteps::PlayResetStep() {
  if (!playerController) return nullptr;
  for (auto& f : footsteps)
    if (f.SurfaceTag == playerController->SurfaceTag() && !f.stepSounds.empty()) return f.stepSounds[0];
  return nullptr;
}

void FP_FastTurn::Update() {
  const bool left = Input::GetKeyDown(KeyCode::Q) || (leftTurn && leftTurn->clicked);
  const bool right = Input::GetKeyDown(KeyCode::E) || (rightTurn && rightTurn->clicked);
  if (!turning_ && (left || right)) {
    turning_ = true;
    // The target is fixed at the press, and presses during a turn are ignored. Left wins if both
    // come together.
    target_ = transform()->rotation() * Quaternion::Euler(0, left ? -turnAngle : turnAngle, 0);
  }
  if (!turning_) return;
  transform()->SetRotation(Quaternion::Slerp(transform()->rotation(), target_, turnSpeed * Time::deltaTime()));
  // Slerp covers a fraction of the rest and would only creep closer, so the last half degree is
  // snapped, which also allows the next turn.
  if (Quaternion::Angle(transform()->rotation(), target_) < 0.5f) {
    transform()->SetRotation(target_);
    turning_ = false;
  }
}

void FP_CursorLocker::OnEnable() {
  subs_ += UIView::onSimpleViewOpened.Subscribe([](bool) {});
  subs_ += PlatformSDKs::OnDataRecieved.Subscribe([this] {
    GameManager* gm = GameManager::Instance();
    const bool viewOpen = gm && gm->UiView && !gm->UiView->activeView.empty();
    PlatformSDKs* sdk = PlatformSDKs::Instance();
    if (!viewOpen && sdk && sdk->deviceType() == DeviceType::Desktop) isInit = true;
  });
}

void FP_CursorLocker::OnDisable() { subs_.Reset(); }
