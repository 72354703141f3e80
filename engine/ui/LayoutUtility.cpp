/*
 * Answers how large a UI element wants to be by asking the enabled ILayoutElement components on
 * its object and letting the highest priority win. The size getters end in Property, which takes
 * its components from Elements. During a rebuild that list is kept on the rectangle and reused as
 * long as its stamp matches the shared counter.
 */
#include "engine/ui/LayoutUtility.h"

#include <climits>

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutRebuilderInternal.h"
#include "engine/ui/RectTransform.h"

namespace {

// Outside a rebuild the list is gathered anew on each call, so components added or disabled since
// then count at once. The reference is to the rectangle's own list, which the next gather refills.
const std::vector<ILayoutElement*>& Elements(const RectTransform* rect) {
  if (LayoutRebuilder::rebuilding() && rect->layoutStamp == layout_internal::CurrentStamp()) {
    return rect->layoutElements;
  }
  layout_internal::GatherElements(rect);
  return rect->layoutElements;
}

template <class F>
float Property(const RectTransform* rect, float fallback, F get) {
  if (!rect) return 0;
  float best = fallback;
  int bestPriority = INT_MIN;
  for (ILayoutElement* e : Elements(rect)) {
    const float v = get(e);
    // A negative value means no opinion, so a lower priority can still supply the size. Values 50,
    // 30 and 40 at priorities 0, 1 and 1 give 40.
    if (v < 0) continue;
    const int p = e->layoutPriority();
    if (p > bestPriority) {
      best = v;
      bestPriority = p;
    } else if (p == bestPriority && v > best) {
      best = v;
    }
  }
  return best;
}

}  // namespace

namespace layout_internal {

// Starts at 1 while a rectangle's stamp starts at 0, so a new rectangle does not pass for one
// already gathered.
unsigned& StampCounter() {
  static unsigned stamp = 1;
  return stamp;
}
unsigned CurrentStamp() { return StampCounter(); }

void GatherElements(const RectTransform* rect) {
  rect->layoutElements.clear();
  for (Component* c : rect->gameObject()->components()) {
    auto* e = dynamic_cast<ILayoutElement*>(c);
    if (e && c->isActiveAndEnabled()) rect->layoutElements.push_back(e);
  }
  rect->layoutStamp = CurrentStamp();
}

}  // namespace layout_internal

namespace LayoutUtility {

float GetMinSize(const RectTransform* rect, int axis) { return axis == 0 ? GetMinWidth(rect) : GetMinHeight(rect); }
float GetPreferredSize(const RectTransform* rect, int axis) {
  return axis == 0 ? GetPreferredWidth(rect) : GetPreferredHeight(rect);
}
float GetFlexibleSize(const RectTransform* rect, int axis) {
  return axis == 0 ? GetFlexibleWidth(rect) : GetFlexibleHeight(rect);
}
float GetMinWidth(const RectTransform* rect) {
  return Property(rect, 0, [](ILayoutElement* e) { return e->minWidth(); });
}
float GetPreferredWidth(const RectTransform* rect) {
  // A preferred width of 50 with a minimum of 80 gives 80.
  return Mathf::Max(GetMinWidth(rect), Property(rect, 0, [](ILayoutElement* e) { return e->preferredWidth(); }));
}
float GetFlexibleWidth(const RectTransform* rect) {
  return Property(rect, 0, [](ILayoutElement* e) { return e->flexibleWidth(); });
}
float GetMinHeight(const RectTransform* rect) {
  return Property(rect, 0, [](ILayoutElement* e) { return e->minHeight(); });
}
float GetPreferredHeight(const RectTransform* rect) {
  return Mathf::Max(GetMinHeight(rect), Property(rect, 0, [](ILayoutElement* e) { return e->preferredHeight(); }));
}
float GetFlexibleHeight(const RectTransform* rect) {
  return Property(rect, 0, [](ILayoutElement* e) { return e->flexibleHeight(); });
}

}  // namespace LayoutUtility
