#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Sprite.h"
#include "game/catalogue/EquipmentPassport.h"
#include "game/world/WorldServices.h"
#include "game/shell/views/iSimpleView.h"

class Button;
class CoinsMagnet;
class Image;
class RectTransform;
class Text;
class FishingPondUI;

/// One fish of the catch with its price and its sell button.
class FishItemUI : public Component {
 public:
  Ref<Image> icon;
  Ref<GameObject> priceGoldObj;
  Ref<Button> btnBuy;
  Ref<Button> btnInfo;
  Ref<Text> priceSilver;
  Ref<Text> title;
  Ref<FishingPondUI> _fishingPond;
  PassportPtr passport;

  /// After one fish was sold from its row.
  static inline Event<PassportPtr> SellFish;

  void Init(const PassportPtr& pass, FishingPondUI* fishingPond);
  void onClick();
  Routine ReloadView();
  bool wantsFrameCalls() const override { return false; }

 private:
  bool sold_ = false;
};

/// One cell of the lake's collection: the kind's picture, its name once caught, else "???".
class FishTaskItemUI : public Component {
 public:
  Ref<Image> image;
  Ref<Text> titleText;
  void Init(std::shared_ptr<Sprite> sprite, const std::string& title, bool isOpen);
  bool wantsFrameCalls() const override { return false; }
};

/// The current lake's collection: every kind of the lake, in ring order.
class FishTask : public Component {
 public:
  const Prefab* fishTaskItem = nullptr;
  Ref<Transform> container;
  std::vector<Ref<FishTaskItemUI>> fishs;
  void ShowTasks();
  bool wantsFrameCalls() const override { return false; }
};

/// The catch-selling view: the fish the diver carries, sold one by one, all at once, or all at
/// twice the price after an advertisement; in the first cycles the catch sells by itself.
class FishingPondUI : public Component, public iSimpleView {
 public:
  bool autoSellOnOpen = true;
  int autoSellMaxCycle = 4;
  float autoSellDelaySeconds = 0.35f;
  Ref<GameObject> content;
  Ref<GameObject> mainMenu;
  Ref<GameObject> emptyTtl;
  Ref<GameObject> btnSellAllx2;
  Ref<GameObject> btnNext;
  Ref<RectTransform> view;
  Ref<RectTransform> btnSellFish;
  Ref<RectTransform> goldUI;
  const Prefab* _fishItemPrefUi = nullptr;
  Ref<FishTask> fishTask;
  std::shared_ptr<Sprite> blueButton;
  std::vector<Ref<FishItemUI>> fishItems;
  bool isInit = false;
  float maxSumm = 0;
  RoutineHandle _autoSellRoutine;
  /// The screen's coin flights, taken from the view system.
  Ref<CoinsMagnet> _coinsMagnet;

  static inline Ref<FishingPondUI> _lastInstance;
  /// Once per fish while the whole catch is sold, before the item goes.
  static inline Event<PassportPtr> SellFish;
  /// Once after the whole catch is sold: the catch value, multiplier not applied.
  static inline Event<float> SellFishSum;
  static inline Event<EquipViewTypes>& FireNextStep = WorldScreenEvents::FishingPondFireNextStep;

  RectTransform* _goldUI() const { return goldUI.get(); }
  RectTransform* _btnSellFish() const { return btnSellFish.get(); }

  void Init(UIView* uiView) override;
  void Show() override;
  void Hide() override;
  EquipViewTypes GetType() const override { return EquipViewTypes::FishingPond; }
  GameObject* GetViewObject() const override { return gameObject(); }

  void SellAllFish();
  void SellAllFishx2();
  void ChooseNextStep();
  void ShowMenu();
  void Close();
  /// Sells the whole catch at `cnt` times the price.
  void ApplyRewarded(int cnt);
  bool ShouldUseQuickShop() const;
  bool ShouldAutoSellOnOpen(int fishCount) const { return ShouldUseQuickShop() && fishCount > 0; }
  void StopAutoSellIfAny();
  void ClearView();
  void AnimateButton(Transform* button);

  /// The income factor a sale multiplies by.
  static float Income();
  /// What one fish sells for, the whole catch at `cnt` times the price.
  static int SalePrice(int goldPrice, int cnt = 1);
  static float GetMaxFishSum();
  static float CalculateFishSumWithIncome(const std::vector<PassportPtr>& list);
  /// The player's fish, in container order.
  static std::vector<PassportPtr> CatchItems();

  bool wantsFrameCalls() const override { return false; }

 private:
  Routine AutoSell();
  /// The doubled sale is offered only while an advertisement is loaded, from the second cycle on,
  /// with a catch, and not where the platform forbids it.
  void ShowDoubleSaleButton(bool hasCatch);
  UIView* _uiView = nullptr;
};
