#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Sprite.h"
#include "game/catalogue/EquipmentPassport.h"
#include "game/screens/shop/ShopRecommendationResolver.h"
#include "game/shell/views/iSimpleView.h"

class Button;
class InventoryCategoryBtn;
class PersonViewController;
class RectTransform;
class ShopsItemUI;
class Text;

/// The equipment shop: five tabs of gear with a row per record, the diver's parameters and his
/// figure, and after a death the one purchase worth making, or the quick shop's single card.
class ShopUI : public Component, public iSimpleView {
 public:
  Ref<GameObject> content;
  /// Where the rows are made.
  Ref<RectTransform> view;
  Ref<RectTransform> personView;
  /// The row template.
  const Prefab* shopsItemUi = nullptr;
  /// The tab button template.
  const Prefab* categoriesPref = nullptr;
  std::vector<Ref<InventoryCategoryBtn>> categoriesList;
  const Prefab* categoriesSeparator = nullptr;
  Ref<Transform> categoriesParent;
  std::vector<std::shared_ptr<Sprite>> categoriesIcons;
  Ref<Text> playersParams;
  /// The rows now shown, in list order.
  std::vector<Ref<ShopsItemUI>> _shopItemUis;
  /// The goods: the catalogue with the player's own items in place of the records he owns.
  std::vector<PassportPtr> eqRes;
  std::vector<PassportPtr> playersEquip;
  Ref<PersonViewController> personViewController;
  /// The tabs, in order; each tab's key is also its one category.
  std::vector<std::pair<EquipmentCategory, std::vector<EquipmentCategory>>> categoriesDict;
  EquipmentCategory currentCat = EquipmentCategory::Spearguns;
  bool isInit = false;
  bool isCatsLoaded = false;

  Ref<GameObject> recommendationBanner;
  Ref<Text> recommendationBannerText;
  Ref<Text> recommendationMicroText;
  Ref<GameObject> quickShopRoot;
  Ref<Button> quickShopBuyAndContinueButton;
  Ref<Button> quickShopSkipButton;
  Ref<Text> quickShopTitleText;
  Ref<Text> quickShopBodyText;
  /// Where the quick shop's card is made; the row container when not set.
  Ref<RectTransform> quickShopCardParent;
  ShopRecommendationResolver::Recommendation _currentRecommendation;
  bool _recommendationAppliedThisOpen = false;
  bool _isQuickShopMode = false;
  Ref<ShopsItemUI> _quickShopItemUi;

  /// The Speargun1 or Mask1 row has been made.
  static inline Event<ShopsItemUI*> onItemLoaded;

  ShopUI();
  RectTransform* _personView() const { return personView.get(); }
  const std::vector<Ref<InventoryCategoryBtn>>& categoriesListPub() const { return categoriesList; }

  void Init(UIView* uiView) override;
  void Show() override;
  void Hide() override;
  EquipViewTypes GetType() const override { return EquipViewTypes::Shop; }
  GameObject* GetViewObject() const override { return gameObject(); }
  void Close();
  void ChooseNextStep() { Close(); }
  void ShowMenu() { Close(); }
  void ChangeCategory(EquipmentCategory category);
  void OnDataRecieved();
  void LoadCategoriesBtn();
  void LoadCats(const std::vector<EquipmentCategory>& cats);
  void ClearView();

  void ApplyOpenReason(ShopOpenContext::OpenReason openReason);
  void ShowQuickShop(ShopOpenContext::OpenReason openReason);
  void ApplyOxygenRecommendationToItems();
  void ClearRecommendationUI();
  void SetRecommendationBanner(bool, const std::string&) {}
  void SetRecommendationMicroText(bool isVisible, const std::string& text);
  void SetQuickShopUiActive(bool isQuickShop);
  bool IsQuickShopUiConfigured() const;
  void BindQuickShopButtons(ShopsItemUI* itemUi);
  ShopsItemUI* BuildSingleItemCard(const PassportPtr& passport);
  std::optional<EquipmentCategory> GetOxygenRecommendedCategory() const;
  static std::string BuildRecommendationBannerText(ShopOpenContext::OpenReason reason,
                                                   const ShopRecommendationResolver::Recommendation& rec);
  static std::string BuildRecommendationMicroText(const ShopRecommendationResolver::Recommendation& rec);
  static std::string BuildPriceString(const ShopRecommendationResolver::Recommendation& rec);
  static std::string LocalizePrice(const std::string& key, int amount);

  /// The categories of a tab (empty for an unknown tab).
  const std::vector<EquipmentCategory>& TabCategories(EquipmentCategory tab) const;

  void OnEnable() override;
  void OnDisable() override;
  bool wantsFrameCalls() const override { return false; }

 private:
  ShopsItemUI* MakeRow(const PassportPtr& record, Transform* parent);
  UIView* _uiView = nullptr;
  Subscription loadedSub_;
};
