#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class Material;
class Terrain;

/// Switches for scene buttons that change how the current lake's tiles are drawn.
class ChangeTerrainMaterial : public Component {
 public:
  /// The current lake's tiles, refreshed by every operation.
  std::vector<Ref<Terrain>> terrains;
  std::shared_ptr<Material> material1;
  std::shared_ptr<Material> material2;
  /// True while the tiles carry material2.
  bool isChanged = false;

  /// Swaps every tile between material1 and material2.
  void ChangeMaterial();
  /// Turns the drawing of trees and foliage of every tile over.
  void Trees();
  /// Gives every tile this base-map distance.
  void BaseMapDist(int dist);

  bool wantsFrameCalls() const override { return false; }

 private:
  void Refresh();
};
