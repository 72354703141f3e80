/*
 * Turns a sprite and a rectangle into coloured quads, and reports the sprite's size to the layout.
 * Populate is the entry: it picks whole, nine-sliced or filled drawing from the type and the
 * sprite's border, and its helpers append to the mesh it was handed. DrawingRect shrinks the
 * target first when proportions are to be kept, and UnitsPerPixel scales sprite pixels for borders
 * and preferred sizes alike. Without a sprite, the white texture is drawn over the full uv range.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

void Image::SetSprite(SpriteRef s) {
  if (s == sprite_) return;
  sprite_ = std::move(s);
  // Preferred sizes come from the sprite, so the layout has to hear of a new one.
  if (RectTransform* rt = rectTransform()) LayoutRebuilder::NotifyRectChanged(rt);
}

// At 100 pixels per unit a sprite pixel counts as 1, at 200 as 0.5.
float Image::UnitsPerPixel() const { return sprite_ ? 100.0f / sprite_->pixelsPerUnit() : 1.0f; }

const Texture2D* Image::mainTexture() const {
  return sprite_ ? sprite_->texture().get() : Texture2D::whiteTexture().get();
}

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt || !sprite_) return;
  const Vector2 size = sprite_->rect().size() * UnitsPerPixel();
  // Both anchors must meet first, so that the size delta is the whole size and not an addition to
  // a stretched span.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta(size);
}

float Image::preferredWidth() const {
  if (!sprite_) return 0;
  // Only the borders ask for room, as the middle may shrink to nothing: 10 and 10 pixels at a
  // factor of 0.5 give 10.
  if (type_ == Type::Sliced || type_ == Type::Tiled) return (sprite_->border().x + sprite_->border().z) * UnitsPerPixel();
  return sprite_->rect().width * UnitsPerPixel();
}

float Image::preferredHeight() const {
  if (!sprite_) return 0;
  if (type_ == Type::Sliced || type_ == Type::Tiled) return (sprite_->border().y + sprite_->border().w) * UnitsPerPixel();
  return sprite_->rect().height * UnitsPerPixel();
}

Rect Image::DrawingRect() const {
  Rect r = rectTransform()->rect();
  // The height checks also keep the two ratios below from dividing by zero.
  if (!preserveAspect_ || !sprite_ || sprite_->rect().height <= 0 || r.height <= 0) return r;
  const float spriteRatio = sprite_->rect().width / sprite_->rect().height;
  const float rectRatio = r.width / r.height;
  const Vector2 pivot = rectTransform()->pivot();
  // A 200 by 100 sprite in a 100 by 100 rectangle has ratio 2 against 1, so the width stays and
  // the height becomes 50. With pivot.y at 0.5, y moves by 25, which leaves the pivot point where
  // it was.
  if (spriteRatio > rectRatio) {
    const float h = r.width / spriteRatio;
    r.y += (r.height - h) * pivot.y;
    r.height = h;
  } else {
    const float w = r.height * spriteRatio;
    r.x += (r.width - w) * pivot.x;
    r.width = w;
  }
  return r;
}

void Image::Populate(UiMesh& mesh) const {
  if (!rectTransform()) return;
  const Rect uv = sprite_ ? sprite_->uvRect() : Rect(0, 0, 1, 1);
  const Color c = color();
  const bool hasBorder = sprite_ && (sprite_->border().x > 0 || sprite_->border().y > 0 ||
                                     sprite_->border().z > 0 || sprite_->border().w > 0);
  // With no border there is nothing to slice, and these types fall through to one quad over the
  // whole rectangle.
  if ((type_ == Type::Sliced || type_ == Type::Tiled) && hasBorder) {
    PopulateSliced(mesh, rectTransform()->rect(), uv, c);
  } else if (type_ == Type::Filled) {
    PopulateFilled(mesh, DrawingRect(), uv, c);
  } else {
    mesh.AddRect(type_ == Type::Simple ? DrawingRect() : rectTransform()->rect(), uv, c);
  }
}

void Image::PopulateSliced(UiMesh& mesh, Rect r, Rect uv, Color c) const {
  const Vector4 b = sprite_->border();
  const Rect sr = sprite_->rect();
  float l = b.x * UnitsPerPixel(), bo = b.y * UnitsPerPixel(), ri = b.z * UnitsPerPixel(), t = b.w * UnitsPerPixel();
  // A rectangle smaller than its borders shrinks them in proportion rather than folding over.
  if (l + ri > r.width && l + ri > 0) {
    // Borders of 10 and 10 in a width of 15 give k = 0.75 and 7.5 each. The middle column then has
    // no width, and the loop below skips it.
    const float k = r.width / (l + ri);
    l *= k;
    ri *= k;
  }
  if (bo + t > r.height && bo + t > 0) {
    const float k = r.height / (bo + t);
    bo *= k;
    t *= k;
  }
  const float xs[4] = {r.xMin(), r.xMin() + l, r.xMax() - ri, r.xMax()};
  const float ys[4] = {r.yMin(), r.yMin() + bo, r.yMax() - t, r.yMax()};
  // The uv cuts use the unshrunk border, so a squeezed corner still shows all of its art. A 16
  // pixel border on a 64 pixel sprite with uv width 0.5 cuts in by 0.125.
  const float us[4] = {uv.xMin(), uv.xMin() + uv.width * b.x / sr.width, uv.xMax() - uv.width * b.z / sr.width, uv.xMax()};
  const float vs[4] = {uv.yMin(), uv.yMin() + uv.height * b.y / sr.height, uv.yMax() - uv.height * b.w / sr.height,
                       uv.yMax()};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0) continue;
      mesh.AddRect(Rect::MinMaxRect(xs[x], ys[y], xs[x + 1], ys[y + 1]),
                   Rect::MinMaxRect(us[x], vs[y], us[x + 1], vs[y + 1]), c);
    }
  }
}

void Image::PopulateFilled(UiMesh& mesh, Rect r, Rect uv, Color c) const {
  if (fillAmount_ <= 0) return;
  if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
    const bool horizontal = fillMethod_ == FillMethod::Horizontal;
    Rect pr = r, pu = uv;
    // Rectangle and uv are cut by the same share, so the sprite is cropped, not squeezed. Width
    // 100 at 0.25 from origin 1 draws the last 25 units with the last quarter of the uv range.
    if (horizontal) {
      const float w = r.width * fillAmount_, uw = uv.width * fillAmount_;
      if (fillOrigin_ == 1) {
        pr.x = r.xMax() - w;
        pu.x = uv.xMax() - uw;
      }
      pr.width = w;
      pu.width = uw;
    } else {
      const float h = r.height * fillAmount_, uh = uv.height * fillAmount_;
      if (fillOrigin_ == 1) {
        pr.y = r.yMax() - h;
        pu.y = uv.yMax() - uh;
      }
      pr.height = h;
      pu.height = uh;
    }
    mesh.AddRect(pr, pu, c);
    return;
  }
  if (fillAmount_ >= 1) {
    mesh.AddRect(r, uv, c);
    return;
  }
  PopulateRadial(mesh, r, uv, c);
}

namespace {

// The point where a ray from the centre at an angle leaves the rectangle.
Vector2 RayToEdge(Vector2 center, float angle, Rect r) {
  // The nearest edge ahead wins. Components within 1e-6 of zero are ignored because cos(kPi / 2)
  // is not exactly 0 in float: from a centre lying on the left edge, that tiny remainder would end
  // the ray at once.
  const Vector2 d(std::cos(angle), std::sin(angle));
  float t = 1e30f;
  if (d.x > 1e-6f) t = Mathf::Min(t, (r.xMax() - center.x) / d.x);
  if (d.x < -1e-6f) t = Mathf::Min(t, (r.xMin() - center.x) / d.x);
  if (d.y > 1e-6f) t = Mathf::Min(t, (r.yMax() - center.y) / d.y);
  if (d.y < -1e-6f) t = Mathf::Min(t, (r.yMin() - center.y) / d.y);
  return center + d * t;
}

}  // namespace

void Image::PopulateRadial(UiMesh& mesh, Rect r, Rect uv, Color c) const {
  // Angles are measured counter-clockwise from +x. Each method sweeps a range from its origin.
  constexpr float kPi = 3.14159265358979f;
  Vector2 center;
  float start = 0, sweep = 0;
  switch (fillMethod_) {
    case FillMethod::Radial90: {
      const Vector2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
      const float starts[4] = {kPi / 2, 0, -kPi / 2, kPi};  // clockwise sweeps start on these edges
      // The mask keeps the index within the four entries; an origin of 5 picks entry 1.
      center = corners[fillOrigin_ & 3];
      start = starts[fillOrigin_ & 3];
      // A negative sweep runs clockwise.
      sweep = -kPi / 2;
      break;
    }
    case FillMethod::Radial180: {
      const Vector2 mids[4] = {{r.center().x, r.yMin()}, {r.xMin(), r.center().y}, {r.center().x, r.yMax()},
                               {r.xMax(), r.center().y}};
      const float starts[4] = {kPi, kPi / 2, 0, -kPi / 2};
      center = mids[fillOrigin_ & 3];
      start = starts[fillOrigin_ & 3];
      sweep = -kPi;
      break;
    }
    default: {
      const float starts[4] = {-kPi / 2, 0, kPi / 2, kPi};
      center = r.center();
      start = starts[fillOrigin_ & 3];
      sweep = -2 * kPi;
      break;
    }
  }
  // Radial90 from the bottom left runs from kPi / 2 down to 0, and mirrored from 0 up to kPi / 2.
  // A full circle starts and ends on the same ray, so its start stays put.
  if (!fillClockwise_) {
    // The same wedge mirrored: counter-clockwise from the other side of the origin edge.
    if (fillMethod_ != FillMethod::Radial360) start += sweep;
    sweep = -sweep;
  }
  // Radial360 from the bottom at 0.5, clockwise, starts at -kPi / 2 and sweeps -kPi, ending
  // straight up with the left half covered. In a square the fan's points are bottom middle, bottom
  // left, top left and top middle, which makes three triangles.
  sweep *= fillAmount_;
  auto toUv = [&](Vector2 p) {
    return Vector2(uv.x + (p.x - r.x) / r.width * uv.width, uv.y + (p.y - r.y) / r.height * uv.height);
  };
  // Points along the boundary: the start, every corner crossed, the end; fanned from the centre.
  std::vector<Vector2> pts;
  pts.push_back(RayToEdge(center, start, r));
  const Vector2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
  std::vector<std::pair<float, Vector2>> crossed;
  for (const Vector2& k : corners) {
    const Vector2 d = k - center;
    // For Radial90 one corner is the centre itself and has no direction to measure.
    if (d.sqrMagnitude() < 1e-8f) continue;
    float a = std::atan2(d.y, d.x) - start;
    // Bring the corner's angle into the direction of the sweep.
    if (sweep < 0) {
      while (a > 0) a -= 2 * kPi;
      while (a <= -2 * kPi) a += 2 * kPi;
      // Stored as a positive distance from the start, so one ascending sort serves both
      // directions.
      if (a > sweep) crossed.push_back({-a, k});
    } else {
      while (a < 0) a += 2 * kPi;
      while (a >= 2 * kPi) a -= 2 * kPi;
      if (a < sweep) crossed.push_back({a, k});
    }
  }
  std::sort(crossed.begin(), crossed.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  for (const auto& k : crossed) pts.push_back(k.second);
  pts.push_back(RayToEdge(center, start + sweep, r));
  for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
    UiQuad q;
    q.v[0] = {center, toUv(center), c};
    q.v[1] = {pts[i], toUv(pts[i]), c};
    q.v[2] = {pts[i + 1], toUv(pts[i + 1]), c};
    // The last vertex repeats the third, which makes the quad a triangle.
    q.v[3] = q.v[2];
    mesh.quads.push_back(q);
  }
}
