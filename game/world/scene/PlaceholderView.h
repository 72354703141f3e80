#pragma once
#include <functional>

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "game/shell/views/iSimpleView.h"

class UIView;

/// Stands for a full-screen view whose screen is not built yet: it registers under its type,
/// opens and closes like any view, and closes itself after a while, so the dive cycle's views
/// follow one another and the next dive comes.
class PlaceholderView : public Component, public iSimpleView {
 public:
  EquipViewTypes type = EquipViewTypes::None;
  /// Game seconds the view stays open; 0 keeps it open until something hides it.
  float closeAfterSeconds = 0;
  /// Runs after the view has closed itself.
  std::function<void()> onClosed;

  void Init(UIView* uiView) override { uiView_ = uiView; }
  void Show() override;
  void Hide() override;
  EquipViewTypes GetType() const override { return type; }
  GameObject* GetViewObject() const override { return gameObject(); }
  bool isOpen() const { return open_; }
  bool wantsFrameCalls() const override { return false; }

 private:
  Routine CloseLater();
  UIView* uiView_ = nullptr;
  bool open_ = false;
  RoutineHandle closing_;
};
