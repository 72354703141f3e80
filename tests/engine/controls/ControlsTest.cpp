/*
 * Puts a joystick, a touch pad and a fire button on a 1280x720 canvas and checks what the game
 * then reads from Input. MakeRig builds the controls. Tests either call them directly, send
 * pointer events to their handlers, or queue actions in Fingers, which runs them in the input
 * phase of the next frame. That phase matters for the touch pad, whose deltas last one frame and
 * have to be there when AxisReader reads them in Update.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/controls/ButtonHandler.h"
#include "engine/controls/Joystick.h"
#include "engine/controls/TouchControls.h"
#include "engine/controls/TouchPad.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

// Fingers act where the UI delivers pointer events: in the input phase, after the devices are read.
class Fingers : public EngineSystem {
 public:
  // Actions waiting for the next input phase. All those queued before one Step run in that single
  // frame, in the order they were added.
  std::vector<std::function<void()>> next;
  void OnInput() override {
    // The list is taken out before it runs, so an action may queue another one, which then waits
    // for the following frame. The clear is needed because a moved-from vector has unspecified
    // contents.
    auto now = std::move(next);
    next.clear();
    for (auto& f : now) f();
  }
};

// Records what the game would read in its Update.
class AxisReader : public Component {
 public:
  // Gets one entry per frame, so the index tells which Step it came from.
  std::vector<Vector2> look;
  void Update() override { look.push_back({Input::GetAxis("Mouse X"), Input::GetAxis("Mouse Y")}); }
};

// Anchors at the parent's lower left corner and a pivot in the middle make anchoredPosition the
// centre of the rectangle, measured from that corner.
RectTransform* Rect(const char* name, Transform* parent, Vector2 anchoredPosition, Vector2 size) {
  GameObject* go = GameObject::Create(name, parent);
  auto* rt = go->AddComponent<RectTransform>();
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetPivot({0.5f, 0.5f});
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(anchoredPosition);
  return rt;
}

// An overlay canvas covering a 1280x720 screen, with the controls under a TouchControls root.
struct Rig {
  RectTransform* canvas = nullptr;
  TouchControls* controls = nullptr;
  Joystick* stick = nullptr;
  RectTransform* knob = nullptr;
  TouchPad* pad = nullptr;
  ButtonHandler* fire = nullptr;
  // Not set by MakeRig; a test fills it in after the first Step.
  Vector2 stickCentre;
};

// Averages two opposite corners, 0 and 2. The stick covers 100 to 300 on both axes, so its centre
// comes out at 200, 200.
Vector2 Centre(const RectTransform* rt) {
  Vector3 c[4];
  rt->GetWorldCorners(c);
  return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

Rig MakeRig() {
  Rig r;
  BuildScope scope;
  GameObject* root = GameObject::Create("TouchCanvas");
  r.canvas = root->AddComponent<RectTransform>();
  r.canvas->SetAnchors({0, 0}, {0, 0});
  r.canvas->SetPivot({0, 0});
  r.canvas->SetSizeDelta({1280, 720});
  root->AddComponent<Canvas>();
  r.controls = root->AddComponent<TouchControls>();
  RectTransform* base = Rect("Stick", r.canvas, {200, 200}, {200, 200});
  r.stick = base->gameObject()->AddComponent<Joystick>();
  // 100, 100 is the middle of the 200 unit base and therefore the knob's rest position, which the
  // tests compare against.
  r.knob = Rect("Knob", base, {100, 100}, {80, 80});
  r.stick->handle = r.knob;
  // Covers x from 640 to 1280 over the full height, the right half of the screen. The fire button
  // made after it lies inside this area.
  RectTransform* look = Rect("Look", r.canvas, {960, 360}, {640, 720});
  r.pad = look->gameObject()->AddComponent<TouchPad>();
  RectTransform* fire = Rect("Fire", r.canvas, {1150, 150}, {120, 120});
  r.fire = fire->gameObject()->AddComponent<ButtonHandler>();
  // The name under which the tests read the button from Input.
  r.fire->Name = "Fire1";
  return r;
}

TEST(JoystickAxes, PullAgainstRangeGivesAxisValues) {
  struct Case {
    Vector2 offset;
    Vector2 value;
  };
  // The default range is 100 canvas units; the dead zone is a tenth of it.
  const std::vector<Case> cases = {
      {{200, 0}, {1, 0}},     {{0, 50}, {0, 0.5f}},  {{-100, 0}, {-1, 0}},
      {{5, 5}, {0, 0}},       {{100, 100}, {0.7071f, 0.7071f}}, {{0, -30}, {0, -0.3f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.offset.x << "," << c.offset.y);
    TestEngine te;
    Rig r = MakeRig();
    te.Step();
    r.stickCentre = Centre(r.stick->gameObject()->GetComponent<RectTransform>());
    r.stick->Press(r.stickCentre, 3);
    // The finger id has to match the one given to Press, or the move is ignored.
    r.stick->Move(r.stickCentre + c.offset, 3);
    te.Step();
    EXPECT_NEAR(Input::GetAxis("Horizontal"), c.value.x, 1e-3f);
    EXPECT_NEAR(Input::GetAxis("Vertical"), c.value.y, 1e-3f);
    // The knob shows the clamped value, not the finger: with a pull of 200 it stops 100 from its
    // rest position, and inside the dead zone it stays at rest.
    EXPECT_LT(Vector2::Distance(r.knob->anchoredPosition(), Vector2(100, 100) + c.value * 100), 0.1f);
  }
}

TEST(JoystickAxes, ReleaseReturnsToCentre) {
  TestEngine te;
  Rig r = MakeRig();
  te.Step();
  const Vector2 centre = Centre(r.stick->gameObject()->GetComponent<RectTransform>());
  r.stick->Press(centre, 1);
  r.stick->Move(centre + Vector2(0, 80), 1);
  r.stick->Move(centre + Vector2(80, 0), 2);  // another finger cannot steal the stick
  te.Step();
  // 80 of the 100 unit range, from finger 1 alone; the sideways move came from finger 2.
  EXPECT_NEAR(Input::GetAxis("Vertical"), 0.8f, 1e-3f);
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
  r.stick->Release(1);
  te.Step();
  EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
  EXPECT_EQ(r.knob->anchoredPosition(), Vector2(100, 100));
  EXPECT_FALSE(r.stick->pressed());
}

TEST(JoystickAxes, GlidesBackAtItsReturnSpeed) {
  TestEngine te;
  Rig r = MakeRig();
  // With a return speed set, letting go no longer centres the stick within one frame, as it does
  // with the default in the test above.
  r.stick->returnSpeed = 3;
  te.Step();
  const Vector2 centre = Centre(r.stick->gameObject()->GetComponent<RectTransform>());
  r.stick->Press(centre);
  r.stick->Move(centre + Vector2(100, 0));
  r.stick->Release();
  // Two frames are a fifteenth of a second, long enough to have started back but not to have
  // arrived. Half a second later the axis must be exactly 0, without overshooting.
  te.Step(2);
  const float gliding = Input::GetAxis("Horizontal");
  EXPECT_GT(gliding, 0.0f);
  EXPECT_LT(gliding, 1.0f);
  te.Advance(0.5);
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

TEST(JoystickAxes, FollowsPointerEventsFromTheUi) {
  TestEngine te;
  Rig r = MakeRig();
  te.Step();
  const Vector2 centre = Centre(r.stick->gameObject()->GetComponent<RectTransform>());
  PointerEventData data;
  data.pointerId = 0;
  data.position = centre;
  // The handlers are called in the order the UI uses for a touch: down, potential drag, drag, up.
  // No frame is stepped in between, so the raw axis has to change as soon as a handler runs.
  ExecuteEvents::Execute<IPointerDownHandler>(r.stick->gameObject(), [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
  ExecuteEvents::Execute<IInitializePotentialDragHandler>(
      r.stick->gameObject(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
  EXPECT_FALSE(data.useDragThreshold) << "the stick follows the finger from the first pixel";
  data.position = centre + Vector2(-60, 0);
  ExecuteEvents::Execute<IDragHandler>(r.stick->gameObject(), [&](IDragHandler& h) { h.OnDrag(data); });
  EXPECT_NEAR(Input::GetAxisRaw("Horizontal"), -0.6f, 1e-3f);
  ExecuteEvents::Execute<IPointerUpHandler>(r.stick->gameObject(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
}

TEST(TouchPadLook, DragGivesLookDeltasForThatFrameOnly) {
  TestEngine te;
  Rig r = MakeRig();
  auto* reader = GameObject::Create("Reader")->AddComponent<AxisReader>();
  auto& fingers = te.engine().GetSystem<Fingers>();
  te.Step();
  fingers.next.push_back([&] { r.pad->Press({900, 300}, 0); });
  te.Step();
  // Both moves fall in one frame and must add up: 20 + 10 across and 5 + 5 down. At a scale of 0.1
  // that reads as 3 and -1.
  fingers.next.push_back([&] {
    r.pad->Move({920, 295}, 0);
    r.pad->Move({930, 290}, 0);
  });
  // The first of these two frames carries the drag; in the second the finger rests, and the delta
  // must be back at 0.
  te.Step(2);
  fingers.next.push_back([&] { r.pad->Release(0); });
  te.Step();
  // One entry for each Step so far: the first frame, the press, the drag, the still finger and the
  // release.
  ASSERT_EQ(reader->look.size(), 5u);
  EXPECT_EQ(reader->look[2], Vector2(3, -1)) << "30 px right and 10 down at the mouse's scale";
  EXPECT_EQ(reader->look[3], Vector2(0, 0)) << "a still finger does not keep turning the view";
  EXPECT_EQ(reader->look[4], Vector2(0, 0));
}

TEST(ButtonHandlerPress, HoldsTheNamedButtonWhilePressed) {
  TestEngine te;
  Rig r = MakeRig();
  std::vector<bool> states;
  auto sub = r.fire->stateChanged.Subscribe([&](bool s) { states.push_back(s); });
  te.Step();
  PointerEventData data;
  r.fire->OnPointerDown(data);
  te.Step();
  // Down is true only in the first frame after the press, while GetButton stays true until the
  // release.
  EXPECT_TRUE(Input::GetButtonDown("Fire1"));
  EXPECT_TRUE(Input::GetButton("Fire1"));
  te.Step();
  EXPECT_FALSE(Input::GetButtonDown("Fire1"));
  EXPECT_TRUE(Input::GetButton("Fire1"));
  r.fire->OnPointerUp(data);
  te.Step();
  EXPECT_TRUE(Input::GetButtonUp("Fire1"));
  EXPECT_FALSE(Input::GetButton("Fire1"));
  // Holding the button for a second frame reports nothing, so there is one event for the press and
  // one for the release.
  EXPECT_EQ(states, (std::vector<bool>{true, false}));
}

TEST(TouchControlsVisibility, HidingLetsGoOfEverything) {
  TestEngine te;
  Rig r = MakeRig();
  te.Step();
  const Vector2 centre = Centre(r.stick->gameObject()->GetComponent<RectTransform>());
  r.stick->Press(centre);
  r.stick->Move(centre + Vector2(0, 100));
  r.fire->SetDownState();
  te.Step();
  ASSERT_EQ(Input::GetAxis("Vertical"), 1.0f);
  ASSERT_TRUE(Input::GetButton("Fire1"));

  // Hiding happens with the stick pulled and the button held. No release can arrive from a hidden
  // control, so hiding itself has to reset them, or the player would keep walking and shooting.
  r.controls->SetVisible(false);
  te.Step();
  EXPECT_FALSE(r.controls->visible());
  EXPECT_FALSE(r.stick->gameObject()->activeInHierarchy());
  EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
  EXPECT_FALSE(Input::GetButton("Fire1"));
  // The hidden controls can still be found, which a caller needs in order to show them again.
  EXPECT_EQ(TouchControls::Find(), r.controls);

  r.controls->SetVisible(true);
  te.Step();
  EXPECT_TRUE(r.fire->gameObject()->activeInHierarchy());
  EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f) << "shown again, the stick starts at rest";
}

}  // namespace

namespace {

TEST(JoystickAxes, DrivenThroughTheEventSystem) {
  TestEngine te;
  Rig r = MakeRig();
  // Only in this test is the target found from the pointer's screen position, and only here does
  // the stick carry an Image.
  r.stick->gameObject()->AddComponent<Image>();
  auto& fingers = te.engine().GetSystem<Fingers>();
  te.Step();
  const Vector2 centre = Centre(r.stick->gameObject()->GetComponent<RectTransform>());
  // The press and the first small move are queued together and run in the same frame.
  fingers.next.push_back([&] { EventSystem::current()->ProcessPointer(0, centre, EventSystem::PointerAction::Down); });
  fingers.next.push_back([&] {
    EventSystem::current()->ProcessPointer(0, centre + Vector2(0, 3), EventSystem::PointerAction::Move);
  });
  te.Step();
  EXPECT_TRUE(r.stick->pressed());
  EXPECT_NEAR(Input::GetAxisRaw("Vertical"), 0.0f, 1e-3f) << "3 units is inside the dead zone";
  fingers.next.push_back([&] {
    EventSystem::current()->ProcessPointer(0, centre + Vector2(0, 40), EventSystem::PointerAction::Move);
  });
  te.Step();
  EXPECT_NEAR(Input::GetAxisRaw("Vertical"), 0.4f, 1e-3f) << "the stick moves before the drag threshold";
  // The finger lifts while still 40 units off centre, so the return to 0 comes from the release
  // and not from the position.
  fingers.next.push_back([&] {
    EventSystem::current()->ProcessPointer(0, centre + Vector2(0, 40), EventSystem::PointerAction::Up);
  });
  te.Step();
  EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0.0f);
}

}  // namespace
