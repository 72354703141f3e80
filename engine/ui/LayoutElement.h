/*
 * Stores size overrides for one element and queues a layout rebuild when they change. The size
 * setters share Set, which ignores an unchanged value, and every route to a rebuild ends in Dirty.
 */
#pragma once
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBehaviour.h"

/// Overrides the sizes an element reports to its group; -1 leaves a size to the other elements.
class LayoutElement : public UiBehaviour, public ILayoutElement, public ILayoutIgnorer {
 public:
  float minWidth() const override { return minWidth_; }
  void SetMinWidth(float v) { Set(minWidth_, v); }
  float minHeight() const override { return minHeight_; }
  void SetMinHeight(float v) { Set(minHeight_, v); }
  float preferredWidth() const override { return preferredWidth_; }
  void SetPreferredWidth(float v) { Set(preferredWidth_, v); }
  float preferredHeight() const override { return preferredHeight_; }
  void SetPreferredHeight(float v) { Set(preferredHeight_, v); }
  float flexibleWidth() const override { return flexibleWidth_; }
  void SetFlexibleWidth(float v) { Set(flexibleWidth_, v); }
  float flexibleHeight() const override { return flexibleHeight_; }
  void SetFlexibleHeight(float v) { Set(flexibleHeight_, v); }
  int layoutPriority() const override { return layoutPriority_; }
  // Unlike the size setters, this marks the layout even when the value is the same.
  void SetLayoutPriority(int v) {
    layoutPriority_ = v;
    Dirty();
  }
  /// The parent's group leaves this element where it is.
  bool ignoreLayout() const override { return ignoreLayout_; }
  void SetIgnoreLayout(bool v) {
    ignoreLayout_ = v;
    Dirty();
  }

  void OnEnable() override { Dirty(); }
  // A disabled element no longer counts when sizes are gathered, so the layout must be worked out
  // again without it.
  void OnDisable() override { Dirty(); }

 private:
  // Takes the field by reference, so one body serves all six sizes.
  void Set(float& field, float v) {
    if (field == v) return;
    field = v;
    Dirty();
  }
  void Dirty() {
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
  }
  float minWidth_ = -1, minHeight_ = -1;
  float preferredWidth_ = -1, preferredHeight_ = -1;
  float flexibleWidth_ = -1, flexibleHeight_ = -1;
  // One above the interface's default of 0, so an opinion given here beats that of an element
  // which keeps the default.
  int layoutPriority_ = 1;
  bool ignoreLayout_ = false;
};
