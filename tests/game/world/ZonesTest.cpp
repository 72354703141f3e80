/*
 * Calls OnTriggerEnter on the diver's triggers and on a chest directly, so no test depends on
 * bodies really meeting in the physics. Zones turns one entry into a journal of opened views,
 * raised events and analytics reports, which the tests compare with an expected list. Chests
 * extends that fixture with a chest, its popup template and a collider for the diver, then moves
 * time forward to see when things disappear. Both rely on the base SetUp having run first, since
 * it makes the diver and the managers.
 */
#include "WorldStage.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/TextMesh.h"
#include "game/world/ChestTriggers.h"
#include "game/world/PlayerTriggers.h"

namespace world_test {
namespace {

class Zones : public WorldStage {
 protected:
  void SetUp() override {
    WorldStage::SetUp();
    // The profile is put in place before the views start and before the triggers are added, so
    // neither begins with a profile that is about to be replaced.
    NewProfile();
    StartViews();
    triggers_ = diver_->gameObject()->AddComponent<PlayerTriggers>();
    // The three events are static members of PlayerTriggers, shared by the whole process and not
    // tied to triggers_. The handles of these subscriptions are kept in subs_.
    subs_ += PlayerTriggers::GoHunting.Subscribe([this] { heard_.push_back("GoHunting"); });
    subs_ += PlayerTriggers::isBossFight.Subscribe(
        [this](bool on) { heard_.push_back(on ? "bossFight on" : "bossFight off"); });
    subs_ += PlayerTriggers::OxygenIncreaser.Subscribe([this] { heard_.push_back("OxygenIncreaser"); });
  }
  /// What entering a zone of this name did: views opened, events heard, first-time reports.
  Journal Enter(const std::string& name) {
    // Starting from an empty journal and no open views makes the result belong to this entry
    // alone. State kept elsewhere, such as first-time reports, does carry over between calls.
    heard_.clear();
    views_->HideAllView();
    // The mark is taken after the views are hidden, so reports caused by the hiding lie before it
    // and are not counted.
    const std::size_t reports = analytics_->events_stack.size();
    GameObject* zone = GameObject::Create(name);
    zone->AddComponent<SphereCollider>()->SetIsTrigger(true);
    // The engine is not stepped here, so the journal holds what the handler did during this call.
    // The zone object stays in the scene afterwards.
    triggers_->OnTriggerEnter(zone->GetComponent<Collider>());
    Journal out;
    // The result is grouped, not in time order: views first, then events, then reports. Expected
    // lists have to be written in that order.
    for (EquipViewTypes v : OpenViews()) out.push_back("show " + std::string(EquipViewTypesName(v)));
    for (const auto& h : heard_) out.push_back(h);
    for (std::size_t i = reports; i < analytics_->events_stack.size(); ++i) {
      const std::string& e = analytics_->events_stack[i].name;
      // Reports about showing and hiding views are dropped, because the views are already listed
      // above.
      if (!e.starts_with("SHOW_VIEW_") && !e.starts_with("HIDE_VIEW_")) out.push_back("report " + e);
    }
    return out;
  }
  PlayerTriggers* triggers_ = nullptr;
  Journal heard_;
  SubscriptionSet subs_;
};

TEST_F(Zones, EveryPrefixThatMatchesActsInItsOrder) {
  // The cases share one fixture and run from top to bottom, so their order matters: the first
  // Zone_Pier is reported and the second gives nothing. The lower-case "shop" shows that matching
  // respects case, and names such as Upgrade2 show that a suffix is allowed.
  const std::vector<std::pair<std::string, Journal>> cases = {
      {"SellFish", {"show FishingPond"}},
      {"Hunting", {"GoHunting"}},
      {"Upgrade2", {"show Upgrade"}},
      {"ShopNearTheBoat", {"show Shop"}},
      {"cat", {"show Quest"}},
      {"BossTrigger", {"bossFight on"}},
      {"BossExitTrigger", {"bossFight off"}},
      {"OxygenIncreaser7", {"OxygenIncreaser"}},
      {"Zone_Pier", {"report Zone_Pier"}},
      {"Zone_Pier", {}},
      {"shop", {}},
      {"Rock", {}},
  };
  for (const auto& [name, expected] : cases) EXPECT_EQ(Enter(name), expected) << name;
}

TEST_F(Zones, TheBossZonePlaysTheFightMusicAndItsExitDoesNot) {
  const std::string before = SoundManager::Instance()->currentMusicName();
  // The exit is tried first, while the earlier music is still playing. After the boss zone, an
  // unchanged name would say nothing about the exit.
  Enter("BossExitTrigger");
  EXPECT_EQ(SoundManager::Instance()->currentMusicName(), before);
  Enter("BossTrigger");
  EXPECT_EQ(SoundManager::Instance()->currentMusicName(), "Underwater/Drums_of_the_Deep_Varnekkel");
}

TEST_F(Zones, TheHuntingZoneWaitsForTheIslandTutorialToSendTheDiverOut) {
  const std::vector<std::pair<IslandSteps, bool>> cases = {{IslandSteps::PressUpgradeBtn, false},
                                                           {IslandSteps::GoToSellFish, false},
                                                           {IslandSteps::GotoHunting, true},
                                                           {IslandSteps::None, true}};
  for (const auto& [step, dives] : cases) {
    // The step is copied into the lambda, so the service does not refer to the loop's variable.
    // The hook is replaced on each pass, and the same trigger component must pick up the new
    // answer.
    WorldServices::Current().islandTutorialStep = [s = step] { return s; };
    EXPECT_EQ(Enter("Hunting"), dives ? Journal{"GoHunting"} : Journal{}) << static_cast<int>(step);
  }
}

class Chests : public Zones {
 protected:
  void SetUp() override {
    Zones::SetUp();
    // Both components go on the root, with the text linked by hand, so a test can find the popup
    // by name and read the amount from the same object.
    Resources::RegisterPrefab("Test/ChestPopup", [](GameObject& root) {
      auto* d = root.AddComponent<ChestDestroy>();
      d->_amountText = root.AddComponent<TextMesh>();
    });
    // The tag is what sets the diver apart from the "Enemy" collider in the test where a fish
    // touches the chest.
    diver_->gameObject()->SetTag("Player");
    chest_ = GameObject::Create("Chest");
    chest_->transform()->SetPosition(Vector3(10, 50, 10));
    chest_->AddComponent<MeshRenderer>();
    auto* c = chest_->AddComponent<ChestTriggers>();
    c->pref = Resources::LoadPrefab("Test/ChestPopup");
    c->goldCnt = 25;
    diverCollider_ = diver_->gameObject()->AddComponent<SphereCollider>();
  }
  // Gives null once the chest has been destroyed, since the Ref then tests false. Call it afresh
  // after time has moved on.
  ChestTriggers* chest() { return chest_ ? chest_->GetComponent<ChestTriggers>() : nullptr; }
  Ref<GameObject> chest_;
  SphereCollider* diverCollider_ = nullptr;
};

TEST_F(Chests, AChestPaysItsGoldOnceShowsTheAmountAndGoes) {
  const int gold = profile().Gold();
  chest()->OnTriggerEnter(diverCollider_);
  EXPECT_EQ(profile().Gold(), gold + 25);
  EXPECT_FALSE(chest_->GetComponent<MeshRenderer>()->enabled());
  GameObject* popup = GameObject::Find("ChestPopup(Clone)");
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->transform()->position(), Vector3(10, 50, 10));
  EXPECT_EQ(popup->GetComponent<TextMesh>()->text, "25");
  // The plain pointer can't be tested after the popup is destroyed; the Ref can, and turns false.
  Ref<GameObject> popupRef = popup;
  // A second touch before the chest is gone, and a second start of its popup, pay nothing.
  chest()->OnTriggerEnter(diverCollider_);
  popup->GetComponent<ChestDestroy>()->onStart(25);
  EXPECT_EQ(profile().Gold(), gold + 25);
  // Time since the touch runs 1.9, 2.1, 3.1 seconds. The chest must go between the first two, and
  // the popup must outlive it and go before the last.
  te_.Advance(1.9);
  EXPECT_TRUE(chest_);
  te_.Advance(0.2);
  EXPECT_FALSE(chest_);
  EXPECT_TRUE(popupRef);
  te_.Advance(1.0);
  EXPECT_FALSE(popupRef);
}

TEST_F(Chests, OnlyTheDiverOpensAChest) {
  GameObject* fish = GameObject::Create("Fish");
  fish->SetTag("Enemy");
  chest()->OnTriggerEnter(fish->AddComponent<SphereCollider>());
  EXPECT_FALSE(chest()->isPickUp);
  EXPECT_TRUE(chest_->GetComponent<MeshRenderer>()->enabled());
}

TEST_F(Chests, ATakenChestStaysTakenThroughTheNextDives) {
  cycle_->defaultFlow = {EquipViewTypes::Shop};
  level_->LoadLevel(0);
  te_.Step(1);
  // Read after the level has loaded, so the final sum measures just the chest's 25.
  const int gold = profile().Gold();
  chest()->OnTriggerEnter(diverCollider_);
  // The dive ends straight after the pick-up, while the chest is still waiting out its two
  // seconds. The three seconds after the first retry go past that wait, and the second death and
  // retry check that a new dive neither brings the chest back nor pays again.
  playerDeath_.Invoke();
  cycle_->RetryCurrentLocation();
  te_.Advance(3);
  playerDeath_.Invoke();
  cycle_->RetryCurrentLocation();
  te_.Step(2);
  EXPECT_FALSE(chest_);
  EXPECT_EQ(profile().Gold(), gold + 25);
}

}  // namespace
}  // namespace world_test
