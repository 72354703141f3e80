/*
 * Drives a rival diver round a loop of statuses. `Init` prepares the speargun and starts the dive
 * routine, whose last step asks for `FindTarget`; `SetStatus` then picks a fish and passes on to
 * `GotoTarget`, and `Update` swims towards it frame by frame. Once the fish is in range and ahead,
 * `TargetReached` gives it to `NPCShooting`, which clears `target` and asks for `FindTarget` again
 * when the shot is over. `Update` does nothing before `Init` has finished or while the game is
 * paused.
 */
#include "game/world/rivals/NPCController.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/catalogue/Equipment.h"
#include "game/catalogue/EquipmentControllerExtensions.h"
#include "game/catalogue/EquipmentSystem.h"
#include "game/catalogue/LoaderEquipment.h"
#include "game/diver/DiverTexts.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/profile/PlayerInfo.h"
#include "game/shell/views/UIView.h"
#include "game/world/rivals/NPCShooting.h"
#include "game/world/rivals/RivalServices.h"
#include "game/world/rivals/RivalTexts.h"

namespace {
IFishTarget* FishOn(const Transform* t) {
  return t ? t->gameObject()->GetComponent<IFishTarget>() : nullptr;
}
}  // namespace

void NPCController::OnEnable() {
  // A pause cuts off a splash already playing; an opened view only keeps a new one from starting.
  subs_ += GameManager::onPause.Subscribe([this](bool paused) {
    playSound = !paused;
    if (paused && diveToWater) diveToWater->Stop();
  });
  subs_ += UIView::onSimpleViewOpened.Subscribe([this](bool opened) { playSound = !opened; });
}

void NPCController::OnDisable() { subs_.Reset(); }

void NPCController::Init(const PassportPtr& passport) {
  pass = passport;
  character = GetComponent<CharacterController>();
  animator = GetComponent<Animator>();
  _shooting = GetComponent<NPCShooting>();
  // Has to come before `SetHarpoon` below, which uses the animator and arm constraint fetched
  // here.
  if (_shooting) _shooting->onStart();
  StartRoutine(DiveSequence());

  EquipmentSystem* es = EquipmentSystem::Instance();
  if (es && es->equipmentControllerExt && es->loaderEquipment && pass && pass->virtualGO) {
    if (PassportPtr gun = es->equipmentControllerExt->GetEquipmentByType(EquipmentType::Speargun1)) {
      GameObject* node = es->loaderEquipment->CreateEquipment(*gun, false, pass->virtualGO->transform(), true);
      if (auto* eq = node ? node->GetComponent<Equipment>() : nullptr) current_equipment = eq->equipment;
    }
  }
  if (_shooting) _shooting->SetHarpoon(current_equipment);
  isInit = true;
}

Routine NPCController::DiveSequence() {
  if (character) character->SetEnabled(false);
  if (animator) animator->SetTrigger(RivalTexts::kStartTrigger);
  co_await Seconds(Random::Range(0.3f, 2.0f));
  co_await EndOfFrame();
  while (DiverShell::IsPaused()) co_await NextFrame();
  if (animator) animator->SetBool(RivalTexts::kShouldDive, true);
  co_await Seconds(1);
  const PlayerInfo* profile = DiverShell::Profile();
  if (profile && profile->SFX() && playSound && diveToWater) diveToWater->Play();
  co_await Seconds(2);
  if (character) character->SetEnabled(true);
  // For the next second `Update` lowers the body by one unit per second, so it sinks about one
  // unit before the search begins.
  diveProcess = true;
  co_await Seconds(1);
  diveProcess = false;
  SetStatus(NPCStatus::FindTarget);
}

void NPCController::Update() {
  if (!isInit || DiverShell::IsPaused()) return;
  if (npcStatus == NPCStatus::GotoTarget) MoveToTarget();
  if (diveProcess) {
    Vector3 p = transform()->position();
    p.y -= Time::deltaTime();
    transform()->SetPosition(p);
  }
  // The counter is last in the condition, so only unpaused frames spent without a fish count; the
  // 30th starts a new search.
  if (npcStatus == NPCStatus::FindTarget && !target && !locked && ++retryFrames_ >= kRetryFrames) {
    retryFrames_ = 0;
    SetStatus(NPCStatus::FindTarget);
  }
}

// A dead rival's request is dropped before it is recorded or announced. A locked one is recorded
// and announced but not acted on. A successful search calls this method again from within, so
// listeners hear `FindTarget` and then `GotoTarget`.
void NPCController::SetStatus(NPCStatus status) {
  if (isInit && pass && pass->eqSer.isDead) return;
  npcStatus = status;
  npcStatusChanged(status);
  if (locked) return;
  switch (status) {
    case NPCStatus::FindTarget:
      retryFrames_ = 0;
      // A target still held is kept; whoever wants a new choice must clear it first.
      if (!target) target = FindTarget();
      if (target) SetStatus(NPCStatus::GotoTarget);
      break;
    case NPCStatus::TargetReached:
      if (_shooting) {
        // Set before `StartShoot`, which aims at it.
        _shooting->target = target;
        _shooting->isHitFish = true;
        _shooting->StartShoot();
      }
      break;
    default:
      break;
  }
}

// Gathers the living fish that neither the diver's crosshair nor another rival has claimed, sorts
// them by distance and takes the last. With fish at 4, 9 and 15 units the one at 15 is chosen; of
// equally far ones, the later in the list.
Transform* NPCController::FindTarget() {
  const RivalServices& s = RivalServices::Current();
  targetList.clear();
  if (s.fishes)
    for (const PassportPtr& record : s.fishes())
      if (record) targetList.emplace_back(record->gO.get());

  fishersTargets.clear();
  if (GameManager* gm = GameManager::Instance())
    for (const Ref<NPCController>& rival : gm->npcControllers)
      fishersTargets.push_back(rival ? rival->target : Ref<Transform>());

  IFishTarget* crosshair = s.crosshairFish ? s.crosshairFish() : nullptr;
  const Vector3 here = transform()->position();
  struct Candidate {
    Transform* t;
    float distance;
  };
  std::vector<Candidate> eligible;
  for (const Ref<GameObject>& o : targetList) {
    GameObject* fishObject = o.get();
    if (!fishObject) continue;
    IFishTarget* fish = fishObject->GetComponent<IFishTarget>();
    if (!fish) continue;
    PassportPtr record = fish->FishPassport();
    // A fish without a record passes this test, though a shot at it brings the rival no catch.
    if (record && record->eqSer.isDead) continue;
    if (fish == crosshair) continue;
    Transform* t = fishObject->transform();
    // Rivals without a target have empty entries here, which match no fish.
    if (std::any_of(fishersTargets.begin(), fishersTargets.end(), [t](const Ref<Transform>& r) { return r.get() == t; }))
      continue;
    eligible.push_back({t, Vector3::Distance(here, t->position())});
  }
  if (eligible.empty()) return nullptr;
  std::stable_sort(eligible.begin(), eligible.end(),
                   [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
  return eligible.back().t;
}

void NPCController::MoveToTarget() {
  Transform* t = target.get();
  if (!t) {
    // The fish's object is gone, so a new one is sought in the same frame.
    SetStatus(NPCStatus::FindTarget);
    return;
  }
  const Vector3 d = t->position() - transform()->position();
  Vector3 forward = transform()->forward();
  // The angle to a zero vector has no meaning; a rival right on top of its fish counts as facing
  // it, and so as having reached it.
  const float angle = forward.magnitude() * d.magnitude() < 1e-15f ? 0.0f : Vector3::Angle(forward, d);
  const float range = _shooting ? _shooting->shootingLength : 10.0f;
  // Both tests must pass: a fish in range but 40 degrees to the side is turned towards first. The
  // rival keeps swimming while it turns.
  if (angle <= 5.0f) {
    if (d.magnitude() <= range) {
      SetStatus(NPCStatus::TargetReached);
      return;
    }
  } else {
    forward = Vector3::RotateTowards(forward, d, Time::deltaTime(), 0);
    transform()->SetRotation(Quaternion::LookRotation(forward));
  }
  const Vector3 motion = transform()->forward() * speed * Time::deltaTime();
  if (character && character->enabled())
    character->Move(motion);
  else
    transform()->SetPosition(transform()->position() + motion);
}

// Probes for obstacles from the body, then from the two side points. `rotate_point` remembers
// which probe found one, and the side probes yield to that choice until the window runs out. An
// obstacle first met by side probe 2 at 10 s holds until 16 s, and the body probe cannot take over
// meanwhile.
void NPCController::MoveDiver() {
  Transform* t = target.get();
  if (!t) return;
  auto unit = [](Vector3 v) { return v.magnitude() < 1e-5f ? Vector3::zero : v.normalized(); };
  Vector3 dir = unit(t->position() - transform()->position());
  const float now = Time::time();
  if (now > time_for_rotate) rotate_point = 0;
  auto startWindow = [&] {
    // Only the first contact sets the end; further hits in the window do not extend it.
    if (rotate_point == 0) time_for_rotate = now + 6;
  };
  RaycastHit hit;
  if (Physics::Raycast(transform()->position(), dir, hit, 10) && rotate_point < 2) {
    startWindow();
    rotate_point = 1;
    // Twice the normal outweighs the unit direction: head on, (0, 0, 1) plus 2 times (0, 0, -1)
    // gives (0, 0, -1), which turns the diver back.
    dir += hit.normal * 2;
  } else if (dot_obhod1) {
    dir = unit(t->position() - dot_obhod1->position());
    if (Physics::Raycast(dot_obhod1->position(), dir, hit, 10) && (rotate_point == 0 || rotate_point == 2)) {
      startWindow();
      rotate_point = 2;
      dir += hit.normal * 2;
    } else if (dot_obhod2) {
      dir = unit(t->position() - dot_obhod2->position());
      if (Physics::Raycast(dot_obhod2->position(), dir, hit, 10) && (rotate_point == 0 || rotate_point == 3)) {
        startWindow();
        rotate_point = 3;
        dir += hit.normal * 2;
      }
    }
  }
  if (dir.magnitude() > 1e-5f) {
    Quaternion q = Quaternion::Slerp(transform()->rotation(), Quaternion::LookRotation(dir), 2 * Time::deltaTime());
    // Dropping x and z leaves only the turn about the vertical axis, so the diver stays level; the
    // result must be normalised again to be a rotation.
    q.x = 0;
    q.z = 0;
    transform()->SetRotation(q.normalized());
  }
  if (character) character->Move(transform()->forward() * speed * Time::deltaTime());
}

GameObject* NPCController::GetTarget() const { return target ? target->gameObject() : nullptr; }

IFishTarget* NPCController::RivalTargetFish() const { return FishOn(target.get()); }

// Statuses requested during the wait are recorded but not acted on, and `prevStatus` replaces them
// at the end.
Routine NPCController::WaitSeconds(float sec, NPCStatus prevStatus) {
  locked = true;
  co_await Seconds(sec);
  locked = false;
  SetStatus(prevStatus);
}

Routine NPCController::DestroyBody() {
  co_await Seconds(0.1);
  Destroy(gameObject());
}
