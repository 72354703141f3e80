#include "RivalStage.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/catalogue/EquipmentControllerExtensions.h"

namespace rivals_test {
namespace {

class Harpoon : public RivalStage {
 protected:
  /// A rival done with its dive and hunting nothing, 40 m down at the origin.
  NPCController* ReadyRival() {
    NPCController* r = AddRival(Vector3(0, 40, 0));
    FinishDive(r);
    r->transform()->SetPosition(Vector3(0, 40, 0));
    return r;
  }
  void Shoot(NPCController* r, PlacedFish* f) {
    r->target = f->transform();
    r->SetStatus(NPCStatus::TargetReached);
  }
  struct Catch {
    PassportPtr rival, fish;
    int experience;
    double time;
  };
  std::vector<Catch> catches;
  Subscription sub = NPCShooting::GetFish.Subscribe(
      [this](PassportPtr r, PassportPtr f, int e) { catches.push_back({r, f, e, Time::timeAsDouble()}); });
};

struct Flight {
  const char* name;
  float distance;
  float fleeSpeed;
};

class HarpoonFlight : public Harpoon, public ::testing::WithParamInterface<Flight> {};

// The harpoon homes in, and a fish that outruns it past the range is taken all the same.
TEST_P(HarpoonFlight, AlwaysTakesTheFishIntoTheRivalsContainer) {
  NPCController* rival = ReadyRival();
  PlacedFish* f = AddFish(Vector3(0, 40, GetParam().distance));
  f->drift = Vector3(0, 0, GetParam().fleeSpeed);
  const PassportPtr record = f->passport;
  Shoot(rival, f);
  te.Advance(3);
  ASSERT_EQ(catches.size(), 1u);
  EXPECT_EQ(catches[0].rival, rival->pass);
  EXPECT_EQ(catches[0].fish, record);
  EXPECT_EQ(catches[0].experience, 3);
  EXPECT_EQ(record->eqSer.parentStr, rival->pass->eqSer.id);
  EXPECT_TRUE(record->eqSer.isDead);
  const float weight = record->GetParamOr(EquipmentParams::fishWeight, 0);
  EXPECT_GE(weight, 2 * 0.7f);
  EXPECT_LE(weight, 2 * 3.0f);
  EXPECT_FLOAT_EQ(items.record(EquipmentType::Carp)->GetParamOr(EquipmentParams::fishWeight, 0), 2)
      << "the kind's weight stays as the catalogue has it";
}

INSTANTIATE_TEST_SUITE_P(Cases, HarpoonFlight,
                         ::testing::Values(Flight{"StillFish", 8, 0}, Flight{"FishFleeingPastTheRange", 9, 40}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Harpoon, TheCatchIsAnnouncedOnceAfterAFifthAndTheNextChoiceComesAfterOneAndAFifth) {
  NPCController* rival = ReadyRival();
  PlacedFish* f = AddFish(Vector3(0, 40, 6));
  Shoot(rival, f);
  double hit = -1, nextChoice = -1;
  PlacedFish* next = nullptr;
  for (int frame = 0; frame < 150; ++frame) {
    te.Step();
    if (hit < 0 && rival->_shooting->_harpoonState == NPCShooting::HarpoonState::HitFish) {
      hit = Time::timeAsDouble();
      next = AddFish(Vector3(0, 40, -30));
    }
    if (hit >= 0 && nextChoice < 0 && rival->target.get() == next->transform()) nextChoice = Time::timeAsDouble();
  }
  ASSERT_GE(hit, 0);
  ASSERT_EQ(catches.size(), 1u);
  EXPECT_NEAR(catches[0].time - hit, 0.2, 0.04);
  EXPECT_NEAR(nextChoice - hit, 1.2, 0.09) << "within the frames the two waits round up to";
}

// The diver kills the fish while the harpoon flies: his catch stays in his pocket and the rival
// counts nothing.
TEST_F(Harpoon, AFishTheDiverHasKilledStaysHisCatch) {
  NPCController* rival = ReadyRival();
  PlacedFish* f = AddFish(Vector3(0, 40, 9));
  const PassportPtr record = f->passport;
  Shoot(rival, f);
  items.ops->ChangeParent(record, items.es->pocket, false);
  f->SetState(FishState::Death);
  te.Advance(3);
  EXPECT_TRUE(catches.empty());
  EXPECT_EQ(record->eqSer.parentStr, items.es->pocket->eqSer.id);
  EXPECT_EQ(rival->_shooting->_harpoonState, NPCShooting::HarpoonState::ReadyToShoot);
}

// A shot whose fish vanished mid-sequence ended at once; the old sequence must not end the
// next shot when its own second is up.
TEST_F(Harpoon, AnEarlierHitSequenceNeverEndsALaterShot) {
  NPCController* rival = ReadyRival();
  PlacedFish* first = AddFish(Vector3(0, 40, 3));
  Shoot(rival, first);
  ASSERT_TRUE(te.StepUntil([&] { return !catches.empty(); }, 60));
  Destroy(first->gameObject());
  te.Step(2);
  PlacedFish* second = AddFish(Vector3(0, 40, 30));
  Shoot(rival, second);
  ASSERT_EQ(rival->_shooting->_harpoonState, NPCShooting::HarpoonState::MoveArrow);
  te.Advance(1.0);
  EXPECT_EQ(rival->_shooting->target.get(), second->transform());
  EXPECT_NE(rival->_shooting->_harpoonState, NPCShooting::HarpoonState::ReadyToShoot);
}

// The catch is tinted for two seconds but its body goes one second after its death: the tint
// must go with it instead of writing into the freed material.
TEST_F(Harpoon, TheHitTintEndsWithTheFishsBody) {
  NPCController* rival = ReadyRival();
  PlacedFish* f = AddFish(Vector3(0, 40, 5));
  f->gameObject()->AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>());
  Shoot(rival, f);
  ASSERT_TRUE(te.StepUntil([&] { return !fish[0]; }, 90)) << "the body goes a second after the catch";
  te.Step();
  EXPECT_EQ(catches.size(), 1u);
  EXPECT_EQ(Tweens::TotalActiveTweens(), 0) << "the tint went with the body, before its own end";
}

class RangeFactor : public RivalStage, public ::testing::WithParamInterface<std::pair<float, float>> {};

TEST_P(RangeFactor, TheTemplateFactorScalesTenMetres) {
  auto* gun = GameObject::Create("Rival")->AddComponent<NPCShooting>();
  gun->shootingLength = GetParam().first;
  gun->SetHarpoon(nullptr);
  EXPECT_FLOAT_EQ(gun->shootingLength, GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Cases, RangeFactor, ::testing::Values(std::pair{1.5f, 15.0f}, std::pair{0.0f, 10.0f}));

}  // namespace
}  // namespace rivals_test
