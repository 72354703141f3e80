/*
 * Drives the diver's controls in a headless engine, frame by frame, and checks the positions,
 * flags and events that come out. Input enters by direct calls, simulated mouse presses or a touch
 * stick, is scaled or refused by the control modifiers in DiverInputs, and then moves the body or
 * raises the fire event. The two fixtures add swimming with a character controller and a camera
 * crossing the lake's surface. Settings and input have to be in place before the engine steps,
 * because most effects are read after one or more frames.
 */
#include <gtest/gtest.h>

#include "DiverRig.h"
#include "engine/controls/Joystick.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/diver/ChangePlayerView.h"
#include "game/diver/DiveOffBoat.h"
#include "game/diver/ThirdPersonController.h"
#include "engine/input/InputTest.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"
#include "game/diver/TouchInput.h"

namespace {

TEST(DiverControls, ModifiersScaleEveryWriteAndTheBlockRefusesTheActions) {
  TestEngine te;
  auto* in = GameObject::Create("Diver")->AddComponent<DiverInputs>();
  std::vector<bool> fired;
  auto s = in->onFire.Subscribe([&](bool f) { fired.push_back(f); });

  // The factor is set before the input arrives, so the incoming (0, 1) is stored as (0, 0.5). The
  // second call below gets no new input and halves the stored value to 0.25.
  in->SetControlModifiers(0.5f, 1, false);
  in->MoveInput({0, 1});
  EXPECT_EQ(in->move, Vector2(0, 0.5f));
  in->SetControlModifiers(0.5f, 1, false);
  EXPECT_EQ(in->move, Vector2(0, 0.25f)) << "a further modifier scales the current move again";

  struct Case {
    float move;
    bool block;
    bool upAllowed, fireAllowed;
  };
  // A move factor of 0.01 already counts as no movement, so up and down are refused while fire
  // still works. The block refuses all three, even at a factor of 0.5.
  for (const Case c : {Case{1, false, true, true}, Case{0.01f, false, false, true}, Case{0.5f, true, false, false}}) {
    // Starting from a reset keeps the factors and the block of the previous case out of this one.
    in->ResetControlModifiers();
    in->SetControlModifiers(c.move, 1, c.block);
    in->MoveUpInput(true);
    in->MoveDownInput(true);
    in->FireInput(true);
    EXPECT_EQ(in->moveUp, c.upAllowed) << c.move << " " << c.block;
    EXPECT_EQ(in->moveDown, c.upAllowed) << c.move << " " << c.block;
    EXPECT_EQ(in->fire, c.fireAllowed);
    EXPECT_EQ(fired.back(), c.fireAllowed) << "the fire event carries the refused value too";
  }
  // The loop ends with the block on, and this call lifts it. The look then becomes 3 * 0.005 =
  // 0.015 on both axes.
  in->SetControlModifiers(1, 0.005f, false);
  in->LookInput({3, 3});
  EXPECT_EQ(in->look, Vector2(0.015f, 0.015f));
  // Unlike the move, the stored look is not scaled again here: 0.005 is under the 0.01 limit, so
  // the look becomes exactly zero instead of 0.000075.
  in->SetControlModifiers(1, 0.005f, false);
  EXPECT_EQ(in->look, Vector2::zero) << "a look factor at 0.01 or less clears the look";
}

TEST(DiverControls, TheOnScreenFireChangesAtMostEveryHalfSecond) {
  TestEngine te;
  te.Step();
  auto* in = GameObject::Create("Diver")->AddComponent<DiverInputs>();
  auto* canvas = GameObject::Create("Controls")->AddComponent<UICanvasControllerInput>();
  canvas->diverInputs = in;
  int presses = 0;
  // Adding the bool counts presses and ignores releases.
  auto s = in->onFire.Subscribe([&](bool f) { presses += f; });
  canvas->VirtualFireInput(true);
  // The press was taken at 0 s, so both calls at 0.3 s are dropped and the release at 0.6 s is
  // taken. That last step also shows that a dropped call does not restart the half second: counted
  // from 0.3 s, the release would still be too early.
  te.Advance(0.3);
  canvas->VirtualFireInput(false);  // dropped: too soon
  canvas->VirtualFireInput(true);
  EXPECT_EQ(presses, 1);
  EXPECT_TRUE(in->fire) << "a release within half a second is dropped";
  te.Advance(0.3);
  canvas->VirtualFireInput(false);
  EXPECT_FALSE(in->fire);
}

// A mouse press on a button is the button's: the speargun stays quiet, the diver stays on the
// boat and dragging from it turns nothing; a press on empty screen, or on an image that answers
// no pointer (a transparent holder over the whole screen), or on a button of no size, is the
// diver's: it fires and jumps off the boat.
TEST(DiverControls, APressOnAButtonNeitherFiresNorJumpsNorTurnsTheView) {
  // The case names the press point, what lies there besides the central button, and whether the
  // press should reach the diver or the button.
  struct Case {
    const char* name;
    Vector2 at;
    bool coverWithBareImage, flatElementAtPress;
    bool expectFire;
    int expectClicks;
  };
  const Case cases[] = {
      {"on the button", {640, 360}, false, false, false, 1},
      {"on empty space", {100, 100}, false, false, true, 0},
      {"on a full-screen image without a handler", {100, 100}, true, false, true, 0},
      {"on a button of no size", {100, 100}, false, true, true, 0},
  };
  for (const Case& c : cases) {
    // The press at (640, 360) is the middle of this screen, where the button sits. At 1.5 units to
    // a pixel its 300 by 150 units cover 200 by 100 pixels, so (100, 100) is well clear of it.
    Screen::SetSize(1280, 720);
    TestEngine te;
    int clicks = 0;
    UiNode canvas = UiBuilder::Canvas("Hud");
    UiBuilder::Button(canvas, "Button", "", 20, [&] { ++clicks; }).Size(300, 150);
    if (c.coverWithBareImage) UiBuilder::Panel(canvas, "Holder").Stretch().Image("", Color(0, 0, 0, 0));
    // The canvas counts 1.5 of its units to a pixel of this screen.
    if (c.flatElementAtPress)
      UiBuilder::Button(canvas, "Flat", "", 20).Anchor({0, 0}).Pos(c.at.x * 1.5f, c.at.y * 1.5f).Size(0, 0);
    GameObject* diver = GameObject::Create("Diver");
    // A height of 60 is above the lake's surface at 56, so the diver starts on the boat's side of
    // it.
    diver->transform()->SetPosition({0, 60, 0});
    auto* in = diver->AddComponent<DiverInputs>();
    in->readDesktopActions = true;
    auto* boat = diver->AddComponent<DiveOffBoat>();
    std::vector<bool> fired;
    auto s = in->onFire.Subscribe([&](bool f) { fired.push_back(f); });
    // The pointer is moved and two frames run before the press, so that the press happens with the
    // pointer already resting on its target.
    InputTest::MoveMouse(c.at.x, c.at.y);
    te.Step(2);
    InputTest::PressMouse(0);
    te.Step();
    EXPECT_EQ(in->fire, c.expectFire) << c.name;
    EXPECT_EQ(boat->hasDived, c.expectFire) << c.name;
    // The drag of 40 by 20 pixels stays inside the button, which reaches 100 pixels sideways and
    // 50 up from its middle. The later release therefore still counts as a click.
    InputTest::MoveMouse(c.at.x + 40, c.at.y + 20);
    te.Step();
    if (!c.expectFire) {
      EXPECT_EQ(in->look, Vector2::zero) << c.name << ": a drag from a button turns nothing";
    }
    InputTest::MoveMouse(c.at.x, c.at.y);
    te.Step();
    InputTest::ReleaseMouse(0);
    te.Step();
    EXPECT_FALSE(in->fire) << c.name;
    EXPECT_EQ(clicks, c.expectClicks) << c.name;
    // A press taken by the button leaves the list empty: not even a false is raised on release.
    // This differs from a fire refused by the modifiers, which does raise the event with false.
    const std::vector<bool> expectedFires = c.expectFire ? std::vector<bool>{true, false} : std::vector<bool>{};
    EXPECT_EQ(fired, expectedFires) << c.name;
  }
}

/// A diver swimming with a character controller, its camera looking along +Z.
class Swimming : public ::testing::Test {
 protected:
  // Members are initialised in the order they are declared, so the rig with its engine has to come
  // before the objects created below it.
  DiverRig rig;
  GameObject* body = GameObject::Create("Diver");
  CharacterController* cc = body->AddComponent<CharacterController>();
  DiverInputs* in = body->AddComponent<DiverInputs>();
  ThirdPersonController* swim = nullptr;

  // The swim component is added after the camera and the body are in place, and gets its camera
  // and speed before the first frame runs. The camera sits two units behind the diver at the same
  // depth.
  void SetUp() override {
    rig.AddCamera({0, 40, -2});
    body->transform()->SetPosition({0, 40, 0});
    swim = body->AddComponent<ThirdPersonController>();
    swim->_mainCamera = rig.camera->gameObject();
    swim->SwimSpeed = 4;
    rig.te.Step();
  }
  Vector3 Pos() const { return body->transform()->position(); }
};

// Thirty steps make about one second, so a speed of 4 gives 4 units. Any build-up of speed would
// leave the diver short of that. With the camera looking along +Z, input to the right means world
// +X.
TEST_F(Swimming, SwimsAtItsSpeedRelativeToTheCameraWithNoAcceleration) {
  in->MoveInput({1, 0});
  rig.te.Step(30);
  EXPECT_NEAR(Pos().x, 4, 0.2);
  EXPECT_NEAR(Pos().z, 0, 0.05);
  EXPECT_NEAR(Pos().y, 40, 0.05) << "no input moves only vertically; a move keeps the depth";
}

TEST_F(Swimming, RisingStopsJustUnderTheSurfaceAndUpOrDownClearsTheFrameInputs) {
  // The start is only 0.1 below the stop, so ten frames of rising would carry the diver past it if
  // the height were not limited.
  body->transform()->SetPosition({0, 56.1f, 0});
  in->MoveUpInput(true);
  in->MoveInput({0, 1});
  rig.te.Step(10);
  EXPECT_NEAR(Pos().y, 56.2f, 0.08) << "rising stops at 56.2";
  EXPECT_NEAR(Pos().z, 0, 1e-3) << "holding up clears the move";
  in->MoveUpInput(false);
  in->MoveDownInput(true);
  // Fifteen steps are half a second, so sinking by 1 means 2 units a second, half of SwimSpeed.
  rig.te.Step(15);
  EXPECT_NEAR(Pos().y, 56.2f - 1, 0.1);
}

TEST_F(Swimming, ADrowningMultiplierOfZeroStopsSwimmingWhileTheDriftSinks) {
  // The first argument multiplies the swimming and the second is a vertical speed: over one second
  // the input moves nothing and the drift lowers the body by 1.75.
  swim->SetExternalMovement(0, -1.75f);
  in->MoveInput({0, 1});
  rig.te.Step(30);
  EXPECT_NEAR(Pos().z, 0, 1e-3);
  EXPECT_NEAR(Pos().y, 40 - 1.75f, 0.1);
}

TEST_F(Swimming, TheLookDoesNothingInTheFirstTwoSecondsThenTurnsTheBody) {
  in->LookInput({10, 0});
  rig.te.Step(10);
  EXPECT_NEAR(body->transform()->eulerAngles().y, 0, 1e-3);
  // The frames so far cover well under a second, so two more seconds end the initial wait. The
  // look is then sent afresh, and the same input that did nothing before now turns the body.
  rig.te.Advance(2);
  in->LookInput({10, 0});
  rig.te.Step(5);
  EXPECT_GT(body->transform()->eulerAngles().y, 0.5f);
}

/// The water view: a camera moved across the lake's surface at 56 during a dive.
class WaterView : public ::testing::Test {
 protected:
  DiverRig rig;
  ChangePlayerView* view = GameObject::Create("View")->AddComponent<ChangePlayerView>();
  GameObject* top = GameObject::Create("WaterTop");
  GameObject* bottom = GameObject::Create("WaterBottom");
  std::vector<bool> crossings;
  // Declared after crossings, because the callback writes to that list.
  Subscription s = ChangePlayerView::isUpperWater.Subscribe([this](bool up) { crossings.push_back(up); });

  void SetUp() override {
    // The render settings are global, so fog left on by an earlier test would otherwise show up in
    // the checks here.
    RenderSettings::Reset();
    rig.AddCamera({0, 60, 0});
    rig.gm->onHunting = true;
    view->water_top = top->transform();
    view->water_bottom = bottom->transform();
    view->onStart(0);
  }
  // The view notices a new height only when a frame runs, so each move is followed by one step.
  void CameraAt(float y) {
    rig.gm->MainCamera->SetPosition({0, y, 0});
    rig.te.Step();
  }
};

TEST_F(WaterView, EachCrossingIsAnnouncedOnceAndSwitchesTheSurfaces) {
  CameraAt(60);
  EXPECT_EQ(crossings, (std::vector<bool>{true})) << "the first frame above raises the surfacing";
  CameraAt(56);
  EXPECT_EQ(crossings.size(), 1u) << "exactly at the surface nothing changes";
  // Passing the first ten seconds before going under lets the fog come on with the crossing
  // itself.
  rig.te.Advance(10);
  CameraAt(55.9f);
  EXPECT_EQ(crossings, (std::vector<bool>{true, false}));
  EXPECT_TRUE(bottom->activeSelf());
  EXPECT_FALSE(top->activeSelf());
  EXPECT_TRUE(RenderSettings::fog()) << "fog under water after the first 10 s";
  CameraAt(50);
  EXPECT_EQ(crossings.size(), 2u);
}

TEST_F(WaterView, ADiveInTheFirstTenSecondsGetsItsFogOnceTheyAreOver) {
  CameraAt(60);
  CameraAt(50);
  EXPECT_FALSE(RenderSettings::fog()) << "the start-up's fog stands for the first ten seconds";
  EXPECT_TRUE(bottom->activeSelf()) << "the surfaces switch at once";
  // The camera does not move here, so the fog comes on without a new crossing.
  rig.te.Advance(10);
  EXPECT_TRUE(RenderSettings::fog());
}

TEST_F(WaterView, TheFirstLakeAfterStartUpAnnouncesItsCrossingsToo) {
  // The start-up loads the first lake without the dive cycle's flag; the running oxygen clock
  // stands for that dive, so that its surfacings refill.
  rig.gm->onHunting = false;
  CameraAt(60);
  EXPECT_TRUE(crossings.empty()) << "no dive, no clock: nothing to announce";
  // With the clock present, the same height of 60 is now announced as a surfacing. The silent
  // frame before it did not use up that announcement.
  PlayerHealth* health = rig.AddHealth();
  CameraAt(60);
  EXPECT_FALSE(health->isPlayerInWater);
  CameraAt(50);
  EXPECT_EQ(crossings, (std::vector<bool>{true, false}));
  EXPECT_TRUE(health->isPlayerInWater);
}

TEST_F(WaterView, ADiveEndingUnderWaterRaisesNothingAndTheNextDiveAnnouncesGoingUnderAgain) {
  CameraAt(60);
  CameraAt(50);
  ASSERT_EQ(crossings, (std::vector<bool>{true, false}));
  // Ending the dive both raises the event and clears the flag. The view then forgets which side it
  // was on, which is why the next dive gives a second false with no true between them.
  DiverWorldEvents::onHunting(false);
  rig.gm->onHunting = false;
  CameraAt(50);
  EXPECT_EQ(crossings.size(), 2u);
  rig.gm->onHunting = true;
  CameraAt(50);
  EXPECT_EQ(crossings, (std::vector<bool>{true, false, false}));
}

}  // namespace

namespace {

TEST(DiverControls, TheTouchStickReachesTheMoveThroughItsDeadZoneAndTheModifiers) {
  TestEngine te;
  GameObject* root = GameObject::Create("TouchCanvas");
  auto* canvasRect = root->AddComponent<RectTransform>();
  // Anchors and pivot in the corner make the canvas span 0 to 1280 by 0 to 720, so the stick's
  // position can be given in plain screen coordinates.
  canvasRect->SetAnchors({0, 0}, {0, 0});
  canvasRect->SetPivot({0, 0});
  canvasRect->SetSizeDelta({1280, 720});
  root->AddComponent<Canvas>();
  GameObject* base = GameObject::Create("Stick", root->transform());
  auto* baseRect = base->AddComponent<RectTransform>();
  baseRect->SetAnchors({0, 0}, {0, 0});
  baseRect->SetAnchoredPosition({200, 200});
  baseRect->SetSizeDelta({200, 200});
  auto* stick = base->AddComponent<Joystick>();
  GameObject* diver = GameObject::Create("Diver");
  auto* in = diver->AddComponent<DiverInputs>();
  auto* adapter = diver->AddComponent<TouchKitInputAdapter>();
  adapter->useLookInput = false;
  te.Step();
  Vector3 c[4];
  baseRect->GetWorldCorners(c);
  // Corners 0 and 2 lie diagonally opposite, so their average is the middle of the stick, from
  // which the pulls are measured.
  const Vector2 centre((c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2);

  struct Case {
    float pull, moveControl, expected;
  };
  // The stick is 200 wide, so a pull of 100 is full deflection. A pull of 5 falls inside the dead
  // zone and gives 0, while 50 at a control of 0.5 gives 0.5 * 0.5 = 0.25.
  for (const Case k : {Case{5, 1, 0}, Case{100, 1, 1}, Case{100, 0.5f, 0.5f}, Case{50, 0.5f, 0.25f}}) {
    in->ResetControlModifiers();
    in->SetControlModifiers(k.moveControl, 1, false);
    stick->Press(centre, 1);
    stick->Move(centre + Vector2(0, k.pull), 1);
    te.Step(2);
    EXPECT_NEAR(in->move.y, k.expected, 1e-3) << "pull " << k.pull << " at control " << k.moveControl;
    // Letting go and stepping once returns the move to zero before the next case, and the check
    // after the loop relies on the same step.
    stick->Release(1);
    te.Step();
  }
  EXPECT_EQ(in->move, Vector2::zero) << "a released stick stops the diver";
}

}  // namespace
