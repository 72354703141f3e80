#pragma once
#include <vector>

#include "engine/core/Ref.h"

#include "engine/physics/Collider.h"

class btConvexShape;

/// An upright capsule moved by Move: it slides along what it touches, climbs slopes up to
/// slopeLimit and steps up to stepOffset, stops at walls, and is not pushed by anything.
/// It ignores the colliders of its own object and of the objects below it.
class CharacterController : public Collider {
 public:
  CharacterController();
  ~CharacterController() override;

  Vector3 center() const { return center_; }
  void SetCenter(Vector3 c);
  float height() const { return height_; }
  void SetHeight(float h);
  float radius() const { return radius_; }
  void SetRadius(float r);
  /// Steepest ground, in degrees, the controller walks on; steeper ground acts as a wall.
  float slopeLimit() const { return slopeLimit_; }
  void SetSlopeLimit(float degrees) { slopeLimit_ = degrees; }
  /// Highest step it climbs without help.
  float stepOffset() const { return stepOffset_; }
  void SetStepOffset(float h) { stepOffset_ = h; }
  /// The gap it keeps from what it touches.
  float skinWidth() const { return skinWidth_; }
  void SetSkinWidth(float w);
  /// Moves shorter than this are not made.
  float minMoveDistance() const { return minMoveDistance_; }
  void SetMinMoveDistance(float d) { minMoveDistance_ = d; }

  /// Moves by motion (world space), colliding and sliding; returns what it touched on the way.
  /// A disabled controller does nothing and returns None.
  CollisionFlags Move(Vector3 motion);
  /// Moves at speed (metres per second, y ignored) over this frame's time with gravity; returns isGrounded.
  bool SimpleMove(Vector3 speed);

  /// Whether the last move touched ground below it.
  bool isGrounded() const { return HasFlag(collisionFlags_, CollisionFlags::Below); }
  /// What the last move touched.
  CollisionFlags collisionFlags() const { return collisionFlags_; }
  /// Velocity of the last move (distance made over the frame time).
  Vector3 velocity() const { return velocity_; }

 protected:
  std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;
  void Measure(Vector3 scale) const override;
  Vector3 ShapeCenter() const override { return center_; }
  Vector3 LocalClosestPoint(Vector3 p) const override;
  bool LocalContains(Vector3 p) const override;
  bool isCharacter() const override { return true; }

 private:
  struct SweepHit;
  struct MoveHit {
    Ref<Collider> collider;
    Vector3 point, normal;
  };
  bool Sweep(Vector3 from, Vector3 to, SweepHit& hit) const;
  Vector3 SlideMove(Vector3 from, Vector3 motion, CollisionFlags& flags, std::vector<MoveHit>& hits,
                    bool horizontalOnly) const;
  Vector3 Deflect(Vector3 remaining, Vector3 normal) const;
  CollisionFlags Classify(Vector3 capsuleCenter, Vector3 point) const;
  void EnsureSweepShape() const;
  Vector3 WorldCenterOffset() const;

  Vector3 center_ = Vector3::zero;
  float height_ = 2.0f;
  float radius_ = 0.5f;
  float slopeLimit_ = 45.0f;
  float stepOffset_ = 0.3f;
  float skinWidth_ = 0.08f;
  float minMoveDistance_ = 0.001f;

  CollisionFlags collisionFlags_ = CollisionFlags::None;
  Vector3 velocity_ = Vector3::zero;
  float fallSpeed_ = 0;
  mutable std::unique_ptr<btConvexShape> sweepShape_;
  mutable float sweepRadius_ = -1, sweepHalfHeight_ = -1;
  mutable float worldRadius_ = 0.5f, worldHalfSegment_ = 0.5f;
};
