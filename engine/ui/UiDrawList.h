#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

class Texture2D;
class Graphic;
namespace text {
class Font;
}

/// A corner of a quad. Positions are screen pixels from the bottom-left corner, y up.
struct UiVertex {
  Vector2 position;
  Vector2 uv;
  Color color;
};

/// Four corners: lower-left, upper-left, upper-right, lower-right. A triangle repeats its last corner.
struct UiQuad {
  UiVertex v[4];
};

/// One glyph to draw: its origin on the baseline in screen pixels.
struct UiGlyph {
  const text::Font* font = nullptr;
  std::uint32_t glyphId = 0;
  Vector2 position;
  Color color;
};

/// A run of consecutive quads with one texture and clip, or the glyphs of one text.
struct UiDrawCommand {
  enum class Kind { Quads, Glyphs };
  Kind kind = Kind::Quads;
  const Texture2D* texture = nullptr;  ///< quads only; never null (untextured graphics use the white one)
  std::string material;                ///< empty for the default UI material
  bool clipped = false;
  Rect clip;          ///< screen pixels, when clipped
  int first = 0;      ///< index into quads or glyphs
  int count = 0;
  float pixelSize = 0;  ///< glyphs: the size to rasterise at, in screen pixels
  const Graphic* source = nullptr;  ///< the first graphic of the command
};

/// What the canvases draw this frame, in order, back to front.
struct UiDrawList {
  std::vector<UiQuad> quads;
  std::vector<UiGlyph> glyphs;
  std::vector<UiDrawCommand> commands;
  void Clear() {
    quads.clear();
    glyphs.clear();
    commands.clear();
  }
};

/// The geometry of one graphic in its rectangle's local space, before it is placed on the screen.
struct UiMesh {
  std::vector<UiQuad> quads;
  std::vector<UiGlyph> glyphs;
  float glyphSize = 0;  ///< font size of the glyphs, in local units
  void Clear() {
    quads.clear();
    glyphs.clear();
    glyphSize = 0;
  }
  /// An axis-aligned quad with its texture rectangle.
  void AddRect(Rect r, Rect uv, Color c);
};
