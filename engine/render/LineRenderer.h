#pragma once
#include <vector>

#include "engine/render/Renderer.h"

/// A strip through a list of points, facing the camera, with a width and colour that run from
/// the start to the end.
class LineRenderer : public Renderer {
 public:
  int positionCount() const { return static_cast<int>(positions_.size()); }
  void SetPositionCount(int n) { positions_.resize(static_cast<std::size_t>(n > 0 ? n : 0)); }
  void SetPosition(int index, Vector3 p);
  Vector3 GetPosition(int index) const;
  void SetPositions(std::vector<Vector3> p) { positions_ = std::move(p); }
  const std::vector<Vector3>& positions() const { return positions_; }
  /// The points in world space, whichever space they are given in.
  std::vector<Vector3> worldPositions() const;

  float startWidth = 1.0f;
  float endWidth = 1.0f;
  float widthMultiplier = 1.0f;
  Color startColor = Color::white;
  Color endColor = Color::white;
  /// Points are in world space; otherwise in the object's.
  bool useWorldSpace = true;
  /// Joins the last point back to the first.
  bool loop = false;

  Bounds bounds() const override;

 private:
  std::vector<Vector3> positions_;
};
