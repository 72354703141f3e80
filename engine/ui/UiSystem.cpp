/*
 * Turns the registered canvases into one draw list per frame. The layout phase sizes active
 * screen-space root canvases, marks groups whose children changed and rebuilds queued layouts; the
 * render phase then walks the canvas trees and appends the quads and glyphs of each visible
 * graphic. Walk passes alpha, raycast and clip state down the tree and hands graphics to a
 * callback, which for drawing is Emit. Layout has to run before the draw list is built, or the
 * list shows old rectangles.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Texture2D.h"

UiSystem* UiSystem::Get() {
  Engine* e = Engine::current();
  return e ? &e->GetSystem<UiSystem>() : nullptr;
}

// The list holds plain pointers, so a canvas must be removed before its memory goes.
void UiSystem::AddCanvas(Canvas* c) {
  if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
}
void UiSystem::RemoveCanvas(Canvas* c) { canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), c), canvases_.end()); }
void UiSystem::AddGroup(LayoutGroup* g) {
  if (std::find(groups_.begin(), groups_.end(), g) == groups_.end()) groups_.push_back(g);
}
void UiSystem::RemoveGroup(LayoutGroup* g) { groups_.erase(std::remove(groups_.begin(), groups_.end(), g), groups_.end()); }

void UiSystem::AddDirtyLayout(RectTransform* root) {
  if (dirtySet_.insert(root).second) dirty_.emplace_back(root);
}

// Empties the queue before the caller starts work, so a root dirtied during a rebuild can be
// queued again for the next pass.
std::vector<Ref<RectTransform>> UiSystem::TakeDirtyLayouts() {
  dirtySet_.clear();
  return std::exchange(dirty_, {});
}

void UiSystem::OnLayout() { UpdateLayout(); }
void UiSystem::OnRender() { BuildDrawList(); }

// Canvas sizes come first because the layouts below depend on them. The loop ends after four
// passes even if rebuilds keep queueing more; what is left in dirty_ waits for the next call.
void UiSystem::UpdateLayout() {
  UpdateCanvasRects();
  for (LayoutGroup* g : groups_)
    if (g->ChildrenChanged()) g->SetDirty();
  // A rebuild may resize rectangles that queue further rebuilds (a fitter inside a group that is not its root).
  for (int pass = 0; pass < 4 && !dirty_.empty(); ++pass) LayoutRebuilder::RebuildDirty();
}

void UiSystem::UpdateCanvasRects() {
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  for (Canvas* c : canvases_) {
    if (!c->isActiveAndEnabled() || !c->isRootCanvas() || c->renderMode() == Canvas::RenderMode::WorldSpace) continue;
    RectTransform* rt = c->rectTransform();
    if (!rt) continue;
    if (auto* scaler = c->GetComponent<CanvasScaler>(); scaler && scaler->enabled()) c->SetScaleFactor(scaler->ScaleFor(w, h));
    const float s = c->scaleFactor();
    const Vector2 size(w / s, h / s);
    if (rt->anchorMin() != Vector2::zero || rt->anchorMax() != Vector2::zero) rt->SetAnchors(Vector2::zero, Vector2::zero);
    if (rt->pivot() != Vector2(0.5f, 0.5f)) rt->SetPivot({0.5f, 0.5f});
    if (rt->sizeDelta().x != size.x || rt->sizeDelta().y != size.y) rt->SetSizeDelta(size);
    // World units equal screen pixels here, unless a camera places the canvas below. On a
    // 1920x1080 screen with s = 1.5 the canvas is 1280x720 units, and its lower-left corner,
    // (-640, -360) from the centred pivot, lands at (-640 * 1.5 + 960, -360 * 1.5 + 540) = (0, 0).
    Vector3 position(w / 2, h / 2, 0);
    Quaternion rotation = Quaternion::identity;
    Vector3 scale(s, s, s);
    if (c->renderMode() == Canvas::RenderMode::ScreenSpaceCamera && RectTransformUtility::CanProject(c->worldCamera())) {
      // Stand the canvas in front of the camera so that it covers the view exactly.
      const auto& proj = RectTransformUtility::cameraProjection();
      const float d = c->planeDistance();
      const Vector3 center = proj.screenToWorldPoint(c->worldCamera(), {w / 2, h / 2, d});
      const Vector3 right = proj.screenToWorldPoint(c->worldCamera(), {w / 2 + 1, h / 2, d}) - center;
      const Vector3 up = proj.screenToWorldPoint(c->worldCamera(), {w / 2, h / 2 + 1, d}) - center;
      position = center;
      rotation = Quaternion::LookRotation(Vector3::Cross(right, up).normalized(), up.normalized());
      // right spans one screen pixel in world units at the plane distance, and a canvas unit
      // covers s pixels: 0.01 per pixel and s = 1.5 give a scale of 0.015.
      const float unit = right.magnitude() * s;
      scale = Vector3(unit, unit, unit);
    }
    if (rt->anchoredPosition() != Vector2(position.x, position.y) || rt->localPosition().z != position.z) {
      rt->SetLocalPosition(position);
      rt->SetAnchoredPosition({position.x, position.y});
    }
    rt->SetLocalRotation(rotation);
    rt->SetLocalScale(scale);
  }
}

std::vector<Canvas*> UiSystem::SortedCanvases() const {
  std::vector<Canvas*> out;
  for (Canvas* c : canvases_)
    if (c->alive() && c->isActiveAndEnabled() && c->rectTransform() && c->sortsOnItsOwn()) out.push_back(c);
  // Stable, so canvases with equal sorting order keep the order in which they were added.
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
  return out;
}

namespace {

// A turned rectangle gives the upright box around its four projected corners, so a clip made from
// it is that box.
Rect ScreenBounds(const RectTransform* rt, const Canvas* canvas) {
  Vector3 corners[4];
  rt->GetWorldCorners(corners);
  Vector2 mn(1e30f, 1e30f), mx(-1e30f, -1e30f);
  for (const Vector3& c : corners) {
    const Vector2 s = canvas->WorldToScreen(c);
    mn = Vector2::Min(mn, s);
    mx = Vector2::Max(mx, s);
  }
  return Rect::MinMaxRect(mn.x, mn.y, mx.x, mx.y);
}

// Rectangles that do not meet give zero size, not a negative one: x spans 0..100 and 150..200 give
// x0 = 150 and x1 = max(150, 100) = 150.
Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = Mathf::Max(a.xMin(), b.xMin()), y0 = Mathf::Max(a.yMin(), b.yMin());
  const float x1 = Mathf::Max(x0, Mathf::Min(a.xMax(), b.xMax())), y1 = Mathf::Max(y0, Mathf::Min(a.yMax(), b.yMax()));
  return Rect::MinMaxRect(x0, y0, x1, y1);
}

// Nested groups multiply: 0.5 inside 0.5 gives 0.25. A group that ignores its parents starts
// afresh for alpha and raycasts, but the clip stays.
void ApplyGroup(const CanvasGroup* g, UiWalkState& s) {
  if (g->ignoreParentGroups()) {
    s.alpha = g->alpha();
    s.blocksRaycasts = g->blocksRaycasts();
  } else {
    s.alpha *= g->alpha();
    s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts();
  }
}

void ApplyClip(const RectTransform* rt, const Canvas* canvas, UiWalkState& s) {
  const Rect b = ScreenBounds(rt, canvas);
  s.clip = s.clipped ? Intersect(s.clip, b) : b;
  s.clipped = true;
}

// The state a canvas drawn on its own inherits from the objects above it.
UiWalkState InheritedState(const Canvas* canvas) {
  std::vector<const Transform*> chain;
  for (const Transform* t = canvas->transform()->parent(); t; t = t->parent()) chain.push_back(t);
  UiWalkState s;
  // Goes from the outermost ancestor inwards, because a group that ignores its parents must
  // override what was gathered above it. The canvas's own components are left to VisitNode.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    for (Component* c : (*it)->gameObject()->components()) {
      auto* ub = dynamic_cast<UiBehaviour*>(c);
      if (!ub || !ub->isActiveAndEnabled()) continue;
      if (ub->uiKind() & UiBehaviour::kCanvasGroup) ApplyGroup(static_cast<CanvasGroup*>(ub), s);
      if (ub->uiKind() & (UiBehaviour::kMask | UiBehaviour::kRectMask))
        if (auto* rt = dynamic_cast<const RectTransform*>(*it)) ApplyClip(rt, canvas, s);
    }
  }
  return s;
}

}  // namespace

void UiSystem::Walk(const std::function<void(const UiVisit&)>& fn) {
  for (Canvas* c : SortedCanvases()) {
    const Transform* parent = c->transform()->parent();
    VisitNode(c->rectTransform(), c, InheritedState(c), true,
              parent ? parent->localToWorldMatrix() : Matrix4x4::identity, fn);
  }
}

// state is a copy, so what one child adds does not reach its siblings. Groups on this object
// affect its own graphic whatever the component order, since v.state is filled after the loop.
void UiSystem::VisitNode(RectTransform* rt, const Canvas* canvas, UiWalkState state, bool isCanvasRoot,
                         const Matrix4x4& parentMatrix, const std::function<void(const UiVisit&)>& fn) {
  GameObject* go = rt->gameObject();
  if (!go->activeInHierarchy()) return;
  rt->Sync();
  UiVisit v;
  v.matrix = parentMatrix * Matrix4x4::TRS(rt->localPosition(), rt->localRotation(), rt->localScale());
  bool clips = false;
  bool hideGraphic = false;
  for (Component* c : go->components()) {
    auto* ub = dynamic_cast<UiBehaviour*>(c);
    if (!ub || !ub->enabled()) continue;
    const unsigned kind = ub->uiKind();
    if (kind & UiBehaviour::kCanvas) {
      // A nested canvas with its own sorting order is drawn in its own turn.
      if (!isCanvasRoot && static_cast<Canvas*>(ub)->overrideSorting()) return;
    } else if (kind & UiBehaviour::kCanvasGroup) {
      ApplyGroup(static_cast<CanvasGroup*>(ub), state);
    } else if (kind & UiBehaviour::kGraphic) {
      if (!v.graphic) v.graphic = static_cast<Graphic*>(ub);
    } else if (kind & UiBehaviour::kMask) {
      clips = true;
      hideGraphic = !static_cast<Mask*>(ub)->showMaskGraphic();
    } else if (kind & UiBehaviour::kRectMask) {
      clips = true;
    } else if ((kind & UiBehaviour::kMeshEffect) && v.effectCount < 4) {
      // The test against 4 matches the size of UiVisit::effects; further effects are left out.
      v.effects[v.effectCount++] = static_cast<Shadow*>(ub);
    }
  }
  if (v.graphic) {
    v.rect = rt;
    v.canvas = canvas;
    v.state = state;
    // A hidden mask graphic is still handed to fn, with drawn false, so callers of Walk can see it
    // while Emit skips it.
    v.drawn = !hideGraphic;
    fn(v);
  }
  // Comes after fn, so a mask clips its children but not its own graphic.
  if (clips) ApplyClip(rt, canvas, state);
  // A child with a plain transform is skipped together with everything below it.
  for (Transform* child : rt->children()) {
    if (auto* crt = dynamic_cast<RectTransform*>(child)) VisitNode(crt, canvas, state, false, v.matrix, fn);
  }
}

void UiSystem::BuildDrawList() {
  drawList_.Clear();
  Walk([this](const UiVisit& v) { Emit(v); });
}

void UiSystem::Emit(const UiVisit& v) {
  if (!v.drawn || v.state.alpha <= 0) return;
  mesh_.Clear();
  v.graphic->Populate(mesh_);
  for (int i = 0; i < v.effectCount; ++i) v.effects[i]->ModifyMesh(mesh_);
  if (mesh_.quads.empty() && mesh_.glyphs.empty()) return;
  const Matrix4x4& m = v.matrix;
  const Canvas* canvas = v.canvas;
  const Color tint = v.graphic->tint();
  const float alpha = v.state.alpha;
  auto place = [&](Vector2 p) { return canvas->WorldToScreen(m.MultiplyPoint3x4({p.x, p.y, 0})); };
  auto paint = [&](Color c) {
    c = c * tint;
    c.a *= alpha;
    return c;
  };
  auto sameState = [&](const UiDrawCommand& cmd) {
    return cmd.clipped == v.state.clipped && (!cmd.clipped || cmd.clip == v.state.clip) &&
           cmd.material == v.graphic->material();
  };
  if (!mesh_.quads.empty()) {
    const Texture2D* tex = v.graphic->mainTexture();
    // Quads join just the last command, which keeps the back-to-front order: textures A, B, A give
    // three commands. That command's run ends at the end of drawList_.quads, so appended quads
    // stay consecutive.
    if (drawList_.commands.empty() || drawList_.commands.back().kind != UiDrawCommand::Kind::Quads ||
        drawList_.commands.back().texture != tex || !sameState(drawList_.commands.back())) {
      UiDrawCommand cmd;
      cmd.kind = UiDrawCommand::Kind::Quads;
      cmd.texture = tex;
      cmd.material = v.graphic->material();
      cmd.clipped = v.state.clipped;
      cmd.clip = v.state.clip;
      cmd.first = static_cast<int>(drawList_.quads.size());
      cmd.source = v.graphic;
      drawList_.commands.push_back(std::move(cmd));
    }
    for (UiQuad q : mesh_.quads) {
      for (UiVertex& vx : q.v) {
        vx.position = place(vx.position);
        vx.color = paint(vx.color);
      }
      drawList_.quads.push_back(q);
    }
    drawList_.commands.back().count += static_cast<int>(mesh_.quads.size());
  }
  // Added after the quads, so the glyphs of a graphic draw over them; each text gets its own
  // command.
  if (!mesh_.glyphs.empty()) {
    const Vector2 o = place({0, 0});
    // Screen length of one local unit along x. At 1.5 pixels per unit a font size of 20 is
    // rasterised at 30.
    const float scale = (place({1, 0}) - o).magnitude();
    UiDrawCommand cmd;
    cmd.kind = UiDrawCommand::Kind::Glyphs;
    cmd.material = v.graphic->material();
    cmd.clipped = v.state.clipped;
    cmd.clip = v.state.clip;
    cmd.first = static_cast<int>(drawList_.glyphs.size());
    cmd.count = static_cast<int>(mesh_.glyphs.size());
    cmd.pixelSize = mesh_.glyphSize * scale;
    cmd.source = v.graphic;
    for (UiGlyph g : mesh_.glyphs) {
      g.position = place(g.position);
      g.color = paint(g.color);
      drawList_.glyphs.push_back(g);
    }
    drawList_.commands.push_back(std::move(cmd));
  }
}
