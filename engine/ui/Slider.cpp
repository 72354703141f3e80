/*
 * Keeps a value within a range and mirrors it in the anchors of a fill and a handle. Changes of
 * value, from setters or the pointer, pass through Set, which limits the value, redraws and then
 * notifies. Pointer input travels from screen position to a local point, to a fraction of the
 * area, and on to SetNormalizedValue.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace {
const Camera* EventCamera(const Component* c) {
  // The mode and camera come from the root canvas, not the nearest one. Null is returned for an
  // overlay canvas or when there is no canvas.
  const Canvas* canvas = c->GetComponentInParent<Canvas>();
  if (!canvas) return nullptr;
  canvas = canvas->rootCanvas();
  return canvas->renderMode() == Canvas::RenderMode::ScreenSpaceOverlay ? nullptr : canvas->worldCamera();
}
}  // namespace

void Slider::SetMinValue(float v) {
  min_ = v;
  // Sending the current value through Set again fits it to the new range and tells listeners if it
  // moved.
  Set(value_, true);
}
void Slider::SetMaxValue(float v) {
  max_ = v;
  Set(value_, true);
}
void Slider::SetWholeNumbers(bool v) {
  wholeNumbers_ = v;
  Set(value_, true);
}
void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }
void Slider::SetDirection(Direction d) {
  direction_ = d;
  UpdateVisuals();
}
void Slider::SetFillRect(RectTransform* r) {
  fill_ = r;
  UpdateVisuals();
}
void Slider::SetHandleRect(RectTransform* r) {
  handle_ = r;
  UpdateVisuals();
}
void Slider::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero, so it counts as the start.
  if (std::fabs(max_ - min_) < 1e-12f) return 0;
  return Mathf::Clamp01((value_ - min_) / (max_ - min_));
}

void Slider::SetNormalizedValue(float v) { SetValue(min_ + (max_ - min_) * Mathf::Clamp01(v)); }

void Slider::Set(float v, bool notify) {
  // Ordering the bounds lets the minimum exceed the maximum: from 10 to 0, a value of 2 is kept
  // and normalizes to 0.8.
  float clamped = Mathf::Clamp(v, Mathf::Min(min_, max_), Mathf::Max(min_, max_));
  if (wholeNumbers_) clamped = std::round(clamped);
  const bool changed = clamped != value_;
  value_ = clamped;
  UpdateVisuals();
  // Runs last, so a listener already sees the new value and visuals.
  if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  const int a = axis();
  if (RectTransform* f = fill_.get()) {
    Vector2 mn = f->anchorMin(), mx = f->anchorMax();
    if (reversed()) {
      // A reversed fill grows from the far end: at 0.25 it spans anchors 0.75 to 1.
      mn[a] = 1 - n;
      mx[a] = 1;
    } else {
      mn[a] = 0;
      mx[a] = n;
    }
    f->SetAnchors(mn, mx);
  }
  if (RectTransform* h = handle_.get()) {
    Vector2 mn = h->anchorMin(), mx = h->anchorMax();
    mn[a] = mx[a] = reversed() ? 1 - n : n;
    h->SetAnchors(mn, mx);
  }
}

void Slider::UpdateDrag(const PointerEventData& e) {
  // The rectangle the value spans: the handle's parent, else the fill's, else the slider's own.
  const RectTransform* area = rectTransform();
  if (handle_ && handle_->parent()) {
    area = dynamic_cast<const RectTransform*>(handle_->parent());
  } else if (fill_ && fill_->parent()) {
    area = dynamic_cast<const RectTransform*>(fill_->parent());
  }
  if (!area) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, e.position, EventCamera(this), local)) return;
  const Rect r = area->rect();
  const float size = r.size()[axis()];
  if (size <= 0) return;
  // For an area at -100 with size 200, a local coordinate of 50 gives 0.75, or 0.25 when reversed.
  float n = Mathf::Clamp01((local[axis()] - r.position()[axis()]) / size);
  if (reversed()) n = 1 - n;
  SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (e.button == PointerEventData::InputButton::Left && IsInteractable()) UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
  if (e.button == PointerEventData::InputButton::Left && isActiveAndEnabled() && IsInteractable()) UpdateDrag(e);
}
