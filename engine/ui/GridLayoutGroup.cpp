/*
 * Arranges children in a grid of equal cells. The horizontal calculation reports a range of widths
 * from the possible column counts; the vertical one derives the rows from the width the group has
 * by then, so it must follow the horizontal layout. Children are sized in the horizontal pass and
 * placed on both axes in the vertical pass, when the whole rectangle is known.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <climits>
#include <cmath>

void GridLayoutGroup::SetCellSize(Vector2 v) {
  cellSize_ = v;
  SetDirty();
}
void GridLayoutGroup::SetSpacing(Vector2 v) {
  spacing_ = v;
  SetDirty();
}
void GridLayoutGroup::SetStartCorner(Corner c) {
  startCorner_ = c;
  SetDirty();
}
void GridLayoutGroup::SetStartAxis(Axis a) {
  startAxis_ = a;
  SetDirty();
}
void GridLayoutGroup::SetConstraint(Constraint c) {
  constraint_ = c;
  SetDirty();
}
void GridLayoutGroup::SetConstraintCount(int n) {
  // At least 1, because the count is used as a divisor.
  constraintCount_ = Mathf::Max(1, n);
  SetDirty();
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  const int count = static_cast<int>(rectChildren_.size());
  int minColumns = 0, preferredColumns = 0;
  if (constraint_ == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = constraintCount_;
  } else if (constraint_ == Constraint::FixedRowCount) {
    // The small subtraction keeps rounding noise from adding a column: 6 children in 3 rows give
    // 1.999, so 2 columns, while 7 give 2.332, so 3.
    minColumns = preferredColumns = Mathf::CeilToInt(count / static_cast<float>(constraintCount_) - 0.001f);
  } else {
    minColumns = 1;
    // Aims at a roughly square grid: 10 children have a root of about 3.16, so 4 columns are
    // preferred.
    preferredColumns = Mathf::CeilToInt(std::sqrt(static_cast<float>(count)));
  }
  const float pad = padding().horizontal();
  // Each column brings one gap and the surplus one is taken off: 3 columns of 100 with spacing 10
  // and padding 20 need 20 + 330 - 10 = 340.
  SetLayoutInputForAxis(pad + (cellSize_.x + spacing_.x) * minColumns - spacing_.x,
                        pad + (cellSize_.x + spacing_.x) * preferredColumns - spacing_.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  const int count = static_cast<int>(rectChildren_.size());
  int minRows = 0;
  if (constraint_ == Constraint::FixedColumnCount) {
    minRows = Mathf::CeilToInt(count / static_cast<float>(constraintCount_) - 0.001f);
  } else if (constraint_ == Constraint::FixedRowCount) {
    minRows = constraintCount_;
  } else {
    const float width = rectTransform()->rect().width;
    // Adding one spacing makes up for the last column having no gap. A width of 340 with padding
    // 20, cells of 100 and spacing 10 gives 330 / 110, so 3 columns.
    const int cellCountX =
        Mathf::Max(1, Mathf::FloorToInt((width - padding().horizontal() + spacing_.x + 0.001f) / (cellSize_.x + spacing_.x)));
    minRows = Mathf::CeilToInt(count / static_cast<float>(cellCountX));
  }
  const float space = padding().vertical() + (cellSize_.y + spacing_.y) * minRows - spacing_.y;
  // Minimum and preferred height are equal, as the row count is already settled.
  SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }
void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
  const int count = static_cast<int>(rectChildren_.size());
  if (axis == 0) {
    // Cells are sized on the horizontal pass so the vertical pass only places them.
    for (RectTransform* child : rectChildren_) {
      child->SetAnchors(Vector2::up, Vector2::up);
      child->SetSizeDelta(cellSize_);
    }
    return;
  }
  // With no children the clamps below would have an upper bound of 0, under their lower bound of
  // 1.
  if (count == 0) return;
  const Rect r = rectTransform()->rect();
  int cellCountX = 1, cellCountY = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    cellCountX = constraintCount_;
    if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
  } else if (constraint_ == Constraint::FixedRowCount) {
    cellCountY = constraintCount_;
    if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
  } else {
    // Cells that do not advance would divide by zero or less, so the count is treated as unlimited
    // and clamped to the children further down.
    cellCountX = cellSize_.x + spacing_.x <= 0
                     ? INT_MAX
                     : Mathf::Max(1, Mathf::FloorToInt((r.width - padding().horizontal() + spacing_.x + 0.001f) /
                                                       (cellSize_.x + spacing_.x)));
    cellCountY = cellSize_.y + spacing_.y <= 0
                     ? INT_MAX
                     : Mathf::Max(1, Mathf::FloorToInt((r.height - padding().vertical() + spacing_.y + 0.001f) /
                                                       (cellSize_.y + spacing_.y)));
  }
  // The low bit of the corner mirrors the columns and the next one the rows, so the value 3
  // mirrors both.
  const int cornerX = static_cast<int>(startCorner_) % 2;
  const int cornerY = static_cast<int>(startCorner_) / 2;
  int cellsPerMainAxis, actualX, actualY;
  if (startAxis_ == Axis::Horizontal) {
    cellsPerMainAxis = cellCountX;
    // Counts only the cells in use. If 5 columns fit but there are 3 children, alignment works on
    // a block 3 wide.
    actualX = Mathf::Clamp(cellCountX, 1, count);
    actualY = Mathf::Clamp(cellCountY, 1, Mathf::CeilToInt(count / static_cast<float>(cellsPerMainAxis)));
  } else {
    cellsPerMainAxis = cellCountY;
    actualY = Mathf::Clamp(cellCountY, 1, count);
    actualX = Mathf::Clamp(cellCountX, 1, Mathf::CeilToInt(count / static_cast<float>(cellsPerMainAxis)));
  }
  const Vector2 required(actualX * cellSize_.x + (actualX - 1) * spacing_.x,
                         actualY * cellSize_.y + (actualY - 1) * spacing_.y);
  const Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
  for (int i = 0; i < count; ++i) {
    int px, py;
    if (startAxis_ == Axis::Horizontal) {
      // With 3 cells per row, child 5 lands in column 2 of row 1, both counted from 0.
      px = i % cellsPerMainAxis;
      py = i / cellsPerMainAxis;
    } else {
      px = i / cellsPerMainAxis;
      py = i % cellsPerMainAxis;
    }
    // Mirrored within the used columns: of 3, column 0 becomes column 2.
    if (cornerX == 1) px = actualX - 1 - px;
    if (cornerY == 1) py = actualY - 1 - py;
    RectTransform* child = rectChildren_[static_cast<std::size_t>(i)];
    SetChildAlongAxis(child, 0, start.x + (cellSize_.x + spacing_.x) * px, cellSize_.x);
    SetChildAlongAxis(child, 1, start.y + (cellSize_.y + spacing_.y) * py, cellSize_.y);
  }
}
