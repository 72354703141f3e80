/*
 * Draws the catalogue's icons and the game's own icon in plain code, as layers of flat shapes.
 * Small functions such as Circle and Triangle return a test that tells whether a point of the unit
 * square lies inside; a Canvas samples such a test over its pixels and blends the colour in by
 * coverage. ShapeFor picks a picture family from a record's names, and PaintIcon and PaintGameIcon
 * fill a fresh canvas and hand over its pixels. The order of the Fill calls matters, because each
 * shape is laid over the ones before it.
 */
#include "tools/icons/IconPainter.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

struct Rgb {
  float r, g, b;
};

// Points are in the unit square, y down.
using Inside = std::function<bool(float, float)>;

class Canvas {
 public:
  // The buffer starts all zero, which is fully transparent, so whatever no shape covers stays
  // see-through in the picture.
  explicit Canvas(int size) : size_(size), px_(static_cast<std::size_t>(size * size) * 4, 0) {}

  // Four by four samples a pixel keep the edges smooth at icon sizes.
  void Fill(const Inside& inside, Rgb c, float alpha = 1.0f) {
    constexpr int n = 4;
    for (int y = 0; y < size_; ++y)
      for (int x = 0; x < size_; ++x) {
        // Samples sit at the centres of a 4 by 4 grid in the pixel: for pixel 10 of 64 the first
        // is at (10 + 0.125) / 64 = 0.158. With 8 of the 16 inside, an opaque colour is blended at
        // 0.5.
        int hits = 0;
        for (int sy = 0; sy < n; ++sy)
          for (int sx = 0; sx < n; ++sx)
            hits += inside((x + (sx + 0.5f) / n) / size_, (y + (sy + 0.5f) / n) / size_);
        if (hits) Blend(x, y, c, alpha * hits / float(n * n));
      }
  }

  // Moves the pixels out, so it must be the last call on a canvas: a Fill afterwards would write
  // into an emptied buffer.
  IconImage Take() { return {size_, std::move(px_)}; }

 private:
  // Source-over blending on colours stored without their alpha multiplied in. Dividing by the
  // resulting opacity keeps edge pixels true in colour: white at 0.5 on an empty pixel is stored
  // as 255, 255, 255 with alpha 127, not as a grey.
  void Blend(int x, int y, Rgb c, float a) {
    std::uint8_t* p = &px_[static_cast<std::size_t>(y * size_ + x) * 4];
    const float da = p[3] / 255.0f;
    const float oa = a + da * (1 - a);
    auto mix = [&](std::uint8_t dst, float src) {
      return static_cast<std::uint8_t>(std::clamp((src * 255 * a + dst * da * (1 - a)) / std::max(oa, 1e-6f), 0.0f, 255.0f));
    };
    p[0] = mix(p[0], c.r);
    p[1] = mix(p[1], c.g);
    p[2] = mix(p[2], c.b);
    p[3] = static_cast<std::uint8_t>(oa * 255);
  }

  int size_;
  std::vector<std::uint8_t> px_;
};

Inside Circle(float cx, float cy, float r) {
  return [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}
Inside Ellipse(float cx, float cy, float rx, float ry) {
  return [=](float x, float y) { return ((x - cx) / rx) * ((x - cx) / rx) + ((y - cy) / ry) * ((y - cy) / ry) <= 1; };
}
Inside Rect(float x0, float y0, float x1, float y1) {
  return [=](float x, float y) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; };
}
// A thick line with round ends: the point is projected on the segment, t is held between the two
// ends, and the distance to that nearest spot is compared with r. The shape therefore reaches r
// beyond both ends, and the ends must differ, since equal ones make the division 0 / 0.
Inside Capsule(float ax, float ay, float bx, float by, float r) {
  return [=](float x, float y) {
    const float vx = bx - ax, vy = by - ay;
    const float t = std::clamp(((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
    const float dx = x - (ax + t * vx), dy = y - (ay + t * vy);
    return dx * dx + dy * dy <= r * r;
  };
}
// The sign of side() tells on which side of an edge the point lies. The point is outside only when
// the signs are mixed, so the corners may be given in either turning direction, and a point
// exactly on an edge counts as inside.
Inside Triangle(float ax, float ay, float bx, float by, float cx, float cy) {
  return [=](float x, float y) {
    auto side = [&](float px, float py, float qx, float qy) { return (qx - px) * (y - py) - (qy - py) * (x - px); };
    const float d1 = side(ax, ay, bx, by), d2 = side(bx, by, cx, cy), d3 = side(cx, cy, ax, ay);
    return !((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0));
  };
}
Inside Ring(float cx, float cy, float r0, float r1) {
  return [=](float x, float y) {
    const float d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
    return d >= r0 * r0 && d <= r1 * r1;
  };
}

// Clamping moves the point to the nearest spot of an inner rectangle, r smaller on each side; what
// lies within r of that spot is inside. For the game icon the corner (0.04, 0.04) is measured from
// (0.22, 0.22), and 0.0648 exceeds 0.0324, so it is cut off. The radius may be at most half the
// shorter side, or the clamp bounds would cross.
Inside RoundedRect(float x0, float y0, float x1, float y1, float r) {
  return [=](float x, float y) {
    const float cx = std::clamp(x, x0 + r, x1 - r), cy = std::clamp(y, y0 + r, y1 - r);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
  };
}
Inside Both(Inside a, Inside b) {
  return [=](float x, float y) { return a(x, y) && b(x, y); };
}

// A stable tint per type name: the hue walks the colour wheel, so neighbours in a family differ.
Rgb Tint(const std::string& type) {
  // A 32-bit FNV-1a hash, whose multiplication is meant to wrap around. Unlike std::hash it gives
  // the same number with every library, so a type keeps its colour from build to build.
  std::uint32_t h = 2166136261u;
  for (unsigned char ch : type) h = (h ^ ch) * 16777619u;
  // hue runs from 0 to just under 6: its whole part picks the case, its fraction the middle
  // channel. A hash remainder of 90 gives 1.5, so c = 0.495, xx = 0.2475, m = 0.405 and the colour
  // is (0.6525, 0.9, 0.405).
  const float hue = (h % 360) / 60.0f;
  const float s = 0.55f, v = 0.9f;
  const float c = v * s, xx = c * (1 - std::fabs(std::fmod(hue, 2.0f) - 1)), m = v - c;
  Rgb out{0, 0, 0};
  switch (static_cast<int>(hue)) {
    case 0: out = {c, xx, 0}; break;
    case 1: out = {xx, c, 0}; break;
    case 2: out = {0, c, xx}; break;
    case 3: out = {0, xx, c}; break;
    case 4: out = {xx, 0, c}; break;
    default: out = {c, 0, xx}; break;
  }
  return {out.r + m, out.g + m, out.b + m};
}

Rgb Darker(Rgb c, float k = 0.55f) { return {c.r * k, c.g * k, c.b * k}; }

constexpr Rgb kWhite{1, 1, 1};
constexpr Rgb kDark{0.08f, 0.1f, 0.14f};
constexpr Rgb kWater{0.2f, 0.5f, 0.85f};
constexpr Rgb kGold{0.98f, 0.78f, 0.2f};
constexpr Rgb kSand{0.86f, 0.78f, 0.55f};

// A plain prefix test: rfind from position 0 can match only at the start, so "gas" accepts "gas"
// and "gas10" alike.
bool EndsWithDigitFamily(const std::string& type, const char* stem) { return type.rfind(stem, 0) == 0; }

}  // namespace

// Names are compared exactly, case included, and an unknown category falls back to the box, so a
// new one still gets a picture. The type counts only for Person, Containers and InApps.
IconShape ShapeFor(const std::string& category, const std::string& type) {
  if (category == "Fishes") return IconShape::Fish;
  if (category == "Spearguns") return IconShape::Speargun;
  if (category == "Arrows") return IconShape::Arrow;
  if (category == "Fins") return IconShape::Fins;
  if (category == "Masks") return IconShape::Mask;
  if (category == "Aqualungs") return IconShape::Tank;
  if (category == "WetSuits") return IconShape::Suit;
  if (category == "Golds") return IconShape::Coin;
  if (category == "Gems") return IconShape::Gem;
  if (category == "Pearls") return IconShape::Pearl;
  if (category == "Locations") return IconShape::Lake;
  if (category == "NPC") return IconShape::Diver;
  if (category == "Loot") return IconShape::Bolt;
  if (category == "Offers") return IconShape::Gift;
  if (category == "Person") {
    if (type == "Person") return IconShape::Diver;
    if (type == "BackPack") return IconShape::Bag;
    if (type == "Hand") return IconShape::Hand;
    return IconShape::Pouch;
  }
  if (category == "Containers") return type == "Location" ? IconShape::Lake : IconShape::Box;
  if (category == "InApps") {
    if (EndsWithDigitFamily(type, "gas")) return IconShape::Tank;
    return IconShape::Product;
  }
  return IconShape::Box;
}

IconImage PaintIcon(IconShape shape, const std::string& type, bool figure, int size) {
  Canvas c(size);
  const Rgb tint = Tint(type);
  // Shop icons sit on a dark round badge; figure icons are the bare thing.
  if (!figure) {
    c.Fill(Circle(0.5f, 0.5f, 0.48f), kDark);
    c.Fill(Ring(0.5f, 0.5f, 0.44f, 0.48f), Darker(tint, 0.8f));
  }
  // A shape added to the enum without a case here would leave only the badge, or a fully
  // transparent picture for a figure.
  switch (shape) {
    case IconShape::Fish:
      c.Fill(Triangle(0.14f, 0.3f, 0.14f, 0.7f, 0.36f, 0.5f), Darker(tint));
      c.Fill(Ellipse(0.55f, 0.5f, 0.28f, 0.16f), tint);
      c.Fill(Triangle(0.5f, 0.36f, 0.62f, 0.24f, 0.66f, 0.37f), Darker(tint));
      c.Fill(Circle(0.72f, 0.46f, 0.035f), kDark);
      break;
    case IconShape::Speargun:
      c.Fill(Rect(0.16f, 0.44f, 0.78f, 0.52f), tint);
      c.Fill(Triangle(0.78f, 0.4f, 0.78f, 0.56f, 0.9f, 0.48f), kWhite);
      c.Fill(Capsule(0.32f, 0.52f, 0.26f, 0.72f, 0.04f), Darker(tint));
      c.Fill(Rect(0.12f, 0.42f, 0.2f, 0.58f), Darker(tint));
      break;
    case IconShape::Arrow:
      c.Fill(Capsule(0.18f, 0.78f, 0.72f, 0.24f, 0.025f), tint);
      c.Fill(Triangle(0.84f, 0.14f, 0.64f, 0.22f, 0.76f, 0.34f), kWhite);
      c.Fill(Triangle(0.16f, 0.8f, 0.14f, 0.66f, 0.26f, 0.72f), Darker(tint));
      break;
    case IconShape::Fins:
      c.Fill(Triangle(0.2f, 0.2f, 0.42f, 0.2f, 0.46f, 0.84f), tint);
      c.Fill(Triangle(0.2f, 0.2f, 0.46f, 0.84f, 0.16f, 0.8f), tint);
      c.Fill(Triangle(0.58f, 0.2f, 0.8f, 0.2f, 0.84f, 0.8f), Darker(tint, 0.8f));
      c.Fill(Triangle(0.58f, 0.2f, 0.84f, 0.8f, 0.54f, 0.84f), Darker(tint, 0.8f));
      c.Fill(Rect(0.2f, 0.2f, 0.42f, 0.3f), Darker(tint));
      c.Fill(Rect(0.58f, 0.2f, 0.8f, 0.3f), Darker(tint));
      break;
    case IconShape::Mask:
      c.Fill(Rect(0.1f, 0.44f, 0.9f, 0.52f), Darker(tint));
      c.Fill(Ellipse(0.36f, 0.48f, 0.16f, 0.15f), tint);
      c.Fill(Ellipse(0.64f, 0.48f, 0.16f, 0.15f), tint);
      c.Fill(Ellipse(0.36f, 0.48f, 0.11f, 0.1f), kWater);
      c.Fill(Ellipse(0.64f, 0.48f, 0.11f, 0.1f), kWater);
      break;
    case IconShape::Tank:
      // The round ends add the radius: the body spans 0.3 - 0.16 = 0.14 to 0.78 + 0.16 = 0.94, so
      // the valve stem, which ends at 0.18, overlaps its top.
      c.Fill(Capsule(0.5f, 0.3f, 0.5f, 0.78f, 0.16f), tint);
      c.Fill(Rect(0.45f, 0.1f, 0.55f, 0.18f), Darker(tint));
      c.Fill(Rect(0.38f, 0.08f, 0.62f, 0.12f), Darker(tint));
      c.Fill(Rect(0.34f, 0.5f, 0.66f, 0.56f), Darker(tint, 0.8f));
      break;
    case IconShape::Suit:
      c.Fill(Rect(0.34f, 0.22f, 0.66f, 0.62f), tint);
      c.Fill(Capsule(0.36f, 0.26f, 0.18f, 0.56f, 0.07f), tint);
      c.Fill(Capsule(0.64f, 0.26f, 0.82f, 0.56f, 0.07f), tint);
      c.Fill(Rect(0.34f, 0.6f, 0.48f, 0.86f), Darker(tint, 0.8f));
      c.Fill(Rect(0.52f, 0.6f, 0.66f, 0.86f), Darker(tint, 0.8f));
      c.Fill(Rect(0.48f, 0.22f, 0.52f, 0.5f), Darker(tint));
      break;
    case IconShape::Coin:
      c.Fill(Circle(0.5f, 0.5f, 0.3f), kGold);
      c.Fill(Ring(0.5f, 0.5f, 0.22f, 0.26f), Darker(kGold, 0.7f));
      c.Fill(Rect(0.46f, 0.36f, 0.54f, 0.64f), Darker(kGold, 0.7f));
      // The gold is the same for each type, so this rim, at 60 percent over the gold, carries the
      // tint on the coin itself.
      c.Fill(Ring(0.5f, 0.5f, 0.28f, 0.3f), tint, 0.6f);
      break;
    case IconShape::Gem:
      c.Fill(Triangle(0.2f, 0.4f, 0.8f, 0.4f, 0.5f, 0.84f), tint);
      c.Fill(Triangle(0.3f, 0.22f, 0.7f, 0.22f, 0.8f, 0.4f), Darker(tint, 0.8f));
      c.Fill(Triangle(0.3f, 0.22f, 0.8f, 0.4f, 0.2f, 0.4f), Darker(tint, 0.8f));
      c.Fill(Triangle(0.42f, 0.4f, 0.58f, 0.4f, 0.5f, 0.8f), kWhite, 0.35f);
      break;
    case IconShape::Pearl:
      c.Fill(Ellipse(0.5f, 0.62f, 0.34f, 0.14f), Darker(tint));
      c.Fill(Circle(0.5f, 0.48f, 0.2f), {0.95f, 0.93f, 0.9f});
      c.Fill(Circle(0.43f, 0.42f, 0.06f), kWhite);
      break;
    case IconShape::Lake:
      c.Fill(Ellipse(0.5f, 0.54f, 0.38f, 0.26f), kSand);
      c.Fill(Ellipse(0.5f, 0.56f, 0.32f, 0.2f), kWater);
      c.Fill(Ellipse(0.58f, 0.58f, 0.12f, 0.06f), tint);
      c.Fill(Triangle(0.2f, 0.32f, 0.3f, 0.14f, 0.4f, 0.32f), Darker(tint));
      break;
    case IconShape::Diver:
      c.Fill(Circle(0.5f, 0.3f, 0.12f), tint);
      c.Fill(Rect(0.38f, 0.24f, 0.62f, 0.3f), kWater);
      c.Fill(Capsule(0.5f, 0.46f, 0.5f, 0.7f, 0.14f), Darker(tint, 0.8f));
      c.Fill(Triangle(0.36f, 0.8f, 0.5f, 0.8f, 0.4f, 0.92f), Darker(tint));
      c.Fill(Triangle(0.5f, 0.8f, 0.64f, 0.8f, 0.6f, 0.92f), Darker(tint));
      break;
    case IconShape::Box:
      c.Fill(Rect(0.22f, 0.34f, 0.78f, 0.78f), Darker(tint, 0.8f));
      c.Fill(Rect(0.18f, 0.26f, 0.82f, 0.38f), tint);
      c.Fill(Rect(0.46f, 0.26f, 0.54f, 0.78f), kGold);
      break;
    case IconShape::Bolt:
      c.Fill(Triangle(0.56f, 0.12f, 0.3f, 0.56f, 0.52f, 0.52f), tint);
      c.Fill(Triangle(0.44f, 0.88f, 0.7f, 0.44f, 0.48f, 0.48f), tint);
      break;
    case IconShape::Bag:
      c.Fill(Capsule(0.5f, 0.4f, 0.5f, 0.72f, 0.22f), tint);
      c.Fill(Ring(0.5f, 0.3f, 0.08f, 0.12f), Darker(tint));
      c.Fill(Rect(0.36f, 0.56f, 0.64f, 0.66f), Darker(tint));
      break;
    case IconShape::Pouch:
      c.Fill(Ellipse(0.5f, 0.58f, 0.26f, 0.22f), tint);
      c.Fill(Rect(0.3f, 0.34f, 0.7f, 0.42f), Darker(tint));
      break;
    case IconShape::Hand:
      c.Fill(Ellipse(0.5f, 0.6f, 0.2f, 0.18f), tint);
      for (int i = 0; i < 4; ++i) {
        const float x = 0.36f + i * 0.093f;
        c.Fill(Capsule(x, 0.5f, x, 0.26f + (i == 0 || i == 3 ? 0.06f : 0.0f), 0.04f), tint);
      }
      c.Fill(Capsule(0.32f, 0.62f, 0.2f, 0.48f, 0.045f), tint);
      break;
    case IconShape::Gift:
      c.Fill(Rect(0.22f, 0.4f, 0.78f, 0.8f), tint);
      c.Fill(Rect(0.18f, 0.32f, 0.82f, 0.42f), Darker(tint, 0.8f));
      c.Fill(Rect(0.46f, 0.32f, 0.54f, 0.8f), kGold);
      c.Fill(Ellipse(0.42f, 0.26f, 0.08f, 0.05f), kGold);
      c.Fill(Ellipse(0.58f, 0.26f, 0.08f, 0.05f), kGold);
      break;
    case IconShape::Product:
      c.Fill(Circle(0.5f, 0.5f, 0.28f), tint);
      c.Fill(Ring(0.5f, 0.5f, 0.2f, 0.26f), kWhite);
      c.Fill(Capsule(0.34f, 0.66f, 0.66f, 0.34f, 0.03f), kWhite);
      break;
  }
  return c.Take();
}

IconImage PaintGameIcon(int size) {
  Canvas c(size);
  // The water and the sun are cut to this tile through Both, which keeps them inside the rounded
  // corners; the fish and the spear are drawn without that cut.
  const Inside tile = RoundedRect(0.04f, 0.04f, 0.96f, 0.96f, 0.18f);
  // Deep water at the foot of the tile, light at the surface: bands instead of a smooth ramp keep
  // the painter simple and still read as depth at small sizes.
  constexpr int bands = 12;
  for (int i = 0; i < bands; ++i) {
    const float t = i / float(bands - 1);
    const Rgb colour{0.16f - 0.12f * t, 0.62f - 0.38f * t, 0.86f - 0.34f * t};
    // The extra 0.01 makes a band reach under the next one. Without it a pixel split between two
    // bands gets two partial coats and stays a little see-through: at size 64 the first border
    // falls at 5.33, and coats of 0.25 and 0.75 add up to an opacity of only 0.81.
    c.Fill(Both(tile, Rect(0, i / float(bands), 1, (i + 1) / float(bands) + 0.01f)), colour);
  }
  // The lake's surface line and the sun above it.
  c.Fill(Both(tile, Rect(0, 0.27f, 1, 0.3f)), {0.85f, 0.95f, 1.0f}, 0.7f);
  c.Fill(Both(tile, Circle(0.76f, 0.16f, 0.08f)), kGold);
  // The fish, swimming left, in warm orange against the blue.
  const Rgb fish{0.98f, 0.55f, 0.18f};
  c.Fill(Triangle(0.64f, 0.46f, 0.64f, 0.82f, 0.5f, 0.64f), Darker(fish, 0.75f));
  c.Fill(Ellipse(0.4f, 0.64f, 0.22f, 0.14f), fish);
  c.Fill(Triangle(0.34f, 0.52f, 0.46f, 0.42f, 0.5f, 0.54f), Darker(fish, 0.75f));
  c.Fill(Circle(0.28f, 0.6f, 0.03f), kDark);
  // The spear, from the upper left through the fish, with its head past it.
  c.Fill(Capsule(0.14f, 0.36f, 0.8f, 0.86f, 0.022f), {0.92f, 0.94f, 0.96f});
  c.Fill(Triangle(0.92f, 0.95f, 0.74f, 0.88f, 0.84f, 0.76f), kWhite);
  return c.Take();
}
