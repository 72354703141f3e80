#pragma once
// Tweens on material properties. A material is not a scene object, so nothing tells the tween
// when it goes away: pass the renderer that owns it (the tween then dies with the renderer's
// object), or chain SetLink(owner) on the Material* forms. The material is the target either way.
#include <string_view>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

class Material;
class Renderer;

namespace Tweens {

/// The main colour ("baseColor").
Tween Tint(Material* m, Color endValue, float duration);
/// A named colour property.
Tween Tint(Material* m, Color endValue, std::string_view property, float duration);
/// The main colour's alpha.
Tween Fade(Material* m, float endValue, float duration);
Tween Fade(Material* m, float endValue, std::string_view property, float duration);
/// A named float property.
Tween Float(Material* m, float endValue, std::string_view property, float duration);

/// The same on the renderer's own material instance, bound to the renderer's life.
Tween Tint(Renderer* r, Color endValue, float duration);
Tween Tint(Renderer* r, Color endValue, std::string_view property, float duration);
Tween Fade(Renderer* r, float endValue, float duration);
Tween Float(Renderer* r, float endValue, std::string_view property, float duration);

}  // namespace Tweens
