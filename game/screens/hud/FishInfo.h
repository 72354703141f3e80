#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/catalogue/EquipmentPassport.h"
#include "game/shell/views/iSimpleView.h"

class Button;
class Image;
class ShopUI;
class Text;

/// The fish encyclopedia: pages through every fish kind of the catalogue, both ways round.
class FishInfo : public Component, public iSimpleView {
 public:
  Ref<GameObject> content;
  Ref<Text> ttl;
  Ref<Text> desc;
  Ref<Image> pic;
  std::vector<PassportPtr> fishesRange;
  int currentFish = 0;

  void Init(UIView* uiView) override;
  /// Each opening steps back once, so the first one shows the last kind.
  void Show() override;
  void Hide() override;
  EquipViewTypes GetType() const override { return EquipViewTypes::FishInfo; }
  GameObject* GetViewObject() const override { return gameObject(); }
  void btnLeft();
  void btnRight();
  void Close();
  void ShowFishInfo();
  bool wantsFrameCalls() const override { return false; }

 private:
  UIView* _uiView = nullptr;
};

/// One catalogue item with its prices, paging through a list; its buy button runs the shop row
/// of the same item.
class InfoUI : public Component {
 public:
  Ref<GameObject> content;
  Ref<Button> buyItem;
  Ref<Image> pic;
  Ref<Text> title;
  Ref<Text> description;
  Ref<Text> priceGold;
  Ref<Text> priceSilver;
  std::vector<PassportPtr> items;
  Ref<ShopUI> _shopView;
  int Num = 1;

  void Init(std::vector<PassportPtr> list, ShopUI* shopView);
  void Show(const PassportPtr& passport);
  void ShowItem(const PassportPtr& passport);
  void btnLeft();
  void btnRight();
  void Close();
  bool wantsFrameCalls() const override { return false; }
};
