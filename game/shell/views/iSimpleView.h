#pragma once
#include "game/shell/views/EquipViewTypes.h"

class GameObject;
class UIView;

/// What every full-screen view offers the view registry.
class iSimpleView {
 public:
  virtual ~iSimpleView() = default;

  /// Called once after registration; the view keeps the registry to open and close views.
  virtual void Init(UIView* uiView) = 0;
  /// Makes the view visible and fills it.
  virtual void Show() = 0;
  /// Makes the view invisible.
  virtual void Hide() = 0;
  /// The type the view is registered under.
  virtual EquipViewTypes GetType() const = 0;
  /// The scene object brought to the front when the view is shown; may be null.
  virtual GameObject* GetViewObject() const = 0;

  /// True only for the death splash, which owns the two splash types against any other view that
  /// reports them. The splash lives in a later layer, so it says so itself instead of being cast to.
  virtual bool isSplashDeathView() const { return false; }
};
