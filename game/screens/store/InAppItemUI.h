#pragma once
#include <map>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/catalogue/EquipmentPassport.h"
#include "game/shell/views/EquipViewTypes.h"

/// One row of the currency store: icon, title, amount, price and the badges of its offer flags.
class InAppItemUI : public Component {
 public:
  Ref<Image> _image;
  Ref<Text> title, count, price;
  Ref<Text> damageTxt, healthTxt, distanceTxt, RadiusTxt, oxygenTxt, speedTxt, stealthTxt;
  Ref<GameObject> bestValue, popular, cool, crown, limited, new_offer, best_offer;
  Ref<GameObject> countGO, imgGoldCnt, imgGemsCnt, spearInfo, OthersInfo, gemPriceIcon, goldIcon;
  std::map<SpecialOffer, Ref<GameObject>> specialOffers;
  /// The record shown.
  PassportPtr passport;

  void Init(const PassportPtr& pass, int currentPage, EquipViewTypes equipViewTypes, bool _disable);
  /// Replaces every listener of the row's button with the callback.
  void OnClick(std::function<void()> callback);

  /// The diver's damage as rows write it: whole numbers below 1000, else whole thousands and "k".
  static std::string DamageText(float damage);

  bool wantsFrameCalls() const override { return false; }
};

/// One page button of the currency store.
class ShopLeftButtonUI : public Component {
 public:
  Ref<Image> icon, bg;
  Ref<Text> title;

  void Init(const std::string& text, const SpriteRef& picture);
  /// The current page's button is blue, the others slate.
  void HighLight(bool on);
  void OnClick(std::function<void()> callback);

  bool wantsFrameCalls() const override { return false; }
};
