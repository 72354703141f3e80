#pragma once
#include <vector>

#include "engine/scene/Component.h"

class Texture2D;

/// Animates a water texture as a flipbook on the renderer's own material.
class WaterAnim2 : public Component {
 public:
  /// The frames of the main texture.
  std::vector<const Texture2D*> Textures;
  /// The matching frames of the normal map.
  std::vector<const Texture2D*> NormalTextures;
  bool NormalMapOn = false;
  /// Frames per second.
  int fps = 12;
  /// The current frame.
  int counter = 0;

  void Increment();
  void Start() override;
  void Update() override;

 private:
  bool valid_ = false;
  /// Game time of the next frame change.
  double next_ = 0;
};
