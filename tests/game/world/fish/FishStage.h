/*
 * Gives fish tests a random sequence that repeats, a flat floor and a diver with 1000 health.
 * AddKind puts a record in the catalogue and registers its template, Spawn makes a started fish
 * from that record, and Harpoon wounds or kills it. The order matters: a record must come from
 * AddKind before Spawn can load its prefab.
 */
#pragma once
// A lake floor, a diver with his health and a catalogue of fish records: the smallest world a
// fish lives in. Fish are built from the game's own templates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Prefab.h"
#include "engine/testing/TestEngine.h"
#include "game/catalogue/EquipmentSystem.h"
#include "game/catalogue/LoaderEquipment.h"
#include "game/diver/PlayerHealth.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/platform/PlatformSDKs.h"
#include "game/world/fish/FishNPC.h"
#include "game/world/fish/FishScene.h"

namespace fish_test {

/// What a fish record needs; the catalogue's own kinds give the look.
struct Kind {
  // Tests fill this with designated initialisers, which C++ requires in declaration order, so
  // moving a field breaks them. The defaults describe a harmless fish of lake 0, ring 0.
  EquipmentType type = EquipmentType::Carp;
  int lake = 0;
  float ring = 0;
  // Zero means the fish is no enemy; another value marks the record as one and is also stored as
  // its predatorType.
  int predator = 0;
  float alert = 5;
  int health = 20;
  float damage = 10;
  float walk = 1;
  float run = 4;
};

class FishStage : public ::testing::Test {
 protected:
  static constexpr float kFloor = 40;  // the top of the lake floor
  static constexpr float kWater = 57;

  void SetUp() override {
    // A fixed seed makes random heights and choices the same on each run of a test.
    Random::InitState(7);
    BuildScope scope;
    GameObject::Create("PlatformSDKs")->AddComponent<PlatformSDKs>();
    gm_ = GameObject::Create("GameManager")->AddComponent<GameManager>();
    diver_ = GameObject::Create("Diver");
    diver_->SetTag("Player");
    diver_->AddComponent<SphereCollider>()->SetRadius(0.5f);
    diver_->transform()->SetPosition(Vector3(0, 50, 0));
    health_ = diver_->AddComponent<PlayerHealth>();
    gm_->player = diver_;
    gm_->playerHealth = health_;

    GameObject* eq = GameObject::Create("Equipment");
    equipment_ = eq->AddComponent<EquipmentSystem>();
    loader_ = eq->AddComponent<LoaderEquipment>();
    equipment_->loaderEquipment = loader_;
    equipment_->person = std::make_shared<EquipmentPassport>();
    // The diver's health lives in this record, not in PlayerHealth's object, and DiverHealth reads
    // it from here. Current and maximum both start at 1000.
    equipment_->person->eqSer.healthAmount = equipment_->person->eqSer.maxHealth = 1000;

    floor_ = GameObject::Create("Floor");
    floor_->SetLayer(LayerMask::NameToLayer("plane"));
    auto* box = floor_->AddComponent<BoxCollider>();
    box->SetSize(Vector3(600, 1, 600));
    // The box is 1 m thick and centred on its position, so it is lowered by half a metre to bring
    // its top to exactly kFloor.
    floor_->transform()->SetPosition(Vector3(0, kFloor - 0.5f, 0));
  }

  /// A fish record in the catalogue.
  PassportPtr AddKind(const Kind& k) {
    auto p = std::make_shared<EquipmentPassport>();
    p->equipmentCategory = EquipmentCategory::Fishes;
    p->equipmentType = k.type;
    p->prefabPath = "Fish/" + std::string(ToString(k.type));
    p->isEnemy = k.predator != 0;
    // The names here and the values below are matched by position, eight of each. A new parameter
    // needs its value at the same place, or the ones after it are read wrongly.
    p->equipmentParams = std::make_shared<std::vector<EquipmentParams>>(std::vector{
        EquipmentParams::locationId, EquipmentParams::radiusId, EquipmentParams::predatorType,
        EquipmentParams::nearAlertDist, EquipmentParams::damage, EquipmentParams::fishSpeed, EquipmentParams::runSpeed,
        EquipmentParams::fishWeight});
    p->equipmentParamFloats = std::make_shared<std::vector<float>>(
        std::vector{static_cast<float>(k.lake), k.ring, static_cast<float>(k.predator), k.alert, k.damage, k.walk, k.run, 5.0f});
    p->eqSer.healthAmount = p->eqSer.maxHealth = k.health;
    loader_->eqRes.push_back(p);
    // Without this, Spawn would have no template to load under the record's prefabPath.
    FishScene::RegisterFishPrefabs({p});
    return p;
  }

  /// A fish of a record at a point, facing +z, started as a spawner starts it.
  FishNPC* Spawn(const PassportPtr& record, Vector3 at) {
    GameObject* obj = Instantiate(Resources::LoadPrefab(record->prefabPath), at, Quaternion::identity);
    auto* fish = obj->GetComponent<FishNPC>();
    // onStart runs with the shared record in place, so it has to be set first. The fish then gets
    // its own copy, and wounding it changes neither the catalogue nor other fish of that kind.
    fish->passport = record;
    fish->onStart(kWater);
    fish->SetPassport(std::make_shared<EquipmentPassport>(record->Clone()));
    return fish;
  }

  void PlaceDiver(Vector3 at) { diver_->transform()->SetPosition(at); }
  int DiverHealth() const { return equipment_->person->eqSer.healthAmount; }
  /// A harpoon's hit as the speargun makes it.
  void Harpoon(FishNPC* fish, int damage) {
    // The health is lowered before GetHit, so the fish reacts with its new value. A fatal blow
    // also goes through GetHit, and Death follows at zero or below: 49 health and a hit of 100
    // leave -51.
    fish->passport->eqSer.healthAmount -= damage;
    fish->GetHit();
    if (fish->passport->eqSer.healthAmount <= 0) fish->SetState(FishState::Death);
  }

  // Declared first, so the engine exists before the other members and is destroyed after them.
  TestEngine te_;
  GameManager* gm_ = nullptr;
  GameObject* diver_ = nullptr;
  PlayerHealth* health_ = nullptr;
  EquipmentSystem* equipment_ = nullptr;
  LoaderEquipment* loader_ = nullptr;
  GameObject* floor_ = nullptr;
};

}  // namespace fish_test
