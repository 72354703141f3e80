/*
 * Checks Animator through small controllers built in code. Each test, or each case of a table,
 * makes its own TestEngine first, then a controller and an Animator on a new object. Step and
 * Advance run the frames in which the machine moves, and StateName turns the current state back
 * into a name. Setters change parameters, while the transitions that read them need a frame; Play
 * and a controller swap take effect without one.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/testing/TestEngine.h"

namespace {

using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

// Looks for the state whose name the current info answers to and gives "?" when none does. During
// a blend the current state is still the one being left, so this names the old state.
std::string StateName(const Animator& a, const AnimatorController& c, int layer = 0) {
  const AnimatorStateInfo info = a.GetCurrentAnimatorStateInfo(layer);
  for (const auto& s : c.layers()[static_cast<std::size_t>(layer)].states)
    if (info.IsName(s.name)) return s.name;
  return "?";
}

// A speargun-like machine: idle until shot, the shot plays once and returns to idle.
std::shared_ptr<AnimatorController> GunController() {
  auto c = std::make_shared<AnimatorController>("Gun");
  c->AddParameter("Shoot", Type::Trigger);
  c->AddParameter("Swim", Type::Bool);
  auto& base = c->baseLayer();
  base.AddState("Idle", 1.0f);
  // Half a second long and not looping. Its only way out has exit time 1, the full length, so a
  // shot holds the state for 0.5 s and then returns to Idle without a parameter.
  base.AddState("Shoot", 0.5f, false);
  base.AddState("Swim", 1.0f);
  // Duration 0 switches with no blend, so one Step is enough to see the new state.
  // BlendTakesItsDuration edits this transition by index, so it must stay the first from Idle.
  base.AddTransition("Idle", "Shoot").When("Shoot").Duration(0);
  base.AddTransition("Shoot", "Idle").ExitTime(1).Duration(0);
  base.AddTransition("Idle", "Swim").When("Swim").Duration(0);
  base.AddTransition("Swim", "Idle").WhenNot("Swim").Duration(0);
  return c;
}

Animator* MakeAnimator(std::shared_ptr<AnimatorController> c) {
  auto* a = GameObject::Create("Gun")->AddComponent<Animator>();
  a->SetRuntimeAnimatorController(std::move(c));
  return a;
}

TEST(AnimatorTransitions, TriggerFiresOnceAndIsSpent) {
  TestEngine te;
  auto c = GunController();
  Animator* a = MakeAnimator(c);
  te.Step();
  EXPECT_EQ(StateName(*a, *c), "Idle");
  a->SetTrigger("Shoot");
  te.Step();
  EXPECT_EQ(StateName(*a, *c), "Shoot");
  EXPECT_FALSE(a->GetBool("Shoot")) << "the transition uses the trigger up";
  te.Advance(0.6);
  EXPECT_EQ(StateName(*a, *c), "Idle") << "the shot plays once, then leaves on its exit time";
  // A further second, twice the shot's length, shows that the spent trigger does not start another
  // shot.
  te.Advance(1.0);
  EXPECT_EQ(StateName(*a, *c), "Idle");
}

TEST(AnimatorTransitions, ResetTriggerCancelsAWaitingShot) {
  TestEngine te;
  auto c = GunController();
  Animator* a = MakeAnimator(c);
  a->SetTrigger("Shoot");
  a->ResetTrigger("Shoot");
  te.Step(2);
  EXPECT_EQ(StateName(*a, *c), "Idle");
}

TEST(AnimatorTransitions, BoolEntersAndLeaves) {
  TestEngine te;
  auto c = GunController();
  Animator* a = MakeAnimator(c);
  a->SetBool("Swim", true);
  te.Step();
  EXPECT_EQ(StateName(*a, *c), "Swim");
  // Unlike a trigger, a bool is not used up, so the state holds until the flag is cleared.
  te.Step(5);
  EXPECT_EQ(StateName(*a, *c), "Swim");
  a->SetBool("Swim", false);
  te.Step();
  EXPECT_EQ(StateName(*a, *c), "Idle");
}

TEST(AnimatorTransitions, ConditionsOnNumbers) {
  struct Case {
    Type type;
    Mode mode;
    float threshold;
    float value;
    bool taken;
  };
  // Values equal to the threshold pin the strict comparison: 0.5 is not Greater than 0.5, nor 1
  // than 1.
  const std::vector<Case> cases = {
      {Type::Float, Mode::Greater, 0.5f, 0.6f, true},  {Type::Float, Mode::Greater, 0.5f, 0.5f, false},
      {Type::Float, Mode::Less, 0.1f, 0.05f, true},    {Type::Float, Mode::Less, 0.1f, 0.2f, false},
      {Type::Int, Mode::Equals, 3, 3, true},           {Type::Int, Mode::Equals, 3, 2, false},
      {Type::Int, Mode::NotEqual, 3, 2, true},         {Type::Int, Mode::Greater, 1, 1, false},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    const Case& k = cases[i];
    TestEngine te;
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("P", k.type);
    auto& base = c->baseLayer();
    base.AddState("A");
    base.AddState("B");
    base.AddTransition("A", "B").AddCondition(k.mode, k.threshold, "P").Duration(0);
    Animator* a = MakeAnimator(c);
    if (k.type == Type::Float) {
      a->SetFloat("P", k.value);
    } else {
      a->SetInteger("P", static_cast<int>(k.value));
    }
    te.Step();
    EXPECT_EQ(StateName(*a, *c), k.taken ? "B" : "A");
  }
}

TEST(AnimatorTransitions, AnyStateWinsAndMayRefuseToReenter) {
  TestEngine te;
  auto c = GunController();
  c->AddParameter("Death", Type::Bool);
  auto& base = c->baseLayer();
  base.AddState("Dead", 1.0f, false);
  auto& toDead = base.AddAnyStateTransition("Dead").When("Death").Duration(0);
  // Death stays true, so the condition holds every frame. Without this flag Dead would be entered
  // again each time and its normalizedTime would keep starting over.
  toDead.canTransitionToSelf = false;
  Animator* a = MakeAnimator(c);
  // With both set, Idle to Swim could be taken too; the any-state transition must win.
  a->SetBool("Swim", true);
  a->SetBool("Death", true);
  te.Step();
  EXPECT_EQ(StateName(*a, *c), "Dead");
  te.Step(10);
  EXPECT_EQ(StateName(*a, *c), "Dead");
  EXPECT_GT(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.3f) << "not re-entered every frame";
}

TEST(AnimatorTransitions, BlendTakesItsDuration) {
  TestEngine te;
  auto c = GunController();
  c->baseLayer().FindState("Idle")->transitions[0].duration = 0.2f;
  Animator* a = MakeAnimator(c);
  a->SetTrigger("Shoot");
  te.Step();
  EXPECT_TRUE(a->IsInTransition(0));
  EXPECT_TRUE(a->GetNextAnimatorStateInfo(0).IsName("Shoot"));
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  // 0.25 s outlasts the 0.2 s blend but is shorter than the 0.5 s shot, so Shoot is still current.
  // IsName takes the bare name and the one with its layer in front.
  te.Advance(0.25);
  EXPECT_FALSE(a->IsInTransition(0));
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Shoot"));
}

TEST(AnimatorTime, NormalizedTimeGrowsWithTime) {
  struct Case {
    float length, stateSpeed, animatorSpeed;
    bool loop;
    double seconds;
    float normalized;
  };
  // The expected value is seconds * stateSpeed * animatorSpeed / length: 1 s at animator speed 2
  // in a 2 s state gives 1. It is not wrapped, so a 2 s loop after 3 s reads 1.5, and a state that
  // does not loop also runs past 1, to 2 in the fifth case.
  const std::vector<Case> cases = {
      {2, 1, 1, true, 1.0, 0.5f},  {2, 1, 1, true, 3.0, 1.5f},  {2, 1, 2, true, 1.0, 1.0f},
      {1, 0.5f, 1, true, 1.0, 0.5f}, {0.5f, 1, 1, false, 1.0, 2.0f}, {1, 1, 0, true, 1.0, 0.0f},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    const Case& k = cases[i];
    TestEngine te;
    auto c = std::make_shared<AnimatorController>();
    auto& s = c->baseLayer().AddState("Swim", k.length, k.loop);
    s.speed = k.stateSpeed;
    Animator* a = MakeAnimator(c);
    a->SetSpeed(k.animatorSpeed);
    te.Advance(k.seconds);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, k.normalized, 1e-3f);
  }
}

// Damped SetFloat moves the value only part of the way per call, so it is called each frame.
// animator must be set before the first Update, which uses it directly.
class SpeedDriver : public Component {
 public:
  Animator* animator = nullptr;
  void Update() override { animator->SetFloat("Speed", 1.0f, 0.1f, Time::deltaTime()); }
};

TEST(AnimatorParameters, DampedFloatApproachesItsTarget) {
  TestEngine te;
  auto c = std::make_shared<AnimatorController>();
  c->AddParameter("Speed", Type::Float);
  c->baseLayer().AddState("Move");
  Animator* a = MakeAnimator(c);
  a->gameObject()->AddComponent<SpeedDriver>()->animator = a;
  te.Step(2);
  const float early = a->GetFloat("Speed");
  EXPECT_GT(early, 0.0f);
  EXPECT_LT(early, 0.9f);
  te.Step(3);
  EXPECT_GT(a->GetFloat("Speed"), early);
  te.Advance(1.0);
  EXPECT_NEAR(a->GetFloat("Speed"), 1.0f, 0.01f);
}

TEST(AnimatorParameters, ByHashIsTheSameParameter) {
  TestEngine te;
  auto c = GunController();
  Animator* a = MakeAnimator(c);
  static const int swim = Animator::StringToHash("Swim");
  EXPECT_EQ(swim, Animator::StringToHash("Swim"));
  EXPECT_NE(swim, Animator::StringToHash("Shoot"));
  a->SetBool(swim, true);
  EXPECT_TRUE(a->GetBool("Swim"));
}

TEST(AnimatorParameters, UnknownParameterWarnsOnce) {
  TestEngine te;
  Animator* a = MakeAnimator(GunController());
  a->SetBool("Jump", true);
  a->SetBool("Jump", true);
  // A different setter with the same unknown name adds no second warning: three calls leave one.
  a->SetTrigger("Jump");
  EXPECT_EQ(te.log().Count(Debug::LogType::Warning), 1);
  EXPECT_TRUE(te.log().Contains("Parameter 'Jump' does not exist.", Debug::LogType::Warning));
}

TEST(AnimatorState, DisableForgetsUnlessToldToKeep) {
  for (bool keep : {false, true}) {
    SCOPED_TRACE(keep);
    TestEngine te;
    auto c = GunController();
    Animator* a = MakeAnimator(c);
    a->SetKeepAnimatorControllerStateOnDisable(keep);
    a->SetBool("Swim", true);
    te.Step();
    a->SetEnabled(false);
    te.Step();
    // Read while the animator is still disabled: by default the bool falls back to false and the
    // state to Idle, and with keep both survive.
    EXPECT_EQ(a->GetBool("Swim"), keep);
    EXPECT_EQ(StateName(*a, *c), keep ? "Swim" : "Idle");
  }
}

TEST(AnimatorState, SwappingTheControllerRestartsOnItsDefault) {
  TestEngine te;
  Animator* a = MakeAnimator(GunController());
  a->SetBool("Swim", true);
  te.Step();
  auto swimmer = std::make_shared<AnimatorController>("Swimmer");
  // Tread is named before it is added and is not the first state, so the test also shows that
  // defaultState is found by name and beats the order of adding.
  swimmer->baseLayer().defaultState = "Tread";
  swimmer->baseLayer().AddState("Grounded");
  swimmer->baseLayer().AddState("Tread");
  a->SetRuntimeAnimatorController(swimmer);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Tread"));
  EXPECT_FALSE(a->HasParameter("Swim"));
}

TEST(AnimatorState, PlayJumpsAndUnknownStateWarns) {
  TestEngine te;
  auto c = GunController();
  Animator* a = MakeAnimator(c);
  // No Step may come before the checks on Swim below, because the Swim bool is false and a frame
  // would let the machine return to Idle.
  a->Play("Swim", 0, 0.5f);
  EXPECT_EQ(StateName(*a, *c), "Swim");
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
  a->Play("Nowhere");
  EXPECT_EQ(StateName(*a, *c), "Swim");
  EXPECT_EQ(te.log().Count(Debug::LogType::Warning), 1);
  a->CrossFade("Idle", 0.5f);
  EXPECT_TRUE(a->IsInTransition(0));
  te.Advance(0.6);
  EXPECT_EQ(StateName(*a, *c), "Idle");
}

// Adds up the motion of each frame. While such a receiver sits on the object, the animator leaves
// the transform alone and the receiver decides what to do with deltaPosition.
class MoveTaker : public Component, public AnimatorMoveReceiver {
 public:
  Vector3 taken;
  void OnAnimatorMove() override { taken += GetComponent<Animator>()->deltaPosition(); }
};

TEST(AnimatorRootMotion, StateVelocityMovesTheObjectOrItsReceiver) {
  for (bool receiver : {false, true}) {
    SCOPED_TRACE(receiver);
    TestEngine te;
    auto c = std::make_shared<AnimatorController>();
    // The velocity is in the object's own space: 2 per second forward, turned 90 degrees, for 1 s
    // gives (2, 0, 0).
    c->baseLayer().AddState("Dive").rootVelocity = Vector3(0, 0, 2);
    Animator* a = MakeAnimator(c);
    a->SetApplyRootMotion(true);
    a->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    MoveTaker* taker = receiver ? a->gameObject()->AddComponent<MoveTaker>() : nullptr;
    te.Advance(1.0);
    const Vector3 expected(2, 0, 0);  // forward of an object turned right is +X
    if (receiver) {
      EXPECT_LT(Vector3::Distance(taker->taken, expected), 1e-3f);
      EXPECT_EQ(a->transform()->position(), Vector3::zero);
    } else {
      EXPECT_LT(Vector3::Distance(a->transform()->position(), expected), 1e-3f);
    }
  }
}

TEST(AnimatorBones, NamedTransformsAreFoundAsBones) {
  TestEngine te;
  Animator* a = MakeAnimator(GunController());
  GameObject* hips = GameObject::Create("Hips", a->transform());
  GameObject* hand = GameObject::Create("RightHand", GameObject::Create("RightLowerArm", hips->transform())->transform());
  // RightHand lies three levels below the animator, so the search goes down the tree; a missing
  // bone gives null, and isHuman holds with just this chain.
  EXPECT_EQ(a->GetBoneTransform(HumanBodyBones::RightHand), hand->transform());
  EXPECT_EQ(a->GetBoneTransform(HumanBodyBones::Head), nullptr);
  EXPECT_TRUE(a->isHuman());
}

}  // namespace
