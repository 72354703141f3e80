#pragma once
#include "engine/scene/Component.h"

/// Tells the surface's material which water the graphics tier affords: Low draws the simple
/// surface, Medium the mirrored world, High the mirror and the refraction.
class WaterQuality : public Component {
 public:
  /// The "WATERMODE" tag for a tier (1 Low, 2 Medium, 3 High; 0 while none is chosen).
  static const char* TagForTier(int tier);
  void Update() override;

 private:
  int applied_ = -1;
};
