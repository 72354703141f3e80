/*
 * Exercises PlayerController together with ClothesController and Shooting: what the diver wears
 * after start, how putting on and taking off changes item states and models, and where a reset
 * places the diver. The Wearing fixture builds a body with a few named models and adds the
 * catalogue records the tests need. Tests usually give the diver items first and then call onStart
 * themselves, since it settles what is worn from the items' saved states.
 */
#include <gtest/gtest.h>

#include "DiverRig.h"
#include "engine/scene/Prefab.h"
#include "game/catalogue/EquipmentControllerExtensions.h"
#include "game/catalogue/LoaderEquipment.h"
#include "game/diver/ClothesController.h"
#include "game/diver/PlayerController.h"

namespace {

/// The diver's body with an avatar that has models for the bare body, two wetsuits and fins.
class Wearing : public ::testing::Test {
 protected:
  // Members are destroyed in reverse order, so the subscription goes before the counter it writes
  // to, and the rig goes last.
  DiverRig rig;
  PlayerController* diver = nullptr;
  ClothesController* clothes = nullptr;
  GameObject* models = nullptr;
  int reloads = 0;
  Subscription reloadSub = DiverWorldEvents::ReloadParams.Subscribe([this] { ++reloads; });

  void SetUp() override {
    // Both speargun types share this template, so tests tell held models apart by object identity,
    // not by their parts.
    Resources::RegisterPrefab("Spearguns/TestGun", [](GameObject& root) {
      GameObject::Create("Stock", root.transform());
      GameObject::Create("Arrow", GameObject::Create("ArrowParent", root.transform())->transform());
    });
    auto& catalogue = rig.items.loader->eqRes;
    auto add = [&](EquipmentCategory c, EquipmentType t) {
      auto p = std::make_shared<EquipmentPassport>();
      p->equipmentCategory = c;
      p->equipmentType = t;
      catalogue.push_back(p);
    };
    add(EquipmentCategory::WetSuits, EquipmentType::NakedBody);
    add(EquipmentCategory::WetSuits, EquipmentType::WetSuit2);
    add(EquipmentCategory::WetSuits, EquipmentType::WetSuit3);
    add(EquipmentCategory::Fins, EquipmentType::Fins1);
    // These records are not added above; the rig's catalogue has to hold them already, as the
    // result is used directly.
    for (auto type : {EquipmentType::Speargun1, EquipmentType::Speargun2}) rig.items.record(type)->prefabPath = "Spearguns/TestGun";

    GameObject* body = GameObject::Create("Diver");
    models = GameObject::Create("Models", body->transform());
    // WetSuit3 has a record but deliberately no model here;
    // ASuitWithoutAModelChangesNothingOnTheAvatar depends on that gap.
    for (const char* name : {"NakedBody", "WetSuit1", "WetSuit2", "Fins1", "Decoration"})
      GameObject::Create(name, models->transform());
    clothes = body->AddComponent<ClothesController>();
    clothes->modelContainer = models->transform();
    auto* gun = body->AddComponent<Shooting>();
    gun->harpoonParent = body->transform();
    diver = body->AddComponent<PlayerController>();
    rig.gm->playerController = diver;
  }
  // Pass only names created in SetUp, because the result of Find is used directly.
  GameObject* Model(const char* name) const { return models->transform()->Find(name)->gameObject(); }
  // Writes state and health straight into the bought item without going through the controller.
  // Marking an item PutOn here therefore shows no model until onStart or a put-on call handles it.
  PassportPtr Own(EquipmentType type, EquipmentState state = EquipmentState::PutOff, int health = 0) {
    PassportPtr item = rig.items.Buy(type);
    item->eqSer.state = state;
    item->eqSer.healthAmount = health;
    return item;
  }
  // Returns worn and unworn guns alike, in the order GetAllPlayerEquipments gives them. The vector
  // is a copy, so items can be destroyed while looping over it.
  std::vector<PassportPtr> Spearguns() const {
    std::vector<PassportPtr> out;
    for (const auto& i : rig.items.ops->GetAllPlayerEquipments())
      if (i->equipmentCategory == EquipmentCategory::Spearguns) out.push_back(i);
    return out;
  }
};

// Nothing is owned beforehand, so the single gun found afterwards must come from onStart.
TEST_F(Wearing, ADiverWithoutASpeargunGetsTheStarterOneInThePocketAndWearsIt) {
  diver->onStart();
  const auto guns = Spearguns();
  ASSERT_EQ(guns.size(), 1u);
  EXPECT_EQ(guns[0]->equipmentType, EquipmentType::Speargun1);
  EXPECT_EQ(guns[0]->eqSer.state, EquipmentState::PutOn);
  EXPECT_EQ(guns[0]->eqSer.parentStr, rig.items.es->pocket->eqSer.id);
  EXPECT_EQ(diver->current_equipment, guns[0]);
  EXPECT_TRUE(diver->_shooting->harpoon) << "the gun is in the hand";
  EXPECT_NE(rig.profile().PlayersData().find(guns[0]->eqSer.id), std::string::npos) << "saved at once";
}

TEST_F(Wearing, WithNoGunWornTheBestKeptIsWornAndTiesGoToTheFirstMet) {
  struct Case {
    std::vector<int> healths;
    int worn;
  };
  // With healths 10, 40 and 20 the gun at index 1 is worn. With 30 and 30 index 0 stays chosen, so
  // a later gun must be strictly better to replace an earlier one.
  for (const Case& c : {Case{{10, 40, 20}, 1}, Case{{30, 30}, 0}}) {
    // Removes the previous case's guns, which would otherwise compete with the new ones and upset
    // the count at the end.
    for (const auto& g : Spearguns()) rig.items.ops->DestroyItem(g);
    std::vector<PassportPtr> owned;
    for (int h : c.healths) owned.push_back(Own(EquipmentType::Speargun2, EquipmentState::PutOff, h));
    // The same diver is started once per case, so the flag is cleared before each start.
    diver->isInit = false;
    diver->onStart();
    for (std::size_t i = 0; i < owned.size(); ++i)
      EXPECT_EQ(owned[i]->eqSer.state == EquipmentState::PutOn, static_cast<int>(i) == c.worn) << "gun " << i;
    EXPECT_EQ(Spearguns().size(), c.healths.size()) << "no starter gun for a diver who owns one";
  }
}

TEST_F(Wearing, PuttingOnASecondWetsuitTakesTheFirstOffAndSwapsTheModels) {
  PassportPtr first = Own(EquipmentType::WetSuit1, EquipmentState::PutOn);
  PassportPtr second = Own(EquipmentType::WetSuit2);
  // A worn gun is supplied so that onStart has no starter gun to hand out.
  Own(EquipmentType::Speargun1, EquipmentState::PutOn);
  diver->onStart();
  EXPECT_TRUE(Model("WetSuit1")->activeSelf());
  EXPECT_FALSE(Model("NakedBody")->activeSelf());
  // Zeroed after the start, so that only reloads caused by the change of suit are counted.
  reloads = 0;
  diver->PutOnPersonEquipment(second);
  EXPECT_EQ(first->eqSer.state, EquipmentState::PutOff);
  EXPECT_EQ(second->eqSer.state, EquipmentState::PutOn);
  EXPECT_FALSE(Model("WetSuit1")->activeSelf());
  EXPECT_TRUE(Model("WetSuit2")->activeSelf());
  EXPECT_EQ(reloads, 2) << "once for the suit taken off, once for the one put on";
}

// Own can mark both suits as worn, a state PutOnPersonEquipment would not leave behind. The start
// has to settle it: WetSuit1, bought first, stays on and WetSuit2 is switched to PutOff.
TEST_F(Wearing, TwoItemsOfACategoryBothMarkedWornEndWithOnlyTheFirstWorn) {
  PassportPtr first = Own(EquipmentType::WetSuit1, EquipmentState::PutOn);
  PassportPtr second = Own(EquipmentType::WetSuit2, EquipmentState::PutOn);
  diver->onStart();
  EXPECT_EQ(first->eqSer.state, EquipmentState::PutOn);
  EXPECT_EQ(second->eqSer.state, EquipmentState::PutOff);
}

TEST_F(Wearing, TakingClothesOffShowsTheBareBodyForTheSuitAndNothingForOtherKinds) {
  PassportPtr suit = Own(EquipmentType::WetSuit1, EquipmentState::PutOn);
  PassportPtr fins = Own(EquipmentType::Fins1, EquipmentState::PutOn);
  diver->onStart();
  EXPECT_TRUE(Model("Fins1")->activeSelf());
  diver->PutOffPersonEquipment(suit);
  EXPECT_TRUE(Model("NakedBody")->activeSelf());
  EXPECT_FALSE(Model("WetSuit1")->activeSelf());
  diver->PutOffPersonEquipment(fins);
  EXPECT_FALSE(Model("Fins1")->activeSelf());
  // Uses count because operator[] would insert an empty entry for the missing category.
  EXPECT_EQ(clothes->currentClothes.count(EquipmentCategory::Fins), 0u);
}

TEST_F(Wearing, ASuitWithoutAModelChangesNothingOnTheAvatar) {
  Own(EquipmentType::WetSuit1, EquipmentState::PutOn);
  PassportPtr modelless = Own(EquipmentType::WetSuit3);
  diver->onStart();
  // Calls ClothesController directly, so the avatar's handling of a missing model is tested apart
  // from the item's worn state.
  clothes->PutOnClothes(modelless);
  EXPECT_TRUE(Model("WetSuit1")->activeSelf()) << "the suit shown before stays visible";
  EXPECT_EQ(clothes->currentClothes[EquipmentCategory::WetSuits]->equipmentType, EquipmentType::WetSuit1);
}

TEST_F(Wearing, ChangingGunsReplacesTheModelInTheHandAndTakingItOffLeavesTheHandEmpty) {
  PassportPtr gun1 = Own(EquipmentType::Speargun1, EquipmentState::PutOn);
  PassportPtr gun2 = Own(EquipmentType::Speargun2);
  diver->onStart();
  // A Ref turns false once its object is destroyed, which lets the test watch the old model after
  // the gun is changed.
  Ref<GameObject> firstModel = diver->_shooting->harpoon;
  ASSERT_TRUE(firstModel);
  diver->PutOnPersonEquipment(gun2);
  // The engine is stepped before the check so that the destruction of the old model has taken
  // effect.
  rig.te.Step();
  EXPECT_FALSE(firstModel) << "the held model is destroyed";
  EXPECT_EQ(diver->current_equipment, gun2);
  EXPECT_EQ(diver->_shooting->harpoonPass, gun2);
  diver->PutOffSpeargun();
  // An empty hand is represented by an item of type Hand rather than by null, so current_equipment
  // can still be dereferenced.
  EXPECT_EQ(diver->current_equipment->equipmentType, EquipmentType::Hand);
  EXPECT_FALSE(diver->_shooting->harpoon);
  diver->PutOffSpeargun();  // none worn: nothing happens
  EXPECT_EQ(gun1->eqSer.state, EquipmentState::PutOff);
}

TEST_F(Wearing, TheResetSeatsTheDiverAtBoatPlaceThreeHidingTheBodyAgain) {
  GameObject* skin = GameObject::Create("Skin");
  diver->skin = skin;
  // Each place has its own index as x, from 0 to 4, so ending at x = 3 proves that boatPlaces[3],
  // the fourth entry, was used. The 90 degree turn shows that rotation is taken over as well.
  for (int i = 0; i < 5; ++i) {
    GameObject* place = GameObject::Create("Place");
    place->transform()->SetPosition({static_cast<float>(i), 57, 0});
    place->transform()->SetEulerAngles({0, 90, 0});
    diver->boatPlaces.push_back(place->transform());
  }
  diver->onStart();
  // Set to true first, so that the false expected after the reset can only come from a change.
  rig.gm->isUpperWater = true;
  bool unfollowed = false;
  // The flag becomes true only if the event delivers false. The subscription is held in a local so
  // that it is still alive when ResetPosition runs.
  auto s = Shooting::onPlayerFollow.Subscribe([&](bool f) { unfollowed = !f; });
  diver->ResetPosition();
  EXPECT_NEAR(Vector3::Distance(diver->transform()->position(), {3, 57, 0}), 0, 1e-4);
  EXPECT_NEAR(diver->transform()->eulerAngles().y, 90, 1e-3);
  EXPECT_FALSE(skin->activeSelf());
  EXPECT_FALSE(rig.gm->isUpperWater);
  EXPECT_TRUE(unfollowed);
}

}  // namespace
