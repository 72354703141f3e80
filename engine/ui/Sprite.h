#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Texture2D.h"

/// A region of a texture drawn as a picture: its rectangle in the texture (pixels, from the bottom-left),
/// the pivot as a fraction of that rectangle, the border kept unstretched when sliced, and its scale.
class Sprite {
 public:
  /// A sprite over part of a texture; a null texture stands for the white one.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect,
                                        Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100,
                                        Vector4 border = {0, 0, 0, 0}, std::string name = {});
  /// A sprite over the whole texture.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, std::string name = {});

  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  Rect rect() const { return rect_; }
  Vector2 pivot() const { return pivot_; }
  /// Left, bottom, right, top, in texture pixels.
  Vector4 border() const { return border_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  const std::string& name() const { return name_; }
  /// The rectangle in texture coordinates, from 0 to 1.
  Rect uvRect() const;

 private:
  std::shared_ptr<Texture2D> texture_;
  Rect rect_;
  Vector2 pivot_;
  Vector4 border_;
  float pixelsPerUnit_ = 100;
  std::string name_;
};

using SpriteRef = std::shared_ptr<Sprite>;
