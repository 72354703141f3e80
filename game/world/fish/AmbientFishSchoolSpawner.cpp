/*
 * Decides when a decorative school may appear and builds it behind the diver. Update drops ended
 * schools from the alive list, fills missing references and, once the timer has run out, schedules
 * the next attempt before making this one, so a blocked or failed try also waits a whole interval.
 * TrySpawn goes through the block check, a chance roll and up to 14 candidate points before
 * SpawnSchool assembles the school, whose own components then move it and end it. The alive list
 * links both sides, because its size is what the cap is checked against.
 */
#include "game/world/fish/AmbientFishSchoolSpawner.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "game/diver/PlayerController.h"
#include "game/diver/PlayerHealth.h"
#include "game/diver/Shooting.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/platform/PlatformSDKs.h"
#include "game/shell/profile/PlayerInfo.h"
#include "game/world/fish/AmbientFishSchool.h"

namespace {
constexpr const char* kTag = "[AmbientFishSchoolSpawner] ";

// The layer belongs to a single object, so the whole subtree is walked; a child left out would
// still be hit by default raycasts.
void ToIgnoreRaycast(Transform* t) {
  t->gameObject()->SetLayer(LayerMask::IgnoreRaycast);
  for (Transform* c : t->children()) ToIgnoreRaycast(c);
}
}  // namespace

std::string_view AmbientFishSchoolSpawner::ToString(SpawnBlockReason reason) {
#define LD_ENUM_NAME(name) #name,
  // The names come from the same list macro as the enum, so a reason's value is also its index
  // here. That holds as long as the enumerators keep their implicit values counting from 0.
  static constexpr std::string_view names[] = {LD_SPAWN_BLOCK_REASONS(LD_ENUM_NAME)};
#undef LD_ENUM_NAME
  return names[static_cast<int>(reason)];
}

void AmbientFishSchoolSpawner::Log(const std::string& line) const {
  if (debugLogs) Debug::Log(line);
}

bool AmbientFishSchoolSpawner::IsWeakDevice() const {
  PlatformSDKs* sdk = PlatformSDKs::Instance();
  // The profile's graphics setting decides whenever a profile exists; the memory size is consulted
  // only without one.
  if (PlayerInfo* profile = sdk ? sdk->playerInfo() : nullptr) return profile->Graphics() == 1;
  return SystemInfo::systemMemorySize() <= 3000;
}

void AmbientFishSchoolSpawner::ScheduleNext() {
  float wait = Random::Range(spawnIntervalRange.x, spawnIntervalRange.y);
  // With the default settings a weak device waits 7.5 to 18 s between attempts instead of 5 to 12
  // s.
  if (IsWeakDevice()) wait *= weakDeviceIntervalMultiplier;
  _nextSpawnAttemptTime = Time::time() + wait;
}

// Fills only references that are still empty, so it can run every frame and picks up a player or
// camera that appears after Start. Without a GameManager it leaves everything as it was, and
// BlockReason then reports what is missing.
void AmbientFishSchoolSpawner::ResolveReferences() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  if (!_player)
    if (auto* p = dynamic_cast<GameObject*>(gm->player.get())) _player = p->transform();
  if (!_mainCamera && gm->MainCamera) _mainCamera = gm->MainCamera->gameObject()->GetComponent<Camera>();
  if (!_shooting) _shooting = gm->Shooting;
  if (!_playerHealth) _playerHealth = gm->playerHealth;
}

Transform* AmbientFishSchoolSpawner::SchoolsRoot() {
  // The root is looked up once and cached. The override wins; otherwise an existing object of that
  // name is shared before a new one is created.
  if (_schoolsRoot) return _schoolsRoot.get();
  if (schoolsParentOverride) {
    _schoolsRoot = schoolsParentOverride;
  } else {
    GameObject* root = GameObject::Find("AmbientFishSchools");
    if (!root) root = GameObject::Create("AmbientFishSchools");
    _schoolsRoot = root->transform();
  }
  return _schoolsRoot.get();
}

void AmbientFishSchoolSpawner::Start() {
  ScheduleNext();
  ResolveReferences();
  Log(std::string(kTag) + "Started on '" + gameObject()->name() + "'. Schools root: '" + SchoolsRoot()->gameObject()->name() + "'.");
}

AmbientFishSchoolSpawner::SpawnBlockReason AmbientFishSchoolSpawner::BlockReason() const {
  bool anyTemplate = false;
  for (const Prefab* p : fishTemplates) anyTemplate = anyTemplate || p;
  // The checks run in order and the first that applies is the one reported. One filled template
  // slot is enough to pass this one.
  if (!_player || !_mainCamera || !anyTemplate) return SpawnBlockReason::MissingReferences;
  GameManager* gm = GameManager::Instance();
  if (!gm || gm->isPaused || gm->isUpperWater || !gm->onHunting) return SpawnBlockReason::GameState;
  if (gm->playerController && gm->playerController->diveProcess) return SpawnBlockReason::DiveProcess;
  if (_playerHealth && _playerHealth->isDead) return SpawnBlockReason::PlayerDead;
  if (_shooting && _shooting->IsFollowingTarget()) return SpawnBlockReason::Aiming;
  const int alive = static_cast<int>(_aliveSchools.size());
  // A weak device gets one school fewer but never less than one: the default cap of 2 becomes 1.
  const int cap = IsWeakDevice() ? Mathf::Max(1, maxAliveSchools - 1) : maxAliveSchools;
  if (alive >= cap) return SpawnBlockReason::MaxAliveSchools;
  // The walk over all particle systems happens only when the air is low and every earlier check
  // has passed. Low air alone does not block; enough visible effects must come with it.
  if (_playerHealth && _playerHealth->RemainingOxygenSeconds() <= lowOxygenThresholdSeconds) {
    int visible = 0;
    for (ParticleSystem* ps : ParticleSystem::allSystems())
      if (ps->isActiveAndEnabled() && ps->isPlaying() && ps->particleCount() > 0) ++visible;
    if (visible >= maxVisibleEffectsOnLowOxygen) return SpawnBlockReason::LowOxygenAndBusy;
  }
  return SpawnBlockReason::None;
}

bool AmbientFishSchoolSpawner::DepthTest(Vector3& point) const {
  if (!GameManager::Instance()) return true;
  const float w = GameManager::waterLevel();
  RaycastHit hit;
  // The ray starts 80 above the water level and is 200 long, so it finds a floor down to 120 below
  // the surface. Without a hit only the ceiling of 1 below the surface applies.
  if (!Physics::Raycast(Vector3(point.x, w + 80, point.z), Vector3::down, hit, 200, LayerMask::GetMask("plane"))) {
    point.y = Mathf::Min(point.y, w - 1);
    return true;
  }
  const float floor = hit.point.y + 1.2f;
  // The school needs room between 1.2 above the floor and 1 below the surface. With water at 0, a
  // floor at -10 allows -8.8 to -1, while a floor at -2 would need -0.8 to -1 and is rejected.
  // This test must come before the clamp, which needs its lower bound below its upper one.
  if (w - 1 <= floor) return false;
  point.y = Mathf::Clamp(point.y, floor, w - 1);
  return true;
}

void AmbientFishSchoolSpawner::Update() {
  // Runs backwards so that erasing an entry does not shift the ones still to be checked. An entry
  // turns empty once its school is destroyed, which frees a place under the cap.
  for (int i = static_cast<int>(_aliveSchools.size()) - 1; i >= 0; --i)
    if (!_aliveSchools[static_cast<std::size_t>(i)]) _aliveSchools.erase(_aliveSchools.begin() + i);
  ResolveReferences();
  if (Time::time() < _nextSpawnAttemptTime) return;
  ScheduleNext();
  TrySpawn();
}

void AmbientFishSchoolSpawner::TrySpawn() {
  const SpawnBlockReason block = BlockReason();
  if (block != SpawnBlockReason::None) {
    Log(Format(std::string(kTag) + "Spawn blocked: {0}.", ToString(block)));
    return;
  }
  // With the defaults a weak device rolls against 0.7 * 0.65 = 0.455.
  float chance = spawnChance * (IsWeakDevice() ? weakDeviceChanceMultiplier : 1.0f);
  chance = Mathf::Clamp01(chance);
  if (Random::value() > chance) {
    Log(Format(std::string(kTag) + "Spawn roll failed. Chance={0:0.00}", chance));
    return;
  }
  Vector3 f = _player->forward();
  f.y = 0;
  // When the diver faces almost straight up or down, little is left of his flattened forward. The
  // camera's heading stands in, then a fixed axis, so the normalization below gets a usable
  // vector.
  if (f.magnitude() < std::sqrt(0.001f)) {
    f = _mainCamera ? _mainCamera->transform()->forward() : Vector3::forward;
    f.y = 0;
    if (f.magnitude() < std::sqrt(0.001f)) f = Vector3::forward;
  }
  f = f.normalized();
  const Vector3 diver = _player->position();
  int tooClose = 0, badDepth = 0;
  for (int i = 0; i < 14; ++i) {
    const float r = Random::Range(spawnDistanceRange.x, spawnDistanceRange.y);
    const float h = Random::Range(heightOffsetFromPlayer.x, heightOffsetFromPlayer.y);
    // Subtracting along forward puts the candidate behind the diver. The same r later serves as
    // the radius of the lap.
    Vector3 point = diver - f * r + Vector3(0, h, 0);
    if (Vector3::Distance(point, diver) < minDistanceFromPlayer) {
      ++tooClose;
      continue;
    }
    if (!DepthTest(point)) {
      ++badDepth;
      continue;
    }
    // The height offset is taken from the point rather than from h, because DepthTest may have
    // moved it; passing h would send the school back to the unclamped height.
    SpawnSchool(point, r, point.y - diver.y, Random::value() < 0.5f ? -1 : 1);
    return;
  }
  // Each count names its own reason, so the line tells the two apart.
  Log(Format(std::string(kTag) + "Spawn skipped: no valid position found. " + "Rejects => tooClose={0}, " + "badDepth={1}",
             tooClose, badDepth));
}

AmbientFishSchool* AmbientFishSchoolSpawner::SpawnSchool(Vector3 point, float radius, float heightOffset, int orbitDirection) {
  Transform* root = SchoolsRoot();
  GameObject* obj = GameObject::Create("AmbientFishSchool", root);
  obj->transform()->SetPosition(point);
  auto* school = obj->AddComponent<AmbientFishSchool>();
  const float speed = Random::Range(schoolSpeedRange.x, schoolSpeedRange.y);
  school->Initialize(_player.get(), speed, radius, heightOffset, orbitDirection, despawnDistance);
  const Prefab* prefab = fishTemplates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(fishTemplates.size())))];
  int n = 0;
  if (prefab) {
    // The integer range excludes its upper bound, so the + 1 lets the maximum be drawn: 5 to 11
    // fish by default.
    n = Random::Range(fishCountRange.x, fishCountRange.y + 1);
    for (int i = 0; i < n; ++i) {
      GameObject* fish = Instantiate(prefab, obj->transform());
      fish->SetName(prefab->name + "_Ambient");
      // Inactive children are included, so a collider switched on later with its object stays
      // disabled too.
      for (Collider* c : fish->GetComponentsInChildren<Collider>(true)) c->SetEnabled(false);
      ToIgnoreRaycast(fish->transform());
      const Vector3 local(Random::Range(-localOffsetExtents.x, localOffsetExtents.x),
                          Random::Range(-localOffsetExtents.y, localOffsetExtents.y),
                          Random::Range(-localOffsetExtents.z, localOffsetExtents.z));
      fish->transform()->SetLocalPosition(local);
      fish->transform()->SetLocalEulerAngles(
          Vector3(Random::Range(-6.0f, 6.0f), Random::Range(-20.0f, 20.0f), Random::Range(-4.0f, 4.0f)));
      // The slot given here is also the centre of the sway, so each fish swings around the place
      // it was spawned at.
      fish->AddComponent<AmbientFishSchoolMember>()->Initialize(
          _player.get(), orbitDirection, local, Random::Range(swayAmplitudeRange.x, swayAmplitudeRange.y),
          Random::Range(swayFrequencyRange.x, swayFrequencyRange.y), Random::Range(yawSwayRange.x, yawSwayRange.y));
    }
  }
  _aliveSchools.push_back(school);
  Log(Format(std::string(kTag) + "Spawned school '" + obj->name() + "' under '" + root->gameObject()->name() + "' " +
                 "at {0:F2}, fishCount={1}, speed={2:0.00}, radius={3:0.0}, lifetime={4:0.0}s, aliveSchools={5}.",
             point, n, speed, radius, school->Lifetime(), static_cast<int>(_aliveSchools.size())));
  return school;
}
