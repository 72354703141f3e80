#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

class Image;
class RectTransform;
class Text;

/// One progress row of the contest panel: the name, a bar and a fish marker that rides up the
/// bar with the score.
class TournamentItemUI : public Component {
 public:
  Ref<Text> name;
  /// A filled image.
  Ref<Image> fill;
  /// The marker; it carries an image.
  Ref<RectTransform> fish;

  void Init(const std::string& title, const SpriteRef& bg, const SpriteRef& fishIcon, float progress);

  bool wantsFrameCalls() const override { return false; }
};
