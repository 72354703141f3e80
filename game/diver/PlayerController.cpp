/*
 * Sets up the diver, keeps worn equipment consistent and runs the dive from boat to water.
 * Equipment changes go through putting on and taking off, which update the item's state, the
 * clothes and, for spearguns, the Shooting component, and then raise ReloadParams. A dive disables
 * controls, plays a timed routine and ends in StopDive, which returns them. onStart can be called
 * again: the component lookup and first outfit happen once, while its closing part repeats
 * whenever the position is reset.
 */
#include "game/diver/PlayerController.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/catalogue/Equipment.h"
#include "game/catalogue/EquipmentControllerExtensions.h"
#include "game/catalogue/EquipmentSystem.h"
#include "game/catalogue/LoaderEquipment.h"
#include "game/diver/ChangePlayerView.h"
#include "game/diver/ClothesController.h"
#include "game/diver/DiverTexts.h"
#include "game/diver/Shooting.h"
#include "game/diver/ThirdPersonController.h"
#include "game/shell/bootstrap/GameManager.h"

void PlayerController::OnEnable() {
  islandSub_ = DiverWorldEvents::onIsland.Subscribe([this](bool onIsland) { OnIsland(onIsland); });
}

void PlayerController::OnDisable() { islandSub_.Reset(); }

std::vector<PassportPtr> PlayerController::PlayerItems() const {
  return controller ? controller->GetAllPlayerEquipments() : std::vector<PassportPtr>{};
}

void PlayerController::onStart() {
  if (!isInit) {
    EquipmentSystem* es = EquipmentSystem::Instance();
    if (es) controller = es->equipmentControllerExt;
    _animator = GetComponent<Animator>();
    _rigidbody = GetComponent<Rigidbody>();
    _collider = GetComponent<CapsuleCollider>();
    _clothesController = GetComponent<ClothesController>();
    if (_clothesController) _clothesController->Init();
    if (!_shooting) _shooting = GetComponent<Shooting>();
    // Shooting is started before PutOnStart, which already clears and sets its harpoon.
    if (_shooting) _shooting->onStart();
    _thirdPersonController = GetComponent<ThirdPersonController>();
    if (es) {
      person = es->person;
      pocket = es->pocket;
      backpack = es->backpack;
    }
    PutOnStart();
    // Runs after PutOnStart because it returns early when a gun is marked as worn, relying on that
    // gun having been loaded already.
    isSpeargunExist();
  }
  if (skin) skin->SetActive(false);
  StopDive();
  if (GameManager* gm = GameManager::Instance()) gm->isUpperWater = false;
  DiverShell::LogEvent(DiverTexts::kDiveProcessFinished, "", 0, true);
  isInit = true;
}

void PlayerController::PutOnStart() {
  LoadEmptyHand();
  // Putting an item on marks the rest of its category as off, so if two of one category were
  // stored as worn, the first in the list stays.
  for (const auto& item : PlayerItems())
    if (item->eqSer.state == EquipmentState::PutOn) PutOnPersonEquipment(item);
}

void PlayerController::isSpeargunExist() {
  const auto items = PlayerItems();
  std::vector<PassportPtr> guns;
  for (const auto& item : items)
    if (item->equipmentCategory == EquipmentCategory::Spearguns) guns.push_back(item);
  // With no speargun owned, a starter one is created under the pocket node and put on. Missing the
  // record, the pocket or the loader leaves the hand empty.
  if (guns.empty()) {
    EquipmentSystem* es = EquipmentSystem::Instance();
    PassportPtr record = controller ? controller->GetEquipmentByType(EquipmentType::Speargun1) : nullptr;
    GameObject* pocketNode = pocket ? pocket->virtualGO.get() : nullptr;
    if (!record || !pocketNode || !es || !es->loaderEquipment) {
      Debug::LogError("No starter speargun: the catalogue has no Speargun1 or the diver has no pocket");
      return;
    }
    GameObject* node = es->loaderEquipment->CreateEquipment(*record, false, pocketNode->transform(), true);
    Equipment* eq = node ? node->GetComponent<Equipment>() : nullptr;
    if (eq && eq->equipment) PutOnPersonEquipment(eq->equipment);
    return;
  }
  if (std::any_of(guns.begin(), guns.end(), [](const PassportPtr& g) { return g->eqSer.state == EquipmentState::PutOn; }))
    return;
  // Guns are owned but none is worn, so the one with the most health is taken: of 80, 100 and 100
  // the first 100, as the stable sort keeps list order on ties.
  std::stable_sort(guns.begin(), guns.end(),
                   [](const PassportPtr& a, const PassportPtr& b) { return a->eqSer.healthAmount > b->eqSer.healthAmount; });
  guns.front()->eqSer.state = EquipmentState::PutOn;
  PutOnPersonEquipment(guns.front());
}

void PlayerController::PutOnPersonEquipment(const PassportPtr& personEq) {
  if (!personEq) return;
  std::vector<PassportPtr> others;
  for (const auto& item : PlayerItems())
    if (item != personEq && item->equipmentCategory == personEq->equipmentCategory) others.push_back(item);
  // Must come before SetHarpoon: taking off another speargun goes through LoadEmptyHand, which
  // would destroy the new harpoon and replace current_equipment.
  for (const auto& other : others) PutOffPersonEquipment(other);
  if (personEq->equipmentCategory == EquipmentCategory::Spearguns) {
    if (_shooting) _shooting->SetHarpoon(personEq);
    current_equipment = personEq;
  }
  personEq->eqSer.state = EquipmentState::PutOn;
  if (_clothesController) _clothesController->PutOnClothes(personEq);
  // Raised after the state has changed, so listeners that read the equipment see the new outfit.
  DiverWorldEvents::ReloadParams();
}

// Expects a non-null item; PutOffPersonEquipment is the entry that checks for null.
void PlayerController::TakeOff(const PassportPtr& pass) {
  if (pass->equipmentCategory == EquipmentCategory::Spearguns) LoadEmptyHand();
  pass->eqSer.state = EquipmentState::PutOff;
  if (_clothesController) _clothesController->PutOffClothes(pass);
  DiverWorldEvents::ReloadParams();
}

void PlayerController::PutOffPersonEquipment(const PassportPtr& pass) {
  if (pass) TakeOff(pass);
}

void PlayerController::PutOffSpeargun() {
  for (const auto& item : PlayerItems()) {
    if (item->equipmentCategory == EquipmentCategory::Spearguns && item->eqSer.state == EquipmentState::PutOn) {
      TakeOff(item);
      // One is enough, since PutOnPersonEquipment leaves at most one item worn per category.
      return;
    }
  }
}

void PlayerController::LoadEmptyHand() {
  if (_shooting) _shooting->DestroyHarpoon();
  // The bare hand is itself an equipment record, so current_equipment is null only when there is
  // no controller or no such record.
  current_equipment = controller ? controller->GetEquipmentFromResByType(EquipmentType::Hand) : nullptr;
}

void PlayerController::ResetPosition() {
  if (skin) skin->SetActive(true);
  // The service places the diver when it is set; otherwise the fourth entry of boatPlaces is used,
  // and with fewer entries the diver stays put.
  if (services && services->setBoatPlace) {
    services->setBoatPlace(transform(), 3);
  } else if (boatPlaces.size() > 3 && boatPlaces[3]) {
    transform()->SetPosition(boatPlaces[3]->position());
    transform()->SetEulerAngles(boatPlaces[3]->eulerAngles());
  }
  if (_thirdPersonController && _thirdPersonController->CameraTarget)
    _thirdPersonController->CameraTarget->transform()->SetLocalEulerAngles(Vector3::zero);
  Shooting::onPlayerFollow(false);
  // After the first start this skips the setup and repeats only the closing part, which ends any
  // dive state and returns the controls.
  onStart();
}

void PlayerController::StopDive() {
  onDisableControls(false);
  GameManager* gm = GameManager::Instance();
  if (gm) gm->isUpperWater = false;
  finishedDiving = true;
  diveProcess = false;
  // Without a third-person controller to enable, the camera container is attached to the diver
  // directly.
  if (!_thirdPersonController) {
    if (gm && gm->CameraContainer) gm->CameraContainer->SetParent(transform(), true);
  } else {
    _thirdPersonController->SetEnabled(true);
  }
}

void PlayerController::InitDiveProcess() {
  hasDived = true;
  onDisableControls(true);
  if (_animator) _animator->SetBool("ShouldDive", true);
  // With root motion off, OnAnimatorMove returns early and stops writing the body's velocity.
  if (_animator) _animator->SetApplyRootMotion(false);
  StartRoutine(DiveRoutine());
}

// Timeline after any pause at the start: splash and camera change at 1 s, diveProcess set at 2 s,
// StopDive at 3 s. OnIsland therefore has an effect only in the last of these seconds.
Routine PlayerController::DiveRoutine() {
  while (DiverShell::IsPaused()) co_await NextFrame();
  co_await Seconds(1);
  DiverShell::PlaySound(SoundsTitles::dropToWater);
  if (_animator) _animator->SetBool("ShouldDive", false);
  if (GameManager* gm = GameManager::Instance(); gm && gm->ChangePlayerView) gm->ChangePlayerView->UpperWater(false);
  co_await Seconds(1);
  diveProcess = true;
  co_await Seconds(1);
  if (skin) skin->SetActive(false);
  StopDive();
  DiverShell::LogEvent(DiverTexts::kDiveProcessFinished, "", 0, true);
}

Routine PlayerController::StartPose() {
  // Waiting for the end of the frame lets that frame's updates finish before the camera container
  // gets a new parent.
  co_await EndOfFrame();
  GameManager* gm = GameManager::Instance();
  if (gm && gm->CameraContainer && CameraRootUnderwater) {
    gm->CameraContainer->SetParent(CameraRootUnderwater.get(), true);
    gm->CameraContainer->SetLocalPosition(Vector3::zero);
  }
}

void PlayerController::OnIsland(bool onIsland) {
  if (onIsland && diveProcess) StopDive();
}

void PlayerController::OnAnimatorMove() {
  if (!isInit || !_animator || !_animator->applyRootMotion() || !_rigidbody) return;
  const float dt = Time::deltaTime();
  // Converts the animation's step into a velocity: 0.05 units in 0.02 s is 2.5 per second. A zero
  // frame time would divide by zero, so the velocity is then left as it was.
  if (dt > 0) _rigidbody->SetVelocity(_animator->deltaPosition() / dt);
}
