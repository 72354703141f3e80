#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

enum class Space { World, Self };

/// Position, rotation and scale of an object, and its place in the hierarchy.
/// Local values are stored; world values are derived through the parents and kept until the
/// transform or one of its parents changes.
class Transform : public Component {
 public:
  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    MarkWorldStale();
  }
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& q) {
    localRotation_ = q.normalized();
    MarkWorldStale();
  }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(const Vector3& s) {
    localScale_ = s;
    MarkWorldStale();
  }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(const Vector3& e) {
    localRotation_ = Quaternion::Euler(e);
    MarkWorldStale();
  }

  Vector3 position() const;
  void SetPosition(const Vector3& p);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& q);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
  void SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
  }
  /// World scale, exact only without skew.
  Vector3 lossyScale() const;

  Vector3 forward() const { return rotation() * Vector3::forward; }
  Vector3 right() const { return rotation() * Vector3::right; }
  Vector3 up() const { return rotation() * Vector3::up; }
  void SetForward(const Vector3& f) { SetRotation(Quaternion::LookRotation(f)); }

  Matrix4x4 localToWorldMatrix() const {
    RefreshWorld();
    return world_.matrix;
  }
  Matrix4x4 worldToLocalMatrix() const;
  Vector3 TransformPoint(const Vector3& p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
  Vector3 InverseTransformPoint(const Vector3& p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
  /// Rotates a direction (no scale).
  Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
  Vector3 InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }
  /// Rotates and scales a vector.
  Vector3 TransformVector(const Vector3& v) const { return localToWorldMatrix().MultiplyVector(v); }
  Vector3 InverseTransformVector(const Vector3& v) const { return worldToLocalMatrix().MultiplyVector(v); }

  void Translate(const Vector3& delta, Space relativeTo = Space::Self);
  void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
  void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
  void RotateAround(const Vector3& point, const Vector3& axis, float angle);
  /// Turns the forward axis toward a point.
  void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up);
  void LookAt(const Transform* target, const Vector3& worldUp = Vector3::up);

  Transform* parent() const { return parent_; }
  /// Moves the transform under a new parent (nullptr: to the scene's roots). With worldPositionStays
  /// the world position, rotation and scale are kept; otherwise the local values are.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root();
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  /// A direct child by name, or a path of names "a/b/c"; inactive children count.
  Transform* Find(std::string_view name) const;
  bool IsChildOf(const Transform* other) const;
  void DetachChildren();

  bool wantsFrameCalls() const override { return false; }

  /// Changes whenever the world values of this transform may have changed (it, or a parent, was
  /// moved, turned, scaled or reparented), and is never the same for two transforms: whoever copies
  /// the world values can keep the number and skip the copy while it holds.
  std::uint64_t worldVersion() const { return worldVersion_; }

 protected:
  /// Copies the place in the tree and the local values from the transform being replaced.
  virtual void TakeOver(Transform& old);

 private:
  friend class GameObject;
  friend class Engine;
  /// The world values, built from the parent's and the local ones.
  struct World {
    Matrix4x4 matrix;
    Matrix4x4 inverse;  // built when first asked for
    Quaternion rotation = Quaternion::identity;
    Vector3 scale = Vector3::one;
  };
  /// Marks the world values of this transform and of everything under it as to be rebuilt. A
  /// transform whose values are stale has only stale ones under it, so the walk stops there.
  void MarkWorldStale();
  /// Rebuilds the stale world values from the nearest up-to-date parent down to this one.
  void RefreshWorld() const {
    if (worldStale_) RebuildWorld();
  }
  void RebuildWorld() const;

  static std::uint64_t NextWorldVersion();

  mutable World world_;
  mutable bool worldStale_ = true;
  mutable bool inverseStale_ = true;
  std::uint64_t worldVersion_ = NextWorldVersion();
  Vector3 localPosition_ = Vector3::zero;
  Quaternion localRotation_ = Quaternion::identity;
  Vector3 localScale_ = Vector3::one;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};
