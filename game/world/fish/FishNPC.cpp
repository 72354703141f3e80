#include "game/world/fish/FishNPC.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/catalogue/Equipment.h"
#include "game/catalogue/EquipmentControllerExtensions.h"
#include "game/catalogue/EquipmentSystem.h"
#include "game/catalogue/LoaderEquipment.h"
#include "game/diver/PlayerHealth.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/world/fish/AttackingFish.h"
#include "game/world/fish/FishBoss.h"
#include "game/world/fish/FishWorld.h"
#include "game/world/fish/HealthBar.h"

namespace {
/// The unit vector from a to b, or zero when they (nearly) coincide.
Vector3 Towards(Vector3 from, Vector3 to) {
  const Vector3 d = to - from;
  const float m = d.magnitude();
  return m < 0.00001f ? Vector3::zero : d / m;
}

/// The points of a mesh that lie farthest out in 26 directions: the hull they span is the body's
/// hull for every purpose a harpoon or a ray has, at a fraction of the cost of all its vertices.
std::vector<Vector3> HullPoints(const std::vector<Vector3>& vertices) {
  std::vector<Vector3> out;
  if (vertices.empty()) return out;
  for (int x = -1; x <= 1; ++x)
    for (int y = -1; y <= 1; ++y)
      for (int z = -1; z <= 1; ++z) {
        if (!x && !y && !z) continue;
        const Vector3 dir(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
        const Vector3* best = &vertices.front();
        float bestDot = Vector3::Dot(*best, dir);
        for (const Vector3& v : vertices) {
          const float d = Vector3::Dot(v, dir);
          if (d > bestDot) bestDot = d, best = &v;
        }
        if (std::find(out.begin(), out.end(), *best) == out.end()) out.push_back(*best);
      }
  return out;
}

float RequiredParam(const EquipmentPassport& record, EquipmentParams key, float fallback) {
  if (auto v = record.GetParam(key)) return *v;
  // A data error: the fish still swims, with a harmless value, rather than stopping the frame.
  Debug::LogError(Format("Fish record {0} has no {1}; {2} is used", ToString(record.equipmentType), ToString(key), fallback));
  return fallback;
}
}  // namespace

void FishNPC::Awake() { controller = GetComponent<CharacterController>(); }

void FishNPC::onStart(float _waterLevel) {
  waterLevel = _waterLevel;
  minDeepLevel = waterLevel - 1;
  terrainLayerMask = LayerMask::GetMask("plane");
  if (passport) {
    const EquipmentPassport& record = *passport;
    predatorType = static_cast<PredatorType>(static_cast<int>(RequiredParam(record, EquipmentParams::predatorType, 0)));
    if (static_cast<int>(predatorType) < 0 || static_cast<int>(predatorType) > 3) predatorType = PredatorType::nonAtacking;
    nearAlertDist = RequiredParam(record, EquipmentParams::nearAlertDist, 5);
    fishSpeed = walkspeed = record.GetParamOr(EquipmentParams::fishSpeed, 1);
    runspeed = record.GetParamOr(EquipmentParams::runSpeed, 1);
    if (predatorType != PredatorType::nonAtacking) RequiredParam(record, EquipmentParams::damage, 0);
  }
  diver = FishWorld::DiverTarget();
  // The turn of a fish to look ahead follows from where it starts, so a replayed dive gives every
  // fish the same turns.
  const Vector3 start = transform()->position();
  probePhase_ = ((Mathf::FloorToInt(start.x * 7 + start.z * 13) % kProbeEvery) + kProbeEvery) % kProbeEvery;

  if (auto* skin = GetComponentInChildren<SkinnedMeshRenderer>(true)) {
    auto* hit = skin->gameObject()->AddComponent<MeshCollider>();
    if (skin->sharedMesh()) hit->SetPoints(HullPoints(skin->sharedMesh()->vertices()));
    hit->SetConvex(true);
    skin->gameObject()->SetTag("Enemy");
    hitCollider_ = hit;
  }

  GameObject* targets = GameObject::Find("FishTargets");
  if (!targets) targets = GameObject::Create("FishTargets");
  target = GameObject::Create("Fish target " + gameObject()->name(), targets->transform());
  target->transform()->SetPosition(transform()->position());

  SetState(FishState::FindTarget);

  if (predatorType == PredatorType::afterDamage || predatorType == PredatorType::alwaysAtacking) {
    attackingFish = gameObject()->AddComponent<AttackingFish>();
  } else if (predatorType == PredatorType::bossFish) {
    attackingFish = GetComponent<FishBoss>();
  }
  if (attackingFish) attackingFish->onInit(this, diver.get(), minDeepLevel, runspeed, freezeTime, attackDist);
  isInit = true;
}

void FishNPC::SetPassport(const PassportPtr& pass) {
  passport = pass;
  _aimRenderer = GetComponentInChildren<Renderer>(true);
  _healthBar = GetComponentInChildren<HealthBar>(true);
  if (_healthBar) _healthBar->Init(passport);
}

void FishNPC::SetState(FishState state) {
  // Death is final: a killed fish takes no more requests, so it can neither bite, nor fight, nor
  // be paid for twice while its body lingers for its last second.
  if (isDead()) return;
  if (state == FishState::Attacking && _fishState == FishState::Attacking) return;
  _fishState = state;
  switch (state) {
    case FishState::Death: {
      if (passport) passport->eqSer.isDead = true;
      if (attackingFish) attackingFish->Die();
      if (hitCollider_) hitCollider_->SetEnabled(false);
      Destroy(gameObject(), 1);
      _fishState = FishState::None;
      OnDeath.Invoke(this);
      break;
    }
    case FishState::Attacking:
      if (attackingFish) attackingFish->SetState(FishState::Attacking);
      break;
    case FishState::FindTarget: {
      const Vector3 q = GetPosition(transform()->position(), 3, 6, false);
      if (q.sqrMagnitude() < 1e-10f) {
        noTarget = true;
      } else {
        if (target) target->transform()->SetPosition(q);
        noTarget = false;
        _fishState = FishState::Moving;
      }
      break;
    }
    default:
      break;
  }
}

void FishNPC::GetHit() {
  if (isDead()) return;
  fishSpeed = runspeed;
  Vector3 euler = transform()->eulerAngles();
  euler.z = -37;
  transform()->SetEulerAngles(euler);
  if (_healthBar) _healthBar->UpdateParams();
  if (predatorType != PredatorType::nonAtacking) SetState(FishState::Attacking);
}

void FishNPC::ApplyDamage() {
  if (isDead() || lastHitTime >= Time::time()) return;
  lastHitTime = Time::time() + deltaDamageTime;
  const float damage = passport ? passport->GetParamOr(EquipmentParams::damage, 0) : 0;
  if (PlayerHealth* health = FishWorld::DiverHealth()) health->GetHit(damage);
}

Vector3 FishNPC::GetPosition(Vector3 pos, int minRange, int maxRange, bool randomHeight) const {
  for (int i = 0; i < 10; ++i) {
    const int dx = Random::Range(minRange, maxRange) * (Random::value() < 0.5f ? -1 : 1);
    const int dz = Random::Range(minRange, maxRange) * (Random::value() < 0.5f ? -1 : 1);
    const float x = pos.x + static_cast<float>(dx), z = pos.z + static_cast<float>(dz);
    RaycastHit hit;
    if (!Physics::Raycast(Vector3(x, 100, z), Vector3::down, hit, 100, terrainLayerMask)) continue;
    const float h = hit.point.y;
    if (h < 0 || h >= minDeepLevel) continue;
    const float y0 = h + 2;
    const float y = randomHeight ? Random::Range(y0, minDeepLevel) : Mathf::Max(y0, pos.y);
    return Vector3(x, y, z);
  }
  return Vector3::zero;
}

Vector3 FishNPC::AimPoint() const {
  Renderer* r = _aimRenderer.get();
  if (!r) r = GetComponentInChildren<Renderer>(true);
  return r ? r->bounds().center : transform()->position();
}

void FishNPC::SetFishSpeed(float speed, float run) {
  fishSpeed = walkspeed = speed;
  runspeed = run;
}

void FishNPC::StartFish() {
  EquipmentSystem* es = EquipmentSystem::Instance();
  if (!es || !es->equipmentControllerExt || !es->loaderEquipment) return;
  const PassportPtr shark = es->equipmentControllerExt->GetEquipmentByType(EquipmentType::Shark);
  if (!shark) return;
  Transform* container = es->scene && es->scene->virtualGO ? es->scene->virtualGO->transform() : nullptr;
  GameObject* node = es->loaderEquipment->CreateEquipment(*shark, false, container, false);
  auto* equipment = node ? node->GetComponent<Equipment>() : nullptr;
  if (!equipment || !equipment->equipment) return;
  SetPassport(equipment->equipment);
  passport->eqSer.isActive = false;
  passport->gO = gameObject();
  onStart(57);
}

bool FishNPC::Alarmed(float d) const {
  if (d < nearAlertDist) return true;
  if (d > 1.2f * nearAlertDist) return false;
  const Vector3 toDiver = diver->transform()->position() - transform()->position();
  return Vector3::Angle(transform()->forward(), toDiver) <= 60;
}

void FishNPC::Update() {
  swimming_ = false;
  outOfSight_ = false;
  if (!isInit || isDead()) return;
  if (_fishState == FishState::Attacking) {
    swimming_ = true;  // its attack moves it, wherever the diver is, so its body must be in the world
    Rest(false);
    return;
  }
  if (FishWorld::IsPaused()) return;
  if (!diver) {
    diver = FishWorld::DiverTarget();
    if (!diver) return;
  }
  const Vector3 pos = transform()->position();
  const Vector3 diverPos = diver->transform()->position();
  const float d = Vector3::Distance(pos, diverPos);
  if (d > disableDist) {
    fleeing_ = false;
    pendingDt_ = 0;
    pendingFrames_ = 0;
    Rest(true);
    return;
  }
  Rest(false);
  swimming_ = true;
  outOfSight_ = d > kNearSwim;
  if (noTarget && _fishState == FishState::FindTarget && Time::frameCount() % 30 == 0) SetState(FishState::FindTarget);

  if (Alarmed(d)) {
    if (predatorType == PredatorType::alwaysAtacking) SetState(FishState::Attacking);
    // The flight point is drawn on the first frame of an alarm and then on one frame in three
    // (fish take turns): it lies 30 m off, the fish turns toward it by a thirtieth of the way per
    // frame, so a point a tenth of a second old steers it the same way; the ten floor rays of a
    // draw are the dearest thing a fleeing fish does.
    if (!fleeing_ || (Time::frameCount() + probePhase_) % kFlightEvery == 0) {
      const Vector3 u = Towards(pos, diverPos);
      const Vector3 p = pos - 30.0f * u + 5.0f * Random::insideUnitSphere();
      const Vector3 flight = GetPosition(p, 5, 20, true);
      // No flight point this frame: the fish keeps swimming for the last one rather than for the
      // world's origin.
      if (flight.sqrMagnitude() >= 1e-10f && target) target->transform()->SetPosition(flight);
    }
    fleeing_ = true;
    fishSpeed = runspeed;
    SwimOwedAndThisFrame();
    return;
  }
  fleeing_ = false;
  if (target && Vector3::Distance(pos, target->transform()->position()) < 1) SetState(FishState::FindTarget);
  if (d > 3 * nearAlertDist) fishSpeed = walkspeed;
  if (_fishState != FishState::Moving) {
    pendingDt_ = 0;
    pendingFrames_ = 0;
    return;
  }
  // A wandering fish far off is out of sight (the fog under water is whole 20 m from the diver's
  // eyes, which are 1.5 m above him): it swims on one frame in three (fish take turns, and its looks
  // ahead fall on frames it swims), three times as far; within sight every frame counts.
  if (outOfSight_ && (Time::frameCount() + probePhase_) % kFarSwimEvery != 0) {
    pendingDt_ += Time::deltaTime();
    ++pendingFrames_;
    return;
  }
  SwimOwedAndThisFrame();
}

void FishNPC::SwimOwedAndThisFrame() {
  Move(pendingDt_ + Time::deltaTime(), pendingFrames_ + 1);
  pendingDt_ = 0;
  pendingFrames_ = 0;
}

void FishNPC::Rest(bool rest) {
  if (resting_ == rest) return;
  resting_ = rest;
  // A fish this far from the diver neither moves nor can be reached by his harpoon, so its body
  // and hit hull leave the physics world until he comes near: the world's every step would
  // otherwise carry hundreds of bodies that nothing meets.
  if (controller) controller->SetEnabled(!rest);
  if (hitCollider_) hitCollider_->SetEnabled(!rest);
}

void FishNPC::Move(float dt, int frames) {
  Transform* t = transform();
  // The fish's place and heading are read once and carried along: each read walks the chain of
  // parents, and a lake of fish reads them thousands of times a frame.
  Vector3 pos = t->position();
  Quaternion rot = t->rotation();
  if (!isThereAnyThing && target) {
    const Vector3 to = target->transform()->position() - pos;
    if (to.sqrMagnitude() > 1e-10f) {
      t->SetRotation(Quaternion::Slerp(rot, Quaternion::LookRotation(to), dt));
      rot = t->rotation();
    }
  }
  if (pos.y < minDeepLevel) {
    const Vector3 step = rot * Vector3::forward * dt * fishSpeed;
    if (controller && controller->enabled()) {
      controller->Move(step);
    } else {
      t->SetPosition(pos + step);
    }
    pos = t->position();
  }
  if (isThereAnyThing && Time::frameCount() % Random::Range(20, 30) < 2) return;

  const Vector3 forward = rot * Vector3::forward, right = rot * Vector3::right;
  constexpr auto kTriggers = QueryTriggerInteraction::Ignore;
  // A fish looks ahead on one frame in six (fish take turns), and keeps turning on the frames
  // between while something is ahead: even in flight it swims well under a metre between looks,
  // inside the two metres it looks, its body slides along what it still meets, and a lake full
  // of fish costs a sixth of the rays.
  if ((Time::frameCount() + probePhase_) % kProbeEvery == 0) {
    obstacleAhead_ = Physics::Raycast(pos + right * 0.5f, forward, 2, Physics::DefaultRaycastLayers, kTriggers) ||
                     Physics::Raycast(pos - right * 0.5f, forward, 2, Physics::DefaultRaycastLayers, kTriggers);
    // The rays to the sides only tell a turning fish that it is clear again.
    const Vector3 back = pos - forward * 0.5f;
    if (isThereAnyThing && !obstacleAhead_ &&
        !Physics::Raycast(back, right, 5, Physics::DefaultRaycastLayers, kTriggers) &&
        !Physics::Raycast(back, -right, 5, Physics::DefaultRaycastLayers, kTriggers))
      isThereAnyThing = false;
  }
  if (obstacleAhead_) {
    isThereAnyThing = true;
    t->Rotate(Vector3::up, dt * 10);
  }

  // The floor under the fish changes little over half a metre: it is looked up again only once
  // the fish has swum that far from where it last looked.
  if (!floorKnown_ || Vector2(pos.x - floorProbeAt_.x, pos.z - floorProbeAt_.z).sqrMagnitude() > 0.25f) {
    RaycastHit floor;
    floorKnown_ = true;
    floorProbeAt_ = pos;
    hasFloor_ = Physics::Raycast(Vector3(pos.x, 200, pos.z), Vector3::down, floor, 300, terrainLayerMask);
    floorY_ = floor.point.y;
  }
  if (hasFloor_) {
    const float nudge = 0.03f * static_cast<float>(frames);
    if (pos.y - floorY_ < 0.2f) {
      t->SetPosition(Vector3(pos.x, pos.y + nudge, pos.z));
    } else if (pos.y > minDeepLevel - 1) {
      t->SetPosition(Vector3(pos.x, pos.y - nudge, pos.z));
    }
  }
}

void FishNPC::OnDestroy() {
  // Markers are nobody else's: one per fish, gone with it, so replacements do not pile them up.
  if (target) Destroy(target.get());
  // A fish that leaves uncaught takes its item along, or the lake's items would pile up dive after
  // dive; a caught fish's item has moved on to the pocket and stays.
  if (EquipmentSystem* es = EquipmentSystem::Instance(); es && es->equipmentControllerExt && passport)
    es->equipmentControllerExt->ForgetLooseItem(passport);
}
