/*
 * Puts canvas elements together in code: the free functions create a game object, give it a
 * RectTransform and wrap it in a UiNode, whose chained calls add or adjust components on that
 * object. A UiNode holds just a plain pointer, so copies act on the same object and none owns it.
 * Calls take effect at once, so one that adjusts a component has to follow the one that adds it.
 */
#include "engine/ui/UiBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiResources.h"

// Gives nullptr for an object with a plain transform. Anchor, Pivot, Pos, Size and Stretch need a
// node with a RectTransform, as the UiBuilder functions make.
RectTransform* UiNode::rect() const { return dynamic_cast<RectTransform*>(go_->transform()); }

UiNode& UiNode::Anchor(Vector2 min, Vector2 max) {
  rect()->SetAnchors(min, max);
  return *this;
}
UiNode& UiNode::Pivot(Vector2 pivot) {
  rect()->SetPivot(pivot);
  return *this;
}
UiNode& UiNode::Pos(float x, float y) {
  rect()->SetAnchoredPosition({x, y});
  return *this;
}
UiNode& UiNode::Size(float width, float height) {
  RectTransform* r = rect();
  r->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, width);
  r->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height);
  return *this;
}
UiNode& UiNode::Stretch(float left, float bottom, float right, float top) {
  rect()->Stretch(left, bottom, right, top);
  return *this;
}
// A second call reuses the image already there. An empty path keeps its sprite and changes just
// the colour, while a path without a picture sets a null sprite, as LoadSprite then returns
// nothing.
UiNode& UiNode::Image(std::string_view spritePath, ::Color color) {
  ::Image* img = image();
  if (!img) img = go_->AddComponent<::Image>();
  if (!spritePath.empty()) img->SetSprite(Resources::LoadSprite(spritePath));
  img->SetColor(color);
  return *this;
}
// Without an image this does nothing, so it belongs after Image in the chain.
UiNode& UiNode::Sliced() {
  if (::Image* img = image()) img->SetType(::Image::Type::Sliced);
  return *this;
}
UiNode& UiNode::Color(::Color color) {
  if (Graphic* g = go_->GetComponent<Graphic>()) g->SetColor(color);
  return *this;
}

namespace {
// alongAxis is 0 for a row and 1 for a column. Vertical passes 1, so width expands (1 != 0) and
// height does not (1 != 1 is false).
void SetupGroup(HorizontalOrVerticalLayoutGroup* g, float spacing, RectOffset padding, TextAnchor align, int alongAxis) {
  g->SetSpacing(spacing);
  g->SetPadding(padding);
  g->SetChildAlignment(align);
  g->SetChildControlWidth(true);
  g->SetChildControlHeight(true);
  // Across the group children fill it; along it they keep their preferred size.
  g->SetChildForceExpandWidth(alongAxis != 0);
  g->SetChildForceExpandHeight(alongAxis != 1);
}
}  // namespace

// Adds a new group on each call, unlike Fit, Element and Alpha, which look for an existing
// component first.
UiNode& UiNode::Vertical(float spacing, RectOffset padding, TextAnchor align) {
  SetupGroup(go_->AddComponent<VerticalLayoutGroup>(), spacing, padding, align, 1);
  return *this;
}
UiNode& UiNode::Horizontal(float spacing, RectOffset padding, TextAnchor align) {
  SetupGroup(go_->AddComponent<HorizontalLayoutGroup>(), spacing, padding, align, 0);
  return *this;
}
UiNode& UiNode::Fit(ContentSizeFitter::FitMode horizontal, ContentSizeFitter::FitMode vertical) {
  auto* f = Get<ContentSizeFitter>();
  if (!f) f = go_->AddComponent<ContentSizeFitter>();
  f->SetHorizontalFit(horizontal);
  f->SetVerticalFit(vertical);
  return *this;
}
UiNode& UiNode::Element(float preferredWidth, float preferredHeight, float flexibleWidth, float flexibleHeight) {
  auto* e = Get<LayoutElement>();
  if (!e) e = go_->AddComponent<LayoutElement>();
  e->SetPreferredWidth(preferredWidth);
  e->SetPreferredHeight(preferredHeight);
  e->SetFlexibleWidth(flexibleWidth);
  e->SetFlexibleHeight(flexibleHeight);
  return *this;
}
UiNode& UiNode::Alpha(float alpha) {
  auto* g = Get<CanvasGroup>();
  if (!g) g = go_->AddComponent<CanvasGroup>();
  g->SetAlpha(alpha);
  return *this;
}
UiNode& UiNode::Active(bool active) {
  go_->SetActive(active);
  return *this;
}
UiNode& UiNode::RaycastTarget(bool on) {
  if (Graphic* g = go_->GetComponent<Graphic>()) g->SetRaycastTarget(on);
  return *this;
}
// Runs build at once on this same node; the callback makes children by passing the node as their
// parent.
UiNode& UiNode::Child(const std::function<void(UiNode&)>& build) {
  build(*this);
  return *this;
}
::Image* UiNode::image() const { return go_->GetComponent<::Image>(); }
::Text* UiNode::text() const { return go_->GetComponent<::Text>(); }
::Button* UiNode::button() const { return go_->GetComponent<::Button>(); }

namespace UiBuilder {

UiNode Canvas(std::string name, int sortingOrder, float matchWidthOrHeight) {
  GameObject* go = GameObject::Create(std::move(name));
  go->AddComponent<RectTransform>();
  auto* canvas = go->AddComponent<::Canvas>();
  canvas->SetSortingOrder(sortingOrder);
  auto* scaler = go->AddComponent<CanvasScaler>();
  scaler->SetMatchWidthOrHeight(matchWidthOrHeight);
  return UiNode(go);
}

UiNode Panel(Transform* parent, std::string name) {
  GameObject* go = GameObject::Create(std::move(name), parent);
  go->AddComponent<RectTransform>();
  return UiNode(go);
}

UiNode Label(Transform* parent, std::string name, std::string text, int fontSize, TextAnchor align) {
  UiNode node = Panel(parent, std::move(name));
  auto* t = node.Add<::Text>();
  t->SetText(std::move(text));
  t->SetFontSize(fontSize);
  t->SetAlignment(align);
  // A label stretched over a button must not be a raycast target in place of the button's image.
  t->SetRaycastTarget(false);
  return node;
}

UiNode Button(Transform* parent, std::string name, std::string label, int fontSize, std::function<void()> onClick) {
  UiNode node = Panel(parent, std::move(name));
  // The image goes on first because the button takes it as its target graphic.
  node.Add<::Image>();
  auto* b = node.Add<::Button>();
  b->SetTargetGraphic(node.image());
  // An empty std::function throws when called, so it is not added as a listener.
  if (onClick) b->onClick.AddListener(std::move(onClick));
  if (!label.empty()) Label(node, "Text", std::move(label), fontSize).Stretch();
  return node;
}

}  // namespace UiBuilder
