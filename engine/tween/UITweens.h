#pragma once
// Tweens on UI elements: a rectangle's anchored position and size, a graphic's colour and
// alpha (images, texts), a canvas group's alpha and an image's fill. The element is the target.
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

namespace Tweens {

Tween AnchorPos(RectTransform* rt, Vector2 endValue, float duration, bool snapping = false);
Tween AnchorPosX(RectTransform* rt, float endValue, float duration, bool snapping = false);
Tween AnchorPosY(RectTransform* rt, float endValue, float duration, bool snapping = false);
Tween AnchorPos3D(RectTransform* rt, Vector3 endValue, float duration, bool snapping = false);
Tween SizeDelta(RectTransform* rt, Vector2 endValue, float duration, bool snapping = false);
/// Shakes the anchored position; see ShakePosition.
Tween ShakeAnchorPos(RectTransform* rt, float duration, Vector2 strength, int vibrato = 10, float randomness = 90,
                     bool snapping = false, bool fadeOut = true);
Tween ShakeAnchorPos(RectTransform* rt, float duration, float strength = 100, int vibrato = 10, float randomness = 90,
                     bool snapping = false, bool fadeOut = true);
/// Punches the anchored position; see PunchPosition.
Tween PunchAnchorPos(RectTransform* rt, Vector2 punch, float duration, int vibrato = 10, float elasticity = 1,
                     bool snapping = false);

/// The graphic's colour, alpha included.
Tween Tint(Graphic* g, Color endValue, float duration);
/// The graphic's alpha only.
Tween Fade(Graphic* g, float endValue, float duration);
Tween Fade(CanvasGroup* group, float endValue, float duration);
Tween FillAmount(Image* image, float endValue, float duration);

}  // namespace Tweens
