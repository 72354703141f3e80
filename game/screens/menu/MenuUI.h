#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/shell/views/iSimpleView.h"

/// The menu view: a plain full-screen view that holds the menu bar and the menu's own buttons.
class MenuUI : public Component, public iSimpleView {
 public:
  Ref<GameObject> content;

  void Init(UIView*) override {}
  void Show() override {
    if (content) content->SetActive(true);
  }
  void Hide() override {
    if (content) content->SetActive(false);
  }
  EquipViewTypes GetType() const override { return EquipViewTypes::Menu; }
  GameObject* GetViewObject() const override { return gameObject(); }
  void onExit() {}
  void Play() {}

  bool wantsFrameCalls() const override { return false; }
};
