#pragma once
#include "engine/scene/Component.h"

class RectTransform;

/// Base of the canvas components. The canvas walk visits every element each frame, so each kind says
/// what it is once instead of being probed with a cast per type.
class UiBehaviour : public Component {
 public:
  enum Kind : unsigned {
    kOther = 0,
    kGraphic = 1u << 0,
    kCanvasGroup = 1u << 1,
    kMask = 1u << 2,
    kRectMask = 1u << 3,
    kCanvas = 1u << 4,
    kMeshEffect = 1u << 5,
  };
  explicit UiBehaviour(unsigned kind = kOther) : kind_(kind) {}
  unsigned uiKind() const { return kind_; }
  /// The element's rectangle, or nullptr when the object has a plain transform.
  RectTransform* rectTransform() const;
  bool wantsFrameCalls() const override { return false; }

 private:
  unsigned kind_;
};
