/*
 * Drives the event system with made-up pointers, text and input devices, and checks which element
 * responds. Most tests build a canvas, call Settle so that rectangles exist, then send pointer
 * actions and read counters raised by listeners. Hit testing comes first: sorting order, siblings,
 * groups, masks and empty rectangles. The later tests use the hits for buttons, scrolling, sliders
 * and text fields. The listeners write to locals of the test, so a canvas must not be clicked
 * after its counters are gone.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/input/InputTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

using EventTest = UiTest;

// A full-screen canvas holding one 200x200 button at the screen's centre.
struct Layer {
  UiNode canvas;
  UiNode button;
};
// The listener keeps the raw pointer, so the counter must outlive the canvas. On the fixture's
// screen the button covers x 860 to 1060 and y 440 to 640, which means two layers overlap
// completely.
Layer MakeLayer(const std::string& name, int order, int* clicks) {
  auto canvas = UiBuilder::Canvas(name, order);
  auto button = UiBuilder::Button(canvas, name + "Button", "", 20, [clicks] { ++*clicks; }).Size(200, 200);
  return {canvas, button};
}

TEST_F(EventTest, ClicksGoToTheTopmostTakerOfThePointer) {
  struct Case {
    const char* name;
    int lowOrder, highOrder;
    bool highBlocks;       // the high layer's group blocks raycasts
    bool highInteractable; // the high layer's group lets its button respond
    int expectLow, expectHigh;
  };
  // In the last case neither counter moves: the switched-off button ignores the click, but its
  // group still stops it from reaching the layer below.
  const Case cases[] = {
      {"higher order on top", 0, 5, true, true, 0, 1},
      {"order decides, not creation", 5, 0, true, true, 1, 0},
      {"a group that lets rays through", 0, 5, false, true, 1, 0},
      {"a switched-off group still blocks", 0, 5, true, false, 0, 0},
  };
  for (const Case& c : cases) {
    int low = 0, high = 0;
    Layer a = MakeLayer("Low", c.lowOrder, &low);
    Layer b = MakeLayer("High", c.highOrder, &high);
    // Only the second layer gets a group; the first keeps the default behaviour in every case.
    auto* group = b.canvas.Add<CanvasGroup>();
    group->SetBlocksRaycasts(c.highBlocks);
    group->SetInteractable(c.highInteractable);
    Settle();
    Click({960, 540});
    EXPECT_EQ(low, c.expectLow) << c.name;
    EXPECT_EQ(high, c.expectHigh) << c.name;
    // Both layers go before the next case, and the extra frame lets the removal take effect.
    // Otherwise old buttons would compete for the same point.
    Destroy(a.canvas.gameObject());
    Destroy(b.canvas.gameObject());
    Settle();
  }
}

TEST_F(EventTest, LaterSiblingsAndSwitchedOffObjectsDecideTheHit) {
  int first = 0, second = 0;
  auto canvas = UiBuilder::Canvas("Canvas");
  UiBuilder::Button(canvas, "First", "", 20, [&] { ++first; }).Size(200, 200);
  auto top = UiBuilder::Button(canvas, "Second", "", 20, [&] { ++second; }).Size(200, 200);
  Settle();
  Click({960, 540});
  EXPECT_EQ(second, 1);
  EXPECT_EQ(first, 0);
  // With its graphic no longer a raycast target, the upper button lets the pointer through to its
  // sibling.
  top.image()->SetRaycastTarget(false);
  Click({960, 540});
  EXPECT_EQ(first, 1);
  // The raycast target is restored first, so being inactive is the only reason left for the next
  // miss.
  top.Active(true).image()->SetRaycastTarget(true);
  top.Active(false);
  Click({960, 540});
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 1);
  // The click has ended, yet the pointer still rests on a button. Only moving to an empty point
  // clears this.
  EXPECT_TRUE(events().IsPointerOverGameObject());
  Click({10, 10});
  EXPECT_FALSE(events().IsPointerOverGameObject());
}

// An element with no area covers no point: a collapsed element over a button must neither take
// its click nor count as UI anywhere else on the screen.
TEST_F(EventTest, ElementsWithoutAreaTakeNoPointer) {
  struct Case {
    const char* name;
    float width, height;
  };
  const Case cases[] = {{"zero size", 0, 0}, {"zero width", 0, 300}, {"zero height", 300, 0}};
  for (const Case& c : cases) {
    int clicks = 0;
    auto canvas = UiBuilder::Canvas("Canvas");
    UiBuilder::Button(canvas, "Button", "", 20, [&] { ++clicks; }).Size(200, 200);
    // Added after the button, so it would win the hit if it covered the point. Its centre is the
    // clicked point, which therefore lies exactly on the collapsed line or dot.
    UiBuilder::Panel(canvas, "Flat").Image("").Size(c.width, c.height);
    Settle();
    Click({960, 540});
    EXPECT_EQ(clicks, 1) << c.name;
    // Asks about a point directly, without moving a pointer there.
    EXPECT_FALSE(events().IsPointerOverGameObjectAt({10, 10})) << c.name;
    Destroy(canvas.gameObject());
    Settle();
  }
}

TEST_F(EventTest, MaskedChildrenCannotBeHitOutsideTheMask) {
  int clicks = 0;
  auto canvas = UiBuilder::Canvas("Canvas");
  auto window = UiBuilder::Panel(canvas, "Window").Size(100, 100);
  window.Add<RectMask2D>();
  UiBuilder::Button(window, "Wide", "", 20, [&] { ++clicks; }).Size(400, 100);
  Settle();
  // The button is 400 wide and spans x 760 to 1160, but the window shows only 910 to 1010. This
  // point is on the button and outside the mask.
  Click({1100, 540});
  EXPECT_EQ(clicks, 0);
  Click({960, 540});
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventTest, AButtonThatDestroysItselfWhenClickedRunsItsListenersOnce) {
  int clicks = 0;
  auto canvas = UiBuilder::Canvas("Canvas");
  auto row = UiBuilder::Button(canvas, "Row", "Sell", 20).Size(200, 80);
  GameObject* rowObject = row.gameObject();
  row.button()->onClick.AddListener([&] {
    ++clicks;
    Destroy(rowObject);
  });
  // Added after the listener that destroys the row: it must still run, so one click counts two.
  row.button()->onClick.AddListener([&] { ++clicks; });
  Settle();
  Click({960, 540});
  EXPECT_EQ(clicks, 2);
  // Clicked again before any frame has run: the row is already marked for destruction and must not
  // respond.
  Click({960, 540});
  te.Step(2);
  Click({960, 540});
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(GameObject::Find("Row"), nullptr);
}

TEST_F(EventTest, ADisabledButtonShowsItsDisabledTintAndIgnoresClicks) {
  int clicks = 0;
  auto canvas = UiBuilder::Canvas("Canvas");
  auto b = UiBuilder::Button(canvas, "Buy", "", 20, [&] { ++clicks; }).Size(200, 80);
  b.button()->SetInteractable(false);
  Settle();
  Click({960, 540});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(b.image()->tint(), b.button()->colors().disabledColor);
  b.button()->SetInteractable(true);
  // Only the press is sent, so the tint can be read while the button is held. No frame runs in
  // between, so the tint must change at once.
  events().ProcessPointer(-1, {960, 540}, EventSystem::PointerAction::Down);
  EXPECT_EQ(b.image()->tint(), b.button()->colors().pressedColor);
  events().ProcessPointer(-1, {960, 540}, EventSystem::PointerAction::Up);
  EXPECT_EQ(clicks, 1);
}

// A 300x300 viewport over a column of 10 rows of 100, each row a button.
struct ScrollList {
  // Both pointers belong to the canvas's tree and are valid only while it lives.
  ScrollRect* scroll;
  RectTransform* content;
};
// The content hangs from the top edge of the view and takes its height from the rows. Its anchored
// y is therefore the distance scrolled: 0 at the first row and 1000 - 300 = 700 at the last.
ScrollList MakeList(UiNode& canvas, int* rowClicks) {
  auto view = UiBuilder::Panel(canvas, "Scroll").Size(300, 300).Image("", Color::gray);
  view.Add<RectMask2D>();
  auto content = UiBuilder::Panel(view, "Content")
                     .Anchor({0, 1}, {1, 1})
                     .Pivot({0.5f, 1})
                     .Pos(0, 0)
                     .Size(300, 0)
                     .Vertical(0)
                     .Fit(ContentSizeFitter::FitMode::Unconstrained, ContentSizeFitter::FitMode::PreferredSize);
  for (int i = 0; i < 10; ++i)
    UiBuilder::Button(content, "Row" + std::to_string(i), "", 20, [rowClicks] { ++*rowClicks; }).Element(-1, 100);
  auto* scroll = view.Add<ScrollRect>();
  scroll->SetContent(content.rect());
  scroll->SetHorizontal(false);
  // Without inertia the content stays where the drag leaves it, so positions can be checked right
  // after the release.
  scroll->SetInertia(false);
  return {scroll, content.rect()};
}

TEST_F(EventTest, DraggingMovesScrollContentWithoutClickingTheRowUnderThePointer) {
  int rowClicks = 0;
  auto canvas = UiBuilder::Canvas("Canvas");
  ScrollList list = MakeList(canvas, &rowClicks);
  Settle();
  EXPECT_EQ(list.scroll->contentSize().y, 1000);
  EXPECT_NEAR(list.scroll->verticalNormalizedPosition(), 1, 1e-4f);
  // The view covers y 390 to 690, so the drag ends just outside it and must still be followed.
  Drag({960, 500}, {960, 700});
  EXPECT_NEAR(list.content->anchoredPosition().y, 200, 0.5f);
  // The normalized position runs from 1 at the top to 0 at the bottom, over the 700 that can be
  // scrolled.
  EXPECT_NEAR(list.scroll->verticalNormalizedPosition(), 1 - 200.0f / 700, 1e-3f);
  EXPECT_EQ(rowClicks, 0);
  // Past the end the clamped content stops at the last row.
  list.scroll->SetMovementType(ScrollRect::MovementType::Clamped);
  // From 200, another 600 would reach 800; clamping holds it at 700.
  Drag({960, 400}, {960, 1000});
  EXPECT_NEAR(list.content->anchoredPosition().y, 700, 0.5f);
  EXPECT_NEAR(list.scroll->verticalNormalizedPosition(), 0, 1e-3f);
  list.scroll->SetVerticalNormalizedPosition(1);
  EXPECT_NEAR(list.content->anchoredPosition().y, 0, 0.5f);
  // An ordinary click must still work after the drags that were kept from clicking.
  Click({960, 540});
  EXPECT_EQ(rowClicks, 1);
}

TEST_F(EventTest, ElasticContentSpringsBackAfterAnOverDrag) {
  int rowClicks = 0;
  auto canvas = UiBuilder::Canvas("Canvas");
  ScrollList list = MakeList(canvas, &rowClicks);
  Settle();
  Drag({960, 600}, {960, 300});  // pulls the top of the list below the top of the view
  EXPECT_LT(list.content->anchoredPosition().y, -10);
  EXPECT_GT(list.content->anchoredPosition().y, -300);  // rubber-banded, not followed one to one
  // Gives the spring time to bring the content back to rest.
  te.Advance(1.5);
  EXPECT_NEAR(list.content->anchoredPosition().y, 0, 0.05f);
}

TEST_F(EventTest, TwoFingersDragTwoSlidersAtOnce) {
  auto canvas = UiBuilder::Canvas("Canvas");
  // The slider has no handle, only a fill whose right anchor follows the value.
  auto makeSlider = [&](const char* name, float y) {
    auto s = UiBuilder::Panel(canvas, name).Pos(0, y).Size(400, 40).Image("");
    auto fill = UiBuilder::Panel(s, "Fill").Stretch();
    auto* slider = s.Add<Slider>();
    slider->SetFillRect(fill.rect());
    return slider;
  };
  Slider* a = makeSlider("A", 200);
  Slider* b = makeSlider("B", -200);
  b->SetWholeNumbers(true);
  b->SetMaxValue(10);
  std::vector<float> seen;
  a->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
  Settle();
  // Slider A spans screen x 760..1160 at y 740, B the same at y 340.
  events().ProcessPointer(0, {860, 740}, EventSystem::PointerAction::Down);
  events().ProcessPointer(1, {1060, 340}, EventSystem::PointerAction::Down);
  // The pointer id ties each move to its own press. The small change in y must not matter to a
  // horizontal slider.
  events().ProcessPointer(0, {960, 745}, EventSystem::PointerAction::Move);
  events().ProcessPointer(1, {1130, 345}, EventSystem::PointerAction::Move);
  EXPECT_NEAR(a->value(), 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(b->value(), 9);  // 0.925 of 10, rounded
  EXPECT_NEAR(a->fillRect()->anchorMax().x, 0.5f, 1e-4f);
  // One change from the press, (860 - 760) / 400 = 0.25, and one from the move to 0.5.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_NEAR(seen[0], 0.25f, 1e-4f);
  events().ProcessPointer(0, {960, 745}, EventSystem::PointerAction::Up);
  events().ProcessPointer(1, {1130, 345}, EventSystem::PointerAction::Up);
  EXPECT_FALSE(events().IsPointerOverGameObject(0));
}

TEST_F(EventTest, InputFieldTakesTypingAfterAClickAndReportsTheEndOfTheEdit) {
  auto canvas = UiBuilder::Canvas("Canvas");
  auto box = UiBuilder::Panel(canvas, "Name").Size(400, 60).Image("");
  auto label = UiBuilder::Label(box, "Text", "", 24).Stretch();
  auto* field = box.Add<InputField>();
  field->SetTextComponent(label.text());
  field->SetCharacterLimit(5);
  std::vector<std::string> ended;
  field->onEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });
  Settle();
  // Nothing has focus yet, so the text is dropped.
  events().ProcessText("ignored");
  EXPECT_EQ(field->text(), "");
  Click({960, 540});
  EXPECT_TRUE(field->isFocused());
  // Six characters against a limit of five. The limit counts characters, not bytes: the five kept
  // ones take nine bytes in UTF-8.
  events().ProcessText("Щука!!");
  EXPECT_EQ(field->text(), "Щука!");
  // Each backspace removes a whole character, here "!" and then the two-byte "а". The label shows
  // the result.
  events().ProcessText("\b\b");
  EXPECT_EQ(label.text()->text(), "Щук");
  events().ProcessText("\n");
  EXPECT_FALSE(field->isFocused());
  ASSERT_EQ(ended, std::vector<std::string>{"Щук"});
  // Clicking elsewhere also ends an edit.
  Click({960, 540});
  Click({10, 10});
  EXPECT_EQ(ended.size(), 2u);
}

TEST_F(EventTest, TheMouseAndFingersOfTheInputDevicesPressButtons) {
  int clicks = 0;
  auto canvas = UiBuilder::Canvas("Canvas");
  UiBuilder::Button(canvas, "Play", "", 20, [&] { ++clicks; }).Size(200, 200);
  Settle();
  InputTest::MoveMouse(960, 540);
  // Device state is set first and read by the event system during the step, so the press and the
  // release each need a frame.
  InputTest::PressMouse(0);
  te.Step();
  EXPECT_TRUE(events().IsPointerOverGameObject());
  InputTest::ReleaseMouse(0);
  te.Step();
  EXPECT_EQ(clicks, 1);
  InputTest::Touch(3, TouchPhase::Began, 1000, 500);
  te.Step();
  InputTest::Touch(3, TouchPhase::Ended, 1000, 500);
  te.Step();
  EXPECT_EQ(clicks, 2);
  // A finger that slides off before lifting does not click.
  InputTest::Touch(4, TouchPhase::Began, 1000, 500);
  te.Step();
  InputTest::Touch(4, TouchPhase::Moved, 1500, 500);
  te.Step();
  InputTest::Touch(4, TouchPhase::Ended, 1500, 500);
  te.Step();
  EXPECT_EQ(clicks, 2);
}

}  // namespace
