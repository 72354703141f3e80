/*
 * Runs fish through a simulated lake frame by frame. The usual path is to add a kind with AddKind,
 * spawn a fish of it, place the diver, and then step te_; the fish answers during the step, so the
 * diver has to be in place first. The checks read the fish's speed, state, position and health
 * bar, or cast rays at the layer harpoons look for. Parameterised fixtures cover distances and
 * timings where a threshold lies between two neighbouring cases.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/world/fish/FishBoss.h"
#include "game/world/fish/FishTailBeat.h"
#include "game/world/fish/HealthBar.h"
#include "tests/game/world/fish/FishStage.h"

using namespace fish_test;

namespace {

struct AlarmCase {
  const char* name;
  Vector3 diverOffset;  // from the fish, which faces +z
  float alert;
  bool alarmed;
};

// Lets one test body run once per AlarmCase on a fresh stage, so no alarm carries over from one
// geometry to the next.
class FishAlarm : public FishStage, public ::testing::WithParamInterface<AlarmCase> {};

// Alarm is visible as the flight speed the fish takes at once.
TEST_P(FishAlarm, DiverCloseOrAheadWithinTheWiderRadiusAlarmsTheFish) {
  const AlarmCase& c = GetParam();
  // Walk and run speeds differ so that fishSpeed alone tells whether the alarm went off: 4 means
  // flight, 1 means calm.
  const PassportPtr kind = AddKind({.alert = c.alert, .walk = 1, .run = 4});
  FishNPC* fish = Spawn(kind, Vector3(0, 50, 0));
  PlaceDiver(Vector3(0, 50, 0) + c.diverOffset);
  te_.Step(1);
  EXPECT_EQ(fish->fishSpeed, c.alarmed ? 4.0f : 1.0f) << c.name;
}

// With alert 35 the wider radius is 1.2 * 35 = 42, so a diver straight ahead alarms at 40 but not
// at 43. Behind or beside the fish the plain 35 counts: 34 alarms, 40 does not. The two slanted
// cases are both 40 m away and pin the edge of "ahead": 50 degrees off the nose still counts, 65
// does not.
INSTANTIATE_TEST_SUITE_P(
    Geometry, FishAlarm,
    ::testing::Values(AlarmCase{"behind_beyond_alert", Vector3(0, 0, -40), 35, false},
                      AlarmCase{"ahead_within_1_2_alert", Vector3(0, 0, 40), 35, true},
                      AlarmCase{"ahead_beyond_1_2_alert", Vector3(0, 0, 43), 35, false},
                      AlarmCase{"aside_within_1_2_alert", Vector3(40, 0, 0), 35, false},
                      AlarmCase{"behind_within_alert", Vector3(0, 0, -34), 35, true},
                      AlarmCase{"aside_at_65_degrees", Vector3(40 * 0.906f, 0, 40 * 0.423f), 35, false},
                      AlarmCase{"ahead_at_50_degrees", Vector3(40 * 0.766f, 0, 40 * 0.643f), 35, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Starting and ending a flight use different distances. Alert 5 starts it, while 3 * 5 = 15 ends
// it, so 14 m keeps the speed at 4 and 16 m drops it to 1. With a single radius the fish would
// flicker between speeds at the border.
TEST_F(FishStage, AFledFishKeepsItsFlightSpeedUntilTheDiverIsThreeAlertRadiiAway) {
  const PassportPtr kind = AddKind({.alert = 5, .walk = 1, .run = 4});
  FishNPC* fish = Spawn(kind, Vector3(0, 50, 0));
  PlaceDiver(Vector3(0, 50, -3));
  te_.Step(1);
  ASSERT_EQ(fish->fishSpeed, 4.0f);
  // The offset is taken from where the fish is now, because it has already swum from its spawn
  // point.
  PlaceDiver(fish->transform()->position() + Vector3(0, 0, -14));
  te_.Step(1);
  EXPECT_EQ(fish->fishSpeed, 4.0f) << "between one and three alert radii the flight goes on";
  PlaceDiver(fish->transform()->position() + Vector3(0, 0, -16));
  te_.Step(1);
  EXPECT_EQ(fish->fishSpeed, 1.0f);
}

// With predator 2 the alarm itself is enough to set Attacking; no hit is needed. The diver stands
// 4 m ahead, inside the alert radius of 6.
TEST_F(FishStage, AnAlwaysAttackingFishAlarmedInAFrameAttacksFromTheNext) {
  const PassportPtr kind = AddKind({.type = EquipmentType::Shark1, .predator = 2, .alert = 6});
  FishNPC* fish = Spawn(kind, Vector3(0, 50, 0));
  PlaceDiver(Vector3(0, 50, 4));
  te_.Step(1);
  EXPECT_EQ(fish->fishState(), FishState::Attacking);
}

TEST_F(FishStage, DeathIsFinalMarksTheRecordAndRemovesTheFishASecondLater) {
  const PassportPtr kind = AddKind({.type = EquipmentType::Pike1, .predator = 2, .alert = 6, .health = 20});
  FishNPC* fish = Spawn(kind, Vector3(0, 50, 0));
  // Both references are taken while the fish lives. They turn false when their object is
  // destroyed, which is how the end of the test sees the removal.
  Ref<GameObject> obj = fish->gameObject();
  Ref<GameObject> marker = fish->target;
  int deaths = 0;
  // Another fish's death would add 100 instead of 1, so a count of 1 proves both the number of
  // events and whose death it was.
  Subscription sub = FishNPC::OnDeath.Subscribe([&](FishNPC* f) { deaths += f == fish ? 1 : 100; });

  // Damage equal to the remaining health kills: 20 - 20 leaves nothing. The state then reads None,
  // not Death, so code that looks for dead fish has to use the record's isDead.
  Harpoon(fish, 20);
  EXPECT_EQ(fish->fishState(), FishState::None);
  EXPECT_TRUE(fish->passport->eqSer.isDead);
  EXPECT_EQ(deaths, 1);

  // The diver alarms the dead predator and a second harpoon arrives: nothing of it counts.
  PlaceDiver(Vector3(0, 50, 2));
  // Taken after the diver has been placed at 2 m, well inside the alert radius, so a movement in
  // the next three frames could come from an attack.
  const Vector3 where = fish->transform()->position();
  te_.Step(3);
  Harpoon(fish, 5);
  // Entering Death a second time must not announce it again, or listeners would count one fish
  // twice.
  fish->SetState(FishState::Death);
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(fish->fishState(), FishState::None);
  EXPECT_EQ(fish->transform()->position(), where);
  // The ray runs from height 55 down to 45 and so passes through the body at 50, which is still
  // there until the second is over.
  EXPECT_FALSE(Physics::Raycast(Vector3(0, 55, 0), Vector3::down, 10, LayerMask::GetMask("enemy")))
      << "no harpoon finds a dead fish";

  // The three frames stepped above already count towards the second. Another 0.8 s stays short of
  // it, and 0.4 s more goes past it.
  te_.Advance(0.8);
  EXPECT_TRUE(obj);
  te_.Advance(0.4);
  EXPECT_FALSE(obj);
  EXPECT_FALSE(marker) << "the target marker goes with its fish";
}

// The number of bites includes the first one, which lands at once.
struct BiteCase {
  float secondBiteAfter;
  int bites;
};
class FishBites : public FishStage, public ::testing::WithParamInterface<BiteCase> {};

TEST_P(FishBites, AFishBitesAtOnceAndThenAtMostEveryTwoSeconds) {
  const PassportPtr kind = AddKind({.type = EquipmentType::Pike1, .predator = 1, .damage = 10});
  FishNPC* fish = Spawn(kind, Vector3(0, 50, 0));
  PlaceDiver(Vector3(0, 50, 60));
  te_.Step(1);
  // Called directly with the diver 60 m away and still costing him 10 points, so ApplyDamage
  // limits the bites by time and leaves the question of reach to its callers.
  fish->ApplyDamage();
  EXPECT_EQ(DiverHealth(), 990);
  te_.Advance(GetParam().secondBiteAfter);
  fish->ApplyDamage();
  EXPECT_EQ(DiverHealth(), 1000 - 10 * GetParam().bites);
}
// A second bite after 1.5 s is swallowed and leaves 1000 - 10 = 990. After 2.1 s it counts and
// leaves 980.
INSTANTIATE_TEST_SUITE_P(Intervals, FishBites, ::testing::Values(BiteCase{1.5f, 1}, BiteCase{2.1f, 2}));

TEST_F(FishStage, AFishAtTheCeilingDoesNotSwimOnButSinksThreeCentimetresAFrame) {
  const PassportPtr kind = AddKind({.alert = 1});
  FishNPC* fish = Spawn(kind, Vector3(0, 50, 0));
  PlaceDiver(Vector3(12, 50, 12));
  // The fish is lifted to half a metre under the surface after spawning, and its target is put 30
  // m ahead at the same height. Any forward swimming would therefore show up in z.
  fish->transform()->SetPosition(Vector3(0, kWater - 0.5f, 0));
  fish->target->transform()->SetPosition(Vector3(0, kWater - 0.5f, 30));
  te_.Step(1);
  const Vector3 p1 = fish->transform()->position();
  // One frame takes 0.03 off the height: 0.5 m below the surface becomes 0.53.
  EXPECT_NEAR(p1.y, kWater - 0.53f, 1e-4f);
  EXPECT_NEAR(p1.z, 0, 1e-4f) << "no forward swim above the ceiling";
  // From 0.53 m to 2 m below the surface takes about 49 frames at 3 cm each, so the cap of 200 is
  // reached only if the sinking stalls.
  te_.StepUntil([&] { return fish->transform()->position().y <= kWater - 2; }, 200);
  const float settled = fish->transform()->position().y;
  te_.Step(5);
  // Allows one last sink of 0.03 plus rounding. Five more frames of sinking would lower the fish
  // by 0.15 and fail.
  EXPECT_GE(fish->transform()->position().y, settled - 0.031f) << "sinking stops once below the ceiling's band";
}

TEST_F(FishStage, AFarWanderingFishSwimsOneFrameInThreeAsFarAsANearOne) {
  const PassportPtr kind = AddKind({.alert = 1, .walk = 2});
  FishNPC* nearFish = Spawn(kind, Vector3(-10, 50, 0));
  FishNPC* farFish = Spawn(kind, Vector3(30, 50, 0));
  // The near fish is 15 m from the diver. The far one is about 42.7 m away, 40 m across and 15 m
  // along.
  PlaceDiver(Vector3(-10, 50, -15));
  // Both fish get the same heading and a target equally far ahead, so that their distances can be
  // compared.
  for (FishNPC* f : {nearFish, farFish}) {
    f->target->transform()->SetPosition(f->transform()->position() + Vector3(0, 0, 30));
    f->transform()->SetRotation(Quaternion::identity);
  }
  te_.Step(1);
  const Vector3 near0 = nearFish->transform()->position(), far0 = farFish->transform()->position();
  float nearSwum = 0, farSwum = 0;
  int farStill = 0;
  // Six frames are two full rounds of three, so the far fish moves twice and waits four times
  // wherever in its round the loop begins.
  for (int frame = 0; frame < 6; ++frame) {
    const Vector3 n = nearFish->transform()->position(), f = farFish->transform()->position();
    te_.Step(1);
    const float nearStep = Vector3::Distance(nearFish->transform()->position(), n);
    const float farStep = Vector3::Distance(farFish->transform()->position(), f);
    EXPECT_GT(nearStep, 0.0f) << "a fish near the diver swims on every frame";
    farStill += farStep == 0 ? 1 : 0;
    nearSwum = Vector3::Distance(nearFish->transform()->position(), near0);
    farSwum = Vector3::Distance(farFish->transform()->position(), far0);
  }
  EXPECT_EQ(farStill, 4) << "two frames in three it waits";
  // Two long steps must add up to six short ones, which means that a far fish's step covers the
  // time of the frames it sat out.
  EXPECT_NEAR(farSwum, nearSwum, 0.02f) << "and as far over the same time";

  // Its tail beats on unseen and shows where it has got to once the fish is in sight again.
  Transform* farTail = farFish->GetComponent<FishTailBeat>()->tail;
  Transform* nearTail = nearFish->GetComponent<FishTailBeat>()->tail;
  const Quaternion farBefore = farTail->localRotation(), nearBefore = nearTail->localRotation();
  te_.Step(2);
  EXPECT_EQ(farTail->localRotation(), farBefore);
  EXPECT_NE(nearTail->localRotation(), nearBefore);
  PlaceDiver(farFish->transform()->position() + Vector3(0, 0, -15));
  te_.Step(2);
  EXPECT_NE(farTail->localRotation(), farBefore);
}

TEST_F(FishStage, WanderPointsLieAboveTheFloorAndNeverBelowTheStartHeight) {
  const PassportPtr kind = AddKind({});
  FishNPC* fish = Spawn(kind, Vector3(0, 50, 0));
  // At 41 the floor decides, since 40 + 2 = 42 lies above the start. At 48 the start height
  // decides. Points are random, hence fifty draws for each.
  for (float startY : {41.0f, 48.0f}) {
    for (int i = 0; i < 50; ++i) {
      const Vector3 q = fish->GetPosition(Vector3(0, startY, 0), 3, 6, false);
      ASSERT_NE(q, Vector3::zero);
      EXPECT_GE(q.y, kFloor + 2 - 1e-4f);
      EXPECT_GE(q.y, startY - 1e-4f);
      EXPECT_GE(std::fabs(q.x), 3.0f);
      // The arguments are 3 and 6, yet the sideways offset goes no further than 5.
      EXPECT_LE(std::fabs(q.x), 5.0f);
    }
  }
  // Vector3::zero is the answer for "no point found", so callers must test for it before using the
  // result as a target.
  EXPECT_EQ(fish->GetPosition(Vector3(1000, 50, 1000), 3, 6, false), Vector3::zero) << "no floor: no point";
}

struct WallCase {
  float startX;  // fish take turns to look ahead by where they start
  float speed;
};

class FishAtAWall : public FishStage, public ::testing::WithParamInterface<WallCase> {};

// A fish does not look ahead every frame; whichever frames are its own, it still sees a wall
// well before it reaches it, and its body never swims into it.
TEST_P(FishAtAWall, AFishSeesAWallAheadInTimeAndNeverSwimsIntoIt) {
  const WallCase& c = GetParam();
  constexpr float kFace = 4;  // the near face of the wall
  GameObject* wall = GameObject::Create("Wall");
  wall->AddComponent<BoxCollider>()->SetSize(Vector3(30, 20, 1));
  // The box is 1 m thick, so its centre lies half a metre behind the face: 4.5 gives a near face
  // at 4.
  wall->transform()->SetPosition(Vector3(c.startX, 50, kFace + 0.5f));
  FishNPC* fish = Spawn(AddKind({.alert = 1, .walk = c.speed, .run = c.speed}), Vector3(c.startX, 50, 0));
  PlaceDiver(Vector3(c.startX, 50, -40));
  // The target lies behind the wall, so the fish would swim straight through if it failed to
  // notice it.
  fish->target->transform()->SetPosition(Vector3(c.startX, 50, 20));
  // Holds the gap at the first sighting and is not overwritten later. It stays -1 if the wall is
  // never noticed, which fails the final check as well.
  float gapWhenSeen = -1;
  for (int frame = 0; frame < 150; ++frame) {
    te_.Step(1);
    const float gap = kFace - fish->transform()->position().z;
    if (fish->isThereAnyThing && gapWhenSeen < 0) gapWhenSeen = gap;
    ASSERT_GT(gap, 0) << "frame " << frame << ": the fish swam into the wall";
  }
  EXPECT_GT(gapWhenSeen, 1.0f) << "the wall was seen too late, or never (-1)";
}

// The start positions are 0.15 m apart to cover different turns for looking ahead. Most cases use
// speed 4, where a fish covers more ground between two looks and has the least time to spare.
INSTANTIATE_TEST_SUITE_P(Turns, FishAtAWall,
                         ::testing::Values(WallCase{0, 1}, WallCase{0.15f, 1}, WallCase{0.3f, 4}, WallCase{0.45f, 4},
                                           WallCase{0.6f, 4}, WallCase{0.75f, 4}));

TEST_F(FishStage, AFishFleesFromTheFirstFrameOfTheAlarm) {
  const PassportPtr kind = AddKind({.alert = 8, .walk = 1, .run = 4});
  // Several starts are needed because the look-ahead turn depends on the start position; the
  // flight must not wait for that turn.
  for (float x : {0.0f, 0.15f, 0.3f}) {
    FishNPC* fish = Spawn(kind, Vector3(x, 50, 0));
    PlaceDiver(Vector3(x, 50, -3));
    fish->target->transform()->SetPosition(Vector3(x, 50, -6));  // it was swimming toward him
    te_.Step(1);
    const Vector3 diver = diver_->transform()->position();
    const float fishToDiver = Vector3::Distance(fish->transform()->position(), diver);
    // The old target lay 3 m behind the diver. The new one must be over 10 m further from him than
    // the fish is, so the fish cannot go on swimming past him.
    EXPECT_GT(Vector3::Distance(fish->target->transform()->position(), diver), fishToDiver + 10) << x;
    te_.Step(30);
    EXPECT_GT(Vector3::Distance(fish->transform()->position(), diver), fishToDiver + 1) << x << ": it swims away";
    Destroy(fish->gameObject());
    te_.Step(1);
  }
}

TEST_F(FishStage, AFishOutOfTheDiversReachIsOutOfTheHarpoonsUntilHeComesNear) {
  FishNPC* fish = Spawn(AddKind({.alert = 1}), Vector3(0, 50, 0));
  FishNPC* dead = Spawn(AddKind({.type = EquipmentType::Pike1, .alert = 1}), Vector3(3, 50, 0));
  const std::uint32_t fishLayer = LayerMask::GetMask("enemy");
  // Looks along z from -3 to 3 at the fishes' height, on their hit layer alone. The fish of this
  // test stand 3 m apart in x, so each ray answers for one of them.
  auto hullAt = [&](float x) { return Physics::Raycast(Vector3(x, 50, -3), Vector3::forward, 6, fishLayer); };
  PlaceDiver(Vector3(0, 50, -20));
  te_.Step(1);
  // Shows that the ray does hit an awake fish; without this the misses further down would prove
  // nothing.
  ASSERT_TRUE(hullAt(0)) << "a fish near the diver can be hit";
  Harpoon(dead, 100);
  PlaceDiver(Vector3(0, 50, -70));
  te_.Step(1);
  EXPECT_FALSE(hullAt(0)) << "beyond fifty metres the fish rests";
  EXPECT_FALSE(fish->isSwimming());
  PlaceDiver(Vector3(0, 50, -20));
  te_.Step(1);
  EXPECT_TRUE(hullAt(0)) << "the diver came back: the fish can be hit again";
  EXPECT_TRUE(fish->isSwimming());
  // Coming near switches resting fish back on, and this step must pass over the dead or their
  // bodies would catch harpoons again.
  EXPECT_FALSE(hullAt(3)) << "a dead fish never wakes";

  // A predator sent to attack while it rests is moved by its attack from then on, far or near.
  FishNPC* pike = Spawn(AddKind({.type = EquipmentType::Shark1, .predator = 1, .alert = 1}), Vector3(-3, 50, 0));
  PlaceDiver(Vector3(0, 50, -70));
  te_.Step(1);
  ASSERT_FALSE(hullAt(-3));
  // A hit starts the attack of a predator 1 fish. The diver is still 70 m away, so the attack has
  // to switch the body back on by itself.
  pike->GetHit();
  te_.Step(1);
  EXPECT_EQ(pike->fishState(), FishState::Attacking);
  EXPECT_TRUE(hullAt(-3));
}

TEST_F(FishStage, ARepeatedHitOfTheBossStartsItsFightOnlyOnce) {
  const PassportPtr kind = AddKind({.type = EquipmentType::Tuna, .predator = 3, .health = 100});
  FishNPC* boss = Spawn(kind, Vector3(0, 50, 0));
  PlaceDiver(Vector3(0, 50, 30));
  // Keeps each value sent, so a second start and an unexpected end of the fight would both show.
  std::vector<bool> fight;
  Subscription sub = FishBoss::isBossFightCallback.Subscribe([&](bool on) { fight.push_back(on); });
  Harpoon(boss, 10);
  // Two hits of 10 leave 80 of 100 health, so the boss is alive and the second hit is an ordinary
  // one.
  Harpoon(boss, 10);
  EXPECT_EQ(fight, (std::vector<bool>{true}));
  EXPECT_EQ(boss->fishState(), FishState::Attacking);
}

TEST_F(FishStage, TheHealthBarShowsOnlyWhenHurtAndDrainsOnePointEveryThirdFrame) {
  const PassportPtr kind = AddKind({.health = 40});
  FishNPC* fish = Spawn(kind, Vector3(0, 50, 0));
  PlaceDiver(Vector3(0, 50, 45));
  HealthBar* bar = fish->_healthBar;
  ASSERT_TRUE(bar);
  fish->GetHit();
  EXPECT_FALSE(bar->UI_health->activeSelf()) << "no damage, no bar";

  Harpoon(fish, 10);
  EXPECT_TRUE(bar->UI_health->activeSelf());
  // Ten lost points at one per three frames take 30 frames. After 15 the bar is about halfway
  // between 40/40 and 30/40; 16 more bring it to 0.75, where changeHealth goes off. The last nine
  // frames would show three further points if it kept draining.
  te_.Step(15);
  EXPECT_GT(bar->SliderValue(), 0.75f);
  EXPECT_LT(bar->SliderValue(), 1.0f);
  te_.Step(16);
  EXPECT_FLOAT_EQ(bar->SliderValue(), 0.75f);
  EXPECT_FALSE(bar->changeHealth);
  te_.Step(9);
  EXPECT_FLOAT_EQ(bar->SliderValue(), 0.75f);
}

}  // namespace
