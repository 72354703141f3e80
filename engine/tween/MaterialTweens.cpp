#include "engine/tween/MaterialTweens.h"

#include <string>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenFactory.h"

using tween_detail::NewValue;

namespace {
constexpr std::string_view kMainColor = MaterialProperty::kBaseColor;

Tween Colour(Material* m, Color e, std::string_view property, float d, const Object* life) {
  if (!m) return {};
  return NewValue<Color>([m, p = std::string(property)] { return m->GetColor(p); },
                         [m, p = std::string(property)](const Color& c) { m->SetColor(p, c); }, e, d, m, life);
}

Tween Fade(Material* m, float e, std::string_view property, float d, const Object* life) {
  if (!m) return {};
  const std::string p(property);
  return NewValue<float>([m, p] { return m->GetColor(p).a; },
                         [m, p](const float& a) {
                           Color c = m->GetColor(p);
                           c.a = a;
                           m->SetColor(p, c);
                         },
                         e, d, m, life);
}

Tween Float(Material* m, float e, std::string_view property, float d, const Object* life) {
  if (!m) return {};
  const std::string p(property);
  return NewValue<float>([m, p] { return m->GetFloat(p); }, [m, p](const float& v) { m->SetFloat(p, v); }, e, d, m,
                         life);
}

Material* Own(Renderer* r) { return r ? r->material() : nullptr; }
}  // namespace

namespace DOTween {

Tween DOColor(Material* m, Color e, float d) { return Colour(m, e, kMainColor, d, nullptr); }
Tween DOColor(Material* m, Color e, std::string_view p, float d) { return Colour(m, e, p, d, nullptr); }
Tween DOFade(Material* m, float e, float d) { return Fade(m, e, kMainColor, d, nullptr); }
Tween DOFade(Material* m, float e, std::string_view p, float d) { return Fade(m, e, p, d, nullptr); }
Tween DOFloat(Material* m, float e, std::string_view p, float d) { return Float(m, e, p, d, nullptr); }

Tween DOColor(Renderer* r, Color e, float d) { return Colour(Own(r), e, kMainColor, d, r); }
Tween DOColor(Renderer* r, Color e, std::string_view p, float d) { return Colour(Own(r), e, p, d, r); }
Tween DOFade(Renderer* r, float e, float d) { return Fade(Own(r), e, kMainColor, d, r); }
Tween DOFloat(Renderer* r, float e, std::string_view p, float d) { return Float(Own(r), e, p, d, r); }

}  // namespace DOTween
