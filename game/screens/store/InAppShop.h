#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/store/InAppItemUI.h"
#include "game/screens/store/Offer.h"
#include "game/shell/views/iSimpleView.h"

/// The currency store: gold, gems, pearls and premium gear on four pages, each with an offer
/// banner; and the delivery of what was bought.
class InAppShop : public Component, public iSimpleView {
 public:
  std::vector<Offer> offerItems;
  /// Fills the offers and the banners' lists from the catalogue; the scene sets it, and the view
  /// runs it in Init, once the catalogue is loaded.
  std::function<void(InAppShop&)> loadOffers;
  Ref<GameObject> content, offerGems, offerEquipment, offerGold;
  Ref<Text> title;
  /// Makes a row under the parent.
  std::function<InAppItemUI*(Transform*)> storeItemTemplate;
  std::function<ShopLeftButtonUI*(Transform*)> shopLeftBtnTemplate;
  Ref<RectTransform> storeItemsContainer, leftBtnContainer;
  std::vector<SpriteRef> leftBtnIcons;
  /// Pages in order: the page category and the catalogue categories it lists.
  std::vector<std::pair<EquipmentCategory, std::vector<EquipmentCategory>>> categoriesDict{
      {EquipmentCategory::Equipment,
       {EquipmentCategory::Spearguns, EquipmentCategory::Fins, EquipmentCategory::Masks, EquipmentCategory::WetSuits,
        EquipmentCategory::Equipment}},
      {EquipmentCategory::Golds, {EquipmentCategory::Golds}},
      {EquipmentCategory::Gems, {EquipmentCategory::Gems}},
      {EquipmentCategory::Pearls, {EquipmentCategory::Pearls}}};
  std::vector<std::pair<EquipmentCategory, Ref<GameObject>>> offers;
  std::vector<InAppItemUI*> itemUis;
  std::vector<ShopLeftButtonUI*> leftButtonsUis;
  int currentPage = 0;

  void Init(UIView* uiView) override;
  void Show() override;
  void Hide() override;
  EquipViewTypes GetType() const override { return EquipViewTypes::InAppShop; }
  GameObject* GetViewObject() const override { return gameObject(); }

  void ShowPage(int pageNum);
  void Close();
  void ShowMenu() { Close(); }

  /// A row's purchase: through the payment service for real money, a confirmation for game
  /// currency, popups when the funds are short.
  bool BuyItem(const PassportPtr& record, bool isInventoryBtn);
  /// Charges (with decreaseBalance) and grants a record; false when the charge could not be made.
  bool BuyConfirm(const PassportPtr& record, bool decreaseBalance);
  /// Grants a product by id (an offer's key or an equipment type's name, in lower case).
  void DeliverProduct(const std::string& productId);
  /// Asks the payment service for a product sold for real money; delivers it once paid.
  bool PurchaseForMoney(const std::string& productId, const std::string& titleText, const std::string& priceText);
  /// The reward of the advertisement offered when gold is short.
  void RewardCoins();

  /// The records a page lists, in row order.
  std::vector<PassportPtr> PageRecords(int page) const;
  /// Raised with every delivered product id, for the offer banners.
  static inline Event<const std::string&> OnProductDelivered;

  bool wantsFrameCalls() const override { return false; }

 private:
  void DrawStoreOffers();
  void UpdateOffers();
  void LoadLeftButtons();
  void ClearView();
  void NotEnoughFunds(const PassportPtr& record);
  Routine RefitLater();
  UIView* _uiView = nullptr;
};
