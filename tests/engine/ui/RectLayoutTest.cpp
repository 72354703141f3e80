/*
 * Checks the rectangles that anchors, scalers, size fitters and layout groups produce, mostly in
 * screen pixels through ScreenRect. A test builds a tree, calls Settle or forces a rebuild, then
 * compares edges with sums worked out by hand. The y axis points up, so lists that start at the
 * top are measured downwards from yMax. On the fixture's 1920x1080 screen one canvas unit is one
 * pixel; the test that halves the screen shows the scale changing.
 */
#include <string>

#include "UiFixture.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"

namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, AnchorsPivotAndSizePlaceTheRectInItsParent) {
  struct Case {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected;  // in the parent's pixels, parent is 400x200 from (0,0)
  };
  // For "top right" the anchor is the parent's corner (400,200); the offset gives (395,195), and a
  // pivot of (1,1) puts the origin one full size lower at (295,145). When stretched, sizeDelta is
  // added to the parent's size: 400 - 20 = 380 and 200 - 40 = 160.
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {150, 75, 100, 50}},
      {"corner pivot", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
      {"top right", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {100, 50}, {295, 145, 100, 50}},
      {"stretch with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20, 380, 160}},
      {"stretch across the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {0, 170, 400, 30}},
  };
  auto canvas = UiBuilder::Canvas("Canvas");
  canvas.Get<CanvasScaler>()->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
  // Placed at the screen's origin, so screen pixels and the parent's pixels are the same numbers.
  auto parent = UiBuilder::Panel(canvas, "Parent").Anchor({0, 0}).Pivot({0, 0}).Pos(0, 0).Size(400, 200);
  for (const Case& c : cases) {
    // Children of earlier cases stay in the parent. With no layout group there, they do not move
    // one another.
    auto child = UiBuilder::Panel(parent, c.name);
    RectTransform* rt = child.rect();
    rt->SetAnchors(c.anchorMin, c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetAnchoredPosition(c.anchoredPosition);
    rt->SetSizeDelta(c.sizeDelta);
    Settle();
    const Rect got = ScreenRect(rt);
    EXPECT_NEAR(got.x, c.expected.x, 0.01f) << c.name;
    EXPECT_NEAR(got.y, c.expected.y, 0.01f) << c.name;
    EXPECT_NEAR(got.width, c.expected.width, 0.01f) << c.name;
    EXPECT_NEAR(got.height, c.expected.height, 0.01f) << c.name;
  }
}

TEST_F(LayoutTest, StretchedChildrenFollowTheirParentWhenItResizes) {
  auto canvas = UiBuilder::Canvas("Canvas");
  auto parent = UiBuilder::Panel(canvas, "Parent").Size(400, 200);
  auto fill = UiBuilder::Panel(parent, "Fill").Stretch(10, 10, 10, 10);
  auto corner = UiBuilder::Panel(fill, "Corner").Anchor({1, 1}).Pivot({1, 1}).Pos(0, 0).Size(20, 20);
  Settle();
  parent.Size(600, 300);
  // Read without another frame: a stretched rectangle follows its parent at once. Insets of 10 on
  // each side leave 600 - 20 by 300 - 20.
  EXPECT_EQ(fill.rect()->rect().size(), Vector2(580, 280));
  // The grandchild pinned to the top-right corner moves with it.
  const Rect before = ScreenRect(fill.rect());
  const Rect pinned = ScreenRect(corner.rect());
  EXPECT_NEAR(pinned.xMax(), before.xMax(), 0.01f);
  EXPECT_NEAR(pinned.yMax(), before.yMax(), 0.01f);
}

TEST_F(LayoutTest, ScreenPointMapsIntoARectOfAScaledOverlayCanvas) {
  Screen::SetSize(960, 540);  // half the reference: the canvas scale is 0.5
  auto canvas = UiBuilder::Canvas("Canvas");
  auto panel = UiBuilder::Panel(canvas, "Panel").Anchor({0, 0}).Pivot({0, 0}).Pos(100, 100).Size(200, 100);
  Settle();
  EXPECT_FLOAT_EQ(canvas.Get<Canvas>()->scaleFactor(), 0.5f);
  // The canvas keeps the reference size in its own units; only the scale factor takes in the
  // smaller screen.
  EXPECT_EQ(canvas.rect()->rect().size(), Vector2(1920, 1080));
  Vector2 local;
  // The panel's corner sits at canvas (100,100), which is screen (50,50); the middle at screen (100,75).
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(panel.rect(), {100, 75}, nullptr, local));
  // Local points are measured from the pivot, here the lower left corner: (100 - 50) / 0.5 = 100
  // and (75 - 50) / 0.5 = 50.
  EXPECT_NEAR(local.x, 100, 0.01f);
  EXPECT_NEAR(local.y, 50, 0.01f);
  // The panel covers screen x 50 to 150 and y 50 to 100, so these three points lie one pixel
  // inside or outside an edge.
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(panel.rect(), {51, 51}));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(panel.rect(), {49, 51}));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(panel.rect(), {151, 51}));
}

TEST_F(LayoutTest, SizeFitterGrowsATextWithALongerString) {
  auto canvas = UiBuilder::Canvas("Canvas");
  auto label = UiBuilder::Label(canvas, "Label", "Carp", 32)
                   .Fit(ContentSizeFitter::FitMode::PreferredSize, ContentSizeFitter::FitMode::PreferredSize);
  Text* text = label.text();
  // Without wrapping, a longer string can only widen the label, so the width shows whether the
  // fitter ran.
  text->SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
  Settle();
  const Vector2 shortSize = label.rect()->rect().size();
  EXPECT_GT(shortSize.x, 40);
  EXPECT_NEAR(shortSize.x, text->preferredWidth(), 0.01f);
  EXPECT_GT(shortSize.y, 30);
  text->SetText("Carp of the northern lake");
  Settle();
  const Vector2 longSize = label.rect()->rect().size();
  EXPECT_GT(longSize.x, shortSize.x * 3);
  // Still a single line, so the height must not change.
  EXPECT_NEAR(longSize.y, shortSize.y, 0.01f);
  text->SetText("Carp<br>Pike");
  Settle();
  // Two lines need about twice the height; 1.8 leaves room for line spacing.
  EXPECT_GT(label.rect()->rect().height, shortSize.y * 1.8f);
}

TEST_F(LayoutTest, VerticalGroupStacksChildrenWithSpacingAndPadding) {
  auto canvas = UiBuilder::Canvas("Canvas");
  auto list = UiBuilder::Panel(canvas, "List")
                  .Anchor({0, 1})
                  .Pivot({0, 1})
                  .Pos(0, 0)
                  .Size(300, 10)
                  .Vertical(8, RectOffset{5, 7, 10, 12})
                  .Fit(ContentSizeFitter::FitMode::Unconstrained, ContentSizeFitter::FitMode::PreferredSize);
  const float heights[] = {40, 60, 20};
  Settle();
  // Rows added now are placed by the rebuild asked for at once, before any frame runs.
  for (float h : heights) UiBuilder::Panel(list, "Row").Element(-1, h);
  LayoutRebuilder::ForceRebuildLayoutImmediate(list.rect());
  const Rect listRect = ScreenRect(list.rect());
  // Top padding, three rows with two gaps of 8, and bottom padding add up to 158.
  EXPECT_FLOAT_EQ(listRect.height, 10 + 40 + 8 + 60 + 8 + 20 + 12);
  // The first row's top edge lies below the top padding of 10. Each pass then moves down by one
  // row and one gap.
  float top = listRect.yMax() - 10;
  for (int i = 0; i < 3; ++i) {
    const Rect row = ScreenRect(static_cast<RectTransform*>(list.rect()->GetChild(i)));
    EXPECT_FLOAT_EQ(row.yMax(), top) << i;
    EXPECT_FLOAT_EQ(row.height, heights[i]) << i;
    EXPECT_FLOAT_EQ(row.xMin(), listRect.xMin() + 5) << i;
    // The group stretches rows to the width left by the side padding, 288.
    EXPECT_FLOAT_EQ(row.width, 300 - 5 - 7) << i;
    top -= heights[i] + 8;
  }
  // A row switched off leaves no gap once the frame's layout runs.
  list.rect()->GetChild(1)->gameObject()->SetActive(false);
  Settle();
  const Rect shrunk = ScreenRect(list.rect());
  // The hidden row takes its gap with it: 60 + 8 less than before, which leaves 90.
  EXPECT_FLOAT_EQ(shrunk.height, 10 + 40 + 8 + 20 + 12);
  // The pivot is at the top, so the list shrinks from below.
  EXPECT_FLOAT_EQ(shrunk.yMax(), listRect.yMax());
  // The third row moves up to where the second was, one row of 40 and one gap of 8 below the first
  // row's top.
  EXPECT_FLOAT_EQ(ScreenRect(static_cast<RectTransform*>(list.rect()->GetChild(2))).yMax(), listRect.yMax() - 10 - 48);
}

TEST_F(LayoutTest, WrappedTextRowsInAColumnTakeTheirMeasuredHeight) {
  auto canvas = UiBuilder::Canvas("Canvas");
  // The width is fixed at 200 and only the height is fitted. The height of wrapped text depends on
  // its width, so the rows need their width before they are measured.
  auto column = UiBuilder::Panel(canvas, "Column").Size(200, 10).Vertical(0).Fit(
      ContentSizeFitter::FitMode::Unconstrained, ContentSizeFitter::FitMode::PreferredSize);
  auto one = UiBuilder::Label(column, "One", "Pike", 24);
  auto many = UiBuilder::Label(column, "Many", "A long description of a fish that wraps over lines", 24);
  Settle();
  const float oneH = one.rect()->rect().height;
  EXPECT_GT(oneH, 20);
  // At this width the long text needs at least three lines.
  EXPECT_GT(many.rect()->rect().height, oneH * 2.5f);
  EXPECT_FLOAT_EQ(column.rect()->rect().height, oneH + many.rect()->rect().height);
}

TEST_F(LayoutTest, GridFillsRowsFromTheUpperLeft) {
  auto canvas = UiBuilder::Canvas("Canvas");
  auto grid = UiBuilder::Panel(canvas, "Grid").Anchor({0, 1}).Pivot({0, 1}).Pos(0, 0).Size(330, 400);
  auto* g = grid.Add<GridLayoutGroup>();
  g->SetCellSize({100, 50});
  g->SetSpacing({10, 5});
  g->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  g->SetConstraintCount(3);
  for (int i = 0; i < 5; ++i) UiBuilder::Panel(grid, "Cell" + std::to_string(i));
  Settle();
  const Rect area = ScreenRect(grid.rect());
  // Child 4 in a grid of three columns falls in the second row and second column: one cell and one
  // gap across (100 + 10) and down (50 + 5).
  const Rect fifth = ScreenRect(static_cast<RectTransform*>(grid.rect()->GetChild(4)));
  EXPECT_FLOAT_EQ(fifth.xMin(), area.xMin() + 110);
  EXPECT_FLOAT_EQ(fifth.yMax(), area.yMax() - 55);
  EXPECT_EQ(fifth.size(), Vector2(100, 50));
}

}  // namespace
