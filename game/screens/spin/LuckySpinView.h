#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/catalogue/EquipmentPassport.h"
#include "game/shell/views/iSimpleView.h"

/// One prize slot of the wheel.
class SpinItemUI : public Component {
 public:
  Ref<Image> icon;
  Ref<Text> count;
  /// The prize record, none while the slot is empty.
  PassportPtr passport;
  /// The prize amount; 0 for an item.
  int countVal = 0;

  void Init(const PassportPtr& pass, int _count);
  bool wantsFrameCalls() const override { return false; }
};

/// The lucky-spin wheel: eight prizes drawn at every showing, turned for a rewarded
/// advertisement or a skip token; the slot it stops on is won.
class LuckySpinView : public Component, public iSimpleView {
 public:
  Ref<Text> title, btnDailySpin;
  Ref<GameObject> content;
  Ref<Button> btnRoulet;
  Ref<Transform> spin;
  std::vector<SpinItemUI*> itemList;
  /// Spins turned since the view was created.
  int rouletCnt = 0;

  void Init(UIView* uiView) override;
  void Show() override;
  void Hide() override;
  EquipViewTypes GetType() const override { return EquipViewTypes::LuckySpin; }
  GameObject* GetViewObject() const override { return gameObject(); }

  /// Whether an opener should offer the wheel now.
  bool CanShow() const;
  /// The spin button.
  void StartSpin();
  void FillSpin();
  /// The slot under the pointer for a wheel angle.
  static int SlotAt(float zDegrees);
  void GetWinner();
  /// Grants the prize of a slot.
  void GetEquipment(int slot);
  /// A spin or its advertisement is under way; the button does nothing meanwhile.
  bool isSpinning() const { return spinning_; }

  static std::vector<PassportPtr> GoldCandidates();
  static std::vector<PassportPtr> GemCandidates();

  bool wantsFrameCalls() const override { return false; }

 private:
  void Turn();
  void WriteCaption();
  UIView* uiView = nullptr;
  bool spinning_ = false;
};
