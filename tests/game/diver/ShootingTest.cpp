/*
 * Checks the speargun from aiming to reloading. A test puts a fish ahead of the camera and steps
 * the engine until the gun locks on (FollowTarget); a click then fires and moves it to HitFish.
 * The damage lands on the fish's passport about a fifth of a second later, and a kill pays into
 * the profile, the pocket and the kill texts before the reload lets the gun aim again. The Aim
 * fixture wires the gun by hand and counts its static events, while the rig supplies the profile,
 * the items, the popups and the clock.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "DiverRig.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/catalogue/Equipment.h"
#include "game/catalogue/EquipmentControllerExtensions.h"
#include "game/catalogue/LoaderEquipment.h"
#include "game/diver/ProjectileScript.h"

namespace {

/// The speargun on a diver at the origin looking along +Z through the main camera, with a range
/// of 10 m (lock below 9 m, lost beyond 11.5 m), damage 3 and a reload of 1.5 s.
class Aim : public ::testing::Test {
 protected:
  DiverRig rig;
  Shooting* gun = nullptr;
  DiverServices services;
  std::vector<IRivalDiver*> rivals;
  std::vector<std::string> killTexts;
  int follows = 0, unfollows = 0, shots = 0, kills = 0;
  // Declared last and so destroyed first: the callbacks write to the counters above and must be
  // gone before these are.
  SubscriptionSet subs;

  void SetUp() override {
    // Both prefabs are registered before SetHarpoon below receives a passport that refers to them
    // by path.
    Resources::RegisterPrefab("Spearguns/TestGun", [](GameObject& root) {
      GameObject::Create("Stock", root.transform());
      GameObject* arrowParent = GameObject::Create("ArrowParent", root.transform());
      GameObject::Create("Arrow", arrowParent->transform());
      GameObject* point = GameObject::Create("ShootingPoint", root.transform());
      point->transform()->SetLocalPosition({0, 0, 0.5f});
    });
    Resources::RegisterPrefab("Effects/TestHarpoon", [](GameObject& root) {
      root.AddComponent<Rigidbody>()->SetUseGravity(false);
      root.AddComponent<ProjectileScript>();
    });
    rig.AddCamera(Vector3::zero);
    GameObject* diver = GameObject::Create("Diver");
    diver->AddComponent<DiverInputs>();
    gun = diver->AddComponent<Shooting>();
    rig.gm->Shooting = gun;
    gun->harpoonParent = diver->transform();
    services.rivals = [this] { return rivals; };
    services.showKillText = [this](Vector3, const std::string& text, bool) { killTexts.push_back(text); };
    gun->services = &services;
    for (const char* name : {"Distance", "Title", "Upgrade", "Reload"}) {
      GameObject* go = GameObject::Create(name);
      // The labels and panels start hidden, so one found active in a test was switched on after
      // this point.
      go->SetActive(false);
      if (std::string(name) == "Distance") gun->distanceTxt = go;
      if (std::string(name) == "Title") gun->fishTitleGO = go;
      if (std::string(name) == "Upgrade") gun->upgradeGO = go;
      if (std::string(name) == "Reload") gun->reloadingPanel = go;
    }
    gun->distanceVal = gun->distanceTxt->AddComponent<Text>();
    // The gun is started and given its parameters by hand, before any frame is stepped and before
    // a harpoon is fitted.
    gun->onStart();
    gun->UpdateParams();
    // Without this the gun would not look for fish at all, since it does not search at the
    // surface.
    rig.gm->isUpperWater = false;
    auto pass = std::make_shared<EquipmentPassport>();
    pass->equipmentCategory = EquipmentCategory::Spearguns;
    pass->equipmentType = EquipmentType::Speargun1;
    pass->prefabPath = "Spearguns/TestGun";
    pass->effectPath = "Effects/TestHarpoon";
    gun->SetHarpoon(pass);
    // The event carries true when a lock begins and false when it ends. The conditional picks the
    // counter itself, so the increment lands on one of the two.
    subs += Shooting::onPlayerFollow.Subscribe([this](bool f) { ++(f ? follows : unfollows); });
    subs += Shooting::StartShooting.Subscribe([this] { ++shots; });
    subs += Shooting::onPlayerShoot.Subscribe([this] { ++kills; });
  }

  /// A fish of the catalogue's carp, made as the world makes its fish: an item of the level.
  TestFish* SpawnFish(float distance, int health) {
    TestFish* fish = TestFish::Spawn({0, 0, distance}, health);
    PassportPtr carp = rig.items.record(EquipmentType::Carp);
    GameObject* node = rig.items.loader->CreateEquipment(*carp, false, rig.items.es->scene->virtualGO->transform(), true);
    fish->passport = ItemWorld::ItemOf(node);
    // Set again here because the passport was just replaced, and the new one would otherwise keep
    // the health its item was created with.
    fish->passport->eqSer.healthAmount = health;
    return fish;
  }
  bool Locked() const { return gun->harpoonState() == Shooting::HarpoonState::FollowTarget; }
  // A click is only a request; the shot itself happens when the gun next updates, hence the step.
  void Fire() {
    gun->IsClicked(true);
    rig.te.Step();
  }
  std::vector<PassportPtr> Pocket() const { return rig.items.ops->GetEquipmentsFromContainer(rig.items.es->pocket); }
};

TEST_F(Aim, TheLockNeedsAFishCloserThanNineTenthsOfTheRange) {
  struct Case {
    float distance;
    bool locks;
  };
  // The limit is 0.9 * 10 = 9 m and is exclusive: 8.5 locks, while exactly 9.0 does not. At 9.5
  // the fish is within the 10 m range and yet still shows red.
  for (const Case c : {Case{8.5f, true}, Case{9.0f, false}, Case{9.5f, false}}) {
    TestFish* fish = SpawnFish(c.distance, 10);
    rig.te.Step(2);
    EXPECT_EQ(Locked(), c.locks) << "fish at " << c.distance << " m";
    EXPECT_EQ(gun->distanceVal->color(), c.locks ? gun->green : gun->red) << c.distance;
    EXPECT_TRUE(gun->distanceTxt->activeSelf());
    // The lock is released before its fish is destroyed, so the next case starts with a gun that
    // follows nothing.
    if (Locked()) gun->StopFollowTarget();
    Destroy(fish->gameObject());
    rig.te.Step(2);
    EXPECT_FALSE(gun->distanceTxt->activeSelf()) << "nothing under the crosshair hides the label";
  }
}

TEST_F(Aim, ALockHoldsUpToOnePointOneFiveTimesTheRangeAndTheTipShowsFiftyTimesAtMost) {
  TestFish* fish = SpawnFish(8, 10);
  rig.te.Step(2);
  ASSERT_TRUE(Locked());
  EXPECT_EQ(follows, 1);
  // The holding limit is 10 * 1.15 = 11.5 m, wider than the 9 m needed to lock, so a fish near the
  // edge does not make the lock flicker.
  fish->transform()->SetPosition({0, 0, 11.5f});
  rig.te.Step(2);
  EXPECT_TRUE(Locked()) << "exactly 1.15 times the range holds";

  // Starting at 49 makes the next loss number 50, the last one that shows the tip. The loss after
  // it counts to 51 and adds no popup.
  rig.profile().SetmsgFishToFar(49);
  fish->transform()->SetPosition({0, 0, 11.6f});
  rig.te.Step(2);
  EXPECT_FALSE(Locked());
  EXPECT_EQ(unfollows, 1);
  EXPECT_EQ(rig.profile().msgFishToFar(), 50);
  EXPECT_EQ(rig.CountPopups("The fish swam away"), 1);
  EXPECT_TRUE(rig.te.log().Contains("stop follow fishFollowTarget 11.6 >  11.5"));

  // The fish must come back below 9 m: a lost lock is taken up again under the stricter limit, not
  // under 11.5 m.
  fish->transform()->SetPosition({0, 0, 8});
  rig.te.Step(2);
  ASSERT_TRUE(Locked());
  fish->transform()->SetPosition({0, 0, 12});
  rig.te.Step(2);
  EXPECT_FALSE(Locked());
  EXPECT_EQ(rig.profile().msgFishToFar(), 51);
  EXPECT_EQ(rig.CountPopups("The fish swam away"), 1)
      << "from 50 on no tip";
}

TEST_F(Aim, AFishThatDiesWhileLockedCountsButShowsNoTip) {
  TestFish* fish = SpawnFish(8, 10);
  rig.te.Step(2);
  ASSERT_TRUE(Locked());
  // The death is set straight on the passport, with no shot fired, so the lock ends for a reason
  // other than distance. The loss is still counted, but no popup appears.
  fish->passport->eqSer.isDead = true;
  rig.te.Step();
  EXPECT_FALSE(Locked());
  EXPECT_EQ(rig.profile().msgFishToFar(), 1);
  EXPECT_TRUE(rig.PopupTitles().empty());
}

TEST_F(Aim, ARivalThatReachedTheFishKeepsItAndOneOnItsWayLosesIt) {
  TestFish* fish = SpawnFish(8, 10);
  TestRival reached, onTheWay;
  reached.fish = onTheWay.fish = fish;
  reached.status = NPCStatus::TargetReached;
  onTheWay.status = NPCStatus::GotoTarget;
  // The rival still on its way is sent off to find another target even though the other one,
  // having reached the fish, keeps the diver from locking.
  rivals = {&onTheWay, &reached};
  rig.te.Step(3);
  EXPECT_FALSE(Locked());
  EXPECT_EQ(onTheWay.status, NPCStatus::FindTarget);
  EXPECT_EQ(onTheWay.fish, nullptr);
  rivals = {&reached};
  // The same rival is put back to being on its way. Nothing blocks the diver now, so the lock
  // succeeds and this rival loses its claim.
  reached.status = NPCStatus::GotoTarget;
  rig.te.Step(2);
  EXPECT_TRUE(Locked());
  EXPECT_EQ(reached.status, NPCStatus::FindTarget);
}

TEST_F(Aim, NothingIsSearchedAtTheSurfacePausedOrWhileAPopupIsOpen) {
  SpawnFish(8, 10);
  for (int gate = 0; gate < 3; ++gate) {
    // Each pass sets exactly one of the three flags and clears the other two, so a gate is tested
    // on its own. The fish at 8 m would be locked otherwise.
    rig.gm->isUpperWater = gate == 0;
    rig.gm->isPaused = gate == 1;
    gun->isPopupShowing = gate == 2;
    rig.te.Step(2);
    EXPECT_FALSE(Locked()) << "gate " << gate;
    EXPECT_FALSE(gun->distanceTxt->activeSelf()) << "gate " << gate;
  }
}

// One shot at a locked fish: its health before, the gun's damage, the health expected afterwards,
// which may fall below zero, and whether that counts as a kill.
struct HitCase {
  int health;
  float damage;
  int healthAfter;
  bool kills;
};

class Shot : public Aim, public ::testing::WithParamInterface<HitCase> {};

TEST_P(Shot, TheHitLowersHealthByTheRoundedDamageAfterAFifthOfASecond) {
  const HitCase c = GetParam();
  rig.SetParam(EquipmentParams::damage, c.damage);
  TestFish* fish = SpawnFish(8, c.health);
  rig.te.Step(2);
  ASSERT_TRUE(Locked());
  Fire();
  EXPECT_EQ(shots, 1);
  // Only one step has passed since the shot. The hit is applied about 0.2 seconds after firing,
  // and the further 0.25 seconds below take the clock past it.
  EXPECT_EQ(fish->passport->eqSer.healthAmount, c.health) << "not yet";
  rig.te.Advance(0.25);
  EXPECT_EQ(fish->passport->eqSer.healthAmount, c.healthAfter);
  EXPECT_EQ(fish->hits, 1);
  EXPECT_EQ(kills, c.kills ? 1 : 0);
}

// Halves round to the even number: 2.5 becomes 2 and leaves 1 of 3, while 3.5 becomes 4 and leaves
// -1. Rounding halves up would kill in the first case. The last case shows that exactly zero is
// already a kill.
INSTANTIATE_TEST_SUITE_P(Cases, Shot,
                         ::testing::Values(HitCase{3, 2.5f, 1, false}, HitCase{3, 3.5f, -1, true}, HitCase{10, 3, 7, false},
                                           HitCase{3, 3, 0, true}));

TEST_F(Aim, AKillPaysExperiencePearlAndCatchAndCountsTheKill) {
  rig.SetParam(EquipmentParams::damage, 5);
  // A fractional value separates the two uses: the kill text shows 7.5, while the profile and the
  // GetFish event receive the whole number 7.
  rig.items.record(EquipmentType::Carp)->SetParam(EquipmentParams::experience, 7.5f);
  rig.profile().SetTutorialCompleted(true);
  const int expBefore = rig.profile().Experience();
  PassportPtr gotFish;
  int gotExp = -1;
  auto s = Shooting::GetFish.Subscribe([&](PassportPtr, PassportPtr f, int e) { gotFish = f, gotExp = e; });
  TestFish* fish = SpawnFish(8, 3);
  // Without a pearl the experience line is the only kill text, so the list can be compared
  // exactly.
  fish->hasPearl = false;
  rig.te.Step(2);
  Fire();
  rig.te.Advance(0.3);
  EXPECT_EQ(rig.profile().Experience(), expBefore + 7);
  EXPECT_EQ(killTexts, (std::vector<std::string>{"+7.5 exp"}));
  EXPECT_EQ(rig.profile().FishesKilled(), 1);
  EXPECT_EQ(rig.profile().FishesKilledType()[EquipmentType::Carp], 1);
  EXPECT_EQ(fish->statesSet, (std::vector<FishState>{FishState::Death}));
  const auto pocket = Pocket();
  EXPECT_NE(std::find(pocket.begin(), pocket.end(), fish->passport), pocket.end()) << "the catch is in the pocket";
  EXPECT_EQ(gotFish, fish->passport);
  EXPECT_EQ(gotExp, 7);
  ASSERT_EQ(rig.popups.size(), 1u) << "a congratulation after the tutorial";
  EXPECT_EQ(rig.popups[0].PopupType(), PopupType::Congratulation);
  EXPECT_EQ(kills, 1);
}

TEST_F(Aim, TheSavedCatchIsMarkedDead) {
  rig.SetParam(EquipmentParams::damage, 5);
  TestFish* fish = SpawnFish(8, 3);
  rig.te.Step(2);
  Fire();
  rig.te.Advance(0.3);
  ASSERT_TRUE(fish->passport->eqSer.isDead);
  const auto rows = rig.items.SavedRows();
  // The row is matched by id because saved rows are records of their own, not the live passport.
  const auto row = std::find_if(rows.begin(), rows.end(),
                                [&](const EquipmentPassSer& r) { return r.eqSer.id == fish->passport->eqSer.id; });
  ASSERT_NE(row, rows.end()) << "the catch is saved with the owned items";
  EXPECT_TRUE(row->isPlayerOwn);
  EXPECT_TRUE(row->eqSer.isDead) << "a reloaded pocket must not hold a live fish";
  EXPECT_EQ(row->eqSer.parentStr, rig.items.es->pocket->eqSer.id);
}

TEST_F(Aim, AFullPocketRefusesTheCatchButTheKillIsPaidAllTheSame) {
  rig.SetParam(EquipmentParams::damage, 5);
  // With no capacity the pocket takes nothing, while the pearl, the kill count and the kill event
  // must still come through.
  rig.items.es->pocket->eqSer.capacity = 0;
  TestFish* fish = SpawnFish(8, 3);
  fish->hasPearl = true;
  const int pearls = rig.profile().Pearls();
  rig.te.Step(2);
  Fire();
  rig.te.Advance(0.3);
  const auto pocket = Pocket();
  EXPECT_EQ(std::find(pocket.begin(), pocket.end(), fish->passport), pocket.end());
  EXPECT_EQ(rig.profile().Pearls(), pearls + 1);
  EXPECT_EQ(killTexts, (std::vector<std::string>{"1"}));
  EXPECT_EQ(rig.profile().FishesKilled(), 1);
  EXPECT_EQ(kills, 1);
}

TEST_F(Aim, AFishThatDiesOfAnotherCauseBeforeTheHitPaysNothing) {
  rig.SetParam(EquipmentParams::damage, 5);
  TestFish* fish = SpawnFish(8, 3);
  rig.te.Step(2);
  Fire();
  // The fish dies in the gap between the shot and its delayed hit. Its health stays at 3, which
  // shows that the hit was dropped and not merely left unpaid.
  fish->SetState(FishState::Death);
  rig.te.Advance(0.3);
  EXPECT_EQ(fish->passport->eqSer.healthAmount, 3);
  EXPECT_EQ(kills, 0);
  EXPECT_EQ(rig.profile().FishesKilled(), 0);
}

TEST_F(Aim, AFishGoneAtTheMomentOfFiringIsNotHitAndTheGunStillReloads) {
  TestFish* fish = SpawnFish(8, 10);
  rig.te.Step(2);
  ASSERT_TRUE(Locked());
  Destroy(fish->gameObject());
  // Clears the target by hand and then calls Update directly, so the click is handled with no fish
  // and no full engine frame in between.
  gun->fishFollowTarget = nullptr;
  gun->IsClicked(true);
  gun->Update();
  EXPECT_EQ(shots, 0) << "no sound, projectile or recoil without a fish";
  EXPECT_EQ(gun->harpoonState(), Shooting::HarpoonState::HitFish);
  // Just past the reload of 1.5 seconds. With no fish ahead the gun settles in ReadyToShoot.
  rig.te.Advance(1.6);
  EXPECT_EQ(gun->harpoonState(), Shooting::HarpoonState::ReadyToShoot);
}

TEST_F(Aim, TheGunReloadsForItsReloadTimeAndShowsTheBarOnlyAfterTheTutorial) {
  for (bool tutorialDone : {false, true}) {
    rig.profile().SetTutorialCompleted(tutorialDone);
    // A health of 100 outlasts the damage of 3, so no kill or catch mixes into the reload checks.
    TestFish* fish = SpawnFish(8, 100);
    rig.te.Step(2);
    ASSERT_TRUE(Locked());
    Fire();
    EXPECT_EQ(gun->reloadingPanel->activeSelf(), tutorialDone);
    EXPECT_FALSE(gun->arrow->activeSelf()) << "the arrow has left the gun";
    rig.te.Advance(1.4);
    EXPECT_EQ(gun->harpoonState(), Shooting::HarpoonState::HitFish) << "still reloading";
    rig.te.Advance(0.2);
    // Checked as "not HitFish" because the fish is still in front: the gun may already have locked
    // on again instead of waiting in ReadyToShoot.
    EXPECT_NE(gun->harpoonState(), Shooting::HarpoonState::HitFish);
    EXPECT_TRUE(gun->arrow->activeSelf());
    EXPECT_FALSE(gun->reloadingPanel->activeSelf());
    // The fish is removed and a few frames pass, so the second round does not begin with the old
    // target in view.
    Destroy(fish->gameObject());
    rig.te.Step(3);
  }
}

TEST_F(Aim, EveryShotLaunchesTwoHarpoonsThatExpireAfterFiveSeconds) {
  TestFish* fish = SpawnFish(8, 100);
  rig.te.Step(2);
  // Nothing for the harpoons to strike: the fish's collider leaves the world.
  Fire();
  Destroy(fish->GetComponentInChildren<SphereCollider>()->gameObject());
  rig.te.Advance(0.2);
  EXPECT_EQ(FindObjectsOfType<ProjectileScript>().size(), 2u);
  // Together with the 0.2 seconds above, 5.7 seconds have passed since the shot, beyond the
  // harpoons' life of five.
  rig.te.Advance(5.5);
  EXPECT_EQ(FindObjectsOfType<ProjectileScript>().size(), 0u);
}

}  // namespace
