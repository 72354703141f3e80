/*
 * Turns anchors, pivot, anchored position and size delta into a size and a local position, and
 * keeps them in step with the parent. Setters first bring the rectangle up to date, then change a
 * field and call Apply, which writes the local position and passes size changes down. A move made
 * through the plain transform is noticed by comparing the local position with the last one written
 * here, and is turned back into an anchored position.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiBehaviour.h"

RectTransform* UiBehaviour::rectTransform() const {
  return gameObject() ? dynamic_cast<RectTransform*>(transform()) : nullptr;
}

namespace {
const RectTransform* ParentRect(const Transform* t) {
  return t->parent() ? dynamic_cast<const RectTransform*>(t->parent()) : nullptr;
}
}  // namespace

// Syncs the parent first, which in turn reads its own parent, so the size is current. Without a
// RectTransform parent the size is zero and only sizeDelta counts.
Vector2 RectTransform::ParentSize() const {
  const RectTransform* p = ParentRect(this);
  if (!p) return Vector2::zero;
  p->Sync();
  return p->size_;
}

Vector2 RectTransform::ParentMin() const {
  const RectTransform* p = ParentRect(this);
  if (!p) return Vector2::zero;
  return -Vector2::Scale(p->pivot_, p->size_);
}

// ParentSize must come first, because ParentMin reads the parent's size without syncing it. For a
// parent 200 wide with pivot 0.5, anchors 0 to 1 and an own pivot of 0.25 give -100 + 0.25 * 200 =
// -50.
Vector2 RectTransform::Reference() const {
  const Vector2 ps = ParentSize();
  return ParentMin() + Vector2::Scale(anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_), ps);
}

// Only x and y are compared; z has no part in the anchoring.
void RectTransform::ReadBack() const {
  const Vector3 lp = localPosition();
  if (lp.x != written_.x || lp.y != written_.y) {
    const Vector2 ref = Reference();
    anchoredPosition_ = Vector2(lp.x - ref.x, lp.y - ref.y);
    written_ = lp;
    lastReference_ = ref;
  }
}

void RectTransform::Sync() const {
  const Vector3 lp = localPosition();
  if (parent() == lastParent_ && lp.x == written_.x && lp.y == written_.y) return;
  // Reparented or moved through the plain transform: the local position wins over the stored offset
  // when it was changed, otherwise the anchored position is kept under the new parent.
  ReadBack();
  const_cast<RectTransform*>(this)->Apply();
}

// Reading back first keeps a direct move from being overwritten. Setters must therefore sync
// before they change anchoredPosition_, or this step could replace their new value.
void RectTransform::Apply(bool propagate) {
  ReadBack();
  lastParent_ = parent();
  const Vector2 ps = ParentSize();
  // With anchors at 0.25 and 0.75, a parent of 400 and a sizeDelta of -20, the size is 200 - 20 =
  // 180.
  const Vector2 newSize = sizeDelta_ + Vector2::Scale(anchorMax_ - anchorMin_, ps);
  const Vector2 ref = Reference();
  Vector3 lp = localPosition();
  lp.x = ref.x + anchoredPosition_.x;
  lp.y = ref.y + anchoredPosition_.y;
  SetLocalPosition(lp);
  written_ = lp;
  lastReference_ = ref;
  const bool resized = newSize.x != size_.x || newSize.y != size_.y;
  size_ = newSize;
  // The position and size are stored before this loop because each child reads them through
  // ParentSize. Children get false, so the walk goes deeper only where a size really changed.
  if (propagate || resized) {
    for (Transform* c : children()) {
      if (auto* rc = dynamic_cast<RectTransform*>(c)) rc->Apply(false);
    }
  }
  if (resized) OnRectChanged();
}

void RectTransform::OnRectChanged() { LayoutRebuilder::NotifyRectChanged(this); }

void RectTransform::TakeOver(Transform& old) {
  Transform::TakeOver(old);
  lastParent_ = parent();
  // The old x and y are dropped: with written_ equal to the current position nothing is read back,
  // and Apply puts the pivot on its reference point. The size of -1 makes Apply see a resize,
  // which reaches the children and the layout.
  anchoredPosition_ = Vector2::zero;
  written_ = localPosition();
  size_ = Vector2(-1, -1);
  Apply(false);
}

void RectTransform::SetAnchorMin(Vector2 v) {
  Sync();
  anchorMin_ = v;
  Apply(false);
}
void RectTransform::SetAnchorMax(Vector2 v) {
  Sync();
  anchorMax_ = v;
  Apply(false);
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  Sync();
  anchorMin_ = min;
  anchorMax_ = max;
  Apply(false);
}
void RectTransform::SetPivot(Vector2 v) {
  Sync();
  pivot_ = v;
  Apply(true);  // children hang from this pivot
}
Vector2 RectTransform::anchoredPosition() const {
  Sync();
  return anchoredPosition_;
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
  Sync();
  anchoredPosition_ = v;
  Apply(false);
}
Vector3 RectTransform::anchoredPosition3D() const {
  const Vector2 a = anchoredPosition();
  return {a.x, a.y, localPosition().z};
}
void RectTransform::SetAnchoredPosition3D(Vector3 v) {
  Vector3 lp = localPosition();
  lp.z = v.z;
  // Apply replaces only x and y of the local position, so the z set here survives.
  SetLocalPosition(lp);
  SetAnchoredPosition({v.x, v.y});
}
Vector2 RectTransform::sizeDelta() const { return sizeDelta_; }
void RectTransform::SetSizeDelta(Vector2 v) {
  Sync();
  sizeDelta_ = v;
  Apply(false);
}
Vector2 RectTransform::offsetMin() const {
  return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}
void RectTransform::SetOffsetMin(Vector2 v) {
  // offsetMin() also syncs, which the direct field changes below rely on. Moving the corner from
  // -50 to -30 with pivot 0.5 shrinks a size of 100 to 80 and shifts the pivot by 10, so the
  // upper-right corner stays at 50.
  const Vector2 d = v - offsetMin();
  sizeDelta_ -= d;
  anchoredPosition_ += Vector2::Scale(d, Vector2::one - pivot_);
  Apply(false);
}
Vector2 RectTransform::offsetMax() const {
  return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one - pivot_);
}
void RectTransform::SetOffsetMax(Vector2 v) {
  const Vector2 d = v - offsetMax();
  sizeDelta_ += d;
  anchoredPosition_ += Vector2::Scale(d, pivot_);
  Apply(false);
}

Rect RectTransform::rect() const {
  Sync();
  return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y};
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
  const Rect r = rect();
  corners[0] = {r.xMin(), r.yMin(), 0};
  corners[1] = {r.xMin(), r.yMax(), 0};
  corners[2] = {r.xMax(), r.yMax(), 0};
  corners[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
  GetLocalCorners(corners);
  const Matrix4x4 m = localToWorldMatrix();
  for (int i = 0; i < 4; ++i) corners[i] = m.MultiplyPoint3x4(corners[i]);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  Sync();
  const int i = axis == Axis::Horizontal ? 0 : 1;
  const Vector2 ps = ParentSize();
  // The anchors already supply part of the size: 300 wanted in a parent of 400 with anchors 0 and
  // 1 stores -100. A later resize of the parent changes the result again.
  sizeDelta_[i] = size - ps[i] * (anchorMax_[i] - anchorMin_[i]);
  Apply(false);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  Sync();
  const int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
  const float a = fromEnd ? 1.0f : 0.0f;
  anchorMin_[i] = a;
  anchorMax_[i] = a;
  sizeDelta_[i] = size;
  // Inset 10, size 100 and pivot 0.5 give 60 from the left edge and -60 from the right one.
  anchoredPosition_[i] = fromEnd ? -inset - size * (1 - pivot_[i]) : inset + size * pivot_[i];
  Apply(false);
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
  Sync();
  anchorMin_ = Vector2::zero;
  anchorMax_ = Vector2::one;
  // Insets of 10 left and 30 right with pivot 0.5 give a delta of -40 and an x of -10. In a
  // centred parent of 200 that spans -90 to 70.
  sizeDelta_ = Vector2(-(left + right), -(bottom + top));
  // The pivot sits between the insets in proportion to the pivot itself.
  anchoredPosition_.x = left * (1 - pivot_.x) - right * pivot_.x;
  anchoredPosition_.y = bottom * (1 - pivot_.y) - top * pivot_.y;
  Apply(false);
}
