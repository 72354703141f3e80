#pragma once
#include "engine/core/Math.h"
#include "engine/ui/UiBehaviour.h"

class Camera;

/// The root of a UI tree (or a nested part of one drawn in its own order). A screen-space canvas
/// covers the screen: its world units are screen pixels divided by its scale factor.
class Canvas : public UiBehaviour {
 public:
  enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

  Canvas() : UiBehaviour(kCanvas) {}

  RenderMode renderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode m) { renderMode_ = m; }
  /// The camera that draws a ScreenSpaceCamera canvas, or that turns pointer positions into rays for a
  /// world-space one. Without one a camera canvas behaves as an overlay.
  Camera* worldCamera() const { return worldCamera_; }
  void SetWorldCamera(Camera* c) { worldCamera_ = c; }
  /// Distance from the camera at which a ScreenSpaceCamera canvas is placed.
  float planeDistance() const { return planeDistance_; }
  void SetPlaneDistance(float d) { planeDistance_ = d; }
  /// Higher draws later, on top, and receives the pointer first.
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int v) { sortingOrder_ = v; }
  /// For a nested canvas: draw in its own sorting order instead of in place within its parent.
  bool overrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool v) { overrideSorting_ = v; }
  /// Screen pixels per canvas unit; set by a CanvasScaler when there is one.
  float scaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float v) { scaleFactor_ = v > 0 ? v : 1; }
  float referencePixelsPerUnit() const { return 100; }

  /// No canvas above it.
  bool isRootCanvas() const;
  /// The topmost canvas of this tree (itself for a root).
  Canvas* rootCanvas() const;
  /// Whether it is drawn as its own entry in the sorting order.
  bool sortsOnItsOwn() const { return isRootCanvas() || overrideSorting_; }
  /// The sorting order in effect: a nested canvas without override takes its parent's.
  int effectiveSortingOrder() const;

  /// World point of this canvas's tree to screen pixels (bottom-left origin).
  Vector2 WorldToScreen(const Vector3& world) const;
  /// Whether world positions are screen pixels already (an overlay, or nothing to project with).
  bool drawsInScreenSpace() const;

  /// Brings every canvas up to date now: screen size, scale and pending layout.
  static void ForceUpdateCanvases();

  void OnEnable() override;
  void OnDisable() override;

 private:
  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  Camera* worldCamera_ = nullptr;
  float planeDistance_ = 100;
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  float scaleFactor_ = 1;
};
