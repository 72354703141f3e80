#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Transform.h"

/// The transform of a UI element: a rectangle placed by anchors inside its parent's rectangle.
/// The pivot's local position follows from the anchors and the anchored position, and is kept in step
/// whenever a rectangle above changes; setting localPosition directly moves the anchored position.
class RectTransform : public Transform {
 public:
  enum class Edge { Left, Right, Top, Bottom };
  enum class Axis { Horizontal, Vertical };

  /// Lower-left anchor as a fraction of the parent's rectangle.
  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 v);
  /// Upper-right anchor as a fraction of the parent's rectangle.
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 v);
  void SetAnchors(Vector2 min, Vector2 max);
  /// The point the rectangle turns and scales around, as a fraction of its own size.
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 v);
  /// The pivot relative to the point between the anchors that the pivot weights.
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 v);
  Vector3 anchoredPosition3D() const;
  void SetAnchoredPosition3D(Vector3 v);
  /// The size beyond the distance between the anchors.
  Vector2 sizeDelta() const;
  void SetSizeDelta(Vector2 v);
  /// Lower-left corner relative to the lower-left anchor.
  Vector2 offsetMin() const;
  void SetOffsetMin(Vector2 v);
  /// Upper-right corner relative to the upper-right anchor.
  Vector2 offsetMax() const;
  void SetOffsetMax(Vector2 v);

  /// The rectangle in local space (origin at the pivot).
  Rect rect() const;
  /// Corners in local space: lower-left, upper-left, upper-right, lower-right.
  void GetLocalCorners(Vector3 corners[4]) const;
  /// Corners in world space, in the same order.
  void GetWorldCorners(Vector3 corners[4]) const;

  /// Sets the size along one axis, keeping the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  /// Anchors to one edge of the parent and places the rectangle `inset` from it with the given size.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
  /// Stretches over the parent with the given insets from each edge.
  void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

  /// Brings the pivot position up to date after a reparent or a direct localPosition change.
  void Sync() const;

  /// The layout elements of this object as gathered by the rebuild with this stamp; the layout keeps them
  /// so that reading sizes during a rebuild costs no search through the components.
  mutable std::vector<class ILayoutElement*> layoutElements;
  mutable unsigned layoutStamp = 0;

 protected:
  void TakeOver(Transform& old) override;

 private:
  Vector2 ParentSize() const;
  Vector2 ParentMin() const;
  Vector2 Reference() const;
  /// Recomputes the size and the local position; propagates to children when the rectangle changed.
  void Apply(bool propagate = true);
  void ReadBack() const;
  void OnRectChanged();

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  mutable Vector2 anchoredPosition_{0, 0};
  Vector2 sizeDelta_{100, 100};
  mutable Vector2 size_{100, 100};
  mutable Vector3 written_{0, 0, 0};
  mutable const Transform* lastParent_ = nullptr;
  mutable Vector2 lastReference_{0, 0};
};
