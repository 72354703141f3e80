#include "RivalStage.h"
#include "engine/anim/Animator.h"

namespace rivals_test {
namespace {

using RivalDivers = RivalStage;

// Three fish 4, 8 and 12 m from the rivals: each choice takes the farthest fish no rival holds.
TEST_F(RivalDivers, EachChoiceTakesTheFarthestFishNoRivalHolds) {
  PlacedFish* near = AddFish(Vector3(0, 40, 4));
  PlacedFish* mid = AddFish(Vector3(0, 40, 8));
  PlacedFish* far = AddFish(Vector3(0, 40, 12));
  std::vector<NPCController*> rivals;
  for (int i = 0; i < 4; ++i) rivals.push_back(AddRival(Vector3(0, 40, 0)));
  std::vector<Transform*> chosen;
  for (NPCController* r : rivals) {
    r->target = r->FindTarget();
    chosen.push_back(r->target.get());
  }
  EXPECT_EQ(chosen, (std::vector<Transform*>{far->transform(), mid->transform(), near->transform(), nullptr}));
}

struct Exclusion {
  const char* name;
  /// Index of the fish made ineligible, and how.
  int fish;
  enum { Dead, Crosshair, HeldByRival } how;
  /// Index of the fish expected.
  int expected;
};

class FishChoice : public RivalStage, public ::testing::WithParamInterface<Exclusion> {};

TEST_P(FishChoice, PassesOverFishThatAreNotFree) {
  const Exclusion c = GetParam();
  std::vector<PlacedFish*> f{AddFish(Vector3(0, 40, 5)), AddFish(Vector3(0, 40, 9))};
  NPCController* chooser = AddRival(Vector3(0, 40, 0));
  NPCController* other = AddRival(Vector3(0, 40, 0));
  switch (c.how) {
    case Exclusion::Dead: f[c.fish]->passport->eqSer.isDead = true; break;
    case Exclusion::Crosshair: crosshair = f[c.fish]; break;
    case Exclusion::HeldByRival: other->target = f[c.fish]->transform(); break;
  }
  EXPECT_EQ(chooser->FindTarget(), f[c.expected]->transform());
}

INSTANTIATE_TEST_SUITE_P(Cases, FishChoice,
                         ::testing::Values(Exclusion{"DeadFarFish", 1, Exclusion::Dead, 0},
                                           Exclusion{"DiversCrosshairFish", 1, Exclusion::Crosshair, 0},
                                           Exclusion{"AnotherRivalsFish", 1, Exclusion::HeldByRival, 0},
                                           Exclusion{"DeadNearFishChangesNothing", 0, Exclusion::Dead, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RivalDivers, DiveSinksAboutOneMetreThenGoesForAFish) {
  PlacedFish* f = AddFish(Vector3(0, 30, 30));
  NPCController* rival = AddRival(Vector3(0, 56, 0));
  float lowest = 56;
  ASSERT_TRUE(te.StepUntil([&] {
    lowest = std::min(lowest, rival->transform()->position().y);
    return rival->npcStatus == NPCStatus::GotoTarget;
  }, 300));
  EXPECT_NEAR(56 - rival->transform()->position().y, 1.0f, 0.1f);
  EXPECT_EQ(rival->target.get(), f->transform());
}

// The pause holds the dive only at its check before the dive itself, and holds the swim.
TEST_F(RivalDivers, APausedRivalNeitherDivesOnNorMoves) {
  AddFish(Vector3(0, 40, 40));
  NPCController* rival = AddRival(Vector3(0, 40, 0));
  gm->isPaused = true;
  te.Advance(8);
  EXPECT_EQ(rival->npcStatus, NPCStatus::Idle);
  gm->isPaused = false;
  FinishDive(rival);
  ASSERT_EQ(rival->npcStatus, NPCStatus::GotoTarget);
  const Vector3 before = rival->transform()->position();
  gm->isPaused = true;
  te.Advance(2);
  EXPECT_EQ(rival->transform()->position(), before);
  gm->isPaused = false;
  te.Advance(1);
  EXPECT_NE(rival->transform()->position(), before);
}

// Within 5 degrees of its fish, a rival beyond its range swims straight on without turning, and
// stops to shoot at the range.
TEST_F(RivalDivers, SwimsStraightToTheRangeThenShoots) {
  PlacedFish* f = AddFish(Vector3(0.3f, 40, 14));
  NPCController* rival = AddRival(Vector3(0, 40, 0));
  FinishDive(rival);
  rival->transform()->SetPosition(Vector3(0, 40, 0));
  rival->transform()->SetRotation(Quaternion::identity);
  ASSERT_TRUE(te.StepUntil([&] { return rival->npcStatus == NPCStatus::TargetReached; }, 200));
  EXPECT_FLOAT_EQ(rival->transform()->position().x, 0) << "kept its heading";
  EXPECT_NEAR(Vector3::Distance(rival->transform()->position(), f->transform()->position()), 10.0f, 0.05f);
  EXPECT_EQ(rival->_shooting->_harpoonState, NPCShooting::HarpoonState::MoveArrow);
}

// The right arm reaches for the gun's grip by two-bone IK whatever pose the body is in.
TEST_F(RivalDivers, TheGunHandHoldsTheGripOnTheBoatAndUnderWater) {
  AddFish(Vector3(0, 30, 30));
  NPCController* rival = AddRival(Vector3(0, 56, 0));
  auto* animator = rival->GetComponent<Animator>();
  ASSERT_NE(animator, nullptr);
  Transform* hand = animator->GetBoneTransform(HumanBodyBones::RightHand);
  Transform* grip = rival->_shooting->arrowParent->transform()->GetChild(1);
  ASSERT_TRUE(hand && grip);
  te.Step(2);
  EXPECT_LT(Vector3::Distance(hand->position(), grip->position()), 0.03f) << "seated";
  FinishDive(rival);
  te.Advance(2);
  EXPECT_LT(Vector3::Distance(hand->position(), grip->position()), 0.03f) << "swimming";
}

TEST_F(RivalDivers, ARivalWithADeadRecordIgnoresEveryStatus) {
  AddFish(Vector3(0, 40, 10));
  NPCController* rival = AddRival(Vector3(0, 40, 0));
  rival->pass->eqSer.isDead = true;
  for (NPCStatus s : {NPCStatus::FindTarget, NPCStatus::GotoTarget, NPCStatus::TargetReached}) {
    rival->SetStatus(s);
    EXPECT_EQ(rival->npcStatus, NPCStatus::Idle);
    EXPECT_FALSE(rival->target);
  }
}

// A rival that found nothing looks again once fish come in, instead of floating idle all dive.
TEST_F(RivalDivers, ARivalWithNoFishLooksAgainWhenFishArrive) {
  NPCController* rival = AddRival(Vector3(0, 40, 0));
  FinishDive(rival);
  EXPECT_EQ(rival->npcStatus, NPCStatus::FindTarget);
  PlacedFish* f = AddFish(Vector3(0, 40, 30));
  te.Step(NPCController::kRetryFrames + 1);
  EXPECT_EQ(rival->npcStatus, NPCStatus::GotoTarget);
  EXPECT_EQ(rival->target.get(), f->transform());
}

// The diver's speargun comes within range of a rival's fish and takes it over as it does every
// rival that is not shooting yet: the rival turns to another fish in the same call. A rival that
// is shooting says so, and keeps its fish.
TEST_F(RivalDivers, ARivalFreedByTheDiverTurnsToAnotherFishAtOnce) {
  PlacedFish* shared = AddFish(Vector3(0, 40, 30));
  PlacedFish* other = AddFish(Vector3(0, 40, 20));
  NPCController* rival = AddRival(Vector3(0, 40, 0));
  FinishDive(rival);
  ASSERT_EQ(rival->target.get(), shared->transform());
  IRivalDiver* seenByTheGun = rival;
  ASSERT_EQ(seenByTheGun->RivalTargetFish(), shared);
  ASSERT_NE(seenByTheGun->RivalStatus(), NPCStatus::TargetReached);
  crosshair = shared;
  seenByTheGun->ClearRivalTarget();
  seenByTheGun->SetStatus(NPCStatus::FindTarget);
  EXPECT_EQ(rival->target.get(), other->transform());
  EXPECT_EQ(rival->npcStatus, NPCStatus::GotoTarget);

  rival->transform()->SetPosition(Vector3(0, 40, 12));
  rival->transform()->SetRotation(Quaternion::identity);
  ASSERT_TRUE(te.StepUntil([&] { return rival->npcStatus == NPCStatus::TargetReached; }, 60));
  EXPECT_EQ(seenByTheGun->RivalStatus(), NPCStatus::TargetReached);
  EXPECT_EQ(seenByTheGun->RivalTargetFish(), other);
}

}  // namespace
}  // namespace rivals_test
