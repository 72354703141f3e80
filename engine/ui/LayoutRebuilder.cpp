/*
 * Collects dirty layout roots and rebuilds each tree in four passes: widths are calculated, then
 * set, and heights follow the same way. MarkLayoutForRebuild queues a root with the UiSystem,
 * RebuildDirty takes the queue, and ForceRebuildLayoutImmediate does the work on nodes listed by
 * Gather. A shared counter tells NotifyRectChanged that a rebuild is running.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <unordered_set>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilderInternal.h"
#include "engine/ui/UiSystem.h"

namespace {

// A count and not a flag, so a rebuild started inside another does not clear the state of the
// outer one.
int g_rebuilding = 0;

struct Node {
  RectTransform* rect;
  std::vector<ILayoutController*> controllers;  // self controllers first, then groups
};

void Gather(RectTransform* rt, std::vector<Node>& out) {
  Node node{rt, {}};
  rt->layoutElements.clear();
  std::size_t selfCount = 0;
  for (Component* c : rt->gameObject()->components()) {
    if (!c->isActiveAndEnabled()) continue;
    if (auto* e = dynamic_cast<ILayoutElement*>(c)) rt->layoutElements.push_back(e);
    if (auto* s = dynamic_cast<ILayoutSelfController*>(c)) {
      // Inserting at selfCount keeps self controllers ahead of groups and in component order. This
      // test comes first because a self controller also passes the general one below.
      node.controllers.insert(node.controllers.begin() + static_cast<std::ptrdiff_t>(selfCount++), s);
    } else if (auto* g = dynamic_cast<ILayoutController*>(c)) {
      node.controllers.push_back(g);
    }
  }
  rt->layoutStamp = layout_internal::CurrentStamp();
  // The parent goes in before its children are visited; the passes rely on this order.
  out.push_back(std::move(node));
  for (Transform* child : rt->children()) {
    auto* crt = dynamic_cast<RectTransform*>(child);
    if (crt && crt->gameObject()->activeInHierarchy()) Gather(crt, out);
  }
}

bool HasGroup(const RectTransform* rt) {
  for (Component* c : rt->gameObject()->components()) {
    if (dynamic_cast<ILayoutGroup*>(c) && c->isActiveAndEnabled()) return true;
  }
  return false;
}

bool HasController(const RectTransform* rt) {
  for (Component* c : rt->gameObject()->components()) {
    if (dynamic_cast<ILayoutController*>(c) && c->isActiveAndEnabled()) return true;
  }
  return false;
}

const RectTransform* ParentRect(const RectTransform* rt) {
  return rt->parent() ? dynamic_cast<const RectTransform*>(rt->parent()) : nullptr;
}

}  // namespace

bool LayoutRebuilder::rebuilding() { return g_rebuilding > 0; }

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
  if (!rect || !rect->alive() || !rect->gameObject()->activeInHierarchy()) return;
  ++g_rebuilding;
  ++layout_internal::StampCounter();
  std::vector<Node> nodes;
  nodes.reserve(64);
  Gather(rect, nodes);
  // Sizes are asked children first (reverse of the pre-order) and set parents first.
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
    for (ILayoutElement* e : it->rect->layoutElements) e->CalculateLayoutInputHorizontal();
  for (Node& n : nodes)
    for (ILayoutController* c : n.controllers) c->SetLayoutHorizontal();
  // Heights wait until widths are set, so an element whose height depends on its width can read
  // the final one.
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
    for (ILayoutElement* e : it->rect->layoutElements) e->CalculateLayoutInputVertical();
  for (Node& n : nodes)
    for (ILayoutController* c : n.controllers) c->SetLayoutVertical();
  ++layout_internal::StampCounter();
  --g_rebuilding;
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
  if (!rect || !rect->alive()) return;
  UiSystem* ui = UiSystem::Get();
  if (!ui) return;
  // The root is the topmost of the chain of groups above: their sizes depend on this element.
  const RectTransform* root = rect;
  // The climb stops at the first parent without an enabled group. For a label in a row in a column
  // on a plain panel, the column is the root.
  for (const RectTransform* p = ParentRect(rect); p && HasGroup(p); p = ParentRect(p)) root = p;
  ui->AddDirtyLayout(const_cast<RectTransform*>(root));
}

void LayoutRebuilder::NotifyRectChanged(RectTransform* rect) {
  // A rebuild moves rectangles itself, and without this check its own changes would queue further
  // rebuilds.
  if (rebuilding()) return;
  const RectTransform* p = ParentRect(rect);
  if (HasController(rect) || (p && HasGroup(p))) MarkLayoutForRebuild(rect);
}

void LayoutRebuilder::RebuildDirty() {
  UiSystem* ui = UiSystem::Get();
  if (!ui) return;
  std::vector<Ref<RectTransform>> dirty = ui->TakeDirtyLayouts();
  if (dirty.empty()) return;
  std::unordered_set<const Transform*> set;
  for (auto& r : dirty)
    if (r) set.insert(r.get());
  for (auto& r : dirty) {
    // Read again here, since an earlier rebuild in this loop may have led to the object's end.
    RectTransform* rt = r.get();
    if (!rt) continue;
    bool covered = false;
    // If a column and a label inside it are both queued, only the column is rebuilt, as its
    // rebuild gathers the active rectangles beneath it.
    for (const Transform* p = rt->parent(); p && !covered; p = p->parent()) covered = set.count(p) > 0;
    if (!covered) ForceRebuildLayoutImmediate(rt);
  }
}
