#pragma once
#include <map>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/catalogue/EquipmentPassport.h"
#include "game/diver/DiverWorld.h"

class Button;
class Image;
class ShopUI;
class Slider;
class Text;

/// One row of the equipment shop: a record with its price and stats, and the button that buys
/// it, upgrades an owned speargun, or puts owned gear on and off.
class ShopsItemUI : public Component {
 public:
  enum class Reason { NotEnoughGold = 0, NotEnoughGems = 1, NotEnoughPearls = 2, NotEnoughLevel = 3 };

  Ref<Image> icon;
  Ref<GameObject> prices;
  Ref<GameObject> buy;
  Ref<GameObject> priceGemsObj;
  Ref<GameObject> pricePearlObj;
  Ref<GameObject> priceGoldObj;
  Ref<GameObject> isPutOn;
  Ref<GameObject> spearLenght;
  Ref<GameObject> spearDamage;
  Ref<GameObject> oxygenObj;
  Ref<GameObject> speedObj;
  Ref<Text> priceGold;
  Ref<Text> priceGems;
  Ref<Text> pricePearls;
  Ref<Text> damageTxt;
  Ref<Text> reloadingTime;
  Ref<Text> distanceTxt;
  Ref<Text> RadiusTxt;
  Ref<Text> oxygenTxt;
  Ref<Text> speedTxt;
  Ref<Text> stealthTxt;
  /// The label of the buy control.
  Ref<Text> btnUpgrade;
  Ref<GameObject> recommendedBadge;
  Ref<Text> recommendedBadgeText;
  Ref<Slider> slider;
  /// The row's own button.
  Ref<Button> rowButton;

  Ref<ShopUI> _shopView;
  PassportPtr goodPassport;
  PassportPtr playerPass;
  bool _isRecommended = false;
  std::map<EquipmentParams, float> speargunParams;
  int speargunLevel = 0;

  /// The diver's parameters must be recomputed.
  static inline Event<>& ReloadParams = DiverWorldEvents::ReloadParams;
  /// After a speargun upgrade: its gold and pearl prices.
  static inline Event<int, int> UpgradeSpeargun;
  /// After a purchase: the new item.
  static inline Event<PassportPtr> BuyItem;

  void Init(const PassportPtr& pass, ShopUI* shopView, bool needToBuy, bool _isPutOn, const PassportPtr& _playerPass);
  void SpearGunInit();
  void SetRecommended(bool isRecommended);
  void onClick();
  void ShowMessage();
  void ShowInfo() {}
  /// The currency the row charges a record that is not a speargun: gems where the store exists
  /// and it has a gem price, else gold.
  static bool PaidInGems(const EquipmentPassport& record);
  bool wantsFrameCalls() const override { return false; }

 private:
  bool IsSpeargun() const;
  bool Owned() const;
  /// The speargun's level in the profile and its table's length.
  int GunLevel() const;
  int GunLevels() const;
  float Entry(EquipmentParams key) const;
  void Purchase();
  void UpgradeGun();
  void ToggleWorn();
  void FirstClickStep(const char* name) const;
};
