#pragma once
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class Terrain;

/// The graphics tier of the game: Low (1), Medium (2) or High (3). It is chosen from the device
/// on the first lake load of an install, kept in the profile, re-applied on every lake load and
/// whenever the player picks another one in the settings.
class PerformanceManager : public Component {
 public:
  /// System memory in MB a device must exceed for the automatic High tier.
  int lowMemory = 3100;
  /// Objects shown only in the High, Medium and Low tiers.
  std::vector<Ref<GameObject>> highGo;
  std::vector<Ref<GameObject>> mediumGo;
  std::vector<Ref<GameObject>> lowGo;
  Ref<GameObject> waterAnimated;
  Ref<GameObject> waterStandard;
  /// The terrain of each tile of the current lake, refreshed by onStart.
  std::vector<Ref<Terrain>> terrains;
  /// Base-map distance of the Low and Medium tiers, and of the High tier.
  int lowBaseMapDist = 10;
  int highBaseMapDist = 30;

  /// Connects a listener to the settings screen's tier choice (that screen lives above the
  /// shell, so the scene assembly supplies the connection). Read when the manager is enabled, so
  /// it is set inside the BuildScope that adds the manager.
  std::function<Subscription(std::function<void(int)>)> subscribeSetGraphics;

  /// The terrains of the current lake's tiles in the lake's own order. Until the world sets
  /// `lakeTerrainsSource`, every terrain of the scene counts as a tile.
  static std::vector<Terrain*> LakeTerrains();
  static inline std::function<std::vector<Terrain*>()> lakeTerrainsSource;

  /// Called on every lake load once its tiles are in place: re-applies the stored tier, or
  /// chooses one from the device the first time.
  void onStart();
  /// 1 applies Low, 2 Medium, 3 High; any other value does nothing.
  void SetGraphics(int obj);
  void SetLowTierSettings();
  void SetMediumSettings();
  void SetHighTierSettings();
  /// Gives every tile the High tier's terrain material.
  void ChangeMaterials();

  /// The tier the device figures ask for on the first lake load (never Medium).
  int AutomaticTier(int systemMemoryMB, int graphicsMemoryMB) const;

  void OnEnable() override;
  void OnDisable() override;
  bool wantsFrameCalls() const override { return false; }

  /// The name of the High tier's terrain material.
  static constexpr const char* kTerrainMaterial = "Materials/TerrainNatureDiffuse";

 private:
  Subscription setGraphicsSub_;
};
