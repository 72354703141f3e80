#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Math.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Component.h"

class btCollisionObject;
class btCollisionShape;
class PhysicsWorld;
class Rigidbody;

/// A shape that other colliders, rays and sweeps can touch. It takes part in the world while it is
/// enabled and its object is active; its layer is its object's layer.
class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  /// A trigger reports overlaps (OnTriggerEnter/Stay/Exit) instead of blocking.
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool value);
  /// The rigid body on this object or the nearest one above it, if any.
  Rigidbody* attachedRigidbody() const;
  /// World-space box around the shape.
  Bounds bounds() const;
  int layer() const;
  /// The point on or inside the collider nearest to position; position itself when inside.
  Vector3 ClosestPoint(Vector3 position) const;
  /// True when the point lies inside or on the shape.
  bool ContainsPoint(Vector3 position) const;
  /// True when a sphere overlaps or touches the shape.
  bool OverlapsSphere(Vector3 center, float radius) const;

  /// Whether the collider is part of the physics world now.
  bool inWorld() const { return registered_; }

  bool wantsFrameCalls() const override { return false; }
  void OnEnable() override;
  void OnDisable() override;

 protected:
  /// The shape at the given world scale, centred on the collider's own origin (center applied apart).
  virtual std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const = 0;
  /// Offset of the shape from the object's origin, in the object's unscaled local space.
  virtual Vector3 ShapeCenter() const { return Vector3::zero; }
  /// Exact answers in the shape's own frame (origin at the centre, world scale); the default asks Bullet.
  virtual Vector3 LocalClosestPoint(Vector3 p) const;
  virtual bool LocalContains(Vector3 p) const;
  /// The nearest point of the convex shape to p and how far p lies outside it; false for a shape
  /// that is not convex or a query that fails.
  bool LocalPointQuery(Vector3 p, Vector3& closest, float& distance) const;
  virtual bool LocalOverlapsSphere(Vector3 p, float radius) const {
    return (LocalClosestPoint(p) - p).sqrMagnitude() <= radius * radius;
  }
  /// Computes the world-scale sizes the Local* functions use.
  virtual void Measure(Vector3 scale) const = 0;
  /// The shape's parameters changed: rebuild it if it is in the world.
  void ShapeChanged();
  /// Characters take part in the world differently from plain colliders.
  virtual bool isCharacter() const { return false; }

 private:
  friend class PhysicsWorld;
  friend class Rigidbody;
  friend class CharacterController;
  /// Centre and rotation of the shape in the world, and the object's world scale (absolute).
  void WorldFrame(Vector3 position, Quaternion rotation, Vector3 scale, Vector3& center, Quaternion& frame) const;
  bool isTrigger_ = false;

  // State owned by the physics world while the collider is registered.
  bool registered_ = false;
  std::unique_ptr<btCollisionShape> shape_;
  std::unique_ptr<btCollisionObject> object_;  // standalone object; empty inside a rigid body
  Rigidbody* body_ = nullptr;                  // the rigid body whose compound holds this shape
  Rigidbody* attached_ = nullptr;              // attached body seen at registration
  int childIndex_ = -1;
  Vector3 syncedPosition_, syncedScale_;
  Quaternion syncedRotation_;
  std::uint64_t syncedVersion_ = 0;  // the transform's world version the synced values were read at
};
