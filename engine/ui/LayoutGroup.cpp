/*
 * Gathers the children a group will place, stores the sizes it reports upward and turns padding
 * and alignment into positions. Changed settings call SetDirty, which queues a rebuild; that
 * rebuild calls CalculateLayoutInputHorizontal to refill the child list.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiSystem.h"

void LayoutGroup::SetPadding(RectOffset p) {
  if (padding_ == p) return;
  padding_ = p;
  SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor a) {
  if (childAlignment_ == a) return;
  childAlignment_ = a;
  SetDirty();
}

void LayoutGroup::OnEnable() {
  if (UiSystem* ui = UiSystem::Get()) ui->AddGroup(this);
  // Forgets the old signature, so the next ChildrenChanged compares against a fresh start.
  childrenSignature_ = 0;
  SetDirty();
}

void LayoutGroup::OnDisable() {
  if (UiSystem* ui = UiSystem::Get()) ui->RemoveGroup(this);
  SetDirty();
}

void LayoutGroup::SetDirty() {
  if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

bool LayoutGroup::ChildrenChanged() {
  std::uint64_t h = 1469598103934665603ull;
  for (Transform* c : transform()->children()) {
    // Pointers are mixed in sibling order, so a reorder counts as a change, as does switching a
    // child on or off.
    h = (h ^ reinterpret_cast<std::uintptr_t>(c)) * 1099511628211ull;
    h = (h ^ (c->gameObject()->activeSelf() ? 1u : 2u)) * 1099511628211ull;
  }
  if (h == childrenSignature_) return false;
  // Asking uses up the change: a second call with the same children returns false.
  childrenSignature_ = h;
  return true;
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
  // An override must call this before it reads rectChildren_, or it sees the list of the last
  // rebuild.
  rectChildren_.clear();
  for (Transform* c : transform()->children()) {
    auto* rt = dynamic_cast<RectTransform*>(c);
    if (!rt || !rt->gameObject()->activeInHierarchy()) continue;
    bool ignored = false;
    for (Component* comp : rt->gameObject()->components()) {
      if (auto* ig = dynamic_cast<ILayoutIgnorer*>(comp); ig && comp->isActiveAndEnabled() && ig->ignoreLayout()) {
        ignored = true;
        break;
      }
    }
    if (!ignored) rectChildren_.push_back(rt);
  }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
  totalMin_[axis] = min;
  totalPreferred_[axis] = preferred;
  totalFlexible_[axis] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  const int a = static_cast<int>(childAlignment_);
  // A value of 5 gives 5 % 3 = 2, so 1.0 across, and 5 / 3 = 1, so 0.5 down.
  return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float required = requiredSpaceWithoutPadding + (axis == 0 ? padding_.horizontal() : padding_.vertical());
  const float available = rectTransform()->rect().size()[axis];
  // Width 200, paddings of 10 and 10 and content of 100 leave 80; centred, the content starts at
  // 10 + 40 = 50. Content that is too large makes this negative, and a centred start then moves
  // back.
  const float surplus = available - required;
  return (axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
  child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
  SetChildAlongAxis(child, axis, pos, child->sizeDelta()[axis]);
}
