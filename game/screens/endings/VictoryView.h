#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "game/shell/views/iSimpleView.h"

class Button;
class RectTransform;
class Text;

/// The lake's victory: a gold reward, taken once or doubled after an advertisement.
class VictoryView : public Component, public iSimpleView {
 public:
  EquipViewTypes EquipViewTypes_ = EquipViewTypes::Victory;
  Ref<Text> moneyCount;
  Ref<GameObject> content;
  Ref<GameObject> frameMoney;
  Ref<GameObject> frameItem;
  Ref<Button> btnClaim;
  Ref<Button> btnX2Claim;
  /// The doubled button's label.
  Ref<Text> btnX2ClaimText;
  UIView* uiView = nullptr;
  Ref<RectTransform> Frame;
  Ref<RectTransform> Crown;
  Ref<RectTransform> ImageEffect;
  static constexpr float fadeTime = 0.5f;
  static constexpr float initPos = 1600;
  float startPosFrame = 0;
  float startPosCrown = 0;
  /// The reward of this showing; 0 once paid.
  int lastGoldValue = 0;
  static constexpr float culldown = 1;
  float timer = 0;

  static inline Event<EquipViewTypes> OnFirstBtnClick;
  static inline Event<EquipViewTypes> OnSecondBtnClick;

  /// The reward: the rolled amount, or twice the last catch value (truncated) when that is more.
  static int RollReward(int rolled, float lastCatchValue);

  void Init(UIView* view) override;
  void Show() override;
  void Hide() override;
  EquipViewTypes GetType() const override { return EquipViewTypes_; }
  GameObject* GetViewObject() const override { return gameObject(); }
  void BtnClaim();
  void btnClaimX2();
  void AddGoldAfterRewarded();
  bool wantsFrameCalls() const override { return false; }

 private:
  Routine Entrance();
  void Close();
  /// Pays this showing's reward as it stands, once.
  void PayReward();
};
