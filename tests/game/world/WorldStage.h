/*
 * Builds a new scene for each test and joins its parts through GameManager's fields and the
 * WorldServices hooks. Outward calls from the world come back as lines in calls_, and the diver's
 * two end-of-dive events are fired by the test itself. SetUp neither starts the views nor loads a
 * profile, so a derived fixture calls NewProfile and StartViews after it when it needs them. The
 * service lambdas point into the fixture, which is why TearDown resets the services.
 */
#pragma once
// The smallest game the world's components run in: the shell's managers, a fresh profile, a view
// registry of placeholders, the popup queue, and recording stand-ins for the diver and the screens.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Prefab.h"
#include "engine/testing/TestEngine.h"
#include "game/catalogue/EquipmentSystem.h"
#include "game/catalogue/LoaderEquipment.h"
#include "game/shell/analytics/FAnalytics.h"
#include "game/shell/audio/SoundManager.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/platform/PlatformSDKs.h"
#include "game/shell/popups/PopUpBase.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/views/UIView.h"
#include "game/world/Level.h"
#include "game/world/LevelCycle.h"
#include "game/world/ShopOpenContext.h"
#include "game/world/TerrainRearranger.h"
#include "game/world/WorldServices.h"
#include "game/world/scene/PlaceholderView.h"

namespace world_test {

using Journal = std::vector<std::string>;

/// A popup view that keeps what it was asked to show and stays until closed.
class HeldPopup : public PopUpBase {
 public:
  PopupType type = PopupType::Congratulation;
  std::vector<PopUpInfo> opened;
  PopupType GetPopupType() const override { return type; }
  // Overridden as empty, so starting this popup runs none of the base class's start code.
  void onStart() override {}
  void Open(const PopUpInfo& info) override { opened.push_back(info); }
  // Closing raises the event and nothing else: the object stays in the scene and opened keeps its
  // entries, so a test can still read what was shown.
  void Close() override { OnPopupClosed.Invoke(this); }
  bool wantsFrameCalls() const override { return false; }
};

/// A 60 m square tile on the floor's layer, its position at its minimum corner.
inline void RegisterTestTile() {
  Resources::RegisterPrefab("Test/Tile", [](GameObject& root) {
    root.SetLayer(LayerMask::NameToLayer("plane"));
    auto* box = root.AddComponent<BoxCollider>();
    box->SetSize(Vector3(60, 1, 60));
    // The box is centred on its own centre point, so half the size on each side gives x and z from
    // 0 to 60 and y from -0.5 to 0.5, measured from the tile's position.
    box->SetCenter(Vector3(30, 0, 30));
  });
}

class WorldStage : public ::testing::Test {
 protected:
  void SetUp() override {
    // The services and the shop context are reached without an instance, so what one test leaves
    // in them would still be there for the next. Both are emptied before the hooks below are
    // filled in.
    WorldServices::Reset();
    ShopOpenContext::Clear();
    RegisterTestTile();
    WorldServices& s = WorldServices::Current();
    diver_ = GameObject::Create("Diver")->transform();
    // The lambda reads diver_ at each call, so a test that points diver_ at another transform is
    // followed without setting the service again.
    s.diverTransform = [this] { return diver_.get(); };
    s.resetPosition = [this] { calls_.push_back("resetPosition"); };
    s.resetUpTimeWater = [this] { calls_.push_back("resetUpTimeWater"); };
    s.setMaxHealth = [this] { calls_.push_back("setMaxHealth"); };
    s.stopFollowTarget = [this] { calls_.push_back("stopFollowTarget"); };
    s.startUnderwaterLoop = [this] { calls_.push_back("startUnderwaterLoop"); };
    s.stopUnderwaterLoop = [this] { calls_.push_back("stopUnderwaterLoop"); };
    // The caller owns the subscription set and decides how long the handlers last. Just the two
    // handlers below are connected; playerDeath_.Invoke() in a test then acts as the diver's
    // death.
    s.subscribeDiverEvents = [this](SubscriptionSet& subs, const WorldServices::DiverEventHandlers& h) {
      subs += playerDeath_.Subscribe(h.playerDeath);
      subs += playerKilled_.Subscribe(h.playerKilled);
    };

    // Stays open until SetUp returns, so the objects, the components and the links between them
    // are all made inside one scope.
    BuildScope scope;
    GameObject::Create("PlatformSDKs")->AddComponent<PlatformSDKs>();
    gm_ = GameObject::Create("GameManager")->AddComponent<GameManager>();
    gm_->OnLoadMainAssets();
    analytics_ = GameObject::Create("Analytics")->AddComponent<FAnalytics>();
    GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    GameObject* canvas = GameObject::Create("Canvas");
    views_ = GameObject::Create("Views", canvas->transform())->AddComponent<UIView>();
    // Each placeholder is named after its type and hangs under views_. A test that opens a type
    // outside these eight has to add its own view.
    for (EquipViewTypes t : {EquipViewTypes::Shop, EquipViewTypes::Lakes, EquipViewTypes::Victory,
                             EquipViewTypes::SplashOxygenRanOut, EquipViewTypes::SplashYouWereKilled,
                             EquipViewTypes::FishingPond, EquipViewTypes::Upgrade, EquipViewTypes::Quest}) {
      auto* v = GameObject::Create(std::string(EquipViewTypesName(t)), views_->transform())->AddComponent<PlaceholderView>();
      v->type = t;
    }
    GameObject* popups = GameObject::Create("Popups", canvas->transform());
    gm_->popupManager = popups->AddComponent<PopupManager>();
    popup_ = GameObject::Create("Congrat", popups->transform())->AddComponent<HeldPopup>();
    gm_->UiView = views_;

    GameObject* loaderObject = GameObject::Create("Equipment");
    // The catalogue system and its loader sit on one object and are linked by hand. AddFish later
    // appends to this loader's list.
    equipment_ = loaderObject->AddComponent<EquipmentSystem>();
    loader_ = loaderObject->AddComponent<LoaderEquipment>();
    equipment_->loaderEquipment = loader_;

    GameObject* world = GameObject::Create("World");
    level_ = world->AddComponent<Level>();
    rearranger_ = world->AddComponent<TerrainRearranger>();
    // The prefab must already be registered, which RegisterTestTile did at the top of SetUp.
    rearranger_->terrainPref = {Resources::LoadPrefab("Test/Tile")};
    cycle_ = world->AddComponent<LevelCycle>();
    gm_->Level = level_;
    gm_->TerrainRearranger = rearranger_;
    gm_->LevelCycle = cycle_;
    // Reads the flag when asked and not now, so the answer changes once the rearranger has built
    // its terrain.
    gm_->systems.terrainReady = [this] { return rearranger_->isInit; };
    // No fish are made here: starting the spawner for lake 2 just adds "spawnFish 2" to calls_,
    // and the second argument is ignored.
    gm_->systems.spawnerStart = [this](int lake, float) { calls_.push_back("spawnFish " + std::to_string(lake)); };
  }

  // Kept apart from SetUp, so a test can still change views or the popup's type before they are
  // started.
  void StartViews() {
    views_->onStart();
    gm_->popupManager->onStart();
  }

  // The hooks capture this fixture. They have to be dropped before its members are destroyed, or a
  // later call would reach a dead object.
  void TearDown() override { WorldServices::Reset(); }

  // Looked up on each call instead of being stored, because loading player data can put another
  // profile in its place. Don't keep the reference across NewProfile.
  PlayerInfo& profile() { return *PlatformSDKs::Instance()->playerInfo(); }
  /// A fresh profile, after the platform layer has started (its own load would replace it).
  void NewProfile() {
    te_.Step(1);
    PlatformSDKs::Instance()->OnPlayersDataRecieved("");
  }

  /// The analytics events with a "count" or "milestone" parameter, as "NAME value".
  Journal Counted(std::string_view prefix = "") const {
    // An event is taken when its value holds an int32, its parameter has a name and its own name
    // starts with the prefix; the default prefix lets every name through. An event X with the
    // value 3 becomes "X 3". The order is that of the stack.
    Journal out;
    for (const auto& e : analytics_->events_stack) {
      const auto* v = std::get_if<std::int32_t>(&e.value);
      // The null test has to come first: get_if gives null for a value of another type, and v is
      // dereferenced below.
      if (!v || e.paramName.empty() || !e.name.starts_with(prefix)) continue;
      out.push_back(e.name + " " + std::to_string(*v));
    }
    return out;
  }

  bool Open(EquipViewTypes t) const { return views_->IsOpen(t); }
  // Returned by value, so the list a test holds does not change when views open or close
  // afterwards.
  std::vector<EquipViewTypes> OpenViews() const { return views_->activeView; }

  /// A fish record of a lake.
  void AddFish(EquipmentType type, int lake, int ring = 0) {
    // The two lists run in parallel: the value at an index belongs to the parameter at the same
    // index, so lake 2 and ring 1 give locationId 2 and radiusId 1. Adding to one list means
    // adding to the other. No prefab path or health is set, so the record serves catalogue lookups
    // and not spawning.
    auto p = std::make_shared<EquipmentPassport>();
    p->equipmentCategory = EquipmentCategory::Fishes;
    p->equipmentType = type;
    p->equipmentParams = std::make_shared<std::vector<EquipmentParams>>(
        std::vector{EquipmentParams::locationId, EquipmentParams::radiusId});
    p->equipmentParamFloats = std::make_shared<std::vector<float>>(
        std::vector{static_cast<float>(lake), static_cast<float>(ring)});
    loader_->eqRes.push_back(p);
  }
  void Kill(EquipmentType type) {
    // Works on a copy and hands the whole table back through the setter, so the profile learns of
    // the change by the same call the game can use.
    auto killed = profile().FishesKilledType();
    killed[type] += 1;
    profile().SetFishesKilledType(killed);
  }

  // Declared first, so the engine is built before the other members and destroyed after them;
  // diver_ and the events still have an engine around them when they go.
  TestEngine te_;
  Ref<Transform> diver_;
  Journal calls_;
  Event<> playerDeath_, playerKilled_;
  // These raw pointers refer to components owned by their scene objects. They are set in SetUp and
  // are valid while those objects live.
  GameManager* gm_ = nullptr;
  FAnalytics* analytics_ = nullptr;
  UIView* views_ = nullptr;
  HeldPopup* popup_ = nullptr;
  EquipmentSystem* equipment_ = nullptr;
  LoaderEquipment* loader_ = nullptr;
  Level* level_ = nullptr;
  TerrainRearranger* rearranger_ = nullptr;
  LevelCycle* cycle_ = nullptr;
};

}  // namespace world_test
