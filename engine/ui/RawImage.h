#pragma once
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Texture2D.h"

/// A texture drawn in its rectangle with a chosen part of it.
class RawImage : public Graphic {
 public:
  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture2D> t) { texture_ = std::move(t); }
  /// The part of the texture shown, in texture coordinates.
  Rect uvRect() const { return uvRect_; }
  void SetUvRect(Rect r) { uvRect_ = r; }

  const Texture2D* mainTexture() const override {
    return texture_ ? texture_.get() : Texture2D::whiteTexture().get();
  }
  void Populate(UiMesh& mesh) const override {
    if (const RectTransform* rt = rectTransform()) mesh.AddRect(rt->rect(), uvRect_, color());
  }

 private:
  std::shared_ptr<Texture2D> texture_;
  Rect uvRect_{0, 0, 1, 1};
};
