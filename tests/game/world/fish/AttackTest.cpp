/*
 * Starts fights with a harpoon hit, then steps the engine and checks states, health and shots
 * against the clock. The predator tests read AttackingFish's own state machine, the boss tests
 * count objects tagged as missiles, and the shot tests launch a ShotMover without a boss. Damage
 * is read from the diver's health, which starts at 1000. Timed checks add up over a test, so
 * changing one wait shifts the checks that follow it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/BoxCollider.h"
#include "game/world/fish/AttackingFish.h"
#include "game/world/fish/FishBoss.h"
#include "game/world/fish/ShotMover.h"
#include "tests/game/world/fish/FishStage.h"

using namespace fish_test;

namespace {

class AttackStage : public FishStage {
 protected:
  FishNPC* Predator() {
    // The numbers are picked up by the tests: a hit of 1 leaves 49 of the 50 health, so the fish
    // lives, and one bite takes 10 from the diver's 1000.
    const PassportPtr kind = AddKind({.type = EquipmentType::Pike1, .predator = 1, .alert = 3, .health = 50, .damage = 10});
    return Spawn(kind, Vector3(0, 50, 0));
  }
  static AttackingFish* Attack(FishNPC* fish) { return fish->GetComponent<AttackingFish>(); }
};

TEST_F(AttackStage, APredatorTurnsFreezesChargesBitesOnceTurnsAwayEscapesAndComesBack) {
  FishNPC* fish = Predator();
  // The diver is about 7.2 m from the fish, beyond its alert distance of 3, so the harpoon is what
  // sets it off.
  PlaceDiver(Vector3(6, 50, 4));
  Harpoon(fish, 1);
  std::vector<FishState> states;
  float fleeHeight = 0;
  bool levelEscape = true;
  float freezeSeconds = 0;
  // At 1/30 second a frame, 600 frames are 20 seconds. This is a limit for a fish that gets stuck;
  // the loop normally ends at the sixth state.
  for (int frame = 0; frame < 600; ++frame) {
    te_.Step(1);
    const FishState s = Attack(fish)->currentState;
    if (s == FishState::Freeze) freezeSeconds += 1.0f / 30;
    // Only changes are stored, so a state lasting many frames gives one entry, and Attacking can
    // appear again at the end.
    if (states.empty() || states.back() != s) {
      states.push_back(s);
      if (s == FishState::FleeFromPlayer) fleeHeight = fish->transform()->position().y;
    }
    // Compared with the height on the first frame of the escape. Once false, the flag stays false,
    // so a single frame of climbing or sinking is enough to fail.
    if (s == FishState::FleeFromPlayer) levelEscape = levelEscape && std::fabs(fish->transform()->position().y - fleeHeight) < 1e-3f;
    if (states.size() == 6) break;
  }
  EXPECT_EQ(states, (std::vector<FishState>{FishState::Attacking, FishState::Freeze, FishState::ChargePlayer,
                                            FishState::RotateAway, FishState::FleeFromPlayer, FishState::Attacking}));
  // Two seconds are 60 frames; the tolerance allows about three frames either way.
  EXPECT_NEAR(freezeSeconds, 2.0f, 0.1f);
  EXPECT_EQ(DiverHealth(), 990) << "one bite";
  EXPECT_TRUE(levelEscape) << "the escape is horizontal";
  EXPECT_GT(Vector3::Distance(fish->transform()->position(), diver_->transform()->position()), fish->attackDist);
  EXPECT_EQ(fish->fishState(), FishState::Attacking) << "the fish itself stays attacking throughout";
}

TEST_F(AttackStage, AnEscapeBlockedByARockTurnsInFifteenDegreeStepsToAFreeWay) {
  FishNPC* fish = Predator();
  PlaceDiver(Vector3(0, 50, 0.5f));
  // A rock right behind the fish, as seen from the diver.
  GameObject* rock = GameObject::Create("Rock");
  // The rock covers x from -1.5 to 1.5, and its near face is at z -3.5. With the diver at z 0.5,
  // straight away from him is -z, right into it.
  rock->AddComponent<BoxCollider>()->SetSize(Vector3(3, 6, 1));
  rock->transform()->SetPosition(Vector3(0, 50, -4));
  Harpoon(fish, 1);
  Attack(fish)->SetState(FishState::FleeFromPlayer);
  // The fish already faces its straight escape, so the angle measured after one step comes from
  // avoiding the rock and not from finishing a turn.
  fish->transform()->SetRotation(Quaternion::LookRotation(Vector3::back));
  const Vector3 start = fish->transform()->position();
  te_.Step(1);
  const Vector3 step = fish->transform()->position() - start;
  const float turned = Vector3::Angle(Vector3(step.x, 0, step.z), Vector3::back);
  EXPECT_GE(turned, 15.0f - 0.5f);
  // Adding half a degree keeps a value just below a multiple from wrapping round: 29.9 gives 30.4
  // and a remainder of 0.4, where plain 29.9 would leave 14.9. An exact 30 leaves 0.5, the
  // expected value.
  EXPECT_NEAR(std::fmod(turned + 0.5f, 15.0f), 0.5f, 0.6f) << "a whole number of 15-degree turns";
}

TEST_F(AttackStage, AfterDeathThePredatorDoesNothingWhateverItWasDoing) {
  FishNPC* fish = Predator();
  PlaceDiver(Vector3(0, 50, 4));
  Harpoon(fish, 1);
  Attack(fish)->SetState(FishState::ChargePlayer);
  Harpoon(fish, 100);
  // Taken after the killing hit, so the ten steps that follow must not move the fish at all, even
  // though it was charging a diver 4 m away.
  const Vector3 at = fish->transform()->position();
  te_.Step(10);
  EXPECT_EQ(Attack(fish)->currentState, FishState::None);
  EXPECT_EQ(fish->transform()->position(), at);
  EXPECT_EQ(DiverHealth(), 1000);
}

class BossStage : public FishStage {
 protected:
  FishNPC* Boss() {
    // With 500 health, a hit of 10 wakes the boss without killing it, and a hit of 1000 ends the
    // fight.
    const PassportPtr kind = AddKind({.type = EquipmentType::Tuna, .predator = 3, .alert = 2, .health = 500});
    return Spawn(kind, Vector3(0, 50, 0));
  }
  static int ShotsInFlight() { return static_cast<int>(GameObject::FindGameObjectsWithTag("Missile").size()); }
};

TEST_F(BossStage, AHitBossFiresAtOnceThenAVolleyEverySevenSecondsAndASalvoEveryFifteen) {
  FishNPC* boss = Boss();
  PlaceDiver(Vector3(0, 51, 25));
  diver_->GetComponent<SphereCollider>()->SetEnabled(false);  // every shot flies its full course
  Harpoon(boss, 10);
  EXPECT_TRUE(health_->isBossFight) << "the oxygen clock stands while the boss fights";
  te_.Step(1);
  EXPECT_EQ(ShotsInFlight(), 7);
  // The waits add up to about 3.03, 7.08, 14.08 and 15.08 seconds after the hit. Since a shot is
  // gone after two seconds, the 7 s volley is not counted at 14 s, but the 14 s volley is still
  // flying at 15 s, which gives 7 + 7 = 14.
  te_.Advance(3);
  EXPECT_EQ(ShotsInFlight(), 0) << "a shot flies two seconds at most";
  te_.Advance(4.05);
  EXPECT_EQ(ShotsInFlight(), 7) << "second volley at 7 s";
  te_.Advance(7);
  EXPECT_EQ(ShotsInFlight(), 7) << "third volley at 14 s";
  te_.Advance(1);
  EXPECT_EQ(ShotsInFlight(), 14) << "the next salvo at 15 s overlaps the last volley";
}

enum class FightEnd { BossKilled, DiverKilled, BossRemoved };
class FightEnds : public BossStage, public ::testing::WithParamInterface<FightEnd> {};

TEST_P(FightEnds, HoweverTheFightEndsTheOxygenClockRunsAgainAndNoMoreShotsCome) {
  FishNPC* boss = Boss();
  PlaceDiver(Vector3(0, 51, 25));
  Harpoon(boss, 10);
  te_.Step(1);
  ASSERT_TRUE(health_->isBossFight);
  // Three separate routes out of the fight: the boss's death state, the static event for the
  // diver's death, and destroying the boss object without it dying first.
  switch (GetParam()) {
    case FightEnd::BossKilled: Harpoon(boss, 1000); break;
    case FightEnd::DiverKilled: PlayerHealth::PlayerKilled.Invoke(); break;
    case FightEnd::BossRemoved: Destroy(boss->gameObject()); break;
  }
  te_.Step(1);
  EXPECT_FALSE(health_->isBossFight);
  te_.Advance(20);
  EXPECT_EQ(ShotsInFlight(), 0);
  EXPECT_FALSE(health_->isBossFight);
}
INSTANTIATE_TEST_SUITE_P(Endings, FightEnds,
                         ::testing::Values(FightEnd::BossKilled, FightEnd::DiverKilled, FightEnd::BossRemoved));

// One flight of a shot from (0, 50, 0). removedEarly says whether it is gone after one second;
// damage is what the diver loses by the end.
struct ShotCase {
  const char* name;
  Vector3 target;
  const char* obstacle;  // "", "diver", "fish", "rock"
  bool removedEarly;
  int damage;
};
class Shots : public FishStage, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(Shots, AShotHurtsTheDiverStopsOnRockFliesThroughFishAndEndsAboveTheWater) {
  const ShotCase& c = GetParam();
  // An empty list adds no fish kinds, yet the call is still needed: the shot's template is loaded
  // by path below.
  FishScene::RegisterFishPrefabs({});
  // The diver waits 100 m off, out of the shot's way, and is brought to 5 m just in the case that
  // is meant to hit him.
  PlaceDiver(Vector3(0, 50, 100));
  if (std::string(c.obstacle) == "diver") PlaceDiver(Vector3(0, 50, 5));
  if (std::string(c.obstacle) == "fish") Spawn(AddKind({.alert = 0.1f}), Vector3(0, 50, 5));
  if (std::string(c.obstacle) == "rock") {
    GameObject* rock = GameObject::Create("Rock");
    rock->AddComponent<BoxCollider>()->SetSize(Vector3(4, 4, 1));
    rock->transform()->SetPosition(Vector3(0, 50, 5));
  }
  GameObject* shot = Instantiate(Resources::LoadPrefab("Fish/BossShot"), Vector3(0, 50, 0), Quaternion::identity);
  // The last argument puts the ceiling at 56. For the target at height 64, a straight line climbs
  // 14 m and passes 56 after 6/14 of the way, so that shot ends early.
  shot->GetComponent<ShotMover>()->Initialize(Vector3(0, 50, 0), c.target, kWater - 1);
  Ref<GameObject> alive = shot;
  te_.Advance(1.0);
  EXPECT_EQ(!alive, c.removedEarly) << c.name;
  // Brings the flight to 2.1 seconds, past the longest life of a shot, so even one that met
  // nothing must be gone.
  te_.Advance(1.1);
  EXPECT_FALSE(alive) << c.name;
  EXPECT_EQ(DiverHealth(), 1000 - c.damage) << c.name;
}
// The lambda turns each case name into part of the test's name, where GoogleTest accepts letters,
// digits and underscores but no spaces.
INSTANTIATE_TEST_SUITE_P(
    Paths, Shots,
    ::testing::Values(ShotCase{"open_water", Vector3(0, 50, 10), "", false, 0},
                      ShotCase{"diver", Vector3(0, 50, 10), "diver", true, 5},
                      ShotCase{"fish", Vector3(0, 50, 10), "fish", false, 0},
                      ShotCase{"rock", Vector3(0, 50, 10), "rock", true, 0},
                      ShotCase{"above_water", Vector3(0, 64, 10), "", true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FishStage, TheDiversDeathRemovesEveryShotInFlight) {
  FishScene::RegisterFishPrefabs({});
  std::vector<Ref<GameObject>> shots;
  for (int i = 0; i < 3; ++i) {
    GameObject* shot = Instantiate(Resources::LoadPrefab("Fish/BossShot"), Vector3(0, 50, 0), Quaternion::identity);
    shot->GetComponent<ShotMover>()->Initialize(Vector3(0, 50, 0), Vector3(10.0f * i, 50, 30), kWater);
    shots.push_back(shot);
  }
  // Two frames are far less than a shot's two seconds, so the shots vanish because of the event
  // and not from age.
  te_.Step(2);
  PlayerHealth::PlayerKilled.Invoke();
  te_.Step(1);
  for (const auto& s : shots) EXPECT_FALSE(s);
}

}  // namespace
