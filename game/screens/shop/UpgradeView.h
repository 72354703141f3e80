#pragma once
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/diver/DiverWorld.h"
#include "game/world/WorldServices.h"
#include "game/shell/profile/EquipmentEnums.h"
#include "game/shell/views/iSimpleView.h"

class Button;
class CoinsMagnet;
class PersonViewController;
class RectTransform;
class Text;
class UpgradeView;

/// One diver parameter on the upgrade view: its value now and after one more level, and the
/// price of that level.
class UpgradeItemUI : public Component {
 public:
  Ref<UpgradeView> upgradeView;
  EquipmentParams parameter = EquipmentParams::oxygen;
  Ref<Text> title;
  Ref<Text> startVal;
  Ref<Text> nextVal;
  Ref<Text> priceGold;
  Ref<Text> pricePearl;
  Ref<GameObject> pearlBlock;
  Ref<GameObject> paramBlock;
  Ref<GameObject> maxTxt;
  Ref<Button> upgradeBtn;
  std::optional<float> pearlPrice;
  std::optional<float> goldPrice;
  Ref<CoinsMagnet> _coinsMagnet;
  bool isSparkExist = false;

  /// A level was bought: the diver's parameters must be recomputed.
  static inline Event<>& ReloadParams = DiverWorldEvents::ReloadParams;

  void Init(UpgradeView* _upgradeView);
  void Upgrade();
  /// The parameter's level in the profile.
  int Level() const;
  /// The table has a level above the current one.
  bool HasNextLevel() const;
  bool wantsFrameCalls() const override { return false; }

 private:
  bool CanPay() const;
};

/// The upgrade view: the diver figure and one row per parameter that can be raised.
class UpgradeView : public Component, public iSimpleView {
 public:
  Ref<GameObject> content;
  static inline Event<EquipViewTypes>& FireNextStep = WorldScreenEvents::UpgradeFireNextStep;
  Ref<RectTransform> personView;
  std::vector<Ref<UpgradeItemUI>> _upgradeItemUis;
  Ref<PersonViewController> personViewController;
  /// The screen's particle effects, taken from the view system.
  Ref<CoinsMagnet> _coinsMagnet;

  RectTransform* _personView() const { return personView.get(); }
  const std::vector<Ref<UpgradeItemUI>>& upgradeItemUis() const { return _upgradeItemUis; }

  void Init(UIView* uiView) override;
  void Show() override;
  void Hide() override;
  EquipViewTypes GetType() const override { return EquipViewTypes::Upgrade; }
  GameObject* GetViewObject() const override { return gameObject(); }
  void ChooseNextStep();
  void Close();
  void ShowMenu() { Close(); }
  bool wantsFrameCalls() const override { return false; }

 private:
  UIView* _uiView = nullptr;
};
