#pragma once
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestEngine.h"
#include "game/catalogue/Equipment.h"
#include "game/catalogue/EquipmentControllerExtensions.h"
#include "game/catalogue/EquipmentSystem.h"
#include "game/catalogue/LoaderEquipment.h"
#include "game/catalogue/OwnedItemsFormat.h"
#include "game/catalogue/SaverEquipment.h"
#include "game/catalogue/scene/CatalogueScene.h"
#include "game/shell/platform/PlatformSDKs.h"

/// A small catalogue whose numbers the tests can see: containers with little room, a stacking arrow,
/// pieces of gear with known parameters, a fish, a level box and a rival.
inline std::vector<PassportPtr> SmallCatalogue() {
  std::vector<PassportPtr> c;
  auto add = [&](EquipmentCategory cat, EquipmentType type, auto&& setup) {
    auto p = std::make_shared<EquipmentPassport>();
    p->equipmentCategory = cat;
    p->equipmentType = type;
    p->eqSer.isActive = false;
    setup(*p);
    c.push_back(p);
  };
  auto none = [](EquipmentPassport&) {};
  add(EquipmentCategory::Person, EquipmentType::Person, [](EquipmentPassport& p) {
    p.eqSer.capacity = 10;
    p.eqSer.healthAmount = p.eqSer.maxHealth = 100;
  });
  add(EquipmentCategory::Person, EquipmentType::Pocket, [](EquipmentPassport& p) { p.eqSer.capacity = 3; });
  add(EquipmentCategory::Person, EquipmentType::BackPack, [](EquipmentPassport& p) { p.eqSer.capacity = 2; });
  add(EquipmentCategory::Person, EquipmentType::Hand, none);
  add(EquipmentCategory::Containers, EquipmentType::Scene, [](EquipmentPassport& p) { p.eqSer.capacity = 1; });
  add(EquipmentCategory::Containers, EquipmentType::ThingsContainer, none);
  add(EquipmentCategory::Arrows, EquipmentType::Arrow1, [](EquipmentPassport& p) { p.canCombine = false; });
  add(EquipmentCategory::Spearguns, EquipmentType::Speargun1, [](EquipmentPassport& p) { p.goldPrice = 100; });
  add(EquipmentCategory::Spearguns, EquipmentType::Speargun2, [](EquipmentPassport& p) { p.goldPrice = 300; });
  add(EquipmentCategory::WetSuits, EquipmentType::WetSuit1, [](EquipmentPassport& p) {
    p.SetParam(EquipmentParams::oxygen, 0.5f);
    p.SetParam(EquipmentParams::minLevel, 3.0f);
  });
  add(EquipmentCategory::Masks, EquipmentType::Mask1, [](EquipmentPassport& p) { p.SetParam(EquipmentParams::oxygen, 0.2f); });
  add(EquipmentCategory::Fishes, EquipmentType::Carp, [](EquipmentPassport& p) { p.goldPrice = 20; });
  add(EquipmentCategory::NPC, EquipmentType::NPCdiver, [](EquipmentPassport& p) { p.eqSer.capacity = 0; });
  return c;
}

/// One run of the game's item system on the headless engine: the platform layer with its profile,
/// then the catalogue scene, then the level load. `Restart` ends the run and starts the next one
/// from what was saved.
class ItemWorld {
 public:
  PlatformSDKs* sdk = nullptr;
  CatalogueSceneObjects objects;
  EquipmentSystem* es = nullptr;
  LoaderEquipment* loader = nullptr;
  SaverEquipment* saver = nullptr;
  EquipmentControllerExtensions* ops = nullptr;
  std::vector<std::string> tips;
  int loadedEvents = 0;

  /// Starts a run; `shipped` keeps the shipped catalogue instead of the small one.
  void Start(bool shipped = false, bool loadLevel = true) {
    sdk = GameObject::Create("PlatformSDKs")->AddComponent<PlatformSDKs>();
    sdk->Init();
    objects = InstallCatalogue(nullptr, nullptr);
    es = objects.equipmentSystem;
    loader = es->loaderEquipment.get();
    saver = es->saverEquipment.get();
    ops = es->equipmentControllerExt.get();
    es->services.middleTip = [this](const std::string& title) { tips.push_back(title); };
    loadedSub_ = EquipmentSystem::onLoadMainAssets.Subscribe([this] { ++loadedEvents; });
    es->onInit();
    if (!shipped) loader->eqRes = SmallCatalogue();
    if (loadLevel) LoadLevel();
  }
  void LoadLevel() { es->StartRoutine(es->LoadLevel()); }

  void Restart(TestEngine& te, bool shipped = false) {
    te.engine().DestroyAll();
    te.Step();
    PlayerPrefs::Reload();
    tips.clear();
    loadedEvents = 0;
    Start(shipped);
  }

  PlayerInfo& profile() const { return *sdk->playerInfo(); }
  PassportPtr record(EquipmentType type) const { return loader->FindRecord(type); }
  PassportPtr Buy(EquipmentType type) const { return ops->CraftOrCreateEquipment(*record(type)); }
  /// The rows written into the profile.
  std::vector<EquipmentPassSer> SavedRows() const {
    auto parsed = EquipPassStruct::Parse(profile().PlayersData());
    EXPECT_TRUE(parsed.ok()) << profile().PlayersData();
    return parsed ? parsed->objects : std::vector<EquipmentPassSer>{};
  }
  static PassportPtr ItemOf(GameObject* node) {
    auto* eq = node ? node->GetComponent<Equipment>() : nullptr;
    return eq ? eq->equipment : nullptr;
  }

 private:
  Subscription loadedSub_;
};
