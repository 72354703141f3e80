#pragma once
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/catalogue/EquipmentPassport.h"

/// A bundle of catalogue records sold together.
struct Offer {
  /// Product id (in lower case) and the title's text key.
  std::string offerKey;
  /// The price text shown for the offer.
  std::string price;
  SpriteRef image;
  std::vector<PassportPtr> offers;
};
