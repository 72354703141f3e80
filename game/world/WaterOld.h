#pragma once
#include <cstdint>

#include "engine/scene/Component.h"

class Material;

/// A planar water surface: picks the simple, reflective or refractive look its material supports
/// and moves the waves. The renderer draws the mirrored world and the refraction into the
/// surface itself when the material's keyword asks for them.
class WaterOld : public Component {
 public:
  enum class WaterMode { Simple = 0, Reflective = 1, Refractive = 2 };

  WaterMode waterMode = WaterMode::Refractive;
  bool disablePixelLights = true;
  int textureSize = 256;
  float clipPlaneOffset = 0.07f;
  std::uint32_t reflectLayers = 0xFFFFFFFFu;
  std::uint32_t refractLayers = 0xFFFFFFFFu;

  /// The look the material supports, from its "WATERMODE" tag.
  static WaterMode FindHardwareWaterSupport(const Material& m);
  /// The lower of `waterMode` and what the material supports.
  WaterMode GetWaterMode(const Material& m) const;
  /// Enables exactly the keyword of the mode.
  static void SetKeywords(Material& m, WaterMode mode);
  /// The wave properties for the time since the level loaded.
  static void SetWaves(Material& m, double secondsSinceLoad);

  void Update() override;
};
