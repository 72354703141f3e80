#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"

class Button;
class Image;
class Text;

/// One element being built: every call sets something and returns the element, so a layout reads like
/// the screen it draws.
class UiNode {
 public:
  explicit UiNode(GameObject* go) : go_(go) {}

  GameObject* gameObject() const { return go_; }
  RectTransform* rect() const;
  operator RectTransform*() const { return rect(); }  // NOLINT: a node passes as the parent of the next
  operator Transform*() const { return go_->transform(); }  // NOLINT

  UiNode& Anchor(Vector2 min, Vector2 max);
  /// Both anchors at one point.
  UiNode& Anchor(Vector2 point) { return Anchor(point, point); }
  UiNode& Pivot(Vector2 pivot);
  UiNode& Pos(float x, float y);
  UiNode& Size(float width, float height);
  /// Fills the parent, less the insets.
  UiNode& Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
  /// An image with a sprite by resource path (empty for a plain colour).
  UiNode& Image(std::string_view spritePath, ::Color color = ::Color::white);
  /// Nine-slices the image by its sprite's border.
  UiNode& Sliced();
  /// The colour of the element's graphic.
  UiNode& Color(::Color color);
  /// Children in a column, sized by the group across and by their preferred size along it.
  UiNode& Vertical(float spacing = 0, RectOffset padding = {}, TextAnchor align = TextAnchor::UpperLeft);
  /// Children in a row, sized by the group across and by their preferred size along it.
  UiNode& Horizontal(float spacing = 0, RectOffset padding = {}, TextAnchor align = TextAnchor::UpperLeft);
  UiNode& Fit(ContentSizeFitter::FitMode horizontal, ContentSizeFitter::FitMode vertical);
  /// Sizes the element asks of its group (-1 leaves one to the content).
  UiNode& Element(float preferredWidth, float preferredHeight, float flexibleWidth = -1, float flexibleHeight = -1);
  /// A canvas group with this alpha.
  UiNode& Alpha(float alpha);
  UiNode& Active(bool active);
  UiNode& RaycastTarget(bool on);
  /// Builds children under this element.
  UiNode& Child(const std::function<void(UiNode&)>& build);

  template <class T>
  T* Add() {
    return go_->AddComponent<T>();
  }
  template <class T>
  T* Get() const {
    return go_->GetComponent<T>();
  }
  ::Image* image() const;
  ::Text* text() const;
  ::Button* button() const;

 private:
  GameObject* go_;
};

/// Short ways to make the usual elements.
namespace UiBuilder {
/// A screen-space root canvas scaled to a 1920x1080 reference.
UiNode Canvas(std::string name, int sortingOrder = 0, float matchWidthOrHeight = 0);
/// An empty element (100x100 at the parent's centre until told otherwise).
UiNode Panel(Transform* parent, std::string name);
/// A text element; the text is shown as given (the game's localisation fills keys in).
UiNode Label(Transform* parent, std::string name, std::string text, int fontSize,
             TextAnchor align = TextAnchor::MiddleCenter);
/// A button with an image and a label that stretches over it.
UiNode Button(Transform* parent, std::string name, std::string label, int fontSize,
              std::function<void()> onClick = {});
}  // namespace UiBuilder
