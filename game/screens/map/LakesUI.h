#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/screens/map/LakesItemUI.h"
#include "game/shell/views/iSimpleView.h"

/// The lakes map: one row per lake of the catalogue, in lake order, from which the player picks
/// and pays for the lake of the next dive.
class LakesUI : public Component, public iSimpleView {
 public:
  Ref<GameObject> content;
  /// Parent of the rows; each child carries a LakesItemUI.
  Ref<Transform> container;
  /// The go button; its image's colour pulses with it.
  Ref<Transform> gotoBtn;
  Ref<ScrollRect> scrollRect;
  /// The rows in display order, built by Init.
  std::vector<LakesItemUI*> lakeItems;

  void Init(UIView* uiView) override;
  void Show() override;
  void Hide() override;
  EquipViewTypes GetType() const override { return EquipViewTypes::Lakes; }
  GameObject* GetViewObject() const override { return gameObject(); }

  /// The close button.
  void Close();
  /// The go button: the dearest open lake the gold pays for.
  void GoTo();
  /// Scrolls so that a row sits in the middle of the viewport.
  void CenterOnLakeItem(int targetIndex);
  /// The go button's endless pulse; one loop per button.
  void AnimateButton();

  /// The lake records in lake order (by `locationId`, catalogue order among equals).
  static std::vector<PassportPtr> LakeRecords();

  bool wantsFrameCalls() const override { return false; }

 private:
  void ChooseAndEnter();
  void PulseOnce();
  UIView* _uiView = nullptr;
  bool pulsing_ = false;
  Subscription waitForAd_;
};
