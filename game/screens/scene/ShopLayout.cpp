/*
 * Builds the shop, the upgrade screen and the fish-selling screen, and hands their parts to the
 * view components as fields. Each of the three builders asks Frame for a root, a content node and
 * a panel, puts its view component on the root, then adds the money panel and the buttons. Rows,
 * tabs and cells that are created later are templates: RegisterTemplates ties a building function
 * to a key, and the screens load it back by that key, so registration has to come first. The
 * upgrade rows are a fixed set and are built in place.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/screens/common/Screens.h"
#include "game/screens/common/UiSkin.h"
#include "game/screens/scene/ScreensLayouts.h"
#include "game/screens/shop/FishingPondUI.h"
#include "game/screens/shop/InventoryCategoryBtn.h"
#include "game/screens/shop/PersonViewController.h"
#include "game/screens/shop/ShopUI.h"
#include "game/screens/shop/ShopsItemUI.h"
#include "game/screens/shop/UpgradeView.h"

namespace ScreensLayouts {
namespace {
// These keys are used twice, in RegisterTemplates and in the LoadPrefab calls of the screens, so
// both sides must go through the constants.
constexpr const char* kShopRow = "Screens/ShopRow";
constexpr const char* kShopTab = "Screens/ShopTab";
constexpr const char* kShopSeparator = "Screens/ShopTabSeparator";
constexpr const char* kFishRow = "Screens/FishRow";
constexpr const char* kFishCell = "Screens/FishCell";

/// A price: the currency's picture and the amount.
UiNode Price(Transform* parent, const char* name, const char* picture, Ref<Text>& amount) {
  // The width is the sum of the parts: 44 for the picture, 6 of spacing and 100 for the amount
  // make 150. The node is returned so that a caller can hide picture and amount together, while
  // the text to update goes out through the reference.
  UiNode p = UiBuilder::Panel(parent, name).Element(150, 50).Horizontal(6, {}, TextAnchor::MiddleLeft);
  UiSkin::Icon(p, "Icon", picture, 44).Element(44, 44);
  amount = UiSkin::Text(p, "Amount", "0", 32, TextAnchor::MiddleLeft).Element(100, 44, 1).text();
  return p;
}

/// A stat with its sign.
UiNode Stat(Transform* parent, const char* name, const char* picture, Ref<Text>& value) {
  // Same pattern as Price: 38 + 8 + 220 = 266, which fits the 270 given here. The value starts
  // empty, and the returned node lets the row switch off a stat that does not apply.
  UiNode s = UiBuilder::Panel(parent, name).Element(270, 44).Horizontal(8, {}, TextAnchor::MiddleLeft);
  UiSkin::Icon(s, "Icon", picture, 38, UiSkin::Colors::accent).Element(38, 38);
  value = UiSkin::Text(s, "Value", "", 28, TextAnchor::MiddleLeft, UiSkin::Colors::textDim).Element(220, 40, 1).text();
  return s;
}

// Fills an object it is handed with a shop row. The whole row is the button, and the parts that
// vary by item are stored in ShopsItemUI, so a part added here also needs a field there if it is
// to change.
void ShopRow(GameObject& go) {
  UiNode row(&go);
  row.Image("", UiSkin::Colors::row).Element(-1, 150, 1);
  row.image()->SetSprite(UiSkin::Get("Panel"));
  row.image()->SetType(Image::Type::Sliced);
  auto* item = row.Add<ShopsItemUI>();
  auto* button = row.Add<Button>();
  button->SetTargetGraphic(row.image());
  item->rowButton = button;
  // The listener keeps a Ref and tests it at the click, so it does not depend on a raw pointer to
  // the component.
  Ref<ShopsItemUI> self = item;
  button->onClick.AddListener([self] {
    if (self) self->onClick();
  });
  UiNode frame = UiSkin::Panel(row, "IconFrame", UiSkin::Colors::panelLight).Anchor({0, 0.5f}).Pos(85, 0).Size(130, 130);
  UiNode icon = UiBuilder::Panel(frame, "Icon").Stretch(8, 8, 8, 8).Image("", Color::white).RaycastTarget(false);
  icon.image()->SetPreserveAspect(true);
  item->icon = icon.image();
  // The negative width is relative to the anchors. In a row 1000 wide the anchors span 550; 550 -
  // 170 = 380, and starting at 170 the title ends exactly at 550, where the prices begin. The
  // stats below use the same sums.
  UiNode title = UiSkin::Text(row, "Title", "", 34, TextAnchor::UpperLeft).Anchor({0, 1}, {0.55f, 1}).Pivot({0, 1}).Pos(170, -14).Size(-170, 50);
  (void)title;
  UiNode stats = UiBuilder::Panel(row, "Stats").Anchor({0, 0}, {0.55f, 0}).Pivot({0, 0}).Pos(170, 14).Size(-170, 60).Horizontal(10, {}, TextAnchor::MiddleLeft);
  item->oxygenObj = Stat(stats, "Oxygen", "Param/oxygen", item->oxygenTxt).gameObject();
  item->speedObj = Stat(stats, "Speed", "Param/speed", item->speedTxt).gameObject();
  item->spearDamage = Stat(stats, "Damage", "Param/damage", item->damageTxt).gameObject();
  item->spearLenght = Stat(stats, "Range", "Param/range", item->distanceTxt).gameObject();
  item->stealthTxt = UiSkin::Text(stats, "Stealth", "", 24, TextAnchor::MiddleLeft, UiSkin::Colors::textDim).Element(80, 40).text();
  // The worn mark and the buy panel further down share the same anchor, pivot and position at the
  // right edge. Both are active when built, so showing a row properly means hiding one of them.
  UiNode worn = UiSkin::Panel(row, "Worn", UiSkin::Colors::accent).Anchor({1, 0.5f}).Pivot({1, 0.5f}).Pos(-24, 0).Size(170, 60);
  UiSkin::Text(worn, "Text", "✔", 40, TextAnchor::MiddleCenter, UiSkin::Colors::panel).Stretch();
  item->isPutOn = worn.gameObject();
  // The 150-high row less 20 of padding above and below leaves 110. Two prices take 50 + 4 + 50 =
  // 104; a third would need 158, so the column has room for two at a time.
  UiNode prices = UiBuilder::Panel(row, "Prices").Anchor({0.55f, 0}, {0.78f, 1}).Vertical(4, {8, 8, 20, 20}, TextAnchor::MiddleLeft);
  item->prices = prices.gameObject();
  item->priceGoldObj = Price(prices, "Gold", "Gold", item->priceGold).gameObject();
  item->priceGemsObj = Price(prices, "Gems", "Gem", item->priceGems).gameObject();
  item->pricePearlObj = Price(prices, "Pearls", "Pearl", item->pricePearls).gameObject();
  UiNode buy = UiSkin::Panel(row, "Buy", UiSkin::Colors::buy).Anchor({1, 0.5f}).Pivot({1, 0.5f}).Pos(-24, 0).Size(250, 90);
  // The buy panel has no click handler. It is kept out of raycasts so that it does not take the
  // hit from the row's own button.
  buy.image()->SetRaycastTarget(false);
  item->buy = buy.gameObject();
  // Despite its name, btnUpgrade is the label's text and not a button; the wording can be changed
  // through it.
  item->btnUpgrade = UiSkin::Text(buy, "Label", UiSkin::L("buy"), 34).Stretch(10, 4, 10, 4).text();
  // With its top edge 14 above the row's top, the badge sticks out over the row. It is hidden at
  // the end, so it must be switched on together with setting its text.
  UiNode badge = UiSkin::Panel(row, "Recommended", UiSkin::Colors::badge).Anchor({0, 1}).Pivot({0, 1}).Pos(10, 14).Size(300, 44);
  badge.image()->SetSprite(UiSkin::Get("Badge"));
  item->recommendedBadge = badge.gameObject();
  item->recommendedBadgeText = UiSkin::Text(badge, "Text", "", 26).Stretch(10, 2, 10, 2).text();
  badge.gameObject()->SetActive(false);
}

// A category tab. No click listener is added here, unlike in ShopRow; the button is handed over
// through InventoryCategoryBtn instead. Its tab field holds the underline marker, not the tab
// object itself.
void ShopTab(GameObject& go) {
  UiNode tab(&go);
  tab.Image("", UiSkin::Colors::panelLight).Element(150, 110);
  tab.image()->SetSprite(UiSkin::Get("Panel"));
  tab.image()->SetType(Image::Type::Sliced);
  auto* btn = tab.Add<InventoryCategoryBtn>();
  auto* button = tab.Add<Button>();
  button->SetTargetGraphic(tab.image());
  btn->button = button;
  // Anchored across the bottom edge, the marker is 20 narrower than the tab: 150 - 20 = 130 wide
  // and 8 high.
  UiNode marker = UiBuilder::Panel(tab, "Active").Anchor({0, 0}, {1, 0}).Pivot({0.5f, 0}).Size(-20, 8).Image("", UiSkin::Colors::accent);
  btn->tab = marker.gameObject();
  UiNode icon = UiBuilder::Panel(tab, "Icon").Size(80, 80).Image("", Color::white).RaycastTarget(false);
  icon.image()->SetPreserveAspect(true);
  btn->image = icon.image();
}

void ShopSeparator(GameObject& go) { UiNode(&go).Image("", Color(1, 1, 1, 0.25f)).Element(4, 80).RaycastTarget(false); }

// A row of the catch. Here the click belongs to the sell button on the right and not to the row,
// so touching the rest of the row sells nothing.
void FishRow(GameObject& go) {
  UiNode row(&go);
  row.Image("", UiSkin::Colors::row).Element(-1, 120, 1);
  row.image()->SetSprite(UiSkin::Get("Panel"));
  row.image()->SetType(Image::Type::Sliced);
  auto* item = row.Add<FishItemUI>();
  UiNode icon = UiBuilder::Panel(row, "Icon").Anchor({0, 0.5f}).Pos(90, 0).Size(150, 100).Image("", Color::white).RaycastTarget(false);
  icon.image()->SetPreserveAspect(true);
  item->icon = icon.image();
  // The text starts at 180, past the picture, which is centred on 90 and 150 wide and so ends at
  // 165.
  item->title = UiSkin::Text(row, "Title", "", 34, TextAnchor::MiddleLeft).Anchor({0, 0}, {0.5f, 1}).Pivot({0, 0.5f}).Pos(180, 0).Size(-180, 0).text();
  UiNode price = UiBuilder::Panel(row, "Price").Anchor({0.5f, 0.5f}).Pos(40, 0).Size(200, 60).Horizontal(8, {}, TextAnchor::MiddleCenter);
  item->priceGoldObj = price.gameObject();
  UiSkin::Icon(price, "Icon", "Gold", 48).Element(48, 48);
  // In spite of its name, priceSilver is the amount shown beside the Gold picture, and
  // priceGoldObj is the node holding both.
  item->priceSilver = UiSkin::Text(price, "Amount", "0", 34, TextAnchor::MiddleLeft).Element(130, 50).text();
  Ref<FishItemUI> self = item;
  UiNode sell = UiSkin::Button(row, "Sell", UiSkin::L("sell fish"), 30, UiSkin::Colors::buy, [self] {
    if (self) self->onClick();
  }).Anchor({1, 0.5f}).Pivot({1, 0.5f}).Pos(-20, 0).Size(240, 84);
  item->btnBuy = sell.button();
}

void FishCell(GameObject& go) {
  UiNode cell(&go);
  cell.Image("", UiSkin::Colors::panelLight);
  cell.image()->SetSprite(UiSkin::Get("Panel"));
  cell.image()->SetType(Image::Type::Sliced);
  auto* item = cell.Add<FishTaskItemUI>();
  // The picture starts as a dark silhouette; a caught kind turns it white, its own colours.
  UiNode pic = UiBuilder::Panel(cell, "Picture").Anchor({0.5f, 0.62f}).Size(150, 80).Image("", UiSkin::Colors::silhouette).RaycastTarget(false);
  pic.image()->SetSprite(UiSkin::Get("Fish"));
  pic.image()->SetPreserveAspect(true);
  item->image = pic.image();
  item->titleText = UiSkin::Text(cell, "Name", "???", 24).Anchor({0, 0}, {1, 0.3f}).Stretch(6, 4, 6, 0).text();
}

/// A scrolling list: a clipped viewport and a column of rows that grows with them.
struct Scroll {
  // The viewport is what a caller places on the screen; the rows node is the parent for new rows.
  UiNode viewport;
  UiNode rows;
};
Scroll ScrollList(Transform* parent, const char* name, float spacing) {
  // The mask clips to this image's shape, so the image is required; showing the mask graphic keeps
  // it visible as the list's dark backdrop.
  UiNode scroll = UiBuilder::Panel(parent, name).Image("", Color(0, 0, 0, 0.2f));
  scroll.Add<Mask>()->SetShowMaskGraphic(true);
  // Pinned to the viewport's top with a top pivot, the column grows downwards as rows are added.
  // Its width follows the anchors and its height follows the content: three shop rows with spacing
  // 12 give 3 * 150 + 2 * 12 + 20 of padding = 494.
  UiNode list = UiBuilder::Panel(scroll, "Rows").Anchor({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(0, 0)
                    .Vertical(spacing, {10, 10, 10, 10}, TextAnchor::UpperCenter)
                    .Fit(ContentSizeFitter::FitMode::Unconstrained, ContentSizeFitter::FitMode::PreferredSize);
  auto* sr = scroll.Add<ScrollRect>();
  sr->SetContent(list.rect());
  // One object serves as scroll area, mask and viewport, so moving or resizing it changes all
  // three together.
  sr->SetViewport(scroll.rect());
  sr->SetHorizontal(false);
  return {scroll, list};
}

/// The diver figure with a slot for each kind of gear around it.
PersonViewController* Figure(Transform* parent) {
  UiNode fig = UiSkin::Panel(parent, "PersonView", UiSkin::Colors::panelLight);
  auto* person = fig.Add<PersonViewController>();
  UiSkin::Icon(fig, "Figure", "Figure", 300, Color(0.55f, 0.75f, 0.85f, 0.55f)).Anchor({0.5f, 0.5f}).Size(170, 340);
  // The positions are fractions of the panel, counted from its lower left corner: masks sit at the
  // upper left and fins at the bottom centre.
  const struct {
    EquipmentCategory cat;
    Vector2 at;
  } slots[] = {{EquipmentCategory::Masks, {0.22f, 0.82f}},   {EquipmentCategory::Aqualungs, {0.78f, 0.82f}},
               {EquipmentCategory::WetSuits, {0.22f, 0.5f}}, {EquipmentCategory::Spearguns, {0.78f, 0.5f}},
               {EquipmentCategory::Fins, {0.5f, 0.14f}}};
  for (const auto& s : slots) {
    UiNode slot = UiBuilder::Panel(fig, std::string(ToString(s.cat))).Anchor(s.at).Size(120, 120);
    UiNode empty = UiSkin::Icon(slot, "Empty", "Slot", 120, Color(1, 1, 1, 0.45f));
    // The worn picture is created after the empty one and so draws over it. The image component
    // starts disabled while its object stays active, so an unfilled slot shows just the empty
    // picture.
    UiNode worn = UiBuilder::Panel(slot, "Worn").Stretch(10, 10, 10, 10).Image("", Color::white).RaycastTarget(false);
    worn.image()->SetPreserveAspect(true);
    worn.image()->SetEnabled(false);
    // The three lists run in parallel: index i must mean the same slot in each, so a new slot has
    // to be added to all of them in the same pass.
    person->personViewsCats.push_back(s.cat);
    person->personViews.emplace_back(worn.image());
    person->emptyViews.emplace_back(empty.image());
  }
  return person;
}
}  // namespace

// Registering stores the building functions by key; a template for another list needs its line
// here before a screen loads it.
void RegisterTemplates() {
  Resources::RegisterPrefab(kShopRow, ShopRow);
  Resources::RegisterPrefab(kShopTab, ShopTab);
  Resources::RegisterPrefab(kShopSeparator, ShopSeparator);
  Resources::RegisterPrefab(kFishRow, FishRow);
  Resources::RegisterPrefab(kFishCell, FishCell);
}

// ShopUI sits on the root and gets the content as a separate object, so hiding the content does
// not switch off the component itself. The other two screens are put together the same way.
ShopUI* BuildShop(Transform* canvas) {
  ViewFrame f = Frame(canvas, "ShopUI", "Shop");
  auto* shop = f.root.Add<ShopUI>();
  shop->content = f.content.gameObject();
  Ref<ShopUI> self = shop;
  Money(UiBuilder::Panel(f.content, "Money").Anchor({1, 1}).Pivot({1, 1}).Pos(-70, -54).Size(820, 86));
  UiSkin::Button(f.panel, "Close", "X", 44, UiSkin::Colors::warn, [self] {
    if (self) self->Close();
  }).Anchor({0, 1}).Pos(70, -62).Size(96, 96);
  // The height fits the tabs exactly: 110 for a tab plus 5 of padding above and below is 120. The
  // tabs are not made here, as the view receives the parent and the two templates.
  UiNode tabs = UiBuilder::Panel(f.panel, "Tabs").Anchor({0, 1}, {0.7f, 1}).Pivot({0, 1}).Pos(30, -110).Size(-30, 120)
                    .Horizontal(12, {0, 0, 5, 5}, TextAnchor::MiddleLeft);
  shop->categoriesParent = tabs.gameObject()->transform();
  shop->categoriesPref = Resources::LoadPrefab(kShopTab);
  shop->categoriesSeparator = Resources::LoadPrefab(kShopSeparator);
  // The pictures are Tab/0 to Tab/4, and the position in the list is the number in the name, so
  // the order of these pushes matters.
  for (int i = 0; i < 5; ++i) shop->categoriesIcons.push_back(UiSkin::Get("Tab/" + std::to_string(i)));
  Scroll list = ScrollList(f.panel, "List", 12);
  // Stretch takes its insets as left, bottom, right, top. The tabs begin 110 below the panel's top
  // and end at 230, so a top inset of 240 leaves a gap of 10.
  list.viewport.Anchor({0, 0}, {0.7f, 1}).Stretch(30, 50, 0, 240);
  shop->view = list.rows.rect();
  shop->shopsItemUi = Resources::LoadPrefab(kShopRow);
  // The side: the diver figure and his six parameters.
  UiNode side = UiBuilder::Panel(f.panel, "Side").Anchor({0.7f, 0}, {1, 1}).Stretch(24, 30, 30, 110);
  PersonViewController* person = Figure(side);
  // Figure returns the component, so its object is wrapped in a node again to place it. It takes
  // the upper 64% of the side, and the parameters stay below 34%.
  UiNode(person->gameObject()).Anchor({0, 0.36f}, {1, 1});
  shop->personViewController = person;
  shop->personView = UiNode(person->gameObject()).rect();
  UiNode params = UiBuilder::Panel(side, "Params").Anchor({0, 0}, {1, 0.34f}).Stretch(0, 0, 0, 10);
  UiNode names = UiBuilder::Panel(params, "Names").Anchor({0, 0}, {0.62f, 1}).Stretch(16, 0, 0, 0).Vertical(0, {}, TextAnchor::UpperLeft);
  // Each key serves as both the node's name and the text key, so the spelling "shootingLenght" has
  // to stay in step with the texts. The order matters too: the values come from one text beside
  // these names, and its lines must follow the same sequence.
  for (const char* key : {"damage", "shootingLenght", "reloadingTime", "shootingRadius", "oxygen", "speed"})
    UiSkin::Text(names, key, UiSkin::TextKey{key}, 28, TextAnchor::MiddleLeft, UiSkin::Colors::textDim).Element(-1, 37, 1);
  shop->playersParams = UiSkin::Text(params, "Values", "", 28, TextAnchor::UpperRight).Anchor({0.62f, 0}, {1, 1}).Stretch(0, 0, 16, 0).text();
  // Best fit would let the font shrink with long values, and the lines would drift away from the
  // fixed 37-high names beside them.
  shop->playersParams->SetResizeTextForBestFit(false);
  // The hint fits under the list: it runs from 4 below the panel's bottom edge to 36 above it, and
  // the list starts at 50.
  UiNode micro = UiSkin::Text(f.panel, "RecommendationMicro", "", 30, TextAnchor::MiddleLeft, UiSkin::Colors::badge)
                     .Anchor({0, 0}, {0.7f, 0}).Pivot({0, 0}).Pos(30, -4).Size(-30, 40);
  shop->recommendationMicroText = micro.text();
  micro.gameObject()->SetActive(false);
  // The quick shop: one card with buy-and-dive and skip.
  UiNode quick = UiBuilder::Panel(f.panel, "QuickShop").Stretch(30, 30, 30, 110);
  shop->quickShopRoot = quick.gameObject();
  shop->quickShopTitleText = UiSkin::Text(quick, "Title", "", 46).Anchor({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(0, 70).text();
  shop->quickShopBodyText = UiSkin::Text(quick, "Body", "", 34, TextAnchor::MiddleCenter, UiSkin::Colors::textDim)
                                .Anchor({0.1f, 0.62f}, {0.9f, 0.82f}).text();
  UiNode card = UiBuilder::Panel(quick, "Card").Anchor({0.15f, 0.36f}, {0.85f, 0.58f}).Vertical(0, {}, TextAnchor::MiddleCenter);
  shop->quickShopCardParent = card.rect();
  // Neither this button nor the skip button gets a listener here; the view holds the buttons
  // themselves and so can attach the actions.
  shop->quickShopBuyAndContinueButton =
      UiSkin::Button(quick, "BuyAndContinue", UiSkin::L("buy and continue"), 40, UiSkin::Colors::buy).Anchor({0.36f, 0.16f}).Size(480, 110).button();
  shop->quickShopSkipButton = UiSkin::Button(quick, "Skip", UiSkin::L("skip"), 40, UiSkin::Colors::neutral).Anchor({0.7f, 0.16f}).Size(300, 110).button();
  quick.gameObject()->SetActive(false);
  return shop;
}

// Unlike the shop, this screen knows its rows in advance, so it builds them directly and gives
// them to the view in a list.
UpgradeView* BuildUpgrade(Transform* canvas) {
  ViewFrame f = Frame(canvas, "UpgradeView", "Upgrade");
  auto* view = f.root.Add<UpgradeView>();
  view->content = f.content.gameObject();
  Ref<UpgradeView> self = view;
  Money(UiBuilder::Panel(f.content, "Money").Anchor({1, 1}).Pivot({1, 1}).Pos(-70, -54).Size(820, 86));
  UiSkin::Button(f.panel, "Close", "X", 44, UiSkin::Colors::warn, [self] {
    if (self) self->Close();
  }).Anchor({0, 1}).Pos(70, -62).Size(96, 96);
  UiSkin::Button(f.panel, "Next", UiSkin::L("next"), 40, UiSkin::Colors::action, [self] {
    if (self) self->ChooseNextStep();
  }).Anchor({1, 0}).Pivot({1, 0}).Pos(-30, 30).Size(300, 100);
  PersonViewController* person = Figure(f.panel);
  UiNode(person->gameObject()).Anchor({0, 0}, {0.3f, 1}).Stretch(30, 30, 0, 120);
  view->personViewController = person;
  view->personView = UiNode(person->gameObject()).rect();
  // The bottom inset clears the Next button, which reaches 30 + 100 = 130, by 20. The list does
  // not scroll: five rows need 5 * 120 + 4 * 12 = 648, and a sixth would raise that to 780.
  UiNode list = UiBuilder::Panel(f.panel, "Rows").Anchor({0.3f, 0}, {1, 1}).Stretch(24, 150, 30, 120).Vertical(12, {}, TextAnchor::UpperCenter);
  // The order here is the order on the screen and in the view's list. Health and reloading time
  // reuse the range and damage pictures.
  const struct {
    EquipmentParams param;
    const char* picture;
  } rows[] = {{EquipmentParams::oxygen, "Param/oxygen"}, {EquipmentParams::speed, "Param/speed"},
              {EquipmentParams::health, "Param/range"},  {EquipmentParams::income, "Gold"},
              {EquipmentParams::reloadingTime, "Param/damage"}};
  for (const auto& r : rows) {
    UiNode row = UiSkin::Panel(list, std::string(ToString(r.param)), UiSkin::Colors::row).Element(-1, 120, 1);
    auto* item = row.Add<UpgradeItemUI>();
    item->parameter = r.param;
    UiSkin::Icon(row, "Icon", r.picture, 80, UiSkin::Colors::accent).Anchor({0, 0.5f}).Pos(60, 0);
    item->title = UiSkin::Text(row, "Title", "", 34, TextAnchor::MiddleLeft).Anchor({0, 0}, {0.3f, 1}).Stretch(120, 0, 0, 0).text();
    // The block is split by fractions of its own width: the present value up to 0.3, the arrow to
    // 0.4, the next value to 0.7 and the prices in the rest.
    UiNode block = UiBuilder::Panel(row, "Values").Anchor({0.3f, 0}, {0.72f, 1});
    item->paramBlock = block.gameObject();
    item->startVal = UiSkin::Text(block, "Now", "", 36).Anchor({0, 0}, {0.3f, 1}).text();
    UiSkin::Text(block, "To", "→", 36, TextAnchor::MiddleCenter, UiSkin::Colors::accent).Anchor({0.3f, 0}, {0.4f, 1});
    item->nextVal = UiSkin::Text(block, "Next", "", 36, TextAnchor::MiddleCenter, UiSkin::Colors::buy).Anchor({0.4f, 0}, {0.7f, 1}).text();
    UiNode prices = UiBuilder::Panel(block, "Prices").Anchor({0.7f, 0}, {1, 1}).Vertical(2, {0, 0, 14, 14}, TextAnchor::MiddleLeft);
    Price(prices, "Gold", "Gold", item->priceGold);
    // The pearl price's node is kept because it starts hidden and is shown on demand; the gold
    // price is hidden only along with the whole block.
    UiNode pearls = Price(prices, "Pearls", "Pearl", item->pricePearl);
    item->pearlBlock = pearls.gameObject();
    pearls.gameObject()->SetActive(false);
    // This text spans the value block and the upgrade button alike, so when it is shown those two
    // have to be hidden.
    UiNode max = UiSkin::Text(row, "Max", UiSkin::L("UPGRADE_MAX"), 40, TextAnchor::MiddleCenter, UiSkin::Colors::gold).Anchor({0.3f, 0}, {1, 1});
    item->maxTxt = max.gameObject();
    max.gameObject()->SetActive(false);
    // Declared inside the loop and captured by value, so each button upgrades its own row.
    Ref<UpgradeItemUI> rowRef = item;
    item->upgradeBtn = UiSkin::Button(row, "Upgrade", UiSkin::L("upgrade"), 32, UiSkin::Colors::buy, [rowRef] {
      if (rowRef) rowRef->Upgrade();
    }).Anchor({1, 0.5f}).Pivot({1, 0.5f}).Pos(-16, 0).Size(240, 90).button();
    view->_upgradeItemUis.emplace_back(item);
  }
  return view;
}

// Lays out the catch with its sale buttons on the left and the lake's collection on the right,
// split at 62% of the panel's width.
FishingPondUI* BuildFishingPond(Transform* canvas) {
  ViewFrame f = Frame(canvas, "FishingPondUI", "FishingPond");
  auto* pond = f.root.Add<FishingPondUI>();
  pond->content = f.content.gameObject();
  Ref<FishingPondUI> self = pond;
  // The money node is kept in a variable, unlike on the other screens, because the view also needs
  // its rectangle as goldUI.
  UiNode money = UiBuilder::Panel(f.content, "Money").Anchor({1, 1}).Pivot({1, 1}).Pos(-70, -54).Size(820, 86);
  Money(money);
  pond->goldUI = money.rect();
  UiSkin::Button(f.panel, "Close", "X", 44, UiSkin::Colors::warn, [self] {
    if (self) self->Close();
  }).Anchor({0, 1}).Pos(70, -62).Size(96, 96);
  Scroll rows = ScrollList(f.panel, "Catch", 10);
  // The buttons below reach 36 + 110 = 146 from the bottom, so an inset of 170 leaves 24 free.
  rows.viewport.Anchor({0, 0}, {0.62f, 1}).Stretch(30, 170, 0, 120);
  pond->view = rows.rows.rect();
  pond->_fishItemPrefUi = Resources::LoadPrefab(kFishRow);
  // This message lies over the catch list and is active when built, so it has to be hidden once
  // there are fish to show.
  UiNode empty = UiSkin::Text(f.panel, "Empty", UiSkin::L("SELL_NO_CATCH"), 44, TextAnchor::MiddleCenter, UiSkin::Colors::textDim)
                     .Anchor({0, 0.3f}, {0.62f, 0.8f});
  pond->emptyTtl = empty.gameObject();
  UiNode sell = UiSkin::Button(f.panel, "SellAll", UiSkin::L("sell all"), 40, UiSkin::Colors::buy, [self] {
    if (self) self->SellAllFish();
  }).Anchor({0.16f, 0}).Pivot({0.5f, 0}).Pos(0, 36).Size(440, 110);
  pond->btnSellFish = sell.rect();
  UiNode x2 = UiSkin::Button(f.panel, "SellAllX2", UiSkin::L("sell all x2"), 40, UiSkin::Colors::badge, [self] {
    if (self) self->SellAllFishx2();
  }).Anchor({0.46f, 0}).Pivot({0.5f, 0}).Pos(0, 36).Size(440, 110);
  pond->btnSellAllx2 = x2.gameObject();
  // Next lies halfway between the two sale buttons and overlaps both. In a panel 1600 wide they
  // cover 36 to 476 and 516 to 956, while Next covers 316 to 676, so it should not be shown
  // together with them.
  UiNode next = UiSkin::Button(f.panel, "Next", UiSkin::L("next"), 40, UiSkin::Colors::action, [self] {
    if (self) self->ChooseNextStep();
  }).Anchor({0.31f, 0}).Pivot({0.5f, 0}).Pos(0, 36).Size(360, 110);
  pond->btnNext = next.gameObject();
  pond->blueButton = UiSkin::Get("Button");
  // The lake's collection beside the catch.
  UiNode side = UiSkin::Panel(f.panel, "Collection", UiSkin::Colors::panelLight).Anchor({0.62f, 0}, {1, 1}).Stretch(24, 36, 30, 120);
  UiSkin::Text(side, "Title", UiSkin::L("fish collection"), 36).Anchor({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -10).Size(-20, 56);
  // The top inset of 80 keeps the cells below the title, which ends at 10 + 56 = 66.
  UiNode grid = UiBuilder::Panel(side, "Cells").Stretch(16, 16, 16, 80);
  auto* layout = grid.Add<GridLayoutGroup>();
  // The grid sets the size of the cells: three in a line need 3 * 190 + 2 * 12 = 594 of width.
  layout->SetCellSize({190, 150});
  layout->SetSpacing({12, 12});
  // The task component sits on the side panel while its cells belong under the grid, so it gets
  // the grid's transform as container along with the cell template.
  auto* task = side.Add<FishTask>();
  task->container = grid.gameObject()->transform();
  task->fishTaskItem = Resources::LoadPrefab(kFishCell);
  pond->fishTask = task;
  return pond;
}

}  // namespace ScreensLayouts
