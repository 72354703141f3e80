/*
 * Builds sprites, the whole-texture factory delegating to the general one, and converts the pixel
 * rectangle to texture coordinates.
 */
#include "engine/ui/Sprite.h"

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, Vector4 border, std::string name) {
  auto s = std::make_shared<Sprite>();
  // The white fallback keeps the pointer non-null, which uvRect relies on when it reads the size.
  s->texture_ = texture ? std::move(texture) : Texture2D::whiteTexture();
  s->rect_ = rect;
  s->pivot_ = pivot;
  s->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  s->border_ = border;
  s->name_ = std::move(name);
  return s;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, std::string name) {
  // Resolved here too, since the size is read before the other overload runs.
  if (!texture) texture = Texture2D::whiteTexture();
  const Rect r(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
  return Create(std::move(texture), r, {0.5f, 0.5f}, 100, {0, 0, 0, 0}, std::move(name));
}

Rect Sprite::uvRect() const {
  const float w = static_cast<float>(texture_->width());
  const float h = static_cast<float>(texture_->height());
  return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}
