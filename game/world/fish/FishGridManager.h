#pragma once
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/catalogue/EquipmentPassport.h"

class FishNPC;

/// A spawner that keeps fish in the 7 by 7 cells of the lake floor around the diver: cells that
/// become active get fish of the kinds of their distance from the lake's centre, and fish of
/// cells left behind move into the new cells or are removed. Nothing in the dive starts it; a
/// scene that wants it calls `onStart`.
class FishGridManager : public Component {
 public:
  using Cell = std::pair<int, int>;

  /// The lake's first record of the current ring (the tutorial fish).
  PassportPtr fishPassport;
  float radius = 0;
  float radius0 = 0;
  static constexpr float gridSize = 13;
  static constexpr float minDistance = 7;
  static constexpr int fishPerArea = 1;
  static constexpr int activeRadius = 3;
  float waterLevel = 0;
  Vector3 lastPlayerPosition;
  Ref<Transform> player;
  std::map<Cell, std::vector<Ref<GameObject>>> fishInAreas;
  std::set<Cell> activeAreas;
  Ref<GameObject> fishContainer;
  std::vector<PassportPtr> sortedFishesRange;
  /// The items of the living fish.
  std::vector<PassportPtr> allFishes;
  std::vector<PassportPtr> fishesInArea;
  /// Kinds that may carry a pearl, and for each the limit of pearl fish.
  std::vector<EquipmentType> PearlFishes;
  std::vector<int> PearlFishesCnt;
  int currentRadius = 0;
  int locationId = 0;
  float radiusMax = 0;
  bool StartSet = false;
  bool isInit = false;
  int pearlFishCnt = 0;

  static Cell CellOf(Vector3 position);
  /// The index i of the table 0 to 9 with table[i] <= r < table[i + 1]; 9 when there is none.
  static int CalculateC(float r);

  void onStart(int _locationId, float _waterLevel);
  void UnloadFishes();
  FishNPC* CreateFish(Vector3 pos, const PassportPtr& fishInArea, int cnt);
  Vector3 GetRandomPositionInArea(Cell area, const PassportPtr& fishInArea) const;
  void SpawnFishInArea(Cell area, const PassportPtr& fishInArea);
  void TransferFishToArea(Cell targetArea, int count);
  void UpdateGrid();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Forget(GameObject* fish);
  /// The cells of the grid update under way.
  std::set<Cell> wanted_;
  Subscription deathSub_;
};
