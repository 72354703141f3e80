#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiDrawList.h"

class Canvas;
class Texture2D;

/// Something the canvas draws: a colour, whether the pointer can hit it, and the material it is drawn with.
class Graphic : public UiBehaviour {
 public:
  Graphic() : UiBehaviour(kGraphic) {}

  Color color() const { return color_; }
  virtual void SetColor(Color c) { color_ = c; }
  /// Whether pointer events can land on it.
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool v) { raycastTarget_ = v; }
  /// The material by name; empty draws with the default UI material.
  const std::string& material() const { return material_; }
  void SetMaterial(std::string name) { material_ = std::move(name); }
  /// A colour laid over `color` by buttons and other selectables (their pressed, disabled states).
  Color tint() const { return tint_; }
  void SetTint(Color c) { tint_ = c; }

  /// The nearest canvas above or on this object.
  Canvas* canvas() const;
  /// The texture it draws with.
  virtual const Texture2D* mainTexture() const;
  /// Fills the mesh in local coordinates of its rectangle.
  virtual void Populate(UiMesh& mesh) const;

 private:
  Color color_ = Color::white;
  Color tint_ = Color::white;
  bool raycastTarget_ = true;
  std::string material_;
};
