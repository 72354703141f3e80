#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class btRigidBody;
class btCompoundShape;
class Collider;
class PhysicsWorld;
namespace physics_detail {
struct WorldAccess;
}

/// How AddForce and AddTorque read their argument.
enum class ForceMode {
  /// Continuous force (newtons), over the next physics step.
  Force,
  /// Continuous acceleration, whatever the mass.
  Acceleration,
  /// Instant impulse (newton seconds).
  Impulse,
  /// Instant change of velocity, whatever the mass.
  VelocityChange,
};

/// Axes along which a body may not move or turn.
enum class RigidbodyConstraints : std::uint8_t {
  None = 0,
  FreezePositionX = 1 << 0,
  FreezePositionY = 1 << 1,
  FreezePositionZ = 1 << 2,
  FreezeRotationX = 1 << 3,
  FreezeRotationY = 1 << 4,
  FreezeRotationZ = 1 << 5,
  FreezePosition = 0b000111,
  FreezeRotation = 0b111000,
  FreezeAll = 0b111111,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool HasFlag(RigidbodyConstraints a, RigidbodyConstraints b) {
  return (static_cast<std::uint8_t>(a) & static_cast<std::uint8_t>(b)) != 0;
}

/// Smoothing between physics steps; the engine draws the stepped pose, so this is only kept.
enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };

/// Puts its object under the physics world's control: gravity, forces and contacts move it
/// (or, when kinematic, its transform moves it and it pushes others). The colliders on its own
/// object form its shape; colliders on child objects follow the transform and report this body.
class Rigidbody : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void SetMass(float m);
  /// Linear damping per second.
  float drag() const { return drag_; }
  void SetDrag(float d);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float d);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool value) { useGravity_ = value; }
  /// A kinematic body follows its transform (or MovePosition) and is not moved by forces.
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool value);
  RigidbodyConstraints constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints c);
  RigidbodyInterpolation interpolation() const { return interpolation_; }
  void SetInterpolation(RigidbodyInterpolation i) { interpolation_ = i; }

  Vector3 velocity() const;
  void SetVelocity(Vector3 v);
  /// Radians per second.
  Vector3 angularVelocity() const;
  void SetAngularVelocity(Vector3 w);

  /// Pose of the body in the world; setting it teleports the body and its transform.
  Vector3 position() const;
  void SetPosition(Vector3 p);
  Quaternion rotation() const;
  void SetRotation(Quaternion q);
  /// Moves the body to the pose during the next physics step (a kinematic body sweeps there).
  void MovePosition(Vector3 p);
  void MoveRotation(Quaternion q);

  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);

  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  bool wantsFrameCalls() const override { return false; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend class Collider;
  friend struct physics_detail::WorldAccess;
  void Reconfigure();

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
  // Values set while the body is out of the world, applied when it joins.
  Vector3 pendingVelocity_, pendingAngularVelocity_;

  // State owned by the physics world while the body is registered.
  bool registered_ = false;
  std::unique_ptr<btCompoundShape> compound_;
  std::unique_ptr<btRigidBody> body_;
  std::vector<Collider*> colliders_;  // compound children, by child index
  bool hasMovePosition_ = false, hasMoveRotation_ = false;
  Vector3 movePosition_;
  Quaternion moveRotation_;
  Vector3 syncedPosition_, stepPosition_;
  Vector3 velocityBeforeStep_;  // what contacts report: the solver has already stopped the body
  Quaternion syncedRotation_, stepRotation_;
};
