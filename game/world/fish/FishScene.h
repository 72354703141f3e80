#pragma once
#include <vector>

#include "game/catalogue/EquipmentPassport.h"

class AmbientFishSchoolSpawner;
class FishRingSpawner;
class GameManager;

/// The fish's part of the game scene.
struct FishSceneObjects {
  FishRingSpawner* ringSpawner = nullptr;
  AmbientFishSchoolSpawner* schools = nullptr;
};

namespace FishScene {
/// Registers the template "Fish/<type>" of every fish record given (each kind's own model, hit
/// body, tail, health bar, and the boss's fight and shots), once per kind.
void RegisterFishPrefabs(const std::vector<PassportPtr>& records);
/// Registers the small fish of the ambient schools ("Fish/School/0" to "Fish/School/3").
void RegisterSchoolPrefabs();
/// Builds the ring spawner and the ambient schools into the scene and hands the spawner to the
/// game manager (its start and unload steps); call inside the scene's build scope.
FishSceneObjects Build(GameManager* gm);
}  // namespace FishScene
