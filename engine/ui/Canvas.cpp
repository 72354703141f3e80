/*
 * Works out a canvas's root, sorting order and screen mapping by climbing the transform parents,
 * and registers the canvas with UiSystem while it is enabled. CanvasGroup's interaction test is
 * here too and climbs the same way.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"

bool Canvas::isRootCanvas() const {
  // Starts at the parent and ignores disabled canvases, so a nested canvas counts as a root while
  // those above it are off.
  for (const Transform* t = transform()->parent(); t; t = t->parent()) {
    for (Canvas* c : t->gameObject()->GetComponents<Canvas>())
      if (c->isActiveAndEnabled()) return false;
  }
  return true;
}

Canvas* Canvas::rootCanvas() const {
  const Canvas* root = this;
  for (const Transform* t = transform()->parent(); t; t = t->parent()) {
    // Keeps overwriting root, so the last one found, the topmost, wins.
    if (Canvas* c = t->gameObject()->GetComponent<Canvas>(); c && c->isActiveAndEnabled()) root = c;
  }
  return const_cast<Canvas*>(root);
}

int Canvas::effectiveSortingOrder() const {
  for (const Canvas* c = this; c;) {
    // A nested canvas without override under a root of order 5 gets 5; with override it uses its
    // own.
    if (c->sortsOnItsOwn()) return c->sortingOrder_;
    const Transform* p = c->transform()->parent();
    c = p ? p->gameObject()->GetComponentInParent<Canvas>() : nullptr;
  }
  return 0;
}

bool Canvas::drawsInScreenSpace() const {
  const Canvas* root = rootCanvas();
  return root->renderMode_ == RenderMode::ScreenSpaceOverlay || !RectTransformUtility::CanProject(root->worldCamera_);
}

Vector2 Canvas::WorldToScreen(const Vector3& world) const {
  if (drawsInScreenSpace()) return {world.x, world.y};
  return RectTransformUtility::WorldToScreenPoint(rootCanvas()->worldCamera_, world);
}

void Canvas::ForceUpdateCanvases() {
  if (UiSystem* ui = UiSystem::Get()) ui->UpdateLayout();
}

void Canvas::OnEnable() {
  if (UiSystem* ui = UiSystem::Get()) ui->AddCanvas(this);
  EventSystem::current();  // a screen with a canvas listens to the pointer from its first frame
}

void Canvas::OnDisable() {
  if (UiSystem* ui = UiSystem::Get()) ui->RemoveCanvas(this);
}

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
  for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
    for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
      if (!g->isActiveAndEnabled()) continue;
      // Tested before ignoreParentGroups, so a group that ignores its parents can still block by
      // itself.
      if (!g->interactable()) return false;
      if (g->ignoreParentGroups()) return true;
    }
  }
  return true;
}
