#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/testing/TestEngine.h"
#include "game/catalogue/EquipmentSystem.h"
#include "game/catalogue/PlayerParams.h"
#include "game/catalogue/ItemWorld.h"
#include "game/diver/DiverInputs.h"
#include "game/diver/DiverWorld.h"
#include "game/diver/PlayerHealth.h"
#include "game/diver/Shooting.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/localization/LocalizationManager.h"
#include "game/shell/popups/PopUpBase.h"
#include "game/shell/popups/PopupManager.h"

/// A popup view that notes every request it is shown and closes at once.
class RecordingPopup : public PopUpBase {
 public:
  PopupType type = PopupType::MiddleTip;
  std::vector<PopUpInfo>* shown = nullptr;
  PopupType GetPopupType() const override { return type; }
  void onStart() override {}
  void Open(const PopUpInfo& info) override {
    shown->push_back(info);
    OnPopupClosed(this);
  }
  void Close() override {}
  bool wantsFrameCalls() const override { return false; }
};

/// A fish with the parts of the world's fish that the speargun uses, its collider two levels below
/// it on the fish layer.
class TestFish : public Component, public IFishTarget {
 public:
  PassportPtr passport;
  bool hasPearl = false;
  float nearAlertDist = 5;
  FishState state = FishState::Moving;
  int hits = 0;
  std::vector<FishState> statesSet;

  PassportPtr FishPassport() const override { return passport; }
  bool FishHasPearl() const override { return hasPearl; }
  float FishNearAlertDist() const override { return nearAlertDist; }
  FishState FishCurrentState() const override { return state; }
  Vector3 AimPoint() const override { return transform()->position(); }
  Transform* FishTransform() const override { return transform(); }
  void GetHit() override { ++hits; }
  void SetState(FishState s) override {
    statesSet.push_back(s);
    if (s == FishState::Death) {
      passport->eqSer.isDead = true;
      state = FishState::None;
    } else {
      state = s;
    }
  }
  bool wantsFrameCalls() const override { return false; }

  /// A fish of the catalogue's kind at a point, with the given health.
  static TestFish* Spawn(Vector3 at, int health, EquipmentType type = EquipmentType::Carp) {
    GameObject* root = GameObject::Create("Fish");
    root->transform()->SetPosition(at);
    GameObject* body = GameObject::Create("Body", root->transform());
    GameObject* hitbox = GameObject::Create("Hitbox", body->transform());
    hitbox->SetLayer(LayerMask::NameToLayer("enemy"));
    hitbox->AddComponent<SphereCollider>()->SetRadius(0.5f);
    auto* fish = root->AddComponent<TestFish>();
    fish->passport = std::make_shared<EquipmentPassport>();
    fish->passport->equipmentCategory = EquipmentCategory::Fishes;
    fish->passport->equipmentType = type;
    fish->passport->eqSer.id = "fish-" + std::to_string(health);
    fish->passport->eqSer.healthAmount = health;
    return fish;
  }
};

/// A rival diver for the aim's hand-over rules.
class TestRival : public IRivalDiver {
 public:
  IFishTarget* fish = nullptr;
  NPCStatus status = NPCStatus::GotoTarget;
  IFishTarget* RivalTargetFish() const override { return fish; }
  void ClearRivalTarget() override { fish = nullptr; }
  NPCStatus RivalStatus() const override { return status; }
  void SetStatus(NPCStatus s) override { status = s; }
};

/// The headless engine with the item system on its small catalogue, a game manager that is not
/// started (so nothing but the test drives the diver) and the diver's parameters set by hand.
class DiverRig {
 public:
  TestEngine te;
  ItemWorld items;
  GameManager* gm = nullptr;
  PlayerParams* params = nullptr;
  Camera* camera = nullptr;
  /// Every popup request shown, in order.
  std::vector<PopUpInfo> popups;

  DiverRig() {
    GameObject::Create("Localization")->AddComponent<LocalizationManager>()->SetLocale(SystemLanguage::English);
    GameObject* managerObject = GameObject::Create("GameManager");
    gm = managerObject->AddComponent<GameManager>();
    gm->SetEnabled(false);
    auto* popupObject = GameObject::Create("Popups");
    for (PopupType t : {PopupType::MiddleTip, PopupType::Congratulation}) {
      auto* view = GameObject::Create("View", popupObject->transform())->AddComponent<RecordingPopup>();
      view->type = t;
      view->shown = &popups;
    }
    gm->popupManager = popupObject->AddComponent<PopupManager>();
    gm->popupManager->onStart();
    items.Start();
    params = items.objects.playerParams;
    gm->playersParams = params;
    SetParam(EquipmentParams::oxygen, 30);
    SetParam(EquipmentParams::health, 100);
    SetParam(EquipmentParams::speed, 4);
    SetParam(EquipmentParams::damage, 3);
    SetParam(EquipmentParams::shootingLenght, 10);
    SetParam(EquipmentParams::shootingRadius, 0.3f);
    SetParam(EquipmentParams::reloadingTime, 1.5f);
    te.Step();
  }

  void SetParam(EquipmentParams key, float value) { params->playersParam[key] = value; }
  PlayerInfo& profile() { return items.profile(); }

  /// The main camera at a point, looking along +Z.
  Camera* AddCamera(Vector3 at) {
    GameObject* go = GameObject::Create("MainCamera");
    go->SetTag("MainCamera");
    go->transform()->SetPosition(at);
    camera = go->AddComponent<Camera>();
    gm->MainCamera = go->transform();
    return camera;
  }

  PlayerHealth* AddHealth() {
    auto* health = GameObject::Create("PlayerHealth")->AddComponent<PlayerHealth>();
    gm->playerHealth = health;
    health->onStart();
    return health;
  }

  /// The titles of the popups shown so far.
  std::vector<std::string> PopupTitles() const {
    std::vector<std::string> out;
    for (const auto& p : popups) out.push_back(p.Title());
    return out;
  }

  /// How many popups with this title were shown.
  int CountPopups(const std::string& title) const {
    return static_cast<int>(std::count_if(popups.begin(), popups.end(), [&](const PopUpInfo& p) { return p.Title() == title; }));
  }

  /// Seconds of air left.
  static float Air(const PlayerHealth& h) { return h.UpTimeWater - Time::time(); }
};
