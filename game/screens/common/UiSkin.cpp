/*
 * Draws the interface pictures from signed distance shapes in memory and builds the styled widgets
 * on top of them. Get is the way in: on the first request for a name, Make picks the shapes, Paint
 * turns them into a texture, and the sprite is cached and registered under Path. Shape coordinates
 * are pixels with y growing upwards, and a later layer covers an earlier one. The widget functions
 * take their sprites from Get and set colour, slicing and text fitting on nodes made by UiBuilder.
 */
#include "game/screens/common/UiSkin.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/UiResources.h"
#include "game/shell/localization/EasyLocalizer.h"

namespace UiSkin {
namespace {

/// Signed distance of a point to a shape, negative inside, in pixels.
using Shape = std::function<float(float x, float y)>;

// The colour's alpha scales the shape's coverage, so a layer can be translucent as a whole.
struct Layer {
  Shape shape;
  Color color;
};

// A rectangle with rounded corners; hw and hh are the outer half sizes and already include the
// radius r. With centre 32, half size 31 and r 18, the point (63, 32) gives qx = 18 and qy = -13,
// so 18 + 0 - 18 = 0: exactly on the edge. The centre gives -13 - 18 = -31.
float Box(float x, float y, float cx, float cy, float hw, float hh, float r) {
  const float qx = std::abs(x - cx) - hw + r, qy = std::abs(y - cy) - hh + r;
  const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}
float Circle(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }
/// A convex polygon, corners counter-clockwise.
float Polygon(float x, float y, const std::vector<Vector2>& p) {
  // The largest distance to an edge line decides, so a point is inside only when it lies behind
  // every edge. The start value is low enough for the first edge to replace it. Neighbouring
  // corners must differ, since each edge is divided by its length.
  float d = -1e9f;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Vector2 a = p[i], b = p[(i + 1) % p.size()];
    const float ex = b.x - a.x, ey = b.y - a.y, len = std::hypot(ex, ey);
    // Outward normal of a counter-clockwise edge.
    d = std::max(d, ((x - a.x) * ey - (y - a.y) * ex) / len);
  }
  return d;
}
// A line from a to b with round ends of radius r; a and b must differ, because the squared length
// is a divisor.
float Capsule(float x, float y, float ax, float ay, float bx, float by, float r) {
  const float px = x - ax, py = y - ay, ex = bx - ax, ey = by - ay;
  // The clamp keeps the nearest point on the segment, which is what rounds the ends. For a line
  // from (8, 32) to (44, 32) with r 3.5, the point (50, 32) gives about 1.17, clamped to 1, so it
  // lies 6 - 3.5 = 2.5 pixels outside.
  const float t = std::clamp((px * ex + py * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
  return std::hypot(px - ex * t, py - ey * t) - r;
}

/// Paints the layers over a clear square, back to front, with one pixel of soft edge.
std::shared_ptr<Texture2D> Paint(const std::string& name, int w, int h, const std::vector<Layer>& layers) {
  auto tex = std::make_shared<Texture2D>(w, h, name);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Shapes are sampled at the pixel's centre, hence the half.
      const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
      float r = 0, g = 0, b = 0, a = 0;
      for (const Layer& l : layers) {
        // Half a pixel inside the outline or deeper gives full cover, half a pixel outside gives
        // none, and the outline itself gives 0.5.
        const float cover = std::clamp(0.5f - l.shape(fx, fy), 0.0f, 1.0f) * l.color.a;
        // The running colour is kept multiplied by its alpha, which lets the layers blend without
        // dividing at each step.
        r = l.color.r * cover + r * (1 - cover);
        g = l.color.g * cover + g * (1 - cover);
        b = l.color.b * cover + b * (1 - cover);
        a = cover + a * (1 - cover);
      }
      // Divides the alpha back out before storing; a pixel no layer touched stays at zero instead
      // of dividing by it. White at half cover over nothing holds 0.5 in colour and alpha, and is
      // stored as 255 with alpha 128.
      const float inv = a > 0 ? 1 / a : 0;
      auto byte = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
      tex->SetPixel(x, y, Color32(byte(r * inv), byte(g * inv), byte(b * inv), byte(a)));
    }
  tex->Apply();
  return tex;
}

const Color kWhite{1, 1, 1, 1};
const Color kShade{0.78f, 0.82f, 0.86f, 1};

std::shared_ptr<Sprite> Make(std::string_view name) {
  const std::string n(name);
  constexpr int S = 64;
  constexpr float C = S / 2.0f;
  auto icon = [&](std::vector<Layer> layers) { return Sprite::Create(Paint(n, S, S, layers), n); };
  auto sliced = [&](int size, float radius, std::vector<Layer> layers) {
    // The border reaches two pixels past the radius, so the curved corner and its soft edge stay
    // in the part that is not stretched. The panel's radius 18 gives a border of 20 and leaves 24
    // of its 64 pixels to stretch.
    const float b = radius + 2;
    return Sprite::Create(Paint(n, size, size, layers), Rect(0, 0, static_cast<float>(size), static_cast<float>(size)),
                          {0.5f, 0.5f}, 100, Vector4(b, b, b, b), n);
  };
  if (n == "Panel")
    return sliced(64, 18, {{[](float x, float y) { return Box(x, y, 32, 32, 31, 31, 18); }, kWhite}});
  // The maximum of two distances keeps only what lies inside both shapes. Here 34 - y is negative
  // above y = 34, so the white face covers the upper part of the inner box and the shade shows
  // below and around it.
  if (n == "Button")
    // A lighter upper half gives the button its face; the colour comes from the image's tint.
    return sliced(64, 20,
                  {{[](float x, float y) { return Box(x, y, 32, 32, 31, 31, 20); }, kShade},
                   {[](float x, float y) { return std::max(Box(x, y, 32, 32, 29, 29, 18), 34 - y); }, kWhite}});
  if (n == "Bar") return sliced(32, 10, {{[](float x, float y) { return Box(x, y, 16, 16, 15, 15, 10); }, kWhite}});
  if (n == "Badge") return sliced(48, 22, {{[](float x, float y) { return Box(x, y, 24, 24, 23, 23, 22); }, kWhite}});
  // The minimum joins the two strokes into one shape, so their shared corner at (28, 21) is
  // blended once and shows no seam.
  if (n == "Check")
    // A tick in a disc: a task done and paid.
    return icon({{[](float x, float y) { return Circle(x, y, C, C, 28); }, kWhite},
                 {[](float x, float y) {
                    return std::min(Capsule(x, y, 17, 33, 28, 21, 4.5f), Capsule(x, y, 28, 21, 47, 45, 4.5f));
                  },
                  Color(0.06f, 0.18f, 0.26f, 1)}});
  // The maximum with a negated distance cuts the inner box out of the outer one. What remains is a
  // frame 30 - 26 = 4 pixels wide with a clear middle.
  if (n == "Slot")
    return sliced(64, 14,
                  {{[](float x, float y) { return std::max(Box(x, y, 32, 32, 30, 30, 14), -Box(x, y, 32, 32, 26, 26, 11)); },
                    Color(1, 1, 1, 0.8f)}});
  // The discs go from large to small, as each covers the one before; radii 28 and 23 leave a
  // darker rim of 5 pixels.
  if (n == "Gold")
    return icon({{[](float x, float y) { return Circle(x, y, C, C, 28); }, Color(0.80f, 0.55f, 0.08f, 1)},
                 {[](float x, float y) { return Circle(x, y, C, C, 23); }, Colors::gold},
                 {[](float x, float y) { return Box(x, y, C, C, 5, 13, 3); }, Color(0.86f, 0.62f, 0.12f, 1)}});
  if (n == "Gem")
    return icon({{[](float x, float y) { return Polygon(x, y, {{32, 4}, {58, 26}, {32, 60}, {6, 26}}); }, Colors::gem},
                 {[](float x, float y) { return Polygon(x, y, {{32, 8}, {46, 26}, {32, 26}, {18, 26}}); },
                  Color(0.85f, 0.97f, 1, 1)}});
  // The smaller circles shift left and up step by step, which makes the light seem to fall from
  // the upper left.
  if (n == "Pearl")
    return icon({{[](float x, float y) { return Circle(x, y, C, C + 2, 24); }, Color(0.78f, 0.76f, 0.90f, 1)},
                 {[](float x, float y) { return Circle(x, y, C - 3, C + 5, 19); }, Colors::pearl},
                 {[](float x, float y) { return Circle(x, y, C - 9, C + 12, 6); }, kWhite}});
  if (n == "Param/oxygen")
    return icon({{[](float x, float y) { return Circle(x, y, 26, 24, 16); }, kWhite},
                 {[](float x, float y) { return Circle(x, y, 46, 46, 9); }, kWhite},
                 {[](float x, float y) { return Circle(x, y, 20, 30, 5); }, Color(1, 1, 1, 0)}});
  if (n == "Param/speed")
    return icon({{[](float x, float y) { return Polygon(x, y, {{8, 10}, {30, 32}, {8, 54}, {16, 32}}); }, kWhite},
                 {[](float x, float y) { return Polygon(x, y, {{30, 10}, {56, 32}, {30, 54}, {38, 32}}); }, kWhite}});
  // Both names draw the same picture, but Get caches by name, so each has its own texture and its
  // own path.
  if (n == "Param/damage" || n == "Tab/0")
    // A harpoon: the shaft with its head.
    return icon({{[](float x, float y) { return Capsule(x, y, 8, 32, 44, 32, 3.5f); }, kWhite},
                 {[](float x, float y) { return Polygon(x, y, {{40, 20}, {60, 32}, {40, 44}}); }, kWhite}});
  // A ring made by cutting radius 20 out of radius 26, with a dot in the middle.
  if (n == "Param/range")
    return icon({{[](float x, float y) { return std::max(Circle(x, y, C, C, 26), -Circle(x, y, C, C, 20)); }, kWhite},
                 {[](float x, float y) { return Circle(x, y, C, C, 7); }, kWhite}});
  if (n == "Tab/1")
    // A mask: two lenses on a strap.
    return icon({{[](float x, float y) { return Box(x, y, C, C, 28, 4, 3); }, kShade},
                 {[](float x, float y) { return Box(x, y, 20, C, 12, 13, 7); }, kWhite},
                 {[](float x, float y) { return Box(x, y, 44, C, 12, 13, 7); }, kWhite}});
  if (n == "Tab/2")
    return icon({{[](float x, float y) { return Polygon(x, y, {{14, 58}, {6, 10}, {28, 6}, {24, 58}}); }, kWhite},
                 {[](float x, float y) { return Polygon(x, y, {{40, 58}, {36, 6}, {58, 10}, {50, 58}}); }, kWhite}});
  if (n == "Tab/3")
    return icon({{[](float x, float y) { return Circle(x, y, C, 52, 8); }, kWhite},
                 {[](float x, float y) { return Box(x, y, C, 28, 14, 16, 6); }, kWhite},
                 {[](float x, float y) { return Capsule(x, y, 14, 40, 8, 18, 4); }, kWhite},
                 {[](float x, float y) { return Capsule(x, y, 50, 40, 56, 18, 4); }, kWhite}});
  if (n == "Tab/4")
    return icon({{[](float x, float y) { return Box(x, y, C, 28, 12, 22, 11); }, kWhite},
                 {[](float x, float y) { return Box(x, y, C, 54, 5, 5, 2); }, kShade}});
  // The canvas is 96 by 192, with the head at y = 164 and the feet at y = 14. The parts overlap in
  // one colour and so merge into a single silhouette.
  if (n == "Figure")
    // The diver standing: head, body, arms and legs, drawn tall.
    return Sprite::Create(
        Paint(n, 96, 192,
              {{[](float x, float y) { return Circle(x, y, 48, 164, 18); }, kWhite},
               {[](float x, float y) { return Box(x, y, 48, 110, 22, 36, 12); }, kWhite},
               {[](float x, float y) { return Capsule(x, y, 22, 136, 12, 86, 7); }, kWhite},
               {[](float x, float y) { return Capsule(x, y, 74, 136, 84, 86, 7); }, kWhite},
               {[](float x, float y) { return Capsule(x, y, 38, 76, 34, 14, 9); }, kWhite},
               {[](float x, float y) { return Capsule(x, y, 58, 76, 62, 14, 9); }, kWhite}}),
        n);
  // The body is an ellipse with half sizes 46 and 20. Its distance is scaled by the short one, so
  // it is in true pixels only up and down; at the nose one pixel counts as about 0.43, which makes
  // the edge there a little softer.
  if (n == "Fish")
    return Sprite::Create(
        Paint(n, 128, 64,
              {{[](float x, float y) { return std::hypot((x - 56) / 46, (y - 32) / 20) * 20 - 20; }, kWhite},
               {[](float x, float y) { return Polygon(x, y, {{96, 32}, {124, 8}, {120, 32}, {124, 56}}); }, kWhite}}),
        n);
  if (n == "Arrow")
    return icon({{[](float x, float y) { return Polygon(x, y, {{32, 60}, {8, 24}, {24, 28}, {24, 4}, {40, 4}, {40, 28}, {56, 24}}); },
                  kWhite}});
  return nullptr;
}

}  // namespace

// The prefix keeps skin pictures apart from other resource names. Get registers a picture under
// this path when it first makes it, not before.
std::string Path(std::string_view name) { return "Skin/" + std::string(name); }

std::shared_ptr<Sprite> Get(std::string_view name) {
  // The transparent comparison lets a string_view be looked up without building a string. The map
  // holds its sprites for the rest of the run.
  static std::map<std::string, std::shared_ptr<Sprite>, std::less<>> made;
  if (auto it = made.find(name); it != made.end()) return it->second;
  auto sprite = Make(name);
  // An unknown name is not registered, but its null is still cached, so Make is tried just once
  // for it.
  if (sprite) Resources::RegisterSprite(Path(name), sprite);
  made.emplace(std::string(name), sprite);
  return sprite;
}

// The image is created without a picture and then given the skin's sprite. Sliced drawing keeps
// the corners round at whatever size the panel takes.
UiNode Panel(Transform* parent, std::string name, Color color) {
  UiNode node = UiBuilder::Panel(parent, std::move(name)).Image("", color);
  node.image()->SetSprite(Get("Panel"));
  node.image()->SetType(Image::Type::Sliced);
  return node;
}

UiNode Text(Transform* parent, std::string name, std::string text, int fontSize, TextAnchor align, Color color) {
  UiNode node = UiBuilder::Label(parent, std::move(name), std::move(text), fontSize, align);
  ::Text* t = node.text();
  t->SetColor(color);
  t->SetResizeTextForBestFit(true);
  t->SetResizeTextMaxSize(fontSize);
  // The text may shrink to half its size but not below 10: a size of 40 goes down to 20, a size of
  // 16 down to 10.
  t->SetResizeTextMinSize(std::max(10, fontSize / 2));
  return node;
}

// The key doubles as the first text, which the localizer then replaces with the translation.
UiNode Text(Transform* parent, std::string name, TextKey key, int fontSize, TextAnchor align, Color color) {
  UiNode node = Text(parent, std::move(name), key.key, fontSize, align, color);
  node.Add<EasyLocalizer>()->LocalizedKey = key.key;
  return node;
}

// The empty string selects the other overload and makes it skip its own label, so the button ends
// up with a single "Text" child, the localized one.
UiNode Button(Transform* parent, std::string name, TextKey label, int fontSize, Color color, std::function<void()> onClick) {
  UiNode node = Button(parent, std::move(name), std::string(), fontSize, color, std::move(onClick));
  Text(node, "Text", std::move(label), fontSize).Stretch(12, 4, 12, 4);
  return node;
}

UiNode Button(Transform* parent, std::string name, std::string label, int fontSize, Color color,
              std::function<void()> onClick) {
  UiNode node = UiBuilder::Button(parent, std::move(name), "", 0, std::move(onClick));
  Image* img = node.image();
  img->SetSprite(Get("Button"));
  img->SetType(Image::Type::Sliced);
  img->SetColor(color);
  ::Button* b = node.button();
  // The state colours are factors on the image's own colour, so one table serves buttons of every
  // colour. A channel of 0.50 becomes 0.56 under the pointer and 0.36 while pressed.
  Selectable::ColorBlock states;
  states.normalColor = Color::white;
  states.highlightedColor = Color(1.12f, 1.12f, 1.12f, 1);
  states.pressedColor = Color(0.72f, 0.72f, 0.72f, 1);
  states.selectedColor = Color::white;
  states.disabledColor = Color(0.45f, 0.45f, 0.45f, 0.7f);
  b->SetColors(states);
  if (!label.empty()) Text(node, "Text", std::move(label), fontSize).Stretch(12, 4, 12, 4);
  return node;
}

// Works on stretched anchors, where the size delta is added to the span between them. With left
// 10, right 30 and a pivot of 0.5, the width changes by -40 and the position is 10 - 20 = -10,
// which puts the left edge at 10 for a parent of any width. The pivot is read here, so it has to
// be set beforehand.
UiNode Inset(UiNode node, float left, float bottom, float right, float top) {
  RectTransform* r = node.rect();
  const Vector2 size(-(left + right), -(bottom + top));
  const Vector2 pivot = r->pivot();
  r->SetSizeDelta(size);
  r->SetAnchoredPosition(Vector2(left + size.x * pivot.x, bottom + size.y * pivot.y));
  return node;
}

// The icon ignores the pointer, so a click on it reaches the button or row beneath. The aspect is
// kept because some pictures, such as "Figure" and "Fish", are not square.
UiNode Icon(Transform* parent, std::string name, std::string_view picture, float size, Color color) {
  UiNode node = UiBuilder::Panel(parent, std::move(name)).Size(size, size).Image("", color).RaycastTarget(false);
  node.image()->SetSprite(Get(picture));
  node.image()->SetPreserveAspect(true);
  return node;
}

}  // namespace UiSkin
