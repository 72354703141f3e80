#pragma once
#include <cstdint>
#include <string>
#include <vector>

/// The picture families of the catalogue's icons; each kind of thing is recognisable at a glance.
enum class IconShape { Fish, Speargun, Arrow, Fins, Mask, Tank, Suit, Coin, Gem, Pearl, Lake, Diver, Box, Bolt, Bag, Hand, Pouch, Gift, Product };

/// An RGBA picture.
struct IconImage {
  int size = 0;
  std::vector<std::uint8_t> rgba;
};

/// The family of a record's icon, from its category and type names; `figure` is the picture on the
/// diver's figure, drawn without the round badge.
IconShape ShapeFor(const std::string& category, const std::string& type);

/// Paints the family's picture in the record's own tint (taken from its type name, so every item of a
/// family differs while staying recognisable).
IconImage PaintIcon(IconShape shape, const std::string& type, bool figure, int size = 64);

/// The game's own icon, for the launcher, the window and the software centre: a fish crossed by a
/// spear on lake water, on a rounded tile that reads at every size from 16 to 512 pixels.
IconImage PaintGameIcon(int size);
