#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/catalogue/EquipmentPassport.h"

class FishNPC;

/// Fills the lake with huntable fish for one dive: three rings around the diver at the start,
/// and fish that fall far behind him come back on the half circle ahead of his movement.
class FishRingSpawner : public Component {
 public:
  /// One spawned fish.
  struct FishData {
    Ref<GameObject> Fish;
    /// The fish's own runtime item.
    PassportPtr fishPassport;
    int RadiusId = 0;
  };

  /// Width of one ring: they span 0-30, 30-60 and 60-90 m.
  static constexpr float baseRadius = 30;
  /// Arc length per fish on a ring's outer circle.
  static constexpr float circleLength = 26;
  /// How far the diver moves before far fish are replaced, and the depth of the replacement band.
  static constexpr float minDistance = 7;
  float waterLevel = 0;
  Ref<Transform> player;
  Ref<GameObject> fishContainer;
  /// The lake's fish records, by ring id.
  std::vector<PassportPtr> sortedFishesRange;
  std::vector<FishData> spawnedFishes;
  Vector3 lastPlayerPosition;
  int maxRadius = 0;
  bool isInit = false;

  /// Spawns the fish of a lake around the diver.
  void onStart(int locationId, float _waterLevel);
  /// Removes every spawned fish.
  void UnloadFishes();
  /// The item of every spawned fish, in spawn order.
  std::vector<PassportPtr> allFishes() const;
  FishNPC* CreateFish(Vector3 pos, const PassportPtr& fishType, int radiusId, bool doGetY);
  Vector3 GetPositionAtAngle(float radius, float angle) const;
  /// The spawn height of a fish kind over a point of the floor.
  Vector3 GetYPos(const EquipmentPassport& passport, Vector3 position) const;
  Vector3 GetSpawnPositionInCrescent(float outerRadius, float innerRadius, Vector3 playerPosition) const;
  void SpawnFishInRing(int radiusId, const std::vector<PassportPtr>& fishesInRing);
  void UpdateFishes();
  void SpawnNewFishes(int n);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnFishDeath(FishNPC* fish);
  Subscription deathSub_;
};
