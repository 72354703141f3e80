#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"

struct Prefab;
class GameObject;
class Transform;
class Terrain;

/// Keeps the lake floor endless: nine tiles of one lake in a 3 by 3 grid around the diver; when
/// he swims onto another tile the tiles left two steps behind move to the free places ahead. The
/// sea-floor piece and the water surface follow him too.
class TerrainRearranger : public Component {
 public:
  /// One tile template per lake, by location id (wrapping when there are fewer).
  std::vector<const Prefab*> terrainPref;
  /// One scenery object per lake, by location id.
  std::vector<const Prefab*> envPref;
  /// Parent of the tiles, made anew at every initialisation.
  Ref<Transform> container;
  /// The water surface that follows the diver.
  Ref<Transform> water;
  /// The sea-floor piece that follows the diver.
  Ref<Transform> square;
  /// The tile under the diver.
  Ref<GameObject> currentTerrain;
  Ref<GameObject> currentEnv;
  /// Where new tiles are made; the first grid is centred there.
  static constexpr Vector3 initialPos{-15, 45, -15};
  /// The diver's position when `square` and `water` last followed him.
  Vector3 prevPlayerPos;
  /// The nine tiles, in creation order.
  std::vector<Ref<GameObject>> terrains;
  Ref<Transform> player;
  /// Tile size and grid step, in metres.
  static constexpr float width = 60;
  bool isRearranging = false;
  /// The tiles stand; fish may be spawned.
  bool isInit = false;

  void Init(int levelNum);
  Routine CreateTerrains(int levelNum);
  void SetSquare();
  Routine SafeRearrange(Ref<GameObject> newTerrain);
  void RearrangeTerrains(GameObject* newTerrain);
  void SetTerrains(std::vector<Ref<GameObject>> terrainsForMoving);
  /// Takes the tiles down two frames after it starts; started by the level on itself.
  Routine UnloadTerrains();

  /// The terrains of the current tiles, for the graphics tiers.
  std::vector<Terrain*> TileTerrains() const;

  void Start() override;
  void Update() override;

 private:
  /// The tile among `terrains` that holds this object, or null.
  GameObject* TileOf(GameObject* hit) const;
};
