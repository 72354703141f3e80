#pragma once
#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class AmbientFishSchool;
class Camera;
class PlayerHealth;
class Shooting;
struct Prefab;

#define LD_SPAWN_BLOCK_REASONS(X) \
  X(None) X(MissingReferences) X(GameState) X(DiveProcess) X(PlayerDead) X(Aiming) X(MaxAliveSchools) X(LowOxygenAndBusy)
#define LD_POSITION_REJECT_REASONS(X) X(TooCloseToPlayer) X(InvalidWaterDepth)

/// Now and then sends a school of small decorative fish one lap around the diver. The schools
/// take no hits and hold back while the game is busy: on weak devices, while the diver aims or
/// dives in, and when the air is low and the screen full of effects.
class AmbientFishSchoolSpawner : public Component {
 public:
#define LD_ENUM_ENTRY(name) name,
  enum class SpawnBlockReason { LD_SPAWN_BLOCK_REASONS(LD_ENUM_ENTRY) };
  enum class PositionRejectReason { LD_POSITION_REJECT_REASONS(LD_ENUM_ENTRY) };
#undef LD_ENUM_ENTRY
  static std::string_view ToString(SpawnBlockReason reason);

  std::array<const Prefab*, 4> fishTemplates{};
  Vector2Int fishCountRange{5, 11};
  Vector2 spawnIntervalRange{5, 12};
  float spawnChance = 0.7f;
  int maxAliveSchools = 2;
  Vector2 spawnDistanceRange{15, 30};
  Vector2 heightOffsetFromPlayer{-2, 2};
  float minDistanceFromPlayer = 15;
  Vector2 schoolSpeedRange{1.8f, 3.8f};
  /// Carried for the scene's settings; a school lives for one lap.
  Vector2 schoolLifetimeRange{10, 18};
  Vector3 localOffsetExtents{4, 1.5f, 2.5f};
  Vector2 swayAmplitudeRange{0.08f, 0.35f};
  Vector2 swayFrequencyRange{0.8f, 1.8f};
  Vector2 yawSwayRange{4, 12};
  float despawnDistance = 55;
  float lowOxygenThresholdSeconds = 8;
  int maxVisibleEffectsOnLowOxygen = 6;
  float weakDeviceIntervalMultiplier = 1.5f;
  float weakDeviceChanceMultiplier = 0.65f;
  bool debugLogs = true;
  Ref<Transform> schoolsParentOverride;

  std::vector<Ref<AmbientFishSchool>> _aliveSchools;
  Ref<Transform> _player;
  Ref<Camera> _mainCamera;
  Ref<Shooting> _shooting;
  Ref<PlayerHealth> _playerHealth;
  Ref<Transform> _schoolsRoot;
  float _nextSpawnAttemptTime = 0;

  bool IsWeakDevice() const;
  /// Why no school may spawn now (`None` when one may).
  SpawnBlockReason BlockReason() const;
  /// Checks a candidate point against the floor and the water's ceiling; the height may be
  /// clamped into the water.
  bool DepthTest(Vector3& point) const;
  /// Spawns a school at a point; returns it.
  AmbientFishSchool* SpawnSchool(Vector3 point, float radius, float heightOffset, int orbitDirection);
  Transform* SchoolsRoot();

  void Start() override;
  void Update() override;

 private:
  void ScheduleNext();
  void ResolveReferences();
  void TrySpawn();
  void Log(const std::string& line) const;
};
