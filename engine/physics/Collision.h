#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

class Collider;
class Rigidbody;
class GameObject;
class Transform;
class CharacterController;

/// One point where two colliders touch.
struct ContactPoint {
  /// On the surface between the two colliders, in world space.
  Vector3 point;
  /// Unit normal pointing from the other collider toward the one receiving the report.
  Vector3 normal;
  /// Negative when the colliders overlap.
  float separation = 0;
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

/// What OnCollisionEnter receives: the other side of the contact.
struct Collision {
  Collider* collider = nullptr;
  GameObject* gameObject = nullptr;
  Rigidbody* rigidbody = nullptr;
  std::vector<ContactPoint> contacts;
  /// Velocity of the other side relative to the receiving side.
  Vector3 relativeVelocity;

  Transform* transform() const;
  int contactCount() const { return static_cast<int>(contacts.size()); }
  const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<std::size_t>(index)); }
};

/// What OnControllerColliderHit receives while a CharacterController moves.
struct ControllerColliderHit {
  Collider* collider = nullptr;
  CharacterController* controller = nullptr;
  /// Where the controller touched the collider, in world space.
  Vector3 point;
  /// Surface normal of the collider at that point.
  Vector3 normal;
  /// Direction of the whole Move call, normalised.
  Vector3 moveDirection;
  /// Length of the whole Move call.
  float moveLength = 0;

  GameObject* gameObject() const;
  Transform* transform() const;
  Rigidbody* rigidbody() const;
};

/// Which parts of a CharacterController touched something during its last Move.
enum class CollisionFlags : std::uint8_t { None = 0, Sides = 1, Above = 2, Below = 4 };

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
  return static_cast<CollisionFlags>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
  return static_cast<CollisionFlags>(static_cast<std::uint8_t>(a) & static_cast<std::uint8_t>(b));
}
inline CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) { return a = a | b; }
/// True when any of the flags in b is set in a.
constexpr bool HasFlag(CollisionFlags a, CollisionFlags b) { return (a & b) != CollisionFlags::None; }
