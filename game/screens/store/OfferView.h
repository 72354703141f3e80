#pragma once
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/store/Offer.h"
#include "game/shell/views/iSimpleView.h"

/// One record of a bundle in the offer view.
class OfferItemUI : public Component {
 public:
  Ref<Text> title;
  Ref<Image> pic;
  void Init(const std::string& text, const SpriteRef& image) {
    if (title) title->SetText(text);
    if (pic) pic->SetSprite(image);
  }
  bool wantsFrameCalls() const override { return false; }
};

/// The offer view: the records of a bundle, its price and its buy button.
class OfferView : public Component, public iSimpleView {
 public:
  Ref<GameObject> content;
  Ref<Transform> offerPanel;
  Ref<Text> title, price;
  std::function<OfferItemUI*(Transform*)> offerPref;
  std::vector<OfferItemUI*> offerItemUis;
  /// Set by the banner before the view opens.
  Offer currentOffer;

  void Init(UIView* uiView) override {
    _uiView = uiView;
    offerItemUis.clear();
  }
  void Show() override;
  void Hide() override;
  EquipViewTypes GetType() const override { return EquipViewTypes::OfferView; }
  GameObject* GetViewObject() const override { return gameObject(); }
  void Close();
  /// Buys the bundle through the payment service and closes the view.
  void BuyBtn();

  bool wantsFrameCalls() const override { return false; }

 private:
  UIView* _uiView = nullptr;
};
