/*
 * Makes tweens for UI elements by giving the factory a getter and a setter that work on the
 * element. The lambdas hold the element's raw pointer, and the same pointer ends up as the tween's
 * target, which is how bulk calls such as Tweens::Kill find it. A null element gives an empty
 * handle. The anchored position variants share Anchor for plain moves and AnchorPath for shakes
 * and punches.
 */
#include "engine/tween/UITweens.h"

#include "engine/tween/TweenFactory.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using tween_detail::NewPath;
using tween_detail::NewValue;

namespace {
Tween Anchor(RectTransform* rt, Vector2 end, float duration, bool snapping, AxisConstraint axis) {
  if (!rt) return {};
  return NewValue<Vector2>([rt] { return rt->anchoredPosition(); },
                           [rt](const Vector2& v) { rt->SetAnchoredPosition(v); }, end, duration, rt, rt, axis,
                           snapping);
}

// The points are offsets, added to the position read when the tween starts, not positions of their
// own.
Tween AnchorPath(RectTransform* rt, std::vector<Vector3> points, float duration, bool snapping) {
  if (!rt) return {};
  return NewPath([rt] { return rt->anchoredPosition3D(); }, [rt](const Vector3& v) { rt->SetAnchoredPosition3D(v); },
                 std::move(points), duration, snapping, rt, rt);
}
}  // namespace

namespace Tweens {

Tween AnchorPos(RectTransform* rt, Vector2 e, float d, bool s) { return Anchor(rt, e, d, s, AxisConstraint::None); }
// The 0 is only a filler, since the axis constraint keeps y as currently read. From (50, 80) to
// 100, half way writes (75, 80).
Tween AnchorPosX(RectTransform* rt, float e, float d, bool s) { return Anchor(rt, {e, 0}, d, s, AxisConstraint::X); }
Tween AnchorPosY(RectTransform* rt, float e, float d, bool s) { return Anchor(rt, {0, e}, d, s, AxisConstraint::Y); }

Tween AnchorPos3D(RectTransform* rt, Vector3 e, float d, bool s) {
  if (!rt) return {};
  return NewValue<Vector3>([rt] { return rt->anchoredPosition3D(); },
                           [rt](const Vector3& v) { rt->SetAnchoredPosition3D(v); }, e, d, rt, rt,
                           AxisConstraint::None, s);
}

Tween SizeDelta(RectTransform* rt, Vector2 e, float d, bool s) {
  if (!rt) return {};
  return NewValue<Vector2>([rt] { return rt->sizeDelta(); }, [rt](const Vector2& v) { rt->SetSizeDelta(v); }, e, d,
                           rt, rt, AxisConstraint::None, s);
}

Tween ShakeAnchorPos(RectTransform* rt, float d, Vector2 strength, int vibrato, float randomness, bool snapping,
                     bool fadeOut) {
  // The offsets are worked out during this call, before the tween starts. A zero z strength keeps
  // the shake in the plane of the canvas.
  return AnchorPath(rt, tween_detail::Shake(d, {strength.x, strength.y, 0}, vibrato, randomness, fadeOut), d,
                    snapping);
}
Tween ShakeAnchorPos(RectTransform* rt, float d, float strength, int vibrato, float randomness, bool snapping,
                     bool fadeOut) {
  return ShakeAnchorPos(rt, d, Vector2{strength, strength}, vibrato, randomness, snapping, fadeOut);
}
Tween PunchAnchorPos(RectTransform* rt, Vector2 punch, float d, int vibrato, float elasticity, bool snapping) {
  return AnchorPath(rt, tween_detail::PunchPoints({punch.x, punch.y, 0}, d, vibrato, elasticity), d, snapping);
}

Tween Tint(Graphic* g, Color e, float d) {
  if (!g) return {};
  return NewValue<Color>([g] { return g->color(); }, [g](const Color& c) { g->SetColor(c); }, e, d, g, g);
}

Tween Fade(Graphic* g, float e, float d) {
  if (!g) return {};
  return NewValue<float>([g] { return g->color().a; },
                         [g](const float& a) {
                           // The colour is read again at each write, so other changes to red,
                           // green and blue are kept. A Tint running on the same graphic writes
                           // alpha as well, and the later write wins.
                           Color c = g->color();
                           c.a = a;
                           g->SetColor(c);
                         },
                         e, d, g, g);
}

Tween Fade(CanvasGroup* group, float e, float d) {
  if (!group) return {};
  return NewValue<float>([group] { return group->alpha(); }, [group](const float& a) { group->SetAlpha(a); }, e, d,
                         group, group);
}

Tween FillAmount(Image* image, float e, float d) {
  if (!image) return {};
  // Clamping the end keeps the timing right: a linear fill from 0 to 1.5 would be full after two
  // thirds of the duration. Only the end is limited here, not an ease's overshoot.
  return NewValue<float>([image] { return image->fillAmount(); }, [image](const float& v) { image->SetFillAmount(v); },
                         Mathf::Clamp01(e), d, image, image);
}

}  // namespace Tweens
