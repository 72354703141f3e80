/*
 * Feeds key, mouse, touch, text and scripted events in between frames and reads back what the
 * Input queries report after each step. Events show only once the engine has stepped, so every
 * test sends first, steps, then reads. Most tests build their own engine so that no held key or
 * logged error is carried over. The cases fix how long each state lasts, how axes combine and how
 * bad names or script lines are reported.
 */
#include "engine/input/InputTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "engine/testing/TestEngine.h"

namespace {

// Presses then releases one input, and reads back held / down / up after every frame.
struct OneFrameCase {
  const char* name;
  std::function<void(bool down)> drive;
  std::function<bool()> held, down, up;
};

TEST(InputFrames, DownAndUpHoldForExactlyOneFrame) {
  // Outlives the loop because one case's lambda holds it by reference. The key case reads the same
  // "Jump" name, so both ways of pressing it are checked through the same queries.
  VirtualButton virtualJump("Jump");
  const std::vector<OneFrameCase> cases = {
      {"key", [](bool d) { InputDriver::KeyEvent(KeyCode::W, d); }, [] { return Input::GetKey(KeyCode::W); },
       [] { return Input::GetKeyDown(KeyCode::W); }, [] { return Input::GetKeyUp(KeyCode::W); }},
      {"mouse button", [](bool d) { InputDriver::MouseButton(1, d); }, [] { return Input::GetMouseButton(1); },
       [] { return Input::GetMouseButtonDown(1); }, [] { return Input::GetMouseButtonUp(1); }},
      {"named button from its key", [](bool d) { InputDriver::KeyEvent(KeyCode::Space, d); },
       [] { return Input::GetButton("Jump"); }, [] { return Input::GetButtonDown("Jump"); },
       [] { return Input::GetButtonUp("Jump"); }},
      {"virtual button", [&](bool d) { d ? virtualJump.Pressed() : virtualJump.Released(); },
       [] { return Input::GetButton("Jump"); }, [] { return Input::GetButtonDown("Jump"); },
       [] { return Input::GetButtonUp("Jump"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestEngine te;
    std::string trace;
    auto read = [&] {
      trace += c.held() ? 'H' : '-';
      trace += c.down() ? 'D' : '-';
      trace += c.up() ? 'U' : '-';
      trace += ' ';
    };
    c.drive(true);
    for (int i = 0; i < 3; ++i) {
      te.Step();
      read();
    }
    c.drive(false);
    for (int i = 0; i < 2; ++i) {
      te.Step();
      read();
    }
    // One group for each frame: the press shows as down only in the first of three held frames,
    // the release as up only in the first frame after it.
    EXPECT_EQ(trace, "HD- H-- H-- --U --- ");
  }
}

TEST(InputFrames, PressAndReleaseBetweenTwoFramesStillShowsBoth) {
  TestEngine te;
  InputTest::PressKey(KeyCode::E);
  // Both events fall before the same step. Down and up are each reported, while held tells the
  // final state, which is released.
  InputTest::ReleaseKey(KeyCode::E);
  te.Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::E));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::E));
  EXPECT_FALSE(Input::GetKey(KeyCode::E));
  EXPECT_TRUE(Input::anyKeyDown());
}

TEST(InputFrames, AutoRepeatIsNotANewPress) {
  TestEngine te;
  InputTest::PressKey(KeyCode::A);
  te.Step();
  // A second press with no release between, as a keyboard sends while a key is kept down.
  InputTest::PressKey(KeyCode::A);
  te.Step();
  EXPECT_TRUE(Input::GetKey(KeyCode::A));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
}

TEST(InputAxes, RawAxesFromKeys) {
  struct Case {
    std::vector<KeyCode> keys;
    float horizontal, vertical;
  };
  // Letters and arrows drive the same axes, and opposite keys held together cancel to 0.
  const std::vector<Case> cases = {
      {{KeyCode::D}, 1, 0},
      {{KeyCode::A}, -1, 0},
      {{KeyCode::RightArrow}, 1, 0},
      {{KeyCode::A, KeyCode::D}, 0, 0},
      {{KeyCode::W}, 0, 1},
      {{KeyCode::DownArrow}, 0, -1},
      {{KeyCode::S, KeyCode::LeftArrow}, -1, -1},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    // A new engine for each row, so keys pressed in one do not count in the next.
    TestEngine te;
    for (KeyCode k : cases[i].keys) InputTest::PressKey(k);
    te.Step();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), cases[i].horizontal);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), cases[i].vertical);
  }
}

TEST(InputAxes, SmoothedAxisGlidesToOneAndFallsBackToZero) {
  TestEngine te;
  InputTest::PressKey(KeyCode::D);
  // After three frames the value is on its way, neither 0 nor 1; half a second is enough to reach
  // 1 exactly.
  te.Step(3);
  const float early = Input::GetAxis("Horizontal");
  EXPECT_GT(early, 0.0f);
  EXPECT_LT(early, 1.0f);
  te.Advance(0.5);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);

  InputTest::ReleaseKey(KeyCode::D);
  te.Step(2);
  // Smoothing trails the key: two frames after the release GetAxis is still above 0 while
  // GetAxisRaw has already dropped.
  EXPECT_GT(Input::GetAxis("Horizontal"), 0.0f);
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
  te.Advance(0.5);
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

TEST(InputAxes, OppositeKeySnapsThroughZero) {
  TestEngine te;
  InputTest::PressKey(KeyCode::D);
  te.Advance(0.5);
  InputTest::ReleaseKey(KeyCode::D);
  InputTest::PressKey(KeyCode::A);
  // One frame is too short to glide down from 1, as the test above shows, so a value at or below 0
  // means the old side was dropped at once.
  te.Step();
  EXPECT_LE(Input::GetAxis("Horizontal"), 0.0f);
}

TEST(InputAxes, MouseAxesAreThisFramesMovementScaled) {
  TestEngine te;
  InputTest::MoveMouse(100, 100);
  te.Step();
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f) << "the first position is not a movement";
  InputTest::MoveMouse(110, 95);
  te.Step();
  // Ten pixels give 1.0 and five downwards give -0.5, a factor of 0.1. With no new movement the
  // next frame reads 0.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 1.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -0.5f);
  EXPECT_EQ(Input::mousePosition(), Vector3(110, 95, 0));
  te.Step();
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
}

TEST(InputAxes, VirtualAxisAddsToKeysAndStaysWithinRange) {
  TestEngine te;
  VirtualAxis stick("Horizontal");
  stick.Update(0.4f);
  te.Step();
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.4f);
  InputTest::PressKey(KeyCode::D);
  te.Step();
  // 0.4 from the stick plus 1 from the key would be 1.4; the sum is held to 1.
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
}

TEST(InputAxes, UnknownNamesLogOnceAndReadNothing) {
  TestEngine te;
  te.Step();
  EXPECT_EQ(Input::GetAxis("Nope"), 0.0f);
  EXPECT_EQ(Input::GetAxisRaw("Nope"), 0.0f);
  EXPECT_FALSE(Input::GetButton("Nope"));
  EXPECT_FALSE(Input::GetButtonDown("Nope"));
  // Four reads but two errors, one for the axis and one for the button: a name is reported once
  // per kind, whichever query asked.
  EXPECT_EQ(te.log().Count(Debug::LogType::Error), 2);
  EXPECT_TRUE(te.log().Contains("Input Axis Nope is not setup.", Debug::LogType::Error));
  EXPECT_TRUE(te.log().Contains("Input Button Nope is not setup.", Debug::LogType::Error));
}

// Writes each touch as finger, colon, phase and a space. The phase is used as an index, so the
// names must keep the order of the TouchPhase values.
std::string Phases() {
  std::string s;
  for (int i = 0; i < Input::touchCount(); ++i) {
    const Touch t = Input::GetTouch(i);
    static const char* names[] = {"began", "moved", "stationary", "ended", "canceled"};
    s += std::to_string(t.fingerId) + ":" + names[static_cast<int>(t.phase)] + " ";
  }
  return s;
}

TEST(InputTouches, PhasesFollowTheFinger) {
  TestEngine te;
  InputTest::Touch(3, TouchPhase::Began, 50, 60);
  te.Step();
  EXPECT_EQ(Phases(), "3:began ");
  // No event came for the finger, so it turns stationary by itself.
  te.Step();
  EXPECT_EQ(Phases(), "3:stationary ");
  InputTest::Touch(3, TouchPhase::Moved, 55, 70);
  InputTest::Touch(4, TouchPhase::Began, 200, 200);
  te.Step();
  EXPECT_EQ(Phases(), "3:moved 4:began ");
  // The change since the last frame: 55 - 50 and 70 - 60.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 10));
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(55, 70));
  InputTest::Touch(3, TouchPhase::Ended, 55, 70);
  InputTest::Touch(4, TouchPhase::Canceled, 200, 200);
  te.Step();
  EXPECT_EQ(Phases(), "3:ended 4:canceled ");
  // An ended or cancelled touch stays listed for one frame and is gone in the next.
  te.Step();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST(InputTouches, QuickTapBetweenFramesShowsBothEnds) {
  TestEngine te;
  InputTest::Touch(0, TouchPhase::Began, 10, 10);
  // Unlike a key, a touch has one phase per frame, so the end is held back until the following
  // step.
  InputTest::Touch(0, TouchPhase::Ended, 10, 10);
  te.Step();
  EXPECT_EQ(Phases(), "0:began ");
  te.Step();
  EXPECT_EQ(Phases(), "0:ended ");
  // Close to the last tap in both place and time, so it counts as the second of a double tap.
  InputTest::Touch(0, TouchPhase::Began, 12, 11);
  te.Step();
  EXPECT_EQ(Input::GetTouch(0).tapCount, 2);
}

TEST(InputText, TypedCharactersLastOneFrame) {
  TestEngine te;
  InputTest::Type("hé");
  // Backspace joins the typed text as a \b character, after what was typed before it.
  InputTest::PressKey(KeyCode::Backspace);
  te.Step();
  EXPECT_EQ(Input::inputString(), "hé\b");
  te.Step();
  EXPECT_EQ(Input::inputString(), "");
}

TEST(InputScriptPlayer, EventsLandOnTheirFrames) {
  TestEngine te;
  // The lines are out of order on purpose: the frame number decides when an event lands, not its
  // place in the text.
  InputTest::PlayScript(
      "# a short dive\n"
      "3 key down W\n"
      "5 key up W\n"
      "4 axis Mouse X 0.5\n"
      "6 axis Mouse X 0\n"
      "2 touch 0 began 50 60\n"
      "7 button Fire1 down\n");
  std::vector<std::string> seen;
  for (int i = 0; i < 8; ++i) {
    te.Step();
    const auto f = std::to_string(Time::frameCount());
    if (Input::GetKeyDown(KeyCode::W)) seen.push_back(f + " W down");
    if (Input::GetKeyUp(KeyCode::W)) seen.push_back(f + " W up");
    if (Input::GetAxis("Mouse X") != 0) seen.push_back(f + " look");
    if (Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began) seen.push_back(f + " touch");
    if (Input::GetButtonDown("Fire1")) seen.push_back(f + " fire");
  }
  // The axis keeps 0.5 from frame 4 until frame 6 sets it to 0, so "look" appears twice. Within a
  // frame the order is that of the checks above, which puts "5 W up" before "5 look".
  const std::vector<std::string> expected = {"2 touch", "3 W down", "4 look", "5 W up", "5 look", "7 fire"};
  EXPECT_EQ(seen, expected);
}

TEST(InputScriptPlayer, BadLinesAreLoggedWithTheirNumberAndSkipped) {
  TestEngine te;
  Debug::LogCapture& log = te.log();
  const InputScript script = InputScript::Parse(
      "1 key down W\n"
      "two key down W\n"
      "\n"
      "3 key down Nokey\n"
      "4 wiggle\n"
      "5 touch 0 hover 1 2\n"
      "6 key tap Space\n",
      "run.txt");
  // One entry from the first line and two from the tap, pressed on frame 6 and released on frame
  // 7. The blank line is no error but still counts in the numbering, so the bad ones are 2, 4, 5
  // and 6.
  ASSERT_EQ(script.entries().size(), 3u);
  EXPECT_EQ(script.entries()[1].frame, 6);
  EXPECT_EQ(script.entries()[2].frame, 7);
  EXPECT_FALSE(script.entries()[2].event.down);
  EXPECT_EQ(log.Count(Debug::LogType::Error), 4);
  EXPECT_TRUE(log.ContainsSubstring("run.txt line 2:"));
  EXPECT_TRUE(log.ContainsSubstring("run.txt line 4:"));
  EXPECT_TRUE(log.ContainsSubstring("run.txt line 5:"));
  EXPECT_TRUE(log.ContainsSubstring("run.txt line 6:"));
}

TEST(InputFocus, LosingFocusReleasesHeldKeys) {
  TestEngine te;
  InputTest::PressKey(KeyCode::W);
  te.Step();
  // No release is sent for the key; losing focus alone must produce it, with an up on the next
  // frame.
  InputDriver::Focus(false);
  te.Step();
  EXPECT_FALSE(Input::GetKey(KeyCode::W));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
}

}  // namespace
