/*
 * Lays children out in a row or a column with the same code for both. The Calc step adds up what
 * the children need on an axis and stores the totals; the Set step reads them back to share out
 * the real size, so it must run after the Calc step of that axis. On the stacking axis sizes add
 * up, while on the other one each child is fitted by itself. The two concrete groups differ only
 * in the isVertical flag they pass.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/ui/LayoutUtility.h"

// Setting the value already held returns early, so it does not trigger a rebuild.
#define LD_SETTER(Name, field)                          \
  void HorizontalOrVerticalLayoutGroup::Name(bool v) { \
    if (field == v) return;                             \
    field = v;                                          \
    SetDirty();                                         \
  }
LD_SETTER(SetChildForceExpandWidth, forceExpand_[0])
LD_SETTER(SetChildForceExpandHeight, forceExpand_[1])
LD_SETTER(SetChildControlWidth, control_[0])
LD_SETTER(SetChildControlHeight, control_[1])
LD_SETTER(SetReverseArrangement, reverse_)
#undef LD_SETTER

void HorizontalOrVerticalLayoutGroup::SetSpacing(float v) {
  if (spacing_ == v) return;
  spacing_ = v;
  SetDirty();
}

// Calculation and placement both measure through here, so they agree. A child whose size is not
// controlled reports its current size as minimum and preferred. Forced expansion still gives it a
// share of 1, which widens its slot but not the child.
void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, float& min, float& preferred,
                                                    float& flexible) const {
  if (!control_[axis]) {
    min = child->sizeDelta()[axis];
    preferred = min;
    flexible = 0;
  } else {
    min = LayoutUtility::GetMinSize(child, axis);
    preferred = LayoutUtility::GetPreferredSize(child, axis);
    flexible = LayoutUtility::GetFlexibleSize(child, axis);
  }
  if (forceExpand_[axis]) flexible = Mathf::Max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  const float padding = axis == 0 ? this->padding().horizontal() : this->padding().vertical();
  float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
  // True when the axis lies across the stacking direction: a column on axis 0, or a row on axis 1.
  const bool alongOtherAxis = isVertical ^ (axis == 1);
  for (RectTransform* child : rectChildren_) {
    float min, preferred, flexible;
    GetChildSizes(child, axis, min, preferred, flexible);
    if (alongOtherAxis) {
      // For minimums of 50 and 80, padding 10 and spacing 5, this branch gives 90, the largest
      // child plus padding. The stacking branch gives 10 + 55 + 85 - 5 = 145.
      totalMin = Mathf::Max(min + padding, totalMin);
      totalPreferred = Mathf::Max(preferred + padding, totalPreferred);
      totalFlexible = Mathf::Max(flexible, totalFlexible);
    } else {
      totalMin += min + spacing_;
      totalPreferred += preferred + spacing_;
      totalFlexible += flexible;
    }
  }
  // The last child has no gap after it. An empty group added none, so it keeps just its padding.
  if (!alongOtherAxis && !rectChildren_.empty()) {
    totalMin -= spacing_;
    totalPreferred -= spacing_;
  }
  // Keeps preferred from falling below minimum, which the interpolation during placement relies
  // on.
  totalPreferred = Mathf::Max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  const float size = rectTransform()->rect().size()[axis];
  const float alignment = GetAlignmentOnAxis(axis);
  const bool alongOtherAxis = isVertical ^ (axis == 1);
  const int count = static_cast<int>(rectChildren_.size());
  auto childAt = [&](int i) { return rectChildren_[static_cast<std::size_t>(reverse_ ? count - 1 - i : i)]; };
  if (alongOtherAxis) {
    const float inner = size - (axis == 0 ? padding().horizontal() : padding().vertical());
    for (int i = 0; i < count; ++i) {
      RectTransform* child = childAt(i);
      float min, preferred, flexible;
      GetChildSizes(child, axis, min, preferred, flexible);
      // With 200 available, minimum 50 and preferred 120, a rigid child takes 120 and a flexible
      // one all 200. A minimum above the available space wins, and the child overflows.
      const float required = Mathf::Clamp(inner, min, flexible > 0 ? size : preferred);
      const float start = GetStartOffset(axis, required);
      if (control_[axis]) {
        SetChildAlongAxis(child, axis, start, required);
      } else {
        // An uncontrolled child keeps its size and is only shifted in its slot: a slot of 120, a
        // child of 80 and alignment 0.5 give an offset of 20.
        const float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
        SetChildAlongAxis(child, axis, start + offsetInCell);
      }
    }
    return;
  }
  float pos = axis == 0 ? padding().left : padding().top;
  float flexibleMultiplier = 0;
  const float surplus = size - GetTotalPreferredSize(axis);
  if (surplus > 0) {
    if (GetTotalFlexibleSize(axis) == 0) {
      // Nothing can grow, so the surplus stays empty and the whole block is aligned. Padding is
      // taken off because the offset is asked for the content alone.
      pos = GetStartOffset(axis, GetTotalPreferredSize(axis) -
                                     (axis == 0 ? padding().horizontal() : padding().vertical()));
    } else if (GetTotalFlexibleSize(axis) > 0) {
      // A surplus of 90 over a total flexibility of 3 gives 30 per unit, so a child with
      // flexibility 2 grows by 60.
      flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
  }
  float minMaxLerp = 0;
  // Equal totals would divide by zero. Otherwise a size of 150 between totals of 100 and 200 gives
  // 0.5, and a child ranging from 40 to 80 gets 60. Below the total minimum the factor stays 0, so
  // children keep their minimums and overflow.
  if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
    minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
  }
  for (int i = 0; i < count; ++i) {
    RectTransform* child = childAt(i);
    float min, preferred, flexible;
    GetChildSizes(child, axis, min, preferred, flexible);
    float childSize = Mathf::Lerp(min, preferred, minMaxLerp) + flexible * flexibleMultiplier;
    if (control_[axis]) {
      SetChildAlongAxis(child, axis, pos, childSize);
    } else {
      const float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
      SetChildAlongAxis(child, axis, pos + offsetInCell);
    }
    // Advances by the slot, not by the child's own size, so an uncontrolled child does not pull
    // its neighbours closer.
    pos += childSize + spacing_;
  }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
  // The base step comes before measuring and is not repeated in the vertical calculation, so the
  // horizontal one has to run first.
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }
void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }
void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, false); }

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }
void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }
void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, true); }
