/*
 * Builds tweens that read and write one named property of a material through a getter and setter
 * pair. The public functions choose the property, falling back to the main colour, and the object
 * that bounds the tween's life, then hand over to shared helpers for whole colours, alpha and
 * floats. With no material the helpers return an empty handle, on which chained settings do
 * nothing.
 */
#include "engine/tween/MaterialTweens.h"

#include <string>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenFactory.h"

using tween_detail::NewValue;

namespace {
constexpr std::string_view kMainColor = MaterialProperty::kBaseColor;

Tween ColorTween(Material* m, Color e, std::string_view property, float d, const Object* life) {
  if (!m) return {};
  // The lambdas run after this call has returned, so each owns a string copy; the view may point
  // at a caller's temporary.
  return NewValue<Color>([m, p = std::string(property)] { return m->GetColor(p); },
                         [m, p = std::string(property)](const Color& c) { m->SetColor(p, c); }, e, d, m, life);
}

Tween AlphaTween(Material* m, float e, std::string_view property, float d, const Object* life) {
  if (!m) return {};
  const std::string p(property);
  return NewValue<float>([m, p] { return m->GetColor(p).a; },
                         [m, p](const float& a) {
                           // Reading the colour afresh on each write keeps red, green and blue as
                           // others leave them: halfway from alpha 1 to 0 with a linear ease, {1,
                           // 0.5, 0, 1} becomes {1, 0.5, 0, 0.5}.
                           Color c = m->GetColor(p);
                           c.a = a;
                           m->SetColor(p, c);
                         },
                         e, d, m, life);
}

Tween FloatTween(Material* m, float e, std::string_view property, float d, const Object* life) {
  if (!m) return {};
  const std::string p(property);
  return NewValue<float>([m, p] { return m->GetFloat(p); }, [m, p](const float& v) { m->SetFloat(p, v); }, e, d, m,
                         life);
}

Material* Own(Renderer* r) { return r ? r->material() : nullptr; }
}  // namespace

namespace Tweens {

Tween Tint(Material* m, Color e, float d) { return ColorTween(m, e, kMainColor, d, nullptr); }
Tween Tint(Material* m, Color e, std::string_view p, float d) { return ColorTween(m, e, p, d, nullptr); }
Tween Fade(Material* m, float e, float d) { return AlphaTween(m, e, kMainColor, d, nullptr); }
Tween Fade(Material* m, float e, std::string_view p, float d) { return AlphaTween(m, e, p, d, nullptr); }
Tween Float(Material* m, float e, std::string_view p, float d) { return FloatTween(m, e, p, d, nullptr); }

Tween Tint(Renderer* r, Color e, float d) { return ColorTween(Own(r), e, kMainColor, d, r); }
Tween Tint(Renderer* r, Color e, std::string_view p, float d) { return ColorTween(Own(r), e, p, d, r); }
Tween Fade(Renderer* r, float e, float d) { return AlphaTween(Own(r), e, kMainColor, d, r); }
Tween Float(Renderer* r, float e, std::string_view p, float d) { return FloatTween(Own(r), e, p, d, r); }

}  // namespace Tweens
