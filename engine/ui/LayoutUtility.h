#pragma once

class RectTransform;

/// Reads the layout sizes of an element from every ILayoutElement on its object.
namespace LayoutUtility {
float GetMinSize(const RectTransform* rect, int axis);
/// At least the minimum size.
float GetPreferredSize(const RectTransform* rect, int axis);
float GetFlexibleSize(const RectTransform* rect, int axis);
float GetMinWidth(const RectTransform* rect);
float GetPreferredWidth(const RectTransform* rect);
float GetFlexibleWidth(const RectTransform* rect);
float GetMinHeight(const RectTransform* rect);
float GetPreferredHeight(const RectTransform* rect);
float GetFlexibleHeight(const RectTransform* rect);
}  // namespace LayoutUtility
