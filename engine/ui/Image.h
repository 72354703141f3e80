#pragma once
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/Sprite.h"

/// A sprite drawn in its rectangle: whole, nine-sliced by the sprite's border, or partly filled.
class Image : public Graphic, public ILayoutElement {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  /// Origins: Horizontal Left=0 Right=1; Vertical Bottom=0 Top=1; Radial90 corners BottomLeft=0 TopLeft=1
  /// TopRight=2 BottomRight=3; Radial180 edges Bottom=0 Left=1 Top=2 Right=3; Radial360 Bottom=0 Right=1 Top=2 Left=3.

  const SpriteRef& sprite() const { return sprite_; }
  void SetSprite(SpriteRef s);
  Type type() const { return type_; }
  void SetType(Type t) { type_ = t; }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m) { fillMethod_ = m; }
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int o) { fillOrigin_ = o; }
  /// From 0 (nothing shown) to 1 (all of it).
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float v) { fillAmount_ = Mathf::Clamp01(v); }
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool v) { fillClockwise_ = v; }
  /// Keeps the sprite's proportions inside the rectangle (Simple and Filled).
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool v) { preserveAspect_ = v; }
  /// Sizes the rectangle to the sprite's own size.
  void SetNativeSize();

  const Texture2D* mainTexture() const override;
  void Populate(UiMesh& mesh) const override;

  float preferredWidth() const override;
  float preferredHeight() const override;

 private:
  Rect DrawingRect() const;
  void PopulateSliced(UiMesh& mesh, Rect r, Rect uv, Color c) const;
  void PopulateFilled(UiMesh& mesh, Rect r, Rect uv, Color c) const;
  void PopulateRadial(UiMesh& mesh, Rect r, Rect uv, Color c) const;
  float UnitsPerPixel() const;

  SpriteRef sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = 0;
  float fillAmount_ = 1;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
};
