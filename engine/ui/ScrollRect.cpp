/*
 * Moves a content rectangle behind a viewport by drag, wheel, inertia or a normalised position.
 * UpdateBounds measures both boxes in the viewport's local space, and CalculateOffset says how far
 * the content must move to cover the view again. Drag and wheel events set the position directly;
 * LateUpdate then coasts or springs the content back and measures the drag speed. The cached boxes
 * must be refreshed after the content moves and before an offset is computed.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransformUtility.h"

namespace {
// Gives the part of an overstretch that stays visible: it grows ever more slowly and stays below
// the view size. An overstretch of 100 in a view of 200 shows about 43, with the sign kept.
float RubberDelta(float overStretching, float viewSize) {
  return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}
}  // namespace

RectTransform* ScrollRect::viewRect() const { return viewport_ ? viewport_.get() : rectTransform(); }

void ScrollRect::UpdateBounds() const {
  RectTransform* view = viewRect();
  const Rect vr = view->rect();
  viewBounds_ = {vr.min(), vr.max()};
  RectTransform* content = content_.get();
  if (!content) {
    contentBounds_ = viewBounds_;
    return;
  }
  Vector3 corners[4];
  // Going through world space takes in the content's own scale and rotation; the box is the extent
  // of all four corners.
  content->GetWorldCorners(corners);
  Vector2 mn(1e30f, 1e30f), mx(-1e30f, -1e30f);
  for (const Vector3& c : corners) {
    const Vector3 l = view->InverseTransformPoint(c);
    mn = Vector2::Min(mn, {l.x, l.y});
    mx = Vector2::Max(mx, {l.x, l.y});
  }
  // Content smaller than the view is treated as filling it, placed by its pivot.
  Vector2 size = mx - mn, center = (mn + mx) * 0.5f;
  const Vector2 excess = viewBounds_.size() - size;
  const Vector2 pivot = content->pivot();
  for (int a = 0; a < 2; ++a) {
    if (excess[a] > 0) {
      // Content 0 to 100 with pivot 1 in a view of 200 becomes -100 to 100, so its top edge stays
      // put and the padding goes below.
      center[a] -= excess[a] * (pivot[a] - 0.5f);
      size[a] = viewBounds_.size()[a];
    }
  }
  contentBounds_ = {center - size * 0.5f, center + size * 0.5f};
}

// Expects fresh bounds, and a delta counted from the position at which they were measured. For a
// view of 0 to 100, content at 20 to 320 gives -20 and content at -220 to 80 gives 20. Axes that
// do not scroll give no offset.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType_ == MovementType::Unrestricted) return offset;
  const bool axes[2] = {horizontal_, vertical_};
  for (int a = 0; a < 2; ++a) {
    if (!axes[a]) continue;
    const float mn = contentBounds_.min[a] + delta[a], mx = contentBounds_.max[a] + delta[a];
    const float maxOffset = viewBounds_.max[a] - mx;
    const float minOffset = viewBounds_.min[a] - mn;
    if (minOffset < -0.001f) {
      offset[a] = minOffset;
    } else if (maxOffset > 0.001f) {
      offset[a] = maxOffset;
    }
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
  RectTransform* content = content_.get();
  if (!content) return;
  const Vector2 old = content->anchoredPosition();
  if (!horizontal_) p.x = old.x;
  if (!vertical_) p.y = old.y;
  // Without movement no event is sent, so LateUpdate can call this freely.
  if (p.x == old.x && p.y == old.y) return;
  content->SetAnchoredPosition(p);
  UpdateBounds();
  onValueChanged.Invoke(normalizedPosition());
}

float ScrollRect::horizontalNormalizedPosition() const {
  UpdateBounds();
  const float hidden = contentBounds_.size().x - viewBounds_.size().x;
  // With nothing hidden the division below has no meaning, so the answer is one of the two ends.
  if (hidden <= 0) return viewBounds_.min.x > contentBounds_.min.x ? 1.0f : 0.0f;
  return (viewBounds_.min.x - contentBounds_.min.x) / hidden;
}

float ScrollRect::verticalNormalizedPosition() const {
  UpdateBounds();
  const float hidden = contentBounds_.size().y - viewBounds_.size().y;
  if (hidden <= 0) return viewBounds_.min.y > contentBounds_.min.y ? 1.0f : 0.0f;
  return (viewBounds_.min.y - contentBounds_.min.y) / hidden;
}

// Each axis is set on its own, so a change of both sends onValueChanged twice.
void ScrollRect::SetNormalizedPosition(Vector2 v) {
  SetNormalizedPositionAxis(v.x, 0);
  SetNormalizedPositionAxis(v.y, 1);
}

void ScrollRect::SetNormalizedPositionAxis(float value, int axis) {
  RectTransform* content = content_.get();
  if (!content) return;
  // Queued layouts may still change the content's size, and the hidden length depends on it.
  LayoutRebuilder::RebuildDirty();
  UpdateBounds();
  const float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
  // With a view starting at 0 and 200 hidden, a value of 0.25 puts the content's lower edge at
  // -50. The value is not clamped.
  const float targetMin = viewBounds_.min[axis] - value * hidden;
  Vector2 p = content->anchoredPosition();
  const float moved = p[axis] + targetMin - contentBounds_.min[axis];
  if (std::fabs(p[axis] - moved) > 0.01f) {
    p[axis] = moved;
    content->SetAnchoredPosition(p);
    // Leftover speed would carry the content away from the position just set.
    velocity_[axis] = 0;
    UpdateBounds();
    onValueChanged.Invoke(normalizedPosition());
  }
}

Vector2 ScrollRect::viewportSize() const {
  UpdateBounds();
  return viewBounds_.size();
}

// The content's real size, not the box that UpdateBounds pads to the view.
Vector2 ScrollRect::contentSize() const {
  return content_ ? content_->rect().size() : Vector2::zero;
}

// The camera stays null for overlay canvases or when no canvas is found, and the screen point is
// then used as it is.
bool ScrollRect::LocalCursor(const PointerEventData& e, Vector2& out) const {
  const Canvas* canvas = GetComponentInParent<Canvas>();
  const Camera* cam = nullptr;
  if (canvas && canvas->rootCanvas()->renderMode() != Canvas::RenderMode::ScreenSpaceOverlay)
    cam = canvas->rootCanvas()->worldCamera();
  return RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, cam, out);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
  // A press stops coasting content at once, before any drag begins.
  if (e.button == PointerEventData::InputButton::Left) velocity_ = Vector2::zero;
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content_) return;
  UpdateBounds();
  // From where the finger went down, so the content stays under it despite the drag threshold.
  PointerEventData atPress = e;
  atPress.position = e.pressPosition;
  if (!LocalCursor(atPress, pointerStartCursor_)) return;
  contentStartPosition_ = content_->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || e.button != PointerEventData::InputButton::Left || !content_) return;
  Vector2 cursor;
  if (!LocalCursor(e, cursor)) return;
  UpdateBounds();
  // Counted from the start of the drag rather than from the last event, so rounding and edge
  // corrections do not pile up.
  Vector2 position = contentStartPosition_ + (cursor - pointerStartCursor_);
  const Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
  position += offset;
  // The full offset has already put the content on the edge; Elastic gives part of the pull back.
  // Dragged 100 past the edge of a view of 200, the content shows about 43 past it.
  if (movementType_ == MovementType::Elastic) {
    for (int a = 0; a < 2; ++a)
      if (offset[a] != 0) position[a] -= RubberDelta(offset[a], viewBounds_.size()[a]);
  }
  SetContentAnchoredPosition(position);
}

// The speed is kept, so LateUpdate can let the content coast on.
void ScrollRect::OnEndDrag(PointerEventData& e) {
  if (e.button == PointerEventData::InputButton::Left) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
  if (!isActiveAndEnabled() || !content_) return;
  UpdateBounds();
  Vector2 delta = e.scrollDelta;
  // The wheel turned away from the user brings earlier content into view.
  delta.y *= -1;
  // With a single scrolling axis the stronger wheel direction drives it, so a sideways wheel also
  // scrolls a vertical list.
  if (vertical_ && !horizontal_) {
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal_ && !vertical_) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity_;
  // Elastic content may pass the edge here; LateUpdate springs it back.
  if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - content_->anchoredPosition());
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = Vector2::zero;
}

void ScrollRect::LateUpdate() {
  RectTransform* content = content_.get();
  if (!content) return;
  const float dt = Time::unscaledDeltaTime();
  UpdateBounds();
  const Vector2 offset = CalculateOffset(Vector2::zero);
  // An axis past its edge springs back in Elastic mode; otherwise it coasts with inertia or stops.
  if (!dragging_ && dt > 0 && (offset != Vector2::zero || velocity_ != Vector2::zero)) {
    Vector2 position = content->anchoredPosition();
    for (int a = 0; a < 2; ++a) {
      if (movementType_ == MovementType::Elastic && offset[a] != 0) {
        // A critically damped spring back to the edge.
        float speed = velocity_[a];
        // The floor keeps the division below finite when the elasticity is zero.
        const float smooth = Mathf::Max(elasticity_, 0.0001f);
        const float omega = 2.0f / smooth;
        const float x = omega * dt;
        // Approximates e to the power -x: at elasticity 0.1 and a frame of 0.016 s, x is 0.32 and
        // the result about 0.726.
        const float exp = 1.0f / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
        const float change = -offset[a];
        const float temp = (speed + omega * change) * dt;
        speed = (speed - omega * temp) * exp;
        // position + offset is the resting place at the edge, and the rest is the distance still
        // left after this frame.
        float next = position[a] + offset[a] + (change + temp) * exp;
        // The spring only ever nears its target, so the last hundredth is snapped and the speed
        // cleared.
        if (std::fabs(next - (position[a] + offset[a])) < 0.01f) {
          next = position[a] + offset[a];
          speed = 0;
        }
        position[a] = next;
        velocity_[a] = speed;
      } else if (inertia_) {
        // Raising the rate to dt makes the slowdown independent of the frame rate: at 0.135, a
        // speed of 1000 falls to 135 after one second. Below 1 it is cut to zero, as the decay
        // alone would not end.
        velocity_[a] *= std::pow(decelerationRate_, dt);
        if (std::fabs(velocity_[a]) < 1) velocity_[a] = 0;
        position[a] += velocity_[a] * dt;
      } else {
        velocity_[a] = 0;
      }
    }
    // A coasting step can overshoot the edge, and Clamped takes the excess back within the same
    // frame.
    if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia_ && dt > 0) {
    const Vector2 v = (content->anchoredPosition() - prevPosition_) / dt;
    // Blending smooths jerky pointer motion: at a frame of 0.02 s the new speed counts for a
    // fifth. The result is the speed the content coasts with after release.
    velocity_ = Vector2::Lerp(velocity_, v, dt * 10);
  }
  // Stored on frames without a drag as well, so the first dragged frame measures only its own
  // movement.
  prevPosition_ = content->anchoredPosition();
}
