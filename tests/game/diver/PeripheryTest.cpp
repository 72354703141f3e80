/*
 * Exercises the parts around the diver's main controls: gun animation, the dive off the boat,
 * first-person input, light cookies, the container trigger, harpoon sound and impact, body zones
 * and floating. The tests build their objects by hand on a test engine, raise an event or an
 * input, let simulated time pass and read the component's public state. Several components are
 * driven through static events such as Shooting::StartShooting and PlayerHealth::PlayerDeath, so
 * these can be raised without the component that would normally send them. Where no frame is
 * stepped, start and trigger methods are called directly.
 */
#include <gtest/gtest.h>

#include "DiverRig.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/input/InputTest.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "engine/render/Light.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Texture2D.h"
#include "game/catalogue/Equipment.h"
#include "game/diver/CameraUnderwater.h"
#include "game/diver/DiveOffBoat.h"
#include "game/diver/FP_Input.h"
#include "game/diver/PlayerController.h"
#include "game/diver/PlayerTrigger.h"
#include "game/diver/ProjectileScript.h"
#include "game/diver/SpeargunAnimator.h"
#include "game/diver/scene/DiverAnimation.h"

namespace {

TEST(SpeargunAnimation, EachShotTriggersOneShootAndDeathHoldsUntilTheNextRevive) {
  TestEngine te;
  GameObject* gun = GameObject::Create("Gun");
  auto* animator = gun->AddComponent<Animator>();
  animator->SetRuntimeAnimatorController(SpeargunAnimatorController());
  gun->AddComponent<SpeargunAnimator>();
  te.Step();
  int shootEntries = 0;
  for (int i = 0; i < 2; ++i) {
    Shooting::StartShooting();
    te.Step(2);
    // The state is sampled two steps after the shot, while the animation still plays. By 0.6
    // seconds later it must have played once and gone back to Idle, so a shot that looped or stuck
    // would be caught below.
    shootEntries += animator->GetCurrentAnimatorStateInfo(0).IsName("Shoot") ? 1 : 0;
    te.Advance(0.6);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "one play of the shot, then back";
  }
  EXPECT_EQ(shootEntries, 2);
  PlayerHealth::PlayerDeath();
  te.Advance(2);
  EXPECT_TRUE(animator->GetBool("Death"));
  PlayerHealth::PlayerRevive();
  EXPECT_FALSE(animator->GetBool("Death"));
  // The revive has already cleared the flag. Without another death the last check would hold
  // whatever onHunting did.
  PlayerHealth::PlayerDeath();
  DiverWorldEvents::onHunting(true);
  EXPECT_FALSE(animator->GetBool("Death")) << "a dive's start or end resets too";
}

/// A character standing on the boat above its own water height of 41.
class BoatDive : public ::testing::Test {
 protected:
  TestEngine te;
  GameObject* body = GameObject::Create("Swimmer");
  DiveOffBoat* dive = body->AddComponent<DiveOffBoat>();
  std::vector<bool> crossings;
  // Declared after crossings and therefore destroyed before it, so the callback, which writes to
  // that vector, is dropped while the vector still exists.
  Subscription s = DiveOffBoat::isUpperWater.Subscribe([this](bool up) { crossings.push_back(up); });

  void SetUp() override {
    // From 60, sinking at 20 units a second passes the water height of 41 after 19 units, or about
    // 0.95 seconds.
    body->transform()->SetPosition({0, 60, 0});
    te.Step();
  }
};

TEST_F(BoatDive, VDoesNotStartTheDiveAnyOtherKeyDoesAndOnlyOnce) {
  EXPECT_EQ(crossings, (std::vector<bool>{true})) << "the first frame on the boat is above";
  InputTest::TapKey(KeyCode::V);
  te.Step();
  EXPECT_FALSE(dive->hasDived);
  InputTest::TapKey(KeyCode::K);
  // Read straight after the tap with no further step, unlike the V case, which is given an extra
  // frame in which to go wrong.
  EXPECT_TRUE(dive->hasDived);
  te.Advance(2.05);
  ASSERT_TRUE(dive->diveProcess);
  // The height is taken once the dive is under way, so whatever happens in its first 2.05 seconds
  // does not enter the measured speed.
  const float y0 = body->transform()->position().y;
  InputTest::TapKey(KeyCode::K);  // a second key starts nothing
  te.Advance(0.9);
  // 18 units are expected. The tolerance of 1 unit equals 0.05 seconds of sinking, which leaves
  // room for frame rounding.
  EXPECT_NEAR(y0 - body->transform()->position().y, 20 * 0.9, 1.0) << "20 units a second while sinking";
  te.Advance(0.3);
  // This is 1.2 seconds after the second key. The first dive was still running 2.05 seconds after
  // its own key, so a restarted one would show here as a dive in progress.
  EXPECT_FALSE(dive->diveProcess);
  EXPECT_TRUE(dive->finishedDiving);
  EXPECT_EQ(crossings, (std::vector<bool>{true, false})) << "sank below its water height once";
}

TEST(FirstPersonControls, AnInputWithoutControlsIsNeutralAndTheStickReadsItsOffset) {
  TestEngine te;
  GameObject* go = GameObject::Create("FP");
  auto* input = go->AddComponent<FP_Input>();
  EXPECT_EQ(input->MoveInput(), Vector3::zero);
  EXPECT_EQ(input->LookInput(), Vector2::zero);
  EXPECT_FALSE(input->Shoot() || input->Run() || input->Jump() || input->MoveUp() || input->MoveDown());

  auto* stick = GameObject::Create("Stick")->AddComponent<FP_Joystick>();
  struct Case {
    Vector2 drag, reads;
  };
  // A drag of 65 units is full deflection and anything further is held at 1: 130 / 65 would be 2
  // but reads 1, 32.5 / 65 reads 0.5, and -65 reads -1.
  for (const Case c : {Case{{130, 0}, {1, 0}}, Case{{0, 32.5f}, {0, 0.5f}}, Case{{-65, 0}, {-1, 0}}}) {
    stick->DragTo(c.drag);
    EXPECT_EQ(stick->Coordinates(), c.reads) << c.drag.x << "," << c.drag.y;
  }
}

TEST(FirstPersonControls, TheSpeargunTakesItsFireFromTheShotButtonOfAnInputOnItsObject) {
  DiverRig rig;
  GameObject* diver = GameObject::Create("Diver");
  auto* input = diver->AddComponent<FP_Input>();
  input->mobileInputs.shotButton = GameObject::Create("Shot")->AddComponent<FP_Button>();
  diver->AddComponent<DiverInputs>();
  auto* gun = diver->AddComponent<Shooting>();
  // Called by hand because no frame is stepped in this test. The shot button is already assigned
  // by then, so the gun can find it when it picks the source of its fire.
  gun->onStart();
  int releases = 0;
  auto s = input->mobileInputs.shotButton->isClicked.Subscribe([&](bool down) { releases += down ? 0 : 1; });
  input->mobileInputs.shotButton->OnPress({10, 10});
  EXPECT_TRUE(gun->fire);
  input->mobileInputs.shotButton->OnRelease();
  EXPECT_FALSE(gun->fire);
  EXPECT_EQ(releases, 1);
  // Sent after the release, when fire is false, so a gun that also listened to DiverInputs would
  // turn it true and fail the check.
  diver->GetComponent<DiverInputs>()->FireInput(true);
  EXPECT_FALSE(gun->fire) << "the input state's fire is not heard when a shot button is";
}

TEST(Caustics, BackwardsFramesWrapAndALightlessObjectStaysIdle) {
  TestEngine te;
  GameObject* lamp = GameObject::Create("Lamp");
  lamp->AddComponent<Light>();
  auto* cookies = lamp->AddComponent<AnimateCookieTexture>();
  Texture2D a(2, 2), b(2, 2), c(2, 2);
  cookies->textures = {&a, &b, &c};
  cookies->animMode = AnimateCookieTexture::AnimMode::backwards;
  cookies->fps = 10;
  te.Step();
  std::vector<int> shown{cookies->frameNr};
  // A step need not change the cookie, so just the changes are recorded. Going backwards from 0
  // wraps to the last of the three textures, which gives 0, 2, 1, 0, 2.
  while (shown.size() < 5) {
    te.Step();
    if (cookies->frameNr != shown.back()) shown.push_back(cookies->frameNr);
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 2, 1, 0, 2}));

  // This object gets no Light, so the component has nothing to animate: it switches itself off and
  // leaves a log entry with its name.
  auto* dark = GameObject::Create("Dark")->AddComponent<AnimateCookieTexture>();
  te.Step();
  EXPECT_FALSE(dark->enabled());
  EXPECT_TRUE(te.log().ContainsSubstring("AnimateCookieTexture"));
}

/// Two containers in reach of the diver's trigger.
class Reach : public ::testing::Test {
 protected:
  DiverRig rig;
  PlayerController* diver = GameObject::Create("Diver")->AddComponent<PlayerController>();
  PlayerTrigger* trigger = diver->gameObject()->AddComponent<PlayerTrigger>();
  std::vector<bool> heard;
  Subscription s = PlayerTrigger::onContainerTrigger.Subscribe([this](bool in) { heard.push_back(in); });

  // Builds a container with its own copy of the Scene record. Sharing one passport would make the
  // pointer comparisons in the test unable to tell the near box from the far one, and the health
  // set here would reach the catalogue's record.
  Collider* Box(Vector3 at) {
    GameObject* go = GameObject::Create("Box");
    go->transform()->SetPosition(at);
    auto* eq = go->AddComponent<Equipment>();
    eq->equipment = std::make_shared<EquipmentPassport>(rig.items.record(EquipmentType::Scene)->Clone());
    eq->equipment->eqSer.healthAmount = 10;
    return go->AddComponent<BoxCollider>();
  }
};

TEST_F(Reach, NothingIsListedBeforeInitAndLeavingTheOnlyContainerClearsTheChoice) {
  Collider* near = Box({1, 0, 0});
  trigger->OnTriggerEnter(near);
  EXPECT_TRUE(trigger->triggerObj.empty());
  EXPECT_TRUE(heard.empty());
  trigger->Init(diver);
  // The same box has to enter again, because the entry before Init was dropped and not kept for
  // later.
  trigger->OnTriggerEnter(near);
  ASSERT_TRUE(diver->equipTrigger);
  // At 5 units against 1, this box joins the list without taking over the choice. It becomes the
  // choice once the near box leaves.
  Collider* far = Box({5, 0, 0});
  trigger->OnTriggerEnter(far);
  EXPECT_EQ(diver->equipTrigger, near->gameObject()->GetComponent<Equipment>()->equipment) << "the nearest";
  trigger->OnTriggerExit(near);
  EXPECT_EQ(diver->equipTrigger, far->gameObject()->GetComponent<Equipment>()->equipment);
  trigger->OnTriggerExit(far);
  EXPECT_FALSE(diver->equipTrigger);
}

TEST(Harpoon, SoundsFollowTheSoundSettingAndAPauseStopsThemForGood) {
  DiverRig rig;
  Resources::RegisterPrefab("Effects/TestFlight", [](GameObject& root) {
    auto* s = root.AddComponent<AudioSource>();
    s->SetClip(AudioClips::Load("SoundManager/Sounds/Scene/harpoonFlight"));
    // With play on awake off, the sound can start only if ProjectileScript starts it, so isPlaying
    // shows the effect of the setting and not of the prefab.
    s->SetPlayOnAwake(false);
  });
  for (bool sfx : {false, true}) {
    rig.profile().SetSFX(sfx);
    GameObject* shot = GameObject::Create("Harpoon");
    auto* flight = shot->AddComponent<ProjectileScript>();
    flight->projectileParticle = Resources::LoadPrefab("Effects/TestFlight");
    rig.te.Step();
    ASSERT_TRUE(flight->projectileSound);
    EXPECT_EQ(flight->projectileSound->isPlaying(), sfx);
    // With sounds off nothing is playing, so the pause checks would prove nothing.
    if (!sfx) continue;
    GameManager::onPause(true);
    EXPECT_FALSE(flight->projectileSound->isPlaying());
    GameManager::onPause(false);
    EXPECT_FALSE(flight->projectileSound->isPlaying()) << "not resumed";
  }
}

}  // namespace

namespace {

TEST(BodyZones, InitTwiceAddsTheZonesOnce) {
  TestEngine te;
  GameObject* body = GameObject::Create("Diver");
  auto* animator = body->AddComponent<Animator>();
  // The chain is Diver, Root, Hips, and then the four bones. That makes the diver's own transform
  // the grandparent of the hips, which the last check relies on.
  GameObject* hips = GameObject::Create("Hips", GameObject::Create("Root", body->transform())->transform());
  for (const char* bone : {"Head", "Chest", "LeftUpperArm", "RightHand"}) GameObject::Create(bone, hips->transform());
  auto* zones = body->AddComponent<PlayersAreaComponent>();
  zones->Init(animator);
  // The repeated call is the point of the test: if it added its zones again, the head would carry
  // two box colliders.
  zones->Init(animator);
  GameObject* head = hips->transform()->Find("Head")->gameObject();
  EXPECT_EQ(head->GetComponents<BoxCollider>().size(), 1u);
  EXPECT_EQ(head->tag(), "PlayerTarget");
  EXPECT_EQ(zones->rightHand.get(), hips->transform()->Find("RightHand")->gameObject());
  ASSERT_EQ(zones->area.size(), 2u);
  EXPECT_EQ(zones->area[1].parent.get(), body->transform()) << "the hips' grandparent";
}

TEST(SwimmerFloat, ASwimmerThatIsNotThePlayerFloatsSevenUnitsDeeper) {
  TestEngine te;
  GameObject* zone = GameObject::Create("Lake");
  zone->SetTag("Water");
  zone->transform()->SetPosition({0, 41, 0});
  auto* zoneCollider = zone->AddComponent<BoxCollider>();
  float levels[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    GameObject* body = GameObject::Create("Swimmer");
    // The tag is the one difference between the two bodies, so the gap between their levels comes
    // from it alone.
    if (i == 0) body->SetTag("Player");
    auto* floater = body->AddComponent<Floater>();
    auto* swimmer = body->AddComponent<ThirdPersonSwimmer>();
    swimmer->floaterBuoy = floater;
    te.Step();
    // The trigger methods are called directly with the zone's collider, so the test does not
    // depend on the two objects overlapping.
    swimmer->OnTriggerEnter(zoneCollider);
    EXPECT_TRUE(swimmer->m_IsSwimming);
    levels[i] = floater->waterLevel;
    swimmer->OnTriggerExit(zoneCollider);
    EXPECT_FLOAT_EQ(floater->waterLevel, 0) << "back to its own height on leaving";
  }
  // With the zone at a height of 41, the player floats 10 below it at 31 and the other swimmer 17
  // below it at 24.
  EXPECT_FLOAT_EQ(levels[0], 31);
  EXPECT_FLOAT_EQ(levels[1], 24);
}

TEST(HarpoonFlight, TheFirstSurfaceMetLeavesAnImpactAndTheHarpoonGoes) {
  TestEngine te;
  GameObject* wall = GameObject::Create("Wall");
  wall->transform()->SetPosition({0, 0, 10});
  wall->AddComponent<BoxCollider>()->SetSize({10, 10, 1});
  // The prefab names its root, so the spawned effect can be looked up by name after the harpoon is
  // gone.
  Resources::RegisterPrefab("Effects/TestImpact", [](GameObject& root) { root.SetName("Impact"); });
  GameObject* shot = GameObject::Create("Harpoon");
  shot->SetLayer(LayerMask::IgnoreRaycast);
  auto* body = shot->AddComponent<Rigidbody>();
  body->SetUseGravity(false);
  auto* flight = shot->AddComponent<ProjectileScript>();
  flight->colliderRadius = 0.1f;
  flight->impactParticle = Resources::LoadPrefab("Effects/TestImpact");
  te.Step();
  body->SetVelocity({0, 0, 40});
  // A Ref turns false once its object is destroyed. The raw pointer could not show that.
  Ref<GameObject> harpoon = shot;
  // The wall is 1 thick and centred at 10, so its near face is at 9.5. At 40 units a second the
  // harpoon gets there in about 0.24 seconds, well within the half second.
  te.Advance(0.5);
  EXPECT_FALSE(harpoon) << "removed at the first surface";
  GameObject* impact = GameObject::Find("Impact");
  ASSERT_NE(impact, nullptr);
  EXPECT_NEAR(impact->transform()->position().z, 9.5f - 0.15f, 0.2f) << "just off the wall, along its normal";
}

}  // namespace
