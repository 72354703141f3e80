/*
 * Relays settings, velocities, poses and forces to the Bullet body that the physics world manages
 * for this component. Enabling joins the world; disabling or destruction leaves it. In between,
 * the setters for mass, drag, kinematic mode and constraints store the value and have the world
 * rebuild the body. While no body exists, velocities are parked in the pending fields and poses go
 * to the transform alone, whereas forces are dropped. Forces and direct velocity or pose changes
 * end by waking the body, since Bullet does not simulate a sleeping one.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Time.h"
#include "engine/physics/PhysicsInternal.h"

using namespace physics_detail;

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
  if (registered_) {
    // Existing() rather than Current(): leaving must not create a world just to unregister from
    // it.
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->Unregister(this);
  }
}

void Rigidbody::OnEnable() {
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->Register(this);
}

void Rigidbody::OnDisable() {
  if (PhysicsWorld* w = PhysicsWorld::Existing()) w->Unregister(this);
}

void Rigidbody::Reconfigure() {
  if (!registered_) return;
  if (PhysicsWorld* w = PhysicsWorld::Existing()) w->RebuildBody(this);
}

void Rigidbody::SetMass(float m) {
  // Bullet treats a zero mass as a static body, so the floor keeps the mass positive: SetMass(0)
  // stores 1e-7.
  mass_ = std::max(m, 1e-7f);
  Reconfigure();
}

void Rigidbody::SetDrag(float d) {
  drag_ = d;
  Reconfigure();
}

void Rigidbody::SetAngularDrag(float d) {
  angularDrag_ = d;
  Reconfigure();
}

void Rigidbody::SetIsKinematic(bool value) {
  if (isKinematic_ == value) return;
  isKinematic_ = value;
  if (registered_) {
    // Kinematic sweeps start from where the body is now, not from where it last stepped.
    stepPosition_ = transform()->position();
    stepRotation_ = transform()->rotation();
  }
  Reconfigure();
}

void Rigidbody::SetConstraints(RigidbodyConstraints c) {
  constraints_ = c;
  Reconfigure();
}

Vector3 Rigidbody::velocity() const { return body_ ? FromBt(body_->getLinearVelocity()) : pendingVelocity_; }

void Rigidbody::SetVelocity(Vector3 v) {
  if (!body_) {
    pendingVelocity_ = v;
    return;
  }
  // Once a body exists, a kinematic one ignores the request; nothing is parked for later.
  if (isKinematic_) return;
  body_->setLinearVelocity(ToBt(v));
  body_->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
  return body_ ? FromBt(body_->getAngularVelocity()) : pendingAngularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vector3 w) {
  if (!body_) {
    pendingAngularVelocity_ = w;
    return;
  }
  if (isKinematic_) return;
  body_->setAngularVelocity(ToBt(w));
  body_->activate(true);
}

Vector3 Rigidbody::position() const {
  return body_ ? FromBt(body_->getWorldTransform().getOrigin()) : transform()->position();
}

Quaternion Rigidbody::rotation() const {
  return body_ ? FromBt(body_->getWorldTransform().getRotation()) : transform()->rotation();
}

void Rigidbody::SetPosition(Vector3 p) {
  transform()->SetPosition(p);
  if (!body_) return;
  // The step record moves along, so a kinematic sweep starts from the new place instead of
  // crossing the teleported distance.
  syncedPosition_ = stepPosition_ = transform()->position();
  btTransform t = body_->getWorldTransform();
  t.setOrigin(ToBt(p));
  body_->setWorldTransform(t);
  body_->setInterpolationWorldTransform(t);
  body_->activate(true);
}

void Rigidbody::SetRotation(Quaternion q) {
  transform()->SetRotation(q);
  if (!body_) return;
  syncedRotation_ = stepRotation_ = transform()->rotation();
  btTransform t = body_->getWorldTransform();
  t.setRotation(ToBt(q));
  body_->setWorldTransform(t);
  body_->setInterpolationWorldTransform(t);
  body_->activate(true);
}

void Rigidbody::MovePosition(Vector3 p) {
  // Only notes the target; a second call before the step replaces the first.
  hasMovePosition_ = true;
  movePosition_ = p;
}

void Rigidbody::MoveRotation(Quaternion q) {
  hasMoveRotation_ = true;
  moveRotation_ = q;
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  if (!body_ || isKinematic_) return;
  const btVector3 f = ToBt(force);
  switch (mode) {
    case ForceMode::Force: body_->applyCentralForce(f); break;
    // The factor cancels Bullet's division by mass: mass 2 and acceleration 3 apply force 6, which
    // yields 3 again.
    case ForceMode::Acceleration: body_->applyCentralForce(f * mass_); break;
    case ForceMode::Impulse: body_->applyCentralImpulse(f); break;
    case ForceMode::VelocityChange: body_->applyCentralImpulse(f * mass_); break;
  }
  body_->activate(true);
}

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) { AddForce(rotation() * force, mode); }

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
  if (!body_ || isKinematic_) return;
  const btVector3 f = ToBt(force);
  // Bullet wants the arm from the body's origin in world axes, not a world point; this offset is
  // what adds spin.
  const btVector3 rel = ToBt(position) - body_->getWorldTransform().getOrigin();
  switch (mode) {
    case ForceMode::Force: body_->applyForce(f, rel); break;
    case ForceMode::Acceleration: body_->applyForce(f * mass_, rel); break;
    case ForceMode::Impulse: body_->applyImpulse(f, rel); break;
    case ForceMode::VelocityChange: body_->applyImpulse(f * mass_, rel); break;
  }
  body_->activate(true);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  if (!body_ || isKinematic_) return;
  const btVector3 t = ToBt(torque);
  switch (mode) {
    case ForceMode::Force: body_->applyTorque(t); break;
    case ForceMode::Impulse: body_->applyTorqueImpulse(t); break;
    // Mass-independent modes change the spin directly; acceleration over one physics step.
    case ForceMode::Acceleration:
      // setAngularVelocity does not apply the angular factor itself, so frozen axes are masked
      // here. A torque of 5 over a 0.02 s step adds 0.1 rad/s.
      body_->setAngularVelocity(body_->getAngularVelocity() + t * body_->getAngularFactor() * Time::fixedDeltaTime());
      break;
    case ForceMode::VelocityChange:
      body_->setAngularVelocity(body_->getAngularVelocity() + t * body_->getAngularFactor());
      break;
  }
  body_->activate(true);
}

bool Rigidbody::IsSleeping() const { return body_ && body_->getActivationState() == ISLAND_SLEEPING; }

void Rigidbody::Sleep() {
  if (!body_ || isKinematic_) return;
  // Speeds are cleared so that a later wake-up starts from rest.
  body_->setLinearVelocity(btVector3(0, 0, 0));
  body_->setAngularVelocity(btVector3(0, 0, 0));
  body_->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  if (body_ && !isKinematic_) body_->activate(true);
}
