#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/catalogue/EquipmentPassport.h"

class FishNPC;

/// An older spawner that keeps a fixed number of fish near the diver and changes their kind with
/// every 100 m of his distance from the world's origin; it can also scatter a group of fish over
/// a grid once. Nothing in the dive starts it; a scene that wants it calls `onStart` and sets
/// `isInit`.
class FishSpawner : public Component {
 public:
  static constexpr int fishCnt = 25;
  /// The most fish one frame tries to create: a diver over ground with no room for fish must
  /// not stall the frame.
  static constexpr int maxCreateAttemptsPerFrame = 2 * fishCnt;
  float currentRadius = 100;
  float playerRadius = 0;
  int currentFishIndex = 0;
  std::vector<PassportPtr> sortedFishesRange;
  Ref<GameObject> player;
  Ref<GameObject> fishContainer;
  std::vector<Ref<GameObject>> fishes;
  bool isInit = false;
  float waterLevel = 0;

  void onStart(float _waterLevel);
  void InitializateFishes(int currLocation);
  void SpawnObjects(const PassportPtr& fishPass, int n, float x, float z, float centerX, float centerZ);
  void SpawnFishesIfNeeded();
  /// Creates `count` fish near the diver (0: the spawner's `fishCnt`); returns how many it made.
  int CreateNewFish(const PassportPtr& fishPass, int count, int minRange, int maxRange);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Adopt(GameObject* obj, const PassportPtr& fishPass);
  /// Names the `k`-th copy of a kind and starts its fish; a copy without a fish is destroyed and
  /// gives none.
  FishNPC* StartCopy(GameObject* obj, const PassportPtr& fishPass, int k);
  /// Logs the kind that spawns now.
  void LogCurrentKind() const;
  Subscription deathSub_;
};
