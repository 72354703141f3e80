/*
 * Builds the in-game HUD and the fish information view. Both functions create the nodes, store
 * those the component needs in its fields, and connect buttons to the component's methods. Parts
 * shown only at times, such as the store button, the offer banner, the help and the side menu, are
 * built and then switched off. Click handlers hold a Ref to the component and test it first, so a
 * click that comes after the component is gone does nothing.
 */
#include "engine/tween/Tweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/common/Screens.h"
#include "game/screens/common/UiSkin.h"
#include "game/screens/hud/FishInfo.h"
#include "game/screens/hud/FishTargetArrowUI.h"
#include "game/screens/hud/GamePlayUI.h"
#include "game/screens/scene/ScreensLayouts.h"

namespace ScreensLayouts {

GamePlayUI* BuildHud(Transform* canvas) {
  UiNode root = UiBuilder::Panel(canvas, "GamePlayUI").Stretch();
  auto* hud = root.Add<GamePlayUI>();
  UiNode content = UiBuilder::Panel(root, "Content").Stretch();
  hud->content = content.gameObject();
  content.gameObject()->SetActive(false);
  Ref<GamePlayUI> self = hud;

  // The top bar: the menu button on the left, the money and the store on the right.
  UiNode top = UiBuilder::Panel(content, "TopPanel").Anchor({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(0, 96);
  hud->topPanel1 = top.gameObject();
  UiSkin::Button(top, "MenuButton", "", 0, UiSkin::Colors::panelLight, [self] {
    if (self) self->ShowLeftMenu();
  }).Anchor({0, 0.5f}).Pos(70, 0).Size(96, 80).Child([](UiNode& b) {
    // Three bars of 8 units make the menu picture: i = 0, 1, 2 gives heights 18, 0 and -18, with
    // gaps of 10. They take no raycasts, so a press on a bar still reaches the button.
    for (int i = 0; i < 3; ++i) UiBuilder::Panel(b, "Line").Pos(0, 18.0f - 18.0f * static_cast<float>(i)).Size(46, 8).Image("", Color::white).RaycastTarget(false);
  });
  UiNode money = UiBuilder::Panel(top, "Money").Anchor({1, 0.5f}).Pivot({1, 0.5f}).Pos(-16, -8).Size(820, 86);
  Money(money);
  UiNode store = UiSkin::Button(content, "InAppShopButton", UiSkin::L("InAppShop"), 30, UiSkin::Colors::badge, [self] {
    if (self) self->ShowInAppShop();
  }).Anchor({1, 1}).Pivot({1, 1}).Pos(-24, -110).Size(200, 70);
  hud->btnInAppShop = store.gameObject();
  store.gameObject()->SetActive(false);
  UiNode offer = UiSkin::Panel(content, "OfferBanner", UiSkin::Colors::badge).Anchor({1, 1}).Pivot({1, 1}).Pos(-24, -190).Size(200, 120);
  hud->offerBanner = offer.gameObject();
  offer.gameObject()->SetActive(false);
  hud->quest = UiBuilder::Panel(content, "Quest").Anchor({0, 1}).Pivot({0, 1}).Pos(140, -20).Size(10, 10).gameObject();

  // The arrow toward the fish, under the top bar.
  UiNode arrowRoot = UiBuilder::Panel(content, "FishArrow").Anchor({0.5f, 1}).Pos(0, -170).Size(110, 110);
  // The component sits on arrowRoot, which is also its root field, while the node it is given to
  // turn is a child made below.
  auto* arrow = arrowRoot.Add<FishTargetArrowUI>();
  UiNode arrowPic = UiSkin::Icon(arrowRoot, "Arrow", "Arrow", 96, Color(1, 0.85f, 0.3f, 0.95f));
  // The painted arrow points down; turned half round it points up the screen for a fish ahead.
  UiNode arrowTurn = UiBuilder::Panel(arrowRoot, "Turn").Size(110, 110);
  // The picture moves under Turn so that the half turn stays on the picture and the component's
  // angle goes on its parent. Were both set on one node, each new angle would wipe out the
  // correction.
  arrowPic.gameObject()->transform()->SetParent(arrowTurn.gameObject()->transform(), false);
  arrowPic.gameObject()->transform()->SetLocalEulerAngles(Vector3(0, 0, 180));
  arrow->arrowTransform = arrowTurn.rect();
  arrow->arrowImage = arrowPic.image();
  arrow->root = arrowRoot.gameObject();
  hud->fishTargetArrowUI = arrow;

  // The keyboard help at the bottom left, shown on the desktop.
  UiNode help = UiBuilder::Panel(content, "HelpPanel").Anchor({0, 0}).Pivot({0, 0}).Pos(24, 130).Size(760, 70);
  hud->helpPanel = help.gameObject();
  // Keys fills HelpPanel but is a separate object, so the hud can switch either the whole help or
  // just this keyboard part.
  UiNode keys = UiSkin::Panel(help, "Keys", Color(0.02f, 0.1f, 0.18f, 0.7f)).Stretch();
  UiSkin::Text(keys, "Text", UiSkin::L("KEYBOARD_HELP"), 28).Stretch(16, 4, 16, 4);
  hud->wasd = keys.gameObject();
  help.gameObject()->SetActive(false);

  // The left menu: slides in from the left edge; each button opens its view.
  // Its place is 450 units in from the right edge; it waits 550 units further right, off the
  // screen, until the menu button slides it in.
  UiNode menu = UiSkin::Panel(content, "LeftMenu", UiSkin::Colors::panel).Anchor({1, 0}, {1, 1}).Pivot({0, 0.5f}).Pos(-450, 0).Size(420, -40);
  menu.gameObject()->SetActive(false);
  menu.Vertical(18, {30, 30, 120, 30}, TextAnchor::UpperCenter);
  hud->rectTransform = menu.rect();
  Ref<RectTransform> menuRect = menu.rect();
  // Slides the menu away and leaves it active. Both references are tested, as the handlers keep
  // their own copies of this lambda.
  auto hideMenu = [self, menuRect] {
    if (!self || !menuRect) return;
    Tweens::AnchorPosX(menuRect.get(), self->startPos - GamePlayUI::initPos, GamePlayUI::fadeTime).SetEase(Ease::Linear);
  };
  UiSkin::Button(menu, "Close", "X", 40, UiSkin::Colors::warn, hideMenu).Element(80, 80);
  // Each entry slides the menu out first and then opens its view, so the menu isn't left over the
  // view.
  auto item = [&](const char* name, const char* key, void (GamePlayUI::*open)()) {
    UiSkin::Button(menu, name, UiSkin::L(key), 36, UiSkin::Colors::action, [self, open, hideMenu] {
      hideMenu();
      if (self) (self.get()->*open)();
    }).Element(360, 96);
  };
  item("Shop", "Shop", &GamePlayUI::ShowShop);
  item("FishingPond", "FishingPond", &GamePlayUI::ShowFishingPond);
  item("Upgrade", "Upgrade", &GamePlayUI::ShowUpgrades);
  item("FishInfo", "FishInfo", &GamePlayUI::ShowFishInfo);
  item("Lakes", "Lakes", &GamePlayUI::ShowLakes);
  UiNode menuStore = UiSkin::Button(menu, "InAppShop", UiSkin::L("InAppShop"), 36, UiSkin::Colors::badge, [self, hideMenu] {
    hideMenu();
    if (self) self->ShowInAppShop();
  }).Element(360, 96);
  // The menu's store entry is kept apart from btnInAppShop, the one on the main screen, so each
  // can be shown on its own.
  hud->mainMenuBtnInApp = menuStore.gameObject();
  return hud;
}

FishInfo* BuildFishInfo(Transform* canvas) {
  // The name serves twice, as the node's name and as the key of the title.
  ViewFrame f = Frame(canvas, "FishInfo", "FishInfo");
  auto* view = f.root.Add<FishInfo>();
  view->content = f.content.gameObject();
  Ref<FishInfo> self = view;
  UiNode pic = UiBuilder::Panel(f.panel, "Picture").Anchor({0.5f, 0.62f}).Size(520, 300).Image("", Color::white);
  pic.image()->SetPreserveAspect(true);
  view->pic = pic.image();
  // Both anchors lie at the same height, 0.3, so the line's height comes wholly from Size, 70
  // units, whatever the screen.
  view->ttl = UiSkin::Text(f.panel, "Name", "", 48).Anchor({0.15f, 0.3f}, {0.85f, 0.3f}).Size(0, 70).text();
  view->desc = UiSkin::Text(f.panel, "Description", "", 32, TextAnchor::UpperCenter, UiSkin::Colors::textDim)
                   .Anchor({0.15f, 0.08f}, {0.85f, 0.24f})
                   .text();
  UiSkin::Button(f.panel, "Left", "<", 60, UiSkin::Colors::action, [self] {
    if (self) self->btnLeft();
  }).Anchor({0, 0.55f}).Pos(110, 0).Size(130, 130);
  UiSkin::Button(f.panel, "Right", ">", 60, UiSkin::Colors::action, [self] {
    if (self) self->btnRight();
  }).Anchor({1, 0.55f}).Pos(-110, 0).Size(130, 130);
  UiSkin::Button(f.panel, "Close", "X", 44, UiSkin::Colors::warn, [self] {
    if (self) self->Close();
  }).Anchor({1, 1}).Pos(-70, -62).Size(96, 96);
  return view;
}

}  // namespace ScreensLayouts
