#pragma once
#include "engine/core/Math.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiDrawList.h"

/// Draws a copy of the graphic behind it, offset and in another colour.
class Shadow : public UiBehaviour {
 public:
  Shadow() : UiBehaviour(kMeshEffect) {}
  Color effectColor() const { return effectColor_; }
  void SetEffectColor(Color c) { effectColor_ = c; }
  /// Offset of the copy in canvas units.
  Vector2 effectDistance() const { return effectDistance_; }
  void SetEffectDistance(Vector2 d) { effectDistance_ = d; }
  /// Multiplies the copy's alpha by the graphic's own.
  bool useGraphicAlpha() const { return useGraphicAlpha_; }
  void SetUseGraphicAlpha(bool v) { useGraphicAlpha_ = v; }

  /// Adds the copies in front of the mesh's own geometry.
  virtual void ModifyMesh(UiMesh& mesh) const;

 protected:
  void AddCopy(UiMesh& mesh, std::size_t quadCount, std::size_t glyphCount, Vector2 offset) const;

 private:
  Color effectColor_{0, 0, 0, 0.5f};
  Vector2 effectDistance_{1, -1};
  bool useGraphicAlpha_ = true;
};

/// Four shadows, one at each diagonal, outlining the graphic.
class Outline : public Shadow {
 public:
  void ModifyMesh(UiMesh& mesh) const override;
};
