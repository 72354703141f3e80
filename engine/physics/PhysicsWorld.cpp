/*
 * Mirrors the engine's colliders and rigidbodies in a Bullet world and turns what Bullet finds
 * into component callbacks. Registration builds Bullet objects from transforms: colliders on a
 * body's own object become children of that body's compound shape, while the rest get a collision
 * object each. A fixed step pushes transform poses in, simulates once, pulls dynamic poses back
 * and then compares this step's touches with the remembered pairs to raise events. Kinematic
 * sweeps feed the same touch list, and unregistering ends pairs early through a queue of pending
 * exits. Callbacks can remove colliders, so events are collected before the first one is
 * delivered.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsInternal.h"

using namespace physics_detail;

namespace {

// A pair closer than this after a step has started touching; one that stays within Bullet's
// contact-breaking distance keeps touching, so resting contacts do not flicker.
constexpr float kCollisionEnterSeparation = 0.005f;
// A trigger needs real contact to be entered: a gap of 0.003 starts a solid pair but not a trigger
// pair.
constexpr float kTriggerEnterSeparation = 0.0f;
// Wider than both enter limits, so a pair that began at 0.004 and drifts to 0.015 goes on, and
// ends only past 0.02.
constexpr float kStaySeparation = 0.02f;

// Compares squared length, so the limit is a distance of one millionth of a unit. It is used for
// scales as well as positions.
bool Moved(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() > 1e-12f; }
// The absolute value is needed because q and -q are the same rotation. Turns below roughly a
// twentieth of a degree count as none.
bool Turned(Quaternion a, Quaternion b) { return std::abs(Quaternion::Dot(a, b)) < 1.0f - 1e-7f; }
Vector3 Abs(Vector3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

// Whether a collider moves on its own (a body, a part of one, or a character): only pairs with
// at least one such side are worth testing.
bool IsMobile(const btCollisionObject* o) {
  // Bodies must be recognised before the flag is read: Bullet's setMassProps also marks a body of
  // zero mass as static, so a kinematic body would otherwise look immobile.
  if (o->getUserIndex() == kBodyObject) return true;
  return !o->isStaticObject();
}

}  // namespace

PhysicsDispatcher::PhysicsDispatcher(btCollisionConfiguration* c, const WorldImpl* impl)
    : btCollisionDispatcher(c), impl_(impl) {}

// Replaces Bullet's own test, which turns away pairs whose two sides are both asleep. Such pairs
// still go through the narrow phase here, so their contacts stay listed and their touches do not
// end.
bool PhysicsDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
  return impl_->PairAllowed(a, b);
}

namespace {
// Bullet runs this for each pair of overlapping broadphase boxes. Pairs that pass go to the
// default callback, which creates the algorithm if needed and refreshes the contact manifolds.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& d, const btDispatcherInfo& info) {
  auto* a = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  auto* b = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  if (!d.needsCollision(a, b)) {
    // A pair that may no longer touch must not leave old contacts for the solver.
    if (pair.m_algorithm) {
      btManifoldArray manifolds;
      pair.m_algorithm->getAllContactManifolds(manifolds);
      for (int i = 0; i < manifolds.size(); ++i) manifolds[i]->clearManifold();
    }
    return;
  }
  btCollisionDispatcher::defaultNearCallback(pair, d, info);
}
}  // namespace

PhysicsWorld::Impl::Impl() = default;

// The single rule for whether two Bullet objects may touch, shared by the dispatcher and the
// kinematic sweep. It reads layers, triggers and attachment afresh at each call, so changes to
// them count from the next test on.
bool PhysicsWorld::Impl::PairAllowed(const btCollisionObject* a, const btCollisionObject* b) const {
  if (!IsMobile(a) && !IsMobile(b)) return false;
  Collider* ca = AnyColliderOf(a);
  Collider* cb = AnyColliderOf(b);
  if (!ca || !cb) return false;
  GameObject* ga = OwnerOf(a);
  GameObject* gb = OwnerOf(b);
  if (!owner->LayersCollide(ga->layer(), gb->layer())) return false;
  // A body object stands for itself, a lone collider for the body it is attached to. Colliders on
  // child objects therefore do not collide with their own body's compound or with each other.
  Rigidbody* ba = a->getUserIndex() == kBodyObject ? static_cast<Rigidbody*>(a->getUserPointer()) : ca->attached_;
  Rigidbody* bb = b->getUserIndex() == kBodyObject ? static_cast<Rigidbody*>(b->getUserPointer()) : cb->attached_;
  // The null check matters: two sides without a body, such as a character and a plain trigger,
  // would otherwise compare equal and be refused.
  if (ba && ba == bb) return false;
  const bool charA = a->getUserIndex() == kColliderObject && ca->isCharacter();
  const bool charB = b->getUserIndex() == kColliderObject && cb->isCharacter();
  if (charA || charB) {
    // A character moves by its own sweeps: the step only needs its triggers and the dynamic
    // bodies it shoves, and never its own children.
    const Collider* ch = charA ? ca : cb;
    const btCollisionObject* other = charA ? b : a;
    const Collider* oc = charA ? cb : ca;
    if ((charA ? gb : ga)->transform()->IsChildOf(ch->transform())) return false;
    if (oc->isTrigger()) return true;
    // Walls and other solid colliders with an object of their own fall through to the refusal
    // below, as do kinematic bodies that are not triggers.
    if (other->getUserIndex() == kBodyObject && !other->isStaticOrKinematicObject()) return true;
    return false;
  }
  return true;
}

namespace physics_detail {
bool QueryAccepts(const Collider* c, std::uint32_t mask, bool hitTriggers) {
  if (!c || !c->inWorld()) return false;
  if (c->isTrigger() && !hitTriggers) return false;
  return LayerMask(mask).Contains(c->gameObject()->layer());
}
}  // namespace physics_detail

// A body's collider list has the same order as its compound's children, so the child index picks
// the collider. With three colliders, index 2 gives the third, while -1 or 7 falls back to the
// first; a body with no colliders gives null.
Collider* physics_detail::WorldAccess::ColliderOf(const btCollisionObject* o, int childIndex) {
  if (!o) return nullptr;
  if (o->getUserIndex() == kColliderObject) return static_cast<Collider*>(o->getUserPointer());
  if (o->getUserIndex() == kBodyObject) {
    const auto& list = static_cast<Rigidbody*>(o->getUserPointer())->colliders_;
    if (childIndex >= 0 && childIndex < static_cast<int>(list.size())) return list[static_cast<std::size_t>(childIndex)];
    return list.empty() ? nullptr : list.front();
  }
  return nullptr;
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {
  // PairAllowed reads the layer table through this pointer, so it has to be set before any pair is
  // tested.
  impl_->owner = this;
  // All bits set means that every layer starts out colliding with every other, itself included.
  for (auto& m : layerMasks_) m = 0xFFFFFFFFu;
  impl_->dispatcher.setNearCallback(&NearCallback);
  impl_->broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&impl_->pairFilter);
  impl_->world.setGravity(ToBt(gravity_));
  // Sleeping bodies keep their boxes through the step, as Bullet's own option has it.
  impl_->world.setForceUpdateAllAabbs(false);
  // Boxes of moving objects reach ahead of them by half their size, so a fish swimming through the
  // tree is refitted every few frames rather than every frame.
  impl_->broadphase.m_prediction = 1.0f;
}

// Tears the objects down directly rather than through Unregister, so no exit callbacks run here.
// Clearing registered_ turns a later Unregister of the same component into a no-op.
PhysicsWorld::~PhysicsWorld() {
  // Anything still registered lets go of its Bullet objects before the world goes.
  for (Collider* c : std::vector<Collider*>(impl_->colliders)) {
    if (c->object_) impl_->world.removeCollisionObject(c->object_.get());
    c->registered_ = false;
    c->object_.reset();
    c->shape_.reset();
    c->body_ = nullptr;
    c->attached_ = nullptr;
  }
  for (Rigidbody* b : std::vector<Rigidbody*>(impl_->bodies)) {
    if (b->body_) impl_->world.removeRigidBody(b->body_.get());
    b->registered_ = false;
    b->body_.reset();
    b->compound_.reset();
    b->colliders_.clear();
  }
}

PhysicsWorld* PhysicsWorld::Current() {
  Engine* e = Engine::current();
  return e ? &e->GetSystem<PhysicsWorld>() : nullptr;
}

PhysicsWorld* PhysicsWorld::Existing() {
  Engine* e = Engine::current();
  return e ? e->FindSystem<PhysicsWorld>() : nullptr;
}

// Sleeping bodies would ignore a new gravity, hence the wake-up. PushPoses sets each body's own
// gravity again before the next step, honouring useGravity_.
void PhysicsWorld::SetGravity(Vector3 g) {
  gravity_ = g;
  impl_->world.setGravity(ToBt(g));
  for (Rigidbody* b : impl_->bodies) b->WakeUp();
}

// Keeps the table symmetric by writing both rows: ignoring 3 and 5 clears bit 5 of row 3 and bit 3
// of row 5. Layers outside 0 to 31 are left alone, as shifting by them would be undefined.
void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) return;
  if (ignore) {
    layerMasks_[a] &= ~(1u << b);
    layerMasks_[b] &= ~(1u << a);
  } else {
    layerMasks_[a] |= 1u << b;
    layerMasks_[b] |= 1u << a;
  }
}

// One row is enough because the table is symmetric. A layer out of range collides with everything.
bool PhysicsWorld::LayersCollide(int a, int b) const {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) return true;
  return (layerMasks_[a] >> b) & 1u;
}

// --- Registration -------------------------------------------------------------------------

namespace {

// A mobile collider becomes a kinematic object: its transform moves it and Bullet does not
// integrate it. The old kind and response bits are cleared first so that the two kinds cannot both
// be set.
void ApplyObjectFlags(btCollisionObject* o, const Collider* c, bool mobile) {
  int flags = o->getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                                         btCollisionObject::CF_NO_CONTACT_RESPONSE);
  flags |= mobile ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  // Bullet still reports contacts for such an object but does not push anything with them, which
  // is what the trigger events rely on.
  if (c->isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  o->setCollisionFlags(flags);
  if (mobile) o->setActivationState(DISABLE_DEACTIVATION);
}

// The mask of an immobile object leaves out the static group, so by group and mask two immobile
// objects never match, while a mobile one matches both kinds.
void BroadphaseFilter(bool mobile, int& group, int& mask) {
  if (mobile) {
    group = btBroadphaseProxy::DefaultFilter;
    mask = btBroadphaseProxy::AllFilter;
  } else {
    group = btBroadphaseProxy::StaticFilter;
    mask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
  }
}

}  // namespace

// Does nothing for a collider already registered or without a game object. The shape is built with
// the scale baked in, and the pose, scale and transform version are recorded so that PushPoses can
// tell later changes.
void PhysicsWorld::Register(Collider* c) {
  if (c->registered_ || !c->gameObject()) return;
  c->registered_ = true;
  Rigidbody* rb = c->GetComponentInParent<Rigidbody>();
  // A body that is not registered yet counts as absent. When it registers, RefreshCollidersOf
  // registers this collider again and attaches it.
  if (rb && !rb->registered_) rb = nullptr;
  c->attached_ = rb;
  Transform* t = c->transform();
  const Vector3 pos = t->position();
  const Quaternion rot = t->rotation();
  const Vector3 scale = Abs(t->lossyScale());
  c->syncedPosition_ = pos;
  c->syncedRotation_ = rot;
  c->syncedScale_ = scale;
  c->syncedVersion_ = t->worldVersion();
  c->shape_ = c->BuildShape(scale);
  impl_->colliders.push_back(c);

  // Characters keep a collision object of their own even beside a body, since PairAllowed
  // recognises them by that kind of object.
  if (rb && rb->gameObject() == c->gameObject() && !c->isCharacter()) {
    c->body_ = rb;
    rb->colliders_.push_back(c);
    // The compound takes a raw pointer to the shape, which is why the shape was built above before
    // this call.
    RebuildBody(rb);
    return;
  }
  c->object_ = std::make_unique<btCollisionObject>();
  btCollisionObject* o = c->object_.get();
  o->setCollisionShape(c->shape_.get());
  o->setUserPointer(c);
  o->setUserIndex(kColliderObject);
  o->setUserIndex2(PhysicsDynamicsWorld::kNeverMoved);
  Vector3 center;
  Quaternion frame;
  c->WorldFrame(pos, rot, scale, center, frame);
  o->setWorldTransform(MakeTransform(center, frame));
  o->setInterpolationWorldTransform(o->getWorldTransform());
  const bool mobile = rb != nullptr || c->isCharacter();
  ApplyObjectFlags(o, c, mobile);
  int group, mask;
  BroadphaseFilter(mobile, group, mask);
  impl_->world.addCollisionObject(o, group, mask);
}

// The order matters: the Bullet object or compound child has to leave the world before its shape
// is freed, and the collider has to be fully detached before DropPairsOf runs callbacks.
void PhysicsWorld::Unregister(Collider* c) {
  if (!c->registered_) return;
  c->registered_ = false;
  auto& list = impl_->colliders;
  list.erase(std::remove(list.begin(), list.end(), c), list.end());
  auto& swept = impl_->swept;
  // Sweeps recorded but not dispatched yet hold raw pointers to the collider, so they go with it.
  swept.erase(std::remove_if(swept.begin(), swept.end(), [c](const Touch& t) { return t.a == c || t.b == c; }),
              swept.end());
  if (Rigidbody* rb = c->body_) {
    auto& members = rb->colliders_;
    members.erase(std::remove(members.begin(), members.end(), c), members.end());
    c->body_ = nullptr;
    // The rebuild drops the child from the compound before shape_ is freed below. It is skipped
    // when the body itself is leaving, as that has already cleared registered_ and taken the body
    // out.
    if (rb->registered_) RebuildBody(rb);
  } else if (c->object_) {
    impl_->world.removeCollisionObject(c->object_.get());
  }
  c->object_.reset();
  c->shape_.reset();
  c->attached_ = nullptr;
  // Bodies asleep on what just left must notice it is gone.
  WakeBodies();
  // With trigger pairs open this can call user code at once, so it comes last.
  DropPairsOf(c);
}

// Only sleeping bodies are touched: activating one that is awake would restart its countdown to
// sleep. Kinematic bodies do not sleep.
void PhysicsWorld::WakeBodies() {
  for (Rigidbody* b : impl_->bodies)
    if (!b->isKinematic_ && b->body_->getActivationState() == ISLAND_SLEEPING) b->body_->activate(true);
}

// Begins with an empty compound; RebuildBody fills it and adds the body to the world, then
// RefreshCollidersOf brings in colliders that were registered before the body.
void PhysicsWorld::Register(Rigidbody* b) {
  if (b->registered_ || !b->gameObject()) return;
  b->registered_ = true;
  impl_->bodies.push_back(b);
  Transform* t = b->transform();
  // The synced pose is the last one exchanged with Bullet, used to detect changes. The step pose
  // is the one at the last fixed step, from which kinematic sweeps start.
  b->syncedPosition_ = b->stepPosition_ = t->position();
  b->syncedRotation_ = b->stepRotation_ = t->rotation();
  b->compound_ = std::make_unique<btCompoundShape>();
  // The null argument is the motion state: without one Bullet does not write poses back itself,
  // and PullPoses does it.
  btRigidBody::btRigidBodyConstructionInfo info(b->mass_, nullptr, b->compound_.get());
  b->body_ = std::make_unique<btRigidBody>(info);
  b->body_->setUserPointer(b);
  b->body_->setUserIndex(kBodyObject);
  b->body_->setWorldTransform(MakeTransform(b->syncedPosition_, b->syncedRotation_));
  b->body_->setInterpolationWorldTransform(b->body_->getWorldTransform());
  // Restores the velocity that Unregister saved, so a dynamic body keeps its motion across removal
  // and return. For a kinematic body ConfigureBody sets it back to zero.
  b->body_->setLinearVelocity(ToBt(b->pendingVelocity_));
  b->body_->setAngularVelocity(ToBt(b->pendingAngularVelocity_));
  RebuildBody(b);
  RefreshCollidersOf(b);
}

void PhysicsWorld::Unregister(Rigidbody* b) {
  if (!b->registered_) return;
  // The velocities live in the Bullet body, which is destroyed below, so they are read first.
  b->pendingVelocity_ = FromBt(b->body_->getLinearVelocity());
  b->pendingAngularVelocity_ = FromBt(b->body_->getAngularVelocity());
  // Cleared before the colliders are handled: Unregister then skips the rebuild of this body, and
  // Register no longer attaches anything to it.
  b->registered_ = false;
  if (b->body_->isInWorld()) impl_->world.removeRigidBody(b->body_.get());
  auto& bodies = impl_->bodies;
  bodies.erase(std::remove(bodies.begin(), bodies.end(), b), bodies.end());
  // Its colliders stay in the world as plain ones (or leave with their object).
  std::vector<Collider*> affected = b->colliders_;
  for (Collider* c : impl_->colliders)
    if (c->attached_ == b && std::find(affected.begin(), affected.end(), c) == affected.end()) affected.push_back(c);
  // Each collider leaves and, if still enabled and alive, returns as a plain one. Its open trigger
  // pairs end with an exit on the way, and a later step can enter them anew.
  for (Collider* c : affected) {
    Unregister(c);
    if (c->isActiveAndEnabled() && c->alive()) Register(c);
  }
  b->colliders_.clear();
  // The body points at the compound, so it goes first.
  b->body_.reset();
  b->compound_.reset();
}

// Takes over registered colliders on this object and below it. Those already in the compound are
// skipped, and so are those whose search upward finds another body.
void PhysicsWorld::RefreshCollidersOf(Rigidbody* b) {
  for (Collider* c : b->GetComponentsInChildren<Collider>()) {
    if (!c->registered_ || c->body_ == b) continue;
    if (c->GetComponentInParent<Rigidbody>() != b) continue;
    Unregister(c);
    Register(c);
  }
}

// Takes the body out of the world, builds a fresh compound and adds it again. Shape, mass and
// flags are all set before the body returns, because Bullet reads them when it is added.
void PhysicsWorld::RebuildBody(Rigidbody* b) {
  btRigidBody* body = b->body_.get();
  if (body->isInWorld()) impl_->world.removeRigidBody(body);
  b->compound_ = std::make_unique<btCompoundShape>();
  const Vector3 scale = Abs(b->transform()->lossyScale());
  bool allTriggers = !b->colliders_.empty();
  for (std::size_t i = 0; i < b->colliders_.size(); ++i) {
    Collider* c = b->colliders_[i];
    // Keeps the index equal to the position in colliders_, which ColliderOf depends on.
    c->childIndex_ = static_cast<int>(i);
    // The body's transform carries no scale, so the offset takes it in: a centre at (0, 1, 0)
    // under scale 2 sits at (0, 2, 0). The shape itself was already built scaled.
    const Vector3 offset = Vector3::Scale(c->ShapeCenter(), scale);
    b->compound_->addChildShape(MakeTransform(offset, Quaternion::identity), c->shape_.get());
    allTriggers = allTriggers && c->isTrigger();
  }
  body->setCollisionShape(b->compound_.get());
  ConfigureBody(b);
  int flags = body->getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
  // The flag covers the whole body, so a single solid child keeps the contact response on. A body
  // without colliders does not get the flag either.
  if (allTriggers) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  body->setCollisionFlags(flags);
  int group, mask;
  BroadphaseFilter(true, group, mask);
  impl_->world.addRigidBody(body, group, mask);
  // Must follow addRigidBody, which gives a dynamic body the world's gravity and would overwrite a
  // body that has useGravity_ off.
  body->setGravity(b->useGravity_ && !b->isKinematic_ ? ToBt(gravity_) : btVector3(0, 0, 0));
}

// Applies kind, mass, damping and frozen axes to the Bullet body. A drag d becomes the damping 1 -
// exp(-d), so that speed decays as exp(-d * t): drag 1 gives about 0.632 and leaves some 37
// percent of the speed after a second.
void PhysicsWorld::ConfigureBody(Rigidbody* b) {
  btRigidBody* body = b->body_.get();
  int flags = body->getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (b->isKinematic_) {
    body->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    body->setMassProps(0, btVector3(0, 0, 0));
    body->setActivationState(DISABLE_DEACTIVATION);
    body->setLinearVelocity(btVector3(0, 0, 0));
    body->setAngularVelocity(btVector3(0, 0, 0));
  } else {
    body->setCollisionFlags(flags);
    // Bullet takes zero mass to mean static, so a dynamic body is held above it.
    const float mass = std::max(b->mass_, 1e-4f);
    btVector3 inertia(0, 0, 0);
    if (b->compound_->getNumChildShapes() > 0) {
      b->compound_->calculateLocalInertia(mass, inertia);
    } else {
      // Without shapes there is nothing to derive inertia from. Zero would make Bullet refuse to
      // turn the body, so a small value proportional to mass is used.
      inertia.setValue(0.1f * mass, 0.1f * mass, 0.1f * mass);
    }
    body->setMassProps(mass, inertia);
    // The plain setter does not leave DISABLE_DEACTIVATION, so a body that was kinematic has to be
    // forced out of it or it would never sleep again.
    if (body->getActivationState() == DISABLE_DEACTIVATION) body->forceActivationState(ACTIVE_TAG);
    body->activate(true);
    // A fast body sweeps its motion so it does not pass through thin colliders.
    btVector3 mn, mx;
    if (b->compound_->getNumChildShapes() > 0) {
      b->compound_->getAabb(btTransform::getIdentity(), mn, mx);
      const btVector3 ext = (mx - mn) * 0.5f;
      // For a 1 x 0.2 x 1 box, margins aside, the half extents are 0.5, 0.1 and 0.5: sweeping
      // begins once a step moves it more than 0.1, with a sphere of radius 0.08. The floor of 0.01
      // keeps the threshold above zero, which would switch sweeping off.
      const float smallest = std::max(0.01f, std::min({ext.x(), ext.y(), ext.z()}));
      body->setCcdMotionThreshold(smallest);
      body->setCcdSweptSphereRadius(smallest * 0.8f);
    }
  }
  body->updateInertiaTensor();
  // Drag is a per-second damping; Bullet's is the fraction lost per second.
  body->setDamping(1.0f - std::exp(-std::max(0.0f, b->drag_)), 1.0f - std::exp(-std::max(0.0f, b->angularDrag_)));
  const auto c = b->constraints_;
  // A factor of 0 removes all motion along that axis, and 1 leaves it alone.
  body->setLinearFactor(btVector3(HasFlag(c, RigidbodyConstraints::FreezePositionX) ? 0 : 1,
                                  HasFlag(c, RigidbodyConstraints::FreezePositionY) ? 0 : 1,
                                  HasFlag(c, RigidbodyConstraints::FreezePositionZ) ? 0 : 1));
  body->setAngularFactor(btVector3(HasFlag(c, RigidbodyConstraints::FreezeRotationX) ? 0 : 1,
                                   HasFlag(c, RigidbodyConstraints::FreezeRotationY) ? 0 : 1,
                                   HasFlag(c, RigidbodyConstraints::FreezeRotationZ) ? 0 : 1));
}

// Goes through full removal and return, so shape, scale and attachment are all worked out again.
// Open trigger pairs get their exit between the two calls unless events are being dispatched.
void PhysicsWorld::RebuildCollider(Collider* c) {
  if (!c->registered_) return;
  Unregister(c);
  Register(c);
}

// A body met first may register the object's own colliders again as plain ones; the loop then
// removes them when it reaches them.
void PhysicsWorld::OnObjectDestroyed(GameObject* obj) {
  for (Component* comp : obj->components()) {
    if (auto* c = dynamic_cast<Collider*>(comp)) Unregister(c);
    if (auto* b = dynamic_cast<Rigidbody*>(comp)) Unregister(b);
  }
}

// --- Keeping Bullet in step with the transforms ---------------------------------------------

void PhysicsWorld::SyncTransforms() {
  PushPoses(false);
  syncedFrame_ = Time::frameCount();
}

// Without autoSyncTransforms the poses are pushed at most once a frame here, so a transform moved
// after that is seen by queries only from the next sync.
void PhysicsWorld::SyncForQuery() {
  if (autoSyncTransforms || syncedFrame_ != Time::frameCount()) SyncTransforms();
}

// Serves both queries and the step. With forStep false it only copies poses that changed; pending
// moves, gravity and kinematic sweeps wait for the step.
void PhysicsWorld::PushPoses(bool forStep) {
  bool staticMoved = false;
  // Colliders that do not belong to a compound follow their transforms.
  for (std::size_t i = 0; i < impl_->colliders.size(); ++i) {
    Collider* c = impl_->colliders[i];
    if (c->body_ || !c->object_) continue;
    Transform* t = c->transform();
    // Most colliders of a lake stand still: their transforms say so without being read.
    if (t->worldVersion() == c->syncedVersion_) continue;
    const Vector3 scale = Abs(t->lossyScale());
    // Scale is baked into the shape, so a change needs a new one. Register records the new pose as
    // well, leaving nothing more to do for this collider.
    if (Moved(scale, c->syncedScale_)) {
      RebuildCollider(c);
      continue;
    }
    const Vector3 pos = t->position();
    const Quaternion rot = t->rotation();
    // The version is stored even if the move proves too small to pass on. The synced pose stays as
    // it was, so tiny moves add up against it until they cross the limit.
    c->syncedVersion_ = t->worldVersion();
    if (!Moved(pos, c->syncedPosition_) && !Turned(rot, c->syncedRotation_)) continue;
    c->syncedPosition_ = pos;
    c->syncedRotation_ = rot;
    Vector3 center;
    Quaternion frame;
    c->WorldFrame(pos, rot, scale, center, frame);
    c->object_->setWorldTransform(MakeTransform(center, frame));
    c->object_->setUserIndex2(PhysicsDynamicsWorld::kMoved);
    impl_->world.RefreshBox(c->object_.get());
    staticMoved = staticMoved || c->object_->isStaticObject();
  }
  // A sleeping body does not notice its support moving away. One wake after the loop serves all
  // the colliders that moved.
  if (staticMoved) WakeBodies();
  for (Rigidbody* b : impl_->bodies) {
    Transform* t = b->transform();
    if (b->hasMovePosition_ || b->hasMoveRotation_) {
      if (!forStep) continue;  // the move belongs to the step
      // Written to the transform first, so that the pose read below already includes the move. The
      // flags are then cleared, making each request last one step.
      if (b->hasMovePosition_) t->SetPosition(b->movePosition_);
      if (b->hasMoveRotation_) t->SetRotation(b->moveRotation_);
      b->hasMovePosition_ = b->hasMoveRotation_ = false;
    }
    const Vector3 pos = t->position();
    const Quaternion rot = t->rotation();
    btRigidBody* body = b->body_.get();
    if (forStep) {
      // The solver changes velocity on impact, so callbacks need the value from before it to
      // report how hard two things met.
      b->velocityBeforeStep_ = FromBt(body->getLinearVelocity());
      body->setGravity(b->useGravity_ && !b->isKinematic_ ? ToBt(gravity_) : btVector3(0, 0, 0));
      if (b->isKinematic_ && (Moved(pos, b->stepPosition_) || Turned(rot, b->stepRotation_))) {
        // Sweeps from the last step's pose rather than the synced one, which a query may have
        // moved forward in the meantime.
        SweepKinematic(b, b->stepPosition_, b->stepRotation_, pos, rot);
      }
      b->stepPosition_ = pos;
      b->stepRotation_ = rot;
    }
    if (!Moved(pos, b->syncedPosition_) && !Turned(rot, b->syncedRotation_)) continue;
    b->syncedPosition_ = pos;
    b->syncedRotation_ = rot;
    body->setWorldTransform(MakeTransform(pos, rot));
    // A kinematic body keeps its old interpolation pose, since Bullet derives its velocity during
    // the step from the difference between that and the new pose.
    if (!b->isKinematic_) {
      // A dynamic body whose transform was set jumps there.
      body->setInterpolationWorldTransform(body->getWorldTransform());
      body->activate(true);
    }
    // The box is updated now so that a query made before the next step finds the body at its new
    // place.
    impl_->world.updateSingleAabb(body);
  }
}

void PhysicsWorld::PullPoses() {
  for (Rigidbody* b : impl_->bodies) {
    if (b->isKinematic_) continue;
    const btTransform& tr = b->body_->getWorldTransform();
    Transform* t = b->transform();
    t->SetPosition(FromBt(tr.getOrigin()));
    t->SetRotation(FromBt(tr.getRotation()));
    // Reads the pose back rather than keeping Bullet's numbers: a parent's transform can round it,
    // and the next PushPoses would take the difference for a move and wake the body.
    b->syncedPosition_ = b->stepPosition_ = t->position();
    b->syncedRotation_ = b->stepRotation_ = t->rotation();
  }
}

namespace {

// Gathers what a kinematic body's shape meets between its last pose and its new one.
struct KinematicSweep : btCollisionWorld::ConvexResultCallback {
  const WorldImpl* impl;
  const btCollisionObject* self;
  struct Hit {
    Collider* collider;
    float fraction;
    Vector3 point, normal;
  };
  std::vector<Hit> hits;

  // Replaces Bullet's group and mask test with the rule used for contacts, and keeps the body from
  // hitting itself.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (o == self) return false;
    return impl->PairAllowed(self, o);
  }
  // Returns the closest fraction unchanged in all cases, so Bullet does not shorten the sweep and
  // farther colliders are reported too. Each collider keeps its nearest hit: 0.7 followed by 0.4
  // leaves 0.4.
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    // For a compound Bullet puts the child index in the triangle index, which is what ColliderOf
    // expects.
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = ColliderOf(r.m_hitCollisionObject, child);
    if (!c) return m_closestHitFraction;
    const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                           : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    for (auto& h : hits) {
      if (h.collider == c) {
        if (r.m_hitFraction < h.fraction) h = {c, r.m_hitFraction, FromBt(r.m_hitPointLocal), FromBt(n)};
        return m_closestHitFraction;
      }
    }
    hits.push_back({c, r.m_hitFraction, FromBt(r.m_hitPointLocal), FromBt(n)});
    return m_closestHitFraction;
  }
};

}  // namespace

// Records touches for colliders passed over between two steps, which the step would miss as it
// sees only the final pose. It does not stop the body, which still ends at its target.
void PhysicsWorld::SweepKinematic(Rigidbody* b, Vector3 fromPos, Quaternion fromRot, Vector3 toPos, Quaternion toRot) {
  // Only a move longer than the shape is worth sweeping: shorter ones overlap in the step itself.
  btVector3 mn, mx;
  if (b->compound_->getNumChildShapes() == 0) return;
  b->compound_->getAabb(btTransform::getIdentity(), mn, mx);
  const btVector3 ext = (mx - mn) * 0.5f;
  const float smallest = std::min({ext.x(), ext.y(), ext.z()});
  // With half extents of 0.5, 0.1 and 0.5, a move of 0.05 is skipped and one of 0.3 is swept.
  // Turning alone does not cause a sweep.
  if ((toPos - fromPos).magnitude() < smallest) return;
  const btTransform from = MakeTransform(fromPos, fromRot);
  const btTransform to = MakeTransform(toPos, toRot);
  // Each child is swept by itself so that a hit can be credited to the right collider. Shapes that
  // are not convex are passed over, as Bullet's sweep takes convex ones only.
  for (int i = 0; i < b->compound_->getNumChildShapes(); ++i) {
    auto* shape = b->compound_->getChildShape(i);
    if (!shape->isConvex()) continue;
    Collider* mine = b->colliders_[static_cast<std::size_t>(i)];
    const btTransform& local = b->compound_->getChildTransform(i);
    KinematicSweep sweep;
    sweep.impl = impl_.get();
    sweep.self = b->body_.get();
    impl_->world.convexSweepTest(static_cast<btConvexShape*>(shape), from * local, to * local, sweep);
    // Solid colliders block the sweep: triggers beyond the first solid one are not reached.
    float block = 2.0f;
    for (const auto& h : sweep.hits)
      if (!h.collider->isTrigger() && !mine->isTrigger()) block = std::min(block, h.fraction);
    for (const auto& h : sweep.hits) {
      // Take a solid child with a trigger at 0.3, a wall at 0.5 and a trigger at 0.8: the first
      // two are kept and the last is dropped. If nothing blocks, the limit of 2 lies beyond any
      // fraction.
      if (h.fraction > block) continue;
      Touch touch;
      touch.a = mine;
      touch.b = h.collider;
      touch.trigger = mine->isTrigger() || h.collider->isTrigger();
      // Zero passes both enter limits and the stay limit, so a swept touch counts in any case.
      touch.minSeparation = 0;
      touch.contacts.push_back({h.point, h.normal, 0, mine, h.collider});
      impl_->swept.push_back(std::move(touch));
    }
  }
}

// --- The step and its callbacks -------------------------------------------------------------

void PhysicsWorld::OnFixedStep() {
  PushPoses(true);
  syncedFrame_ = Time::frameCount();
  impl_->world.setGravity(ToBt(gravity_));
  const float dt = Time::fixedDeltaTime();
  // With zero substeps Bullet advances by exactly dt, without accumulating or interpolating time
  // of its own.
  if (dt > 0) impl_->world.stepSimulation(dt, 0);
  // Has to change before CollectAndDispatch, which treats a pair whose seenStep differs from this
  // count as ended.
  ++stepCount_;
  // Runs before the events so that callbacks see the transforms where the step left them.
  PullPoses();
  CollectAndDispatch();
}

namespace {

bool HasMover(Collider* c) { return c->attachedRigidbody() != nullptr || dynamic_cast<CharacterController*>(c); }

// Builds one side's view of a collision. The stored normal suits the first collider of the pair,
// so the second side asks for it flipped; points are copied, leaving the shared list intact for
// the other side.
Collision MakeCollision(Collider* self, Collider* other, Vector3 relativeVelocity,
                        const std::vector<ContactPoint>& contacts, bool flip) {
  Collision col;
  col.collider = other;
  col.gameObject = other->gameObject();
  col.rigidbody = other->attachedRigidbody();
  col.relativeVelocity = relativeVelocity;
  col.contacts.reserve(contacts.size());
  for (ContactPoint p : contacts) {
    if (flip) p.normal = -p.normal;
    p.thisCollider = self;
    p.otherCollider = other;
    col.contacts.push_back(p);
  }
  return col;
}

}  // namespace

// Merges swept and simulated contacts into one touch per collider pair, compares them with the
// pairs kept from earlier steps, then delivers the resulting events.
void PhysicsWorld::CollectAndDispatch() {
  std::vector<Touch> touches = std::move(impl_->swept);
  impl_->swept.clear();
  // Order each pair by address so one pair is one entry, whichever side Bullet put first.
  auto normalise = [](Touch& t) {
    if (t.a > t.b) {
      std::swap(t.a, t.b);
      for (auto& p : t.contacts) {
        p.normal = -p.normal;
        std::swap(p.thisCollider, p.otherCollider);
      }
    }
  };
  for (auto& t : touches) normalise(t);

  std::unordered_map<PairKey, std::size_t, PairKeyHash> index;
  for (std::size_t i = 0; i < touches.size(); ++i) index[{touches[i].a, touches[i].b}] = i;

  btDispatcher& d = impl_->dispatcher;
  const int manifolds = d.getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    btPersistentManifold* man = d.getManifoldByIndexInternal(m);
    const int n = man->getNumContacts();
    if (n == 0) continue;
    const btCollisionObject* o0 = man->getBody0();
    const btCollisionObject* o1 = man->getBody1();
    // Colliders are looked up for each contact, since one manifold between compound bodies can
    // hold contacts of several children.
    for (int k = 0; k < n; ++k) {
      const btManifoldPoint& pt = man->getContactPoint(k);
      Collider* c0 = ColliderOf(o0, pt.m_index0);
      Collider* c1 = ColliderOf(o1, pt.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      // Bullet's normal points from body 1 toward body 0.
      ContactPoint cp{FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f), FromBt(pt.m_normalWorldOnB),
                      pt.getDistance(), c0, c1};
      Collider* a = c0;
      Collider* b = c1;
      if (a > b) {
        std::swap(a, b);
        cp.normal = -cp.normal;
        std::swap(cp.thisCollider, cp.otherCollider);
      }
      // If the pair is new, its index is the slot the touch is about to take at the end of the
      // list; otherwise the contact joins the existing touch.
      auto [it, inserted] = index.try_emplace(PairKey{a, b}, touches.size());
      if (inserted) {
        Touch t;
        t.a = a;
        t.b = b;
        t.trigger = a->isTrigger() || b->isTrigger();
        touches.push_back(std::move(t));
      }
      Touch& t = touches[it->second];
      // The closest or deepest contact speaks for the pair: separations of 0.015 and -0.01 give
      // -0.01.
      t.minSeparation = std::min(t.minSeparation, cp.separation);
      t.contacts.push_back(cp);
    }
  }

  struct Event {
    enum Kind { CollisionEnter, TriggerEnter, TriggerStay, TriggerExit } kind;
    Collider* a;
    Collider* b;
    // A callback may destroy either collider before its turn comes, so the references are tested
    // at delivery while the raw pointers only name the two sides.
    Ref<Collider> ra, rb;
    std::vector<ContactPoint> contacts;
  };
  // Filled completely before any callback runs, because a callback that unregisters a collider
  // erases from pairs and would break the loops over it.
  std::vector<Event> events;
  const std::int64_t step = stepCount_;
  for (auto& t : touches) {
    // Trigger pairs need a body or a character on one side. Solid pairs need a body and leave
    // characters out.
    const bool qualifies = t.trigger ? (HasMover(t.a) || HasMover(t.b))
                                     : (!t.a->isCharacter() && !t.b->isCharacter() &&
                                        (t.a->attachedRigidbody() || t.b->attachedRigidbody()));
    if (!qualifies) continue;
    const PairKey key{t.a, t.b};
    auto it = impl_->pairs.find(key);
    if (it != impl_->pairs.end()) {
      // Skipping here leaves seenStep old, so the loop below ends the pair in this same step.
      if (t.minSeparation > kStaySeparation) continue;
      it->second.seenStep = step;
      if (it->second.trigger) events.push_back({Event::TriggerStay, t.a, t.b, t.a, t.b, {}});
      continue;
    }
    if (t.minSeparation > (t.trigger ? kTriggerEnterSeparation : kCollisionEnterSeparation)) continue;
    impl_->pairs.emplace(key, PairState{t.a, t.b, t.trigger, step});
    events.push_back({t.trigger ? Event::TriggerEnter : Event::CollisionEnter, t.a, t.b, t.a, t.b, std::move(t.contacts)});
  }
  // Drops the pairs not confirmed in this step. Solid ones end silently, as there is no exit event
  // for them.
  for (auto it = impl_->pairs.begin(); it != impl_->pairs.end();) {
    if (it->second.seenStep == step) {
      ++it;
      continue;
    }
    if (it->second.trigger) {
      events.push_back({Event::TriggerExit, const_cast<Collider*>(it->first.a), const_cast<Collider*>(it->first.b),
                        it->second.a, it->second.b, {}});
    }
    it = impl_->pairs.erase(it);
  }

  // A dynamic body reports its speed from before the solver ran, a kinematic one its current
  // velocity, and anything without a body or character zero.
  auto velocityOf = [](Collider* c) {
    if (Rigidbody* b = c->attachedRigidbody()) return b->isKinematic_ ? b->velocity() : b->velocityBeforeStep_;
    if (auto* cc = dynamic_cast<CharacterController*>(c)) return cc->velocity();
    return Vector3::zero;
  };
  // While this is set, DropPairsOf only queues its exits, so removing a collider inside a callback
  // does not start further callbacks in the middle of an event.
  impl_->dispatching = true;
  for (auto& e : events) {
    // Each side hears about the other as long as it is still there itself.
    switch (e.kind) {
      case Event::CollisionEnter: {
        if (e.ra) {
          // Relative velocity is the other side's minus one's own: a body falling at (0, -5, 0)
          // onto still ground gives the ground (0, -5, 0) and the body (0, 5, 0).
          const Collision col = MakeCollision(e.a, e.b, velocityOf(e.b) - velocityOf(e.a), e.contacts, false);
          ForEachReceiver(e.a, [&](Component* c) { c->OnCollisionEnter(col); });
        }
        if (e.rb) {
          const Collision col = MakeCollision(e.b, e.a, velocityOf(e.a) - velocityOf(e.b), e.contacts, true);
          ForEachReceiver(e.b, [&](Component* c) { c->OnCollisionEnter(col); });
        }
        break;
      }
      case Event::TriggerEnter:
        if (e.ra) ForEachReceiver(e.a, [&](Component* c) { c->OnTriggerEnter(e.b); });
        if (e.rb) ForEachReceiver(e.b, [&](Component* c) { c->OnTriggerEnter(e.a); });
        break;
      case Event::TriggerStay:
        if (e.ra && e.rb) {
          ForEachReceiver(e.a, [&](Component* c) { c->OnTriggerStay(e.b); });
          // Tested again because the first side's callbacks may have destroyed this one.
          if (e.rb) ForEachReceiver(e.b, [&](Component* c) { c->OnTriggerStay(e.a); });
        }
        break;
      case Event::TriggerExit:
        if (e.ra) ForEachReceiver(e.a, [&](Component* c) { c->OnTriggerExit(e.b); });
        if (e.rb) ForEachReceiver(e.b, [&](Component* c) { c->OnTriggerExit(e.a); });
        break;
    }
  }
  DeliverPendingExits();
  impl_->dispatching = false;
}

// Ends the collider's pairs at once, because a later step would no longer find it. Solid pairs
// just vanish, while trigger pairs queue an exit for both sides.
void PhysicsWorld::DropPairsOf(Collider* c) {
  for (auto it = impl_->pairs.begin(); it != impl_->pairs.end();) {
    if (it->first.a != c && it->first.b != c) {
      ++it;
      continue;
    }
    if (it->second.trigger) {
      Collider* other = const_cast<Collider*>(it->first.a == c ? it->first.b : it->first.a);
      impl_->pendingExits.push_back({c, other, Ref<Collider>(c)});
    }
    it = impl_->pairs.erase(it);
  }
  // Outside event delivery the exits go out right away. The flag is raised meanwhile, so a
  // collider removed by one of these callbacks adds to the queue instead of recursing.
  if (!impl_->dispatching) {
    impl_->dispatching = true;
    DeliverPendingExits();
    impl_->dispatching = false;
  }
}

// Takes the queue in batches, since callbacks may append to it while a batch is being walked, and
// repeats until nothing new arrives.
void PhysicsWorld::DeliverPendingExits() {
  while (!impl_->pendingExits.empty()) {
    auto exits = std::move(impl_->pendingExits);
    impl_->pendingExits.clear();
    for (auto& e : exits) {
      Collider* other = e.other.rawUnchecked();
      // The leaving side may be on its way out, but its memory lasts until the end of the frame.
      if (e.leavingRef) ForEachReceiver(e.leaving, [&](Component* c) { c->OnTriggerExit(other); });
      if (e.other) ForEachReceiver(other, [&](Component* c) { c->OnTriggerExit(e.leaving); });
    }
  }
}
