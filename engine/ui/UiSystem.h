#pragma once
#include <functional>
#include <unordered_set>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UiDrawList.h"

class Canvas;
class Graphic;
class LayoutGroup;
class RectTransform;
class Shadow;

/// The inherited state of a point in a canvas tree: the canvas groups' alpha and raycast flag and the clip.
struct UiWalkState {
  float alpha = 1;
  bool blocksRaycasts = true;
  bool clipped = false;
  Rect clip;  ///< screen pixels
};

/// One graphic met on the walk over the canvases, in drawing order.
struct UiVisit {
  Graphic* graphic = nullptr;
  RectTransform* rect = nullptr;
  const Canvas* canvas = nullptr;
  /// The rectangle's local-to-world matrix, worked out once on the way down.
  Matrix4x4 matrix;
  UiWalkState state;
  bool drawn = true;  ///< false for the graphic of a mask that hides it
  const Shadow* effects[4] = {};
  int effectCount = 0;
};

/// The engine service of the canvases: keeps screen-space canvases sized to the screen, runs the layout of
/// whatever changed in the layout phase, and builds the draw list at the start of the render phase.
class UiSystem : public EngineSystem {
 public:
  /// The current engine's, or nullptr when no engine runs.
  static UiSystem* Get();

  void OnLayout() override;
  void OnRender() override;
  /// First in each phase, so the renderer finds this frame's draw list.
  int order() const override { return -100; }

  /// Sizes canvases to the screen, looks for children added or removed under groups, runs queued layout.
  void UpdateLayout();
  /// Builds the draw list now.
  void BuildDrawList();
  const UiDrawList& drawList() const { return drawList_; }

  /// Calls fn for every graphic under the active canvases, back to front.
  void Walk(const std::function<void(const UiVisit&)>& fn);
  /// The canvases drawn as their own entries, in drawing order.
  std::vector<Canvas*> SortedCanvases() const;

  void AddCanvas(Canvas* c);
  void RemoveCanvas(Canvas* c);
  const std::vector<Canvas*>& canvases() const { return canvases_; }
  void AddGroup(LayoutGroup* g);
  void RemoveGroup(LayoutGroup* g);
  void AddDirtyLayout(RectTransform* root);
  std::vector<Ref<RectTransform>> TakeDirtyLayouts();

 private:
  void UpdateCanvasRects();
  void VisitNode(RectTransform* rt, const Canvas* canvas, UiWalkState state, bool isCanvasRoot,
                 const Matrix4x4& parentMatrix, const std::function<void(const UiVisit&)>& fn);
  void Emit(const UiVisit& v);

  std::vector<Canvas*> canvases_;
  std::vector<LayoutGroup*> groups_;
  std::vector<Ref<RectTransform>> dirty_;
  std::unordered_set<const RectTransform*> dirtySet_;
  UiDrawList drawList_;
  UiMesh mesh_;
};
