#pragma once

/// Something that has a minimum, preferred and flexible size for the layout to honour. A value below 0
/// means "no opinion", so another element on the same object decides.
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  /// Called children first before sizes are read, once per axis and rebuild.
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float minWidth() const { return 0; }
  virtual float preferredWidth() const { return 0; }
  virtual float flexibleWidth() const { return -1; }
  virtual float minHeight() const { return 0; }
  virtual float preferredHeight() const { return 0; }
  virtual float flexibleHeight() const { return -1; }
  /// The element with the highest priority that has an opinion wins.
  virtual int layoutPriority() const { return 0; }
};

/// Sets sizes and positions during a layout rebuild, parents before children.
class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};

/// A controller of its own rectangle (a size fitter); runs before the groups on the same object.
class ILayoutSelfController : public ILayoutController {};

/// A controller of its children's rectangles.
class ILayoutGroup : public ILayoutController {};

/// An element that can ask its parent's group to leave it alone.
class ILayoutIgnorer {
 public:
  virtual ~ILayoutIgnorer() = default;
  virtual bool ignoreLayout() const = 0;
};
