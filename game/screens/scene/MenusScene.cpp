/*
 * Builds the menu views in code under the game's UIView: menu, lakes, store, offer, lucky wheel,
 * settings and three loading overlays, along with the coin effect. Build is the entry point and
 * calls one builder per view. A builder makes a Frame, adds the view's component to the frame's
 * root, creates the widgets under the content and stores them in the component's fields. Lists
 * filled later get templates, functions that make one row each time they are called. Several
 * lookups go by node name, so names such as "Title", "Buttons" and "UserLevel" must match between
 * the builder and the code that searches.
 */
#include "game/screens/scene/MenusScene.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiResources.h"
#include "game/screens/menu/ScreenAccess.h"
#include "game/catalogue/EquipmentSystem.h"
#include "game/catalogue/LoaderEquipment.h"
#include "game/screens/effects/CoinsMagnet.h"
#include "game/screens/effects/UIPulseScale.h"
#include "game/screens/map/LakesUI.h"
#include "game/screens/menu/MainMenu.h"
#include "game/screens/menu/MenuUI.h"
#include "game/screens/menu/UserLevelUI.h"
#include "game/screens/settings/LanguageUIItem.h"
#include "game/screens/settings/Settings.h"
#include "game/screens/spin/LuckySpinView.h"
#include "game/screens/store/InAppShop.h"
#include "game/screens/store/OfferBtn.h"
#include "game/screens/store/OfferView.h"
#include "game/screens/store/PaymentStandIn.h"
#include "game/screens/store/RewardedCoins.h"
#include "game/screens/transitions/PreloaderUI.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/localization/EasyLocalizer.h"
#include "game/shell/tiers/PerformanceManager.h"
#include "game/shell/views/UIView.h"

namespace MenusScene {

namespace {

using V = EquipViewTypes;

// The menus' colours: deep lake blue behind, sand and foam for the panels, green for "go".
const Color kBackdrop{0.03f, 0.13f, 0.24f, 0.96f};
const Color kPanel{0.07f, 0.25f, 0.42f, 1};
// Rows are light, so text laid directly on them takes kInk, while text on the dark panels and
// buttons is mostly white.
const Color kRow{0.93f, 0.91f, 0.84f, 1};
const Color kInk{0.05f, 0.17f, 0.28f, 1};
const Color kButton{0.0f, 0.41f, 0.74f, 1};
const Color kGo{0.09f, 0.75f, 0.45f, 1};
const Color kClose{0.78f, 0.25f, 0.22f, 1};
const Color kGold{1.0f, 0.8f, 0.2f, 1};

/// A text that follows the language: filled from its key now and at every language load.
void Localize(Text* text, const std::string& key) {
  // Button passes in whatever its search for a child Text returns, which may be null, so that case
  // ends here without adding a component.
  if (!text) return;
  auto* loc = text->gameObject()->AddComponent<EasyLocalizer>();
  loc->LocalizedKey = key;
  loc->text = text;
  // Comes last, once the key and the text are both set, so the words are there at once and needn't
  // wait for the next language load.
  loc->Fill();
}

// With an empty key the label stays blank and gets no EasyLocalizer. That is the form for text the
// view writes itself, such as a level or a price, which a language load must not overwrite.
UiNode Label(Transform* parent, const std::string& name, const std::string& key, int size, Color color,
             TextAnchor align = TextAnchor::MiddleCenter) {
  UiNode n = UiBuilder::Label(parent, name, "", size, align);
  n.Color(color);
  if (!key.empty()) Localize(n.text(), key);
  return n;
}

UiNode Button(Transform* parent, const std::string& name, const std::string& key, int size, Color color,
              std::function<void()> onClick) {
  // The caption is a space and not an empty string. The builders here that later search a button
  // for its Text all pass a space; those that pass an empty string add labels of their own or need
  // none.
  UiNode b = UiBuilder::Button(parent, name, " ", size, std::move(onClick));
  b.Color(color);
  // The true asks for inactive objects too. Frame has already switched the content off when its
  // buttons are added, so a search of active objects alone would miss the caption.
  if (!key.empty()) Localize(b.gameObject()->GetComponentInChildren<Text>(true), key);
  return b;
}

/// A small picture drawn in code: the menus have no art of their own yet.
SpriteRef Painted(const std::string& name, int w, int h, const std::function<Color(float u, float v)>& paint) {
  // Calls paint once per pixel with the pixel's centre as u and v. At a width of 64 u runs from
  // 0.5/64 to 63.5/64, so it stays strictly between 0 and 1 and is even about the middle. The cost
  // is w times h calls, 65536 for the 256 by 256 wheel.
  auto tex = std::make_shared<Texture2D>(w, h, name);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) tex->SetPixel(x, y, Color32(paint((x + 0.5f) / w, (y + 0.5f) / h)));
  // SetPixel changes only the texture's own pixel data, so Apply follows the loop and the sprite
  // is made from the finished picture.
  tex->Apply();
  return Sprite::Create(tex, name);
}

SpriteRef Disc(const std::string& name, Color inside) {
  return Painted(name, 64, 64, [inside](float u, float v) {
    const float d = std::hypot(u - 0.5f, v - 0.5f);
    Color c = inside;
    // The alpha of the given colour is replaced: full up to 0.46 from the centre, fading to
    // nothing at 0.5. At 0.48 it is (0.5 - 0.48) / 0.04 = 0.5. The fade is about two and a half
    // pixels wide at this size and smooths the edge; the corners come out clear.
    c.a = d < 0.46f ? 1.f : (d < 0.5f ? (0.5f - d) / 0.04f : 0.f);
    return c;
  });
}

/// A flag-like tile of three stripes for a language button.
SpriteRef Flag(const std::string& name, std::array<Color, 3> stripes, bool vertical) {
  return Painted(name, 48, 32, [stripes, vertical](float u, float v) {
    // Upright stripes are counted from the left, lying ones from the greatest v, which is the top,
    // so the first colour listed is the left or top stripe.
    const float t = vertical ? u : 1 - v;
    // Cuts t into thirds: 0.2 gives 0, 0.5 gives 1, 0.9 gives 2. The min holds the index inside
    // the array should t ever reach 1.
    return stripes[std::min(2, static_cast<int>(t * 3))];
  });
}

// Callers add the view's component to root and build the widgets under content. Keeping the two
// apart lets the component stay alive while its content is off.
struct ViewFrame {
  GameObject* root;
  UiNode content;
};

/// A full-screen view: its component's object stays on, its content shows and hides.
ViewFrame Frame(UIView* views, const std::string& name, const std::string& titleKey, std::function<void()> onClose) {
  UiNode root = UiBuilder::Panel(views->transform(), name);
  root.Stretch();
  // Ahead of any stand-in of the same type: the registry keeps the first view of a type.
  root.gameObject()->transform()->SetAsFirstSibling();
  // The Title label goes in here even when titleKey is empty. BuildStore, BuildOfferView and
  // BuildSpin pass no key and then find that label by name, without a null check, to write their
  // own title.
  UiNode content = UiBuilder::Panel(root, "Content");
  content.Stretch().Image("", kBackdrop).RaycastTarget(true);
  Label(content, "Title", titleKey, 64, Color::white).Anchor({0.5f, 1}).Pivot({0.5f, 1}).Pos(0, -30).Size(1200, 90);
  if (onClose)
    Button(content, "Close", "close", 36, kClose, std::move(onClose)).Anchor({1, 1}).Pivot({1, 1}).Pos(-30, -30).Size(200, 90);
  content.Active(false);
  // The content is off by now, so what callers add under it isn't enabled until the view is shown.
  // Passing a null onClose leaves the close button to the caller, which needs that when the
  // handler must call a component that doesn't exist yet.
  return {root.gameObject(), content};
}

/// The bar of navigation buttons along the bottom of a view.
MainMenu* Bar(Transform* content) {
  // The component stays on while the bar it switches comes and goes.
  UiNode holder = UiBuilder::Panel(content, "MainMenu");
  // The anchors span the whole width and Size takes 80 off it, so the bar keeps 40 units clear at
  // each side and sits 20 above the bottom edge.
  holder.Anchor({0, 0}, {1, 0}).Pivot({0.5f, 0}).Pos(0, 20).Size(-80, 110);
  auto* menu = holder.Add<MainMenu>();
  UiNode bar = UiBuilder::Panel(holder, "Bar");
  bar.Stretch().Image("", kPanel);
  bar.Horizontal(14, RectOffset{14, 14, 10, 10}, TextAnchor::MiddleCenter);
  menu->content = bar.gameObject();
  // Makes one button that calls the given MainMenu method and returns its object, so the menu can
  // switch that button by itself. The handler keeps a plain pointer to the menu, whose object is
  // an ancestor of the button, so destroying that object takes the button with it.
  auto add = [&](const char* name, const char* key, void (MainMenu::*open)()) {
    UiNode b = Button(bar, name, key, 30, kButton, [menu, open] { (menu->*open)(); });
    b.Element(220, 90);
    return b.gameObject();
  };
  menu->InAppShop = add("InAppShop", "InAppShop", &MainMenu::ShowInAppShop);
  menu->FishingPond = add("FishingPond", "FishingPond", &MainMenu::ShowFishingPond);
  menu->Shop = add("Shop", "Shop", &MainMenu::ShowShop);
  menu->Upgrades = add("Upgrades", "Upgrade", &MainMenu::ShowUpgrades);
  menu->Quests = add("Quests", "Quest", &MainMenu::ShowQuests);
  menu->Lakes = add("Lakes", "Lakes", &MainMenu::ShowLakes);
  menu->leaderboard = add("leaderboard", "LeaderBoard", &MainMenu::ShowLeaderboard);
  menu->Menu = add("Menu", "Menu", &MainMenu::ShowMenu);
  // No tournament view answers this button yet; the scene keeps it off.
  menu->Tournament = add("Tournament", "", &MainMenu::ShowMenu);
  menu->Tournament->SetActive(false);
  return menu;
}

/// The level badge: two digits over a bar of the level's progress.
void Badge(Transform* parent, Vector2 at) {
  // Build finds this node by the name "UserLevel" to aim the coin flight. The anchor and pivot are
  // the top left corner, so a position of (30, -30) moves the badge right and down from there.
  UiNode badge = UiBuilder::Panel(parent, "UserLevel");
  badge.Anchor({0, 1}).Pivot({0, 1}).Pos(at.x, at.y).Size(260, 120).Image("", kPanel);
  // Both callers pass a content that is switched off, so OnEnable first runs when the view is
  // shown, after userLevel and userExperience have been set below.
  auto* ui = badge.Add<UserLevelUI>();
  Label(badge, "Caption", "level", 26, kGold).Pos(0, 38).Size(240, 36);
  ui->userLevel = Label(badge, "Level", "", 48, Color::white).Pos(0, 0).Size(240, 50).text();
  UiNode back = UiBuilder::Panel(badge, "Track");
  back.Pos(0, -42).Size(220, 16).Image("", Color(0.02f, 0.08f, 0.15f, 1));
  UiNode fill = UiBuilder::Panel(back, "Fill");
  fill.Stretch().Image("", kGold);
  // Needed for the fill amount that UserLevelUI sets to have an effect: the picture is cut from
  // one side while its rectangle stays as long as the track.
  fill.image()->SetType(Image::Type::Filled);
  fill.image()->SetFillMethod(Image::FillMethod::Horizontal);
  ui->userExperience = fill.image();
}

MenuUI* BuildMenu(UIView* views) {
  // The close handler only needs views, so it can go straight to Frame, unlike in the builders
  // that close through their own component.
  ViewFrame f = Frame(views, "MenuView", "Menu", [views] { views->HideView(V::Menu); });
  auto* menu = f.root->AddComponent<MenuUI>();
  menu->content = f.content.gameObject();
  Badge(f.content, Vector2(30, -30));
  UiNode column = UiBuilder::Panel(f.content, "Buttons");
  column.Size(700, 560).Pos(0, 40).Vertical(24, RectOffset{0, 0, 0, 0}, TextAnchor::UpperCenter);
  Button(column, "Settings", "Settings", 40, kButton, [views] { views->ShowView(V::Settings); }).Element(700, 110);
  Button(column, "Lakes", "Lakes", 40, kButton, [views] { views->ShowView(V::Lakes); }).Element(700, 110);
  // The view is looked up at every click. Should there be none, or one of another class, the cast
  // gives null and the click does nothing.
  Button(column, "LuckySpin", "LuckySpin", 40, kButton, [views] {
    // The wheel is offered when it has prizes to give and something to turn it with.
    auto* spin = dynamic_cast<LuckySpinView*>(views->GetView(V::LuckySpin));
    // The profile can be null, so it is tested before use. A SkipAds count above zero opens the
    // wheel even when CanShow refuses.
    auto* p = Screens::Profile();
    if (spin && (spin->CanShow() || (p && p->playerInfoSave.SkipAds > 0))) views->ShowView(V::LuckySpin);
  }).Element(700, 110);
  // Built with no key and no click handler; RewardedMenu, added to the same object below, is given
  // the object and its text. Build finds this node as "Buttons/RewardedMenu", so neither this name
  // nor the column's can change alone.
  UiNode rewarded = Button(column, "RewardedMenu", "", 40, kGo, nullptr);
  rewarded.Element(700, 110);
  auto* reward = rewarded.Add<RewardedMenu>();
  reward->content = rewarded.gameObject();
  // Searched before the Caption label is added, so the Text found is the button's own and not the
  // caption.
  reward->moneyCount = rewarded.gameObject()->GetComponentInChildren<Text>(true);
  Label(rewarded, "Caption", "free gold", 26, Color::white).Anchor({0, 0.5f}).Pivot({0, 0.5f}).Pos(20, 0).Size(260, 60);
  Bar(f.content);
  return menu;
}

LakesUI* BuildLakes(UIView* views) {
  // No close handler is passed, as closing goes through lakes->Close() and the component is only
  // created on the next line.
  ViewFrame f = Frame(views, "LakesView", "Lakes", nullptr);
  auto* lakes = f.root->AddComponent<LakesUI>();
  lakes->content = f.content.gameObject();
  Button(f.content, "Close", "close", 36, kClose, [lakes] { lakes->Close(); })
      .Anchor({1, 1}).Pivot({1, 1}).Pos(-30, -30).Size(200, 90);
  Badge(f.content, Vector2(30, -30));

  UiNode scroll = UiBuilder::Panel(f.content, "Scroll");
  scroll.Anchor({0.5f, 0.5f}).Size(1300, 720).Pos(-120, 10).Image("", kPanel);
  auto* scrollRect = scroll.Add<ScrollRect>();
  scrollRect->SetHorizontal(false);
  UiNode viewport = UiBuilder::Panel(scroll, "Viewport");
  viewport.Stretch(10, 10, 10, 10).Image("", Color(1, 1, 1, 0.02f));
  // Cuts off the rows that lie outside the viewport; without it the whole list would be drawn over
  // the rest of the view.
  viewport.Add<RectMask2D>();
  UiNode rows = UiBuilder::Panel(viewport, "Rows");
  // Pinned to the top, so the list grows downward. The height of 100 is only a start, as the
  // fitter below sets it from the rows: twelve of 110 with 11 gaps of 12 and 20 of padding give
  // 1472, against a viewport of 700.
  rows.Anchor({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, 0).Size(0, 100);
  rows.Vertical(12, RectOffset{10, 10, 10, 10}, TextAnchor::UpperCenter)
      .Fit(ContentSizeFitter::FitMode::Unconstrained, ContentSizeFitter::FitMode::PreferredSize);
  scrollRect->SetViewport(viewport.rect());
  scrollRect->SetContent(rows.rect());
  lakes->container = rows.gameObject()->transform();
  lakes->scrollRect = scrollRect;

  // Makes at least twelve rows, or one per lake record when there are more: 9 records still give
  // 12 rows, 15 give 15.
  const std::size_t count = std::max<std::size_t>(12, LakesUI::LakeRecords().size());
  for (std::size_t k = 0; k < count; ++k) {
    // Rows are matched to lakes in the text order of their names: two digits keep "10" after "09".
    const std::string name = (k + 1 < 10 ? "Lake0" : "Lake") + std::to_string(k + 1);
    UiNode row = UiBuilder::Button(rows, name, "", 30);
    // The width follows from the parents: 1300 for the scroll panel, less 20 of viewport margin
    // and 20 of list padding, leaves 1260. Changing one of them means changing this too.
    row.Element(1260, 110).Color(kRow);
    auto* item = row.Add<LakesItemUI>();
    item->btn = row.button();
    UiNode avail = UiBuilder::Panel(row, "availiable");
    avail.Anchor({0, 0}, {0, 1}).Pivot({0, 0.5f}).Size(18, 0).Image("", kGo);
    UiNode locked = UiBuilder::Panel(row, "locked");
    // Shades the whole row but takes no raycasts, so a press still reaches the row's button. The
    // labels are added later and are therefore drawn over the shade.
    locked.Stretch().Image("", Color(0.1f, 0.12f, 0.16f, 0.55f)).RaycastTarget(false);
    UiNode done = UiBuilder::Panel(row, "done");
    // Takes the same 18-unit strip at the left as availiable. As the later sibling it covers that
    // one when both are on.
    done.Anchor({0, 0}, {0, 1}).Pivot({0, 0.5f}).Size(18, 0).Image("", kGold);
    item->availiable = avail.gameObject();
    item->locked = locked.gameObject();
    item->done = done.gameObject();
    item->num = UiBuilder::Label(row, "Num", "", 48).Anchor({0, 0.5f}).Pivot({0, 0.5f}).Pos(40, 0).Size(90, 90).Color(kInk).text();
    item->title = UiBuilder::Label(row, "Title", "", 40, TextAnchor::MiddleLeft)
                      .Anchor({0, 0.5f}).Pivot({0, 0.5f}).Pos(150, 16).Size(560, 60).Color(kInk).text();
    item->require_cond = UiBuilder::Label(row, "Require", "", 24, TextAnchor::MiddleLeft)
                             .Anchor({0, 0.5f}).Pivot({0, 0.5f}).Pos(150, -30).Size(700, 40).Color(Color(0.55f, 0.2f, 0.15f)).text();
    // The condition line starts hidden and is shown only once other code switches it on.
    item->require_cond->gameObject()->SetActive(false);
    item->level = UiBuilder::Label(row, "Level", "", 32).Anchor({1, 0.5f}).Pivot({1, 0.5f}).Pos(-300, 0).Size(220, 60).Color(kInk).text();
    UiNode coin = UiBuilder::Panel(row, "Coin");
    // The right side is measured from the row's right edge: price from 210 to 20, coin from 268 to
    // 220, level from 520 to 300. The three don't touch, so a wider one must push the others.
    coin.Anchor({1, 0.5f}).Pivot({1, 0.5f}).Pos(-220, 0).Size(48, 48);
    coin.Image("", kGold);
    coin.image()->SetSprite(Disc("GoldCoin", kGold));
    item->price = UiBuilder::Label(row, "Price", "", 36, TextAnchor::MiddleLeft)
                      .Anchor({1, 0.5f}).Pivot({1, 0.5f}).Pos(-20, 0).Size(190, 60).Color(kInk).text();
  }

  UiNode go = Button(f.content, "Go", "go", 52, kGo, [lakes] { lakes->GoTo(); });
  go.Anchor({1, 0.5f}).Pivot({1, 0.5f}).Pos(-60, 0).Size(300, 160);
  // Keeps the button's transform, not its Button; the click itself is already connected above.
  lakes->gotoBtn = go.gameObject()->transform();
  Bar(f.content);
  return lakes;
}

/// The offers of the store and its banners, with the records of each bundle.
std::vector<Offer> Offers() {
  // The catalogue is read anew at each call. With no EquipmentSystem or no loader every record is
  // null, so the four offers still come back with their keys and prices, but with empty bundles.
  auto* es = EquipmentSystem::Instance();
  auto record = [es](EquipmentType t) { return es && es->loaderEquipment ? es->loaderEquipment->FindRecord(t) : nullptr; };
  auto bundle = [&](std::initializer_list<EquipmentType> types) {
    std::vector<PassportPtr> out;
    for (EquipmentType t : types)
      if (PassportPtr p = record(t)) out.push_back(p);
    // Types without a record were left out, so a bundle can be shorter than its list, and code
    // that walks it meets no null entries.
    return out;
  };
  // loadOffers picks from this list by these keys, so a key changed here must be changed there as
  // well; otherwise that banner simply gets no offer.
  return {
      {"EquipmentPack0", "$4.99", nullptr,
       bundle({EquipmentType::Speargun3, EquipmentType::Mask6, EquipmentType::Fins3, EquipmentType::noads})},
      {"EquipmentPack1", "$9.99", nullptr, bundle({EquipmentType::Speargun5, EquipmentType::Mask10, EquipmentType::Gold3})},
      {"OfferDiamond1k", "$7.99", nullptr, bundle({EquipmentType::Gems3, EquipmentType::noads})},
      {"OfferGold20k", "$3.99", nullptr, bundle({EquipmentType::Gold3})},
  };
}

GameObject* Banner(Transform* parent, const std::string& name, bool equipmentPack) {
  UiNode b = UiBuilder::Button(parent, name, "", 30);
  // All banners made here take the same place at the right of the store, so they lie on top of one
  // another if more than one is on.
  b.Anchor({1, 0.5f}).Pivot({1, 0.5f}).Pos(-40, 40).Size(420, 520).Color(Color(0.98f, 0.55f, 0.15f, 1));
  auto* banner = b.Add<OfferBtn>();
  banner->content = b.gameObject();
  // True for the equipment banner alone; the gold and gems banners pass false.
  banner->isEquipmentPack = equipmentPack;
  banner->isBigBanner = true;
  Label(b, "Special", "special offer", 34, Color::white).Pos(0, 200).Size(400, 60);
  banner->title = Label(b, "Title", "", 44, Color::white).Pos(0, 60).Size(400, 140).text();
  banner->price = Label(b, "Price", "", 54, kInk).Pos(0, -170).Size(400, 80).text();
  return b.gameObject();
}

InAppShop* BuildStore(UIView* views) {
  ViewFrame f = Frame(views, "InAppShopView", "", nullptr);
  auto* store = f.root->AddComponent<InAppShop>();
  store->content = f.content.gameObject();
  // Frame always creates the "Title" node, which is why the result of Find is used without a test.
  // The empty key means no localizer will overwrite what the store writes there.
  store->title = f.content.gameObject()->transform()->Find("Title")->gameObject()->GetComponent<Text>();
  Button(f.content, "Close", "close", 36, kClose, [store] { store->Close(); })
      .Anchor({1, 1}).Pivot({1, 1}).Pos(-30, -30).Size(200, 90);

  UiNode left = UiBuilder::Panel(f.content, "Pages");
  left.Anchor({0, 0.5f}).Pivot({0, 0.5f}).Pos(30, 20).Size(300, 560).Vertical(16, RectOffset{0, 0, 0, 0}, TextAnchor::UpperCenter);
  store->leftBtnContainer = left.rect();
  // The icons keep the order of this list. Index 1 has the gold of the coin discs and index 2 the
  // cyan of the gem discs used in the rows below, so a reordering would mix up the pictures.
  for (Color c : {Color(0.6f, 0.75f, 0.9f), kGold, Color(0.35f, 0.9f, 1), Color(0.95f, 0.93f, 0.98f)})
    store->leftBtnIcons.push_back(Disc("PageIcon", c));
  // Stored here and run later, once per page button. Each call opens its own BuildScope, which
  // lasts until the lambda returns, builds under the parent it is given and hands back the
  // component with its fields set.
  store->shopLeftBtnTemplate = [](Transform* parent) {
    BuildScope scope;
    UiNode b = UiBuilder::Button(parent, "Page", " ", 34);
    b.Element(300, 120).Color(Color(0.27f, 0.33f, 0.4f));
    auto* page = b.Add<ShopLeftButtonUI>();
    page->bg = b.image();
    page->title = b.gameObject()->GetComponentInChildren<Text>(true);
    UiNode icon = UiBuilder::Panel(b, "Icon");
    icon.Anchor({0, 0.5f}).Pivot({0, 0.5f}).Pos(14, 0).Size(56, 56).Image("", Color::white);
    page->icon = icon.image();
    return page;
  };

  UiNode scroll = UiBuilder::Panel(f.content, "Scroll");
  scroll.Anchor({0.5f, 0.5f}).Pos(-40, 20).Size(1000, 740).Image("", kPanel);
  auto* scrollRect = scroll.Add<ScrollRect>();
  scrollRect->SetHorizontal(false);
  UiNode viewport = UiBuilder::Panel(scroll, "Viewport");
  viewport.Stretch(10, 10, 10, 10);
  viewport.Add<RectMask2D>();
  // The scrolled node is Upper, and the item rows sit one level further down in Rows. Both fit
  // their height to their children, so a row added to Rows also lengthens Upper and with it the
  // distance that can be scrolled.
  UiNode upper = UiBuilder::Panel(viewport, "Upper");
  upper.Anchor({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(0, 100);
  upper.Vertical(0).Fit(ContentSizeFitter::FitMode::Unconstrained, ContentSizeFitter::FitMode::PreferredSize);
  UiNode rows = UiBuilder::Panel(upper, "Rows");
  // The height of -1 leaves it unset, so the layout takes it from the rows. The width is the
  // scroll panel's 1000 less 20 of margin; 20 of padding then leaves the 960 that each store item
  // uses.
  rows.Element(980, -1).Vertical(10, RectOffset{10, 10, 10, 10}, TextAnchor::UpperCenter)
      .Fit(ContentSizeFitter::FitMode::Unconstrained, ContentSizeFitter::FitMode::PreferredSize);
  scrollRect->SetViewport(viewport.rect());
  scrollRect->SetContent(upper.rect());
  store->storeItemsContainer = rows.rect();
  // One template serves every kind of item, so it builds all the parts a row could need, including
  // some that share a place. Whoever fills the row must switch off the parts that don't apply.
  store->storeItemTemplate = [](Transform* parent) {
    BuildScope scope;
    UiNode r = UiBuilder::Button(parent, "StoreItem", "", 30);
    r.Element(960, 120).Color(kRow);
    auto* row = r.Add<InAppItemUI>();
    UiNode icon = UiBuilder::Panel(r, "Icon");
    icon.Anchor({0, 0.5f}).Pivot({0, 0.5f}).Pos(16, 0).Size(96, 96).Image("", Color::white);
    row->_image = icon.image();
    row->title = UiBuilder::Label(r, "Title", "", 38, TextAnchor::MiddleLeft)
                     .Anchor({0, 0.5f}).Pivot({0, 0.5f}).Pos(130, 18).Size(480, 56).Color(kInk).text();
    UiNode countGo = UiBuilder::Panel(r, "Count");
    countGo.Anchor({0, 0.5f}).Pivot({0, 0.5f}).Pos(130, -30).Size(300, 44);
    row->countGO = countGo.gameObject();
    // Starts 50 units in, which leaves room for the 40-unit gold or gem disc at the left. Both
    // discs have the same place, so one covers the other if both stay on.
    row->count = UiBuilder::Label(countGo, "Amount", "", 32, TextAnchor::MiddleLeft).Stretch(50, 0, 0, 0).Color(kInk).text();
    UiNode goldPic = UiBuilder::Panel(countGo, "Gold");
    goldPic.Anchor({0, 0.5f}).Pivot({0, 0.5f}).Size(40, 40).Image("", Color::white);
    goldPic.image()->SetSprite(Disc("GoldCoin", kGold));
    row->imgGoldCnt = goldPic.gameObject();
    UiNode gemsPic = UiBuilder::Panel(countGo, "Gems");
    gemsPic.Anchor({0, 0.5f}).Pivot({0, 0.5f}).Size(40, 40).Image("", Color::white);
    gemsPic.image()->SetSprite(Disc("Gem", Color(0.35f, 0.9f, 1)));
    row->imgGemsCnt = gemsPic.gameObject();
    UiNode priceBox = UiBuilder::Panel(r, "PriceBox");
    priceBox.Anchor({1, 0.5f}).Pivot({1, 0.5f}).Pos(-16, 0).Size(240, 84).Image("", kButton);
    row->price = UiBuilder::Label(priceBox, "Price", "", 38).Stretch(40, 0, 0, 0).Color(Color::white).text();
    UiNode gemIcon = UiBuilder::Panel(priceBox, "GemIcon");
    gemIcon.Anchor({0, 0.5f}).Pivot({0, 0.5f}).Pos(10, 0).Size(40, 40).Image("", Color::white);
    gemIcon.image()->SetSprite(Disc("Gem", Color(0.35f, 0.9f, 1)));
    // The gem and gold price icons overlap exactly, with gold drawn on top, so the one that isn't
    // the item's currency has to be off.
    row->gemPriceIcon = gemIcon.gameObject();
    UiNode goldIcon = UiBuilder::Panel(priceBox, "GoldIcon");
    goldIcon.Anchor({0, 0.5f}).Pivot({0, 0.5f}).Pos(10, 0).Size(40, 40).Image("", Color::white);
    goldIcon.image()->SetSprite(Disc("GoldCoin", kGold));
    row->goldIcon = goldIcon.gameObject();
    UiNode spear = UiBuilder::Panel(r, "SpearInfo");
    // Has the same place as OthersInfo below, so a row should show one of the two. Three lines of
    // 33 units fit in its height of 100.
    spear.Anchor({0, 0.5f}).Pivot({0, 0.5f}).Pos(620, 0).Size(90, 100).Vertical(0);
    row->damageTxt = UiBuilder::Label(spear, "Damage", "", 24).Element(90, 33).Color(kInk).text();
    row->distanceTxt = UiBuilder::Label(spear, "Distance", "", 24).Element(90, 33).Color(kInk).text();
    row->RadiusTxt = UiBuilder::Label(spear, "Radius", "", 24).Element(90, 33).Color(kInk).text();
    row->spearInfo = spear.gameObject();
    UiNode others = UiBuilder::Panel(r, "OthersInfo");
    others.Anchor({0, 0.5f}).Pivot({0, 0.5f}).Pos(620, 0).Size(90, 100).Vertical(0);
    row->oxygenTxt = UiBuilder::Label(others, "Oxygen", "", 24).Element(90, 33).Color(kInk).text();
    row->speedTxt = UiBuilder::Label(others, "Speed", "", 24).Element(90, 33).Color(kInk).text();
    row->stealthTxt = UiBuilder::Label(others, "Stealth", "", 24).Element(90, 33).Color(kInk).text();
    row->healthTxt = UiBuilder::Label(others, "Health", "", 24).Element(90, 1).Color(kInk).text();
    row->OthersInfo = others.gameObject();
    // The badges are coloured ribbons along the row's top edge, one colour per flag.
    auto badge = [&](const char* name, int slot, Color c) {
      UiNode b = UiBuilder::Panel(r, name);
      // Slots are 64 units apart and a ribbon is 56 wide, which leaves gaps of 8. Slot 0 starts at
      // 10 and slot 6 at 394. Each ribbon starts off and keeps its place even when those before it
      // are hidden.
      b.Anchor({0, 1}).Pivot({0, 1}).Pos(10 + slot * 64.f, -4).Size(56, 14).Image("", c).Active(false);
      return b.gameObject();
    };
    row->popular = badge("popular", 0, Color(0.9f, 0.3f, 0.3f));
    row->bestValue = badge("bestValue", 1, Color(0.2f, 0.6f, 0.25f));
    row->cool = badge("cool", 2, Color(0.3f, 0.4f, 0.9f));
    row->crown = badge("crown", 3, kGold);
    row->limited = badge("limited", 4, Color(0.6f, 0.2f, 0.7f));
    row->new_offer = badge("new_offer", 5, Color(0.1f, 0.6f, 0.7f));
    row->best_offer = badge("best_offer", 6, Color(0.85f, 0.45f, 0.1f));
    return row;
  };

  store->offerEquipment = Banner(f.content, "OfferEquipment", true);
  store->offerGold = Banner(f.content, "OfferGold", false);
  store->offerGems = Banner(f.content, "OfferGems", false);
  // Only stored here. It takes the shop as a parameter, and by the time it can run the three
  // banners it reaches through the shop have been assigned above.
  store->loadOffers = [](InAppShop& shop) {
    shop.offerItems = Offers();
    // The keys are the outer loop, so the result follows the order of the keys and not that of
    // offerItems. A key with no match adds nothing. Each banner gets copies, so a later change to
    // shop.offerItems doesn't reach it.
    auto pick = [&shop](std::initializer_list<const char*> keys) {
      std::vector<Offer> out;
      for (const char* k : keys)
        for (const Offer& o : shop.offerItems)
          if (o.offerKey == k) out.push_back(o);
      return out;
    };
    shop.offerEquipment->GetComponent<OfferBtn>()->offerItems = pick({"EquipmentPack0", "EquipmentPack1"});
    shop.offerGold->GetComponent<OfferBtn>()->offerItems = pick({"OfferGold20k"});
    shop.offerGems->GetComponent<OfferBtn>()->offerItems = pick({"OfferDiamond1k"});
  };
  Bar(f.content);
  return store;
}

// Returns nothing, as Build keeps no pointer to this view; the component lives on the frame's root
// under views.
void BuildOfferView(UIView* views) {
  ViewFrame f = Frame(views, "OfferViewView", "", nullptr);
  auto* view = f.root->AddComponent<OfferView>();
  view->content = f.content.gameObject();
  view->title = f.content.gameObject()->transform()->Find("Title")->gameObject()->GetComponent<Text>();
  Button(f.content, "Close", "close", 36, kClose, [view] { view->Close(); })
      .Anchor({1, 1}).Pivot({1, 1}).Pos(-30, -30).Size(200, 90);
  UiNode panel = UiBuilder::Panel(f.content, "Records");
  panel.Size(900, 560).Pos(0, 40).Image("", kPanel).Vertical(10, RectOffset{20, 20, 20, 20}, TextAnchor::UpperCenter);
  view->offerPanel = panel.gameObject()->transform();
  // Makes one line of the bundle each time it is called. The title starts 110 units in to clear
  // the picture, which ends at 94.
  view->offerPref = [](Transform* parent) {
    BuildScope scope;
    UiNode r = UiBuilder::Panel(parent, "OfferItem");
    r.Element(860, 100).Image("", kRow);
    auto* item = r.Add<OfferItemUI>();
    UiNode pic = UiBuilder::Panel(r, "Pic");
    pic.Anchor({0, 0.5f}).Pivot({0, 0.5f}).Pos(10, 0).Size(84, 84).Image("", Color::white);
    item->pic = pic.image();
    item->title = UiBuilder::Label(r, "Title", "", 36, TextAnchor::MiddleLeft).Stretch(110, 0, 10, 0).Color(kInk).text();
    return item;
  };
  UiNode buy = Button(f.content, "Buy", "", 44, kGo, [view] { view->BuyBtn(); });
  buy.Anchor({0.5f, 0}).Pivot({0.5f, 0}).Pos(0, 60).Size(360, 120);
  // The button's caption is the price. It was built with an empty key, so no localizer is attached
  // that could replace the price when the language changes.
  view->price = buy.gameObject()->GetComponentInChildren<Text>(true);
}

LuckySpinView* BuildSpin(UIView* views) {
  ViewFrame f = Frame(views, "LuckySpinView", "", nullptr);
  auto* spin = f.root->AddComponent<LuckySpinView>();
  spin->content = f.content.gameObject();
  spin->title = f.content.gameObject()->transform()->Find("Title")->gameObject()->GetComponent<Text>();
  Button(f.content, "Close", "close", 36, kClose, [views] { views->HideView(V::LuckySpin); })
      .Anchor({1, 1}).Pivot({1, 1}).Pos(-30, -30).Size(200, 90);
  // Static, so the paint function can read it without a capture; there is one colour for each of
  // the eight slots.
  static const std::array<Color, 8> kSectors{Color(0.95f, 0.35f, 0.3f), Color(1, 0.8f, 0.2f),    Color(0.3f, 0.75f, 0.4f),
                                             Color(0.25f, 0.6f, 0.95f), Color(0.7f, 0.4f, 0.9f),  Color(1, 0.55f, 0.2f),
                                             Color(0.2f, 0.8f, 0.8f),  Color(0.9f, 0.45f, 0.65f)};
  UiNode wheel = UiBuilder::Panel(f.content, "Wheel");
  wheel.Pos(-200, -10).Size(680, 680).Image("", Color::white);
  wheel.image()->SetSprite(Painted("Wheel", 256, 256, [](float u, float v) {
    const float dx = u - 0.5f, dy = v - 0.5f, d = std::hypot(dx, dy);
    // Slot i sits i eighths of a turn clockwise from the top, where the pointer is.
    float a = std::atan2(dx, dy) * 180.f / 3.14159265f;
    // The angle runs clockwise from the top because x comes first in atan2. The left half gives
    // negative values, so a point straight to the left moves from -90 to 270.
    if (a < 0) a += 360;
    // Half a sector is added so that each colour is centred on its slot: 0 degrees gives 22.5 /
    // 45, index 0; 90 gives 112.5 / 45, index 2; 350 wraps round to 12.5, index 0 again.
    Color c = kSectors[static_cast<int>(std::fmod(a + 22.5f, 360.f) / 45.f) % 8];
    // The outermost 0.03 of the picture becomes a pale rim, about 20 units at the wheel's size of
    // 680. Beyond 0.5 the corners are clear, so the square picture looks round.
    if (d > 0.47f) c = Color(0.98f, 0.95f, 0.85f);
    c.a = d < 0.5f ? 1.f : 0.f;
    return c;
  }));
  spin->spin = wheel.gameObject()->transform();
  for (int i = 0; i < 8; ++i) {
    const float a = i * 45.f * 3.14159265f / 180.f;
    UiNode slot = UiBuilder::Panel(wheel, "Slot" + std::to_string(i));
    // Sine for x and cosine for y count clockwise from the top, as the painted sectors do. Slot 2
    // is at 90 degrees, so it lands at (230, 0), on the sector with index 2.
    slot.Pos(std::sin(a) * 230, std::cos(a) * 230).Size(120, 150);
    // Turns the slot clockwise by the same angle, so its icon lies toward the rim and its count
    // toward the hub, and it stands upright when it comes under the pointer.
    slot.gameObject()->transform()->SetLocalEulerAngles(Vector3(0, 0, -i * 45.f));
    auto* item = slot.Add<SpinItemUI>();
    UiNode icon = UiBuilder::Panel(slot, "Icon");
    icon.Pos(0, 20).Size(96, 96).Image("", Color::white);
    item->icon = icon.image();
    item->count = UiBuilder::Label(slot, "Count", "", 32).Pos(0, -55).Size(120, 40).Color(kInk).text();
    // The list index equals the slot number, so an item's place in itemList tells how far round
    // the wheel it is.
    spin->itemList.push_back(item);
  }
  // A child of the content and not of the wheel, so it stays still while the wheel turns. The
  // wheel's top edge is at -10 + 340 = 330 and the pointer reaches down to 315, so its tip
  // overlaps the rim.
  UiNode pointer = UiBuilder::Panel(f.content, "Pointer");
  pointer.Pos(-200, 345).Size(40, 60).Image("", kClose);
  UiNode button = Button(f.content, "Spin", "", 40, kGo, nullptr);
  button.Anchor({1, 0.5f}).Pivot({1, 0.5f}).Pos(-120, -40).Size(460, 200);
  spin->btnRoulet = button.button();
  // Despite its name this field holds the button's Text; the Button itself goes to btnRoulet. Rich
  // text is then turned on so that markup in the caption is applied instead of printed.
  spin->btnDailySpin = button.gameObject()->GetComponentInChildren<Text>(true);
  spin->btnDailySpin->SetSupportRichText(true);
  return spin;
}

Settings* BuildSettings(UIView* views, GameManager* gm) {
  ViewFrame f = Frame(views, "SettingsView", "380", nullptr);
  auto* settings = f.root->AddComponent<Settings>();
  settings->content = f.content.gameObject();
  Button(f.content, "Close", "close", 36, kClose, [settings] { settings->Close(); })
      .Anchor({1, 1}).Pivot({1, 1}).Pos(-30, -30).Size(200, 90);
  // ttl collects the captions in the order of their keys: the title 380, then 381, 382 and 383,
  // then the tiers 384 to 386. Entry i thus has the key 380 + i, which holds only while the calls
  // below keep their order.
  settings->ttl.emplace_back(f.content.gameObject()->transform()->Find("Title")->gameObject()->GetComponent<Text>());

  // The picture for sound on comes first, the one for sound off second.
  settings->sound = {Painted("SoundOn", 32, 32, [](float, float) { return Color(0.2f, 0.75f, 0.4f); }),
                     Painted("SoundOff", 32, 32, [](float, float) { return Color(0.45f, 0.47f, 0.5f); })};
  settings->active = Painted("TierOn", 32, 32, [](float, float) { return kGo; });
  settings->nonActive = Painted("TierOff", 32, 32, [](float, float) { return Color(0.27f, 0.33f, 0.4f); });

  settings->ttl.emplace_back(Label(f.content, "SoundTitle", "381", 40, Color::white).Pos(-600, 300).Size(400, 60).text());
  UiNode sound = UiBuilder::Button(f.content, "Sound", "", 40, [settings] { settings->btnSound(); });
  sound.Pos(-600, 190).Size(300, 120);
  settings->img_sound = sound.image();

  settings->ttl.emplace_back(Label(f.content, "GraphicsTitle", "382", 40, Color::white).Pos(150, 300).Size(500, 60).text());
  settings->ttl.emplace_back(Label(f.content, "LanguageTitle", "383", 40, Color::white).Pos(0, 40).Size(500, 60).text());
  for (int tier = 1; tier <= 3; ++tier) {
    UiNode b = UiBuilder::Button(f.content, "Tier" + std::to_string(tier), " ", 36, [settings, tier] {
      if (tier == 1) settings->btnGraf1();
      if (tier == 2) settings->btnGraf2();
      if (tier == 3) settings->btnGraf3();
    });
    // Tiers 1, 2 and 3 land at -150, 150 and 450, so the row is centred on the graphics title at
    // 150. With 260 of width the gaps are 40.
    b.Pos(-150 + tier * 300.f - 300, 190).Size(260, 120);
    Text* label = b.gameObject()->GetComponentInChildren<Text>(true);
    // The digit is 3 + tier, so tier 1 reads key "384" and tier 3 reads "386".
    Localize(label, "38" + std::to_string(3 + tier));
    settings->ttl.emplace_back(label);
    // Tiers count from 1 but the list from 0, so the picture of tier n is graf[n - 1].
    settings->graf.emplace_back(b.image());
  }

  UiNode flags = UiBuilder::Panel(f.content, "Languages");
  flags.Pos(0, -230).Size(1500, 440);
  auto* grid = flags.Add<GridLayoutGroup>();
  grid->SetCellSize(Vector2(130, 100));
  grid->SetSpacing(Vector2(16, 16));
  grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  // Ten columns of 130 with nine gaps of 16 take 1444 of the 1500 units. The twenty languages
  // below make two rows, 216 units of the 440 in height.
  grid->SetConstraintCount(10);
  settings->languagePanel = flags.rect();
  struct FlagSpec {
    SystemLanguage lang;
    // The code is used only to name the sprite; the language itself is identified by lang.
    const char* code;
    std::array<Color, 3> stripes;
    bool vertical;
  };
  const Color red(0.8f, 0.1f, 0.15f), white(1, 1, 1), blue(0.0f, 0.25f, 0.6f), green(0.0f, 0.55f, 0.3f),
      yellow(1, 0.8f, 0.0f), black(0.05f, 0.05f, 0.05f), orange(1, 0.55f, 0.1f);
  const std::vector<FlagSpec> specs{
      {SystemLanguage::English, "en", {blue, white, red}, false},   {SystemLanguage::German, "de", {black, red, yellow}, false},
      {SystemLanguage::French, "fr", {blue, white, red}, true},     {SystemLanguage::Spanish, "es", {red, yellow, red}, false},
      {SystemLanguage::Italian, "it", {green, white, red}, true},   {SystemLanguage::Portuguese, "pt", {green, red, red}, true},
      {SystemLanguage::Russian, "ru", {white, blue, red}, false},   {SystemLanguage::Polish, "pl", {white, white, red}, false},
      {SystemLanguage::Dutch, "nl", {red, white, blue}, false},     {SystemLanguage::Czech, "cs", {white, red, blue}, false},
      {SystemLanguage::Danish, "da", {red, white, red}, false},     {SystemLanguage::Finnish, "fi", {white, blue, white}, false},
      {SystemLanguage::Norwegian, "no", {red, blue, red}, false},   {SystemLanguage::Swedish, "sv", {blue, yellow, blue}, false},
      {SystemLanguage::Greek, "el", {blue, white, blue}, false},    {SystemLanguage::Turkish, "tr", {red, white, red}, true},
      {SystemLanguage::Arabic, "ar", {green, white, black}, false}, {SystemLanguage::Hindi, "hi", {orange, white, green}, false},
      {SystemLanguage::Indonesian, "in", {red, white, white}, false}, {SystemLanguage::Thai, "th", {red, blue, red}, false},
  };
  for (const FlagSpec& s : specs) {
    // languageSprites and languageTitles are parallel lists, so entry i of one belongs to entry i
    // of the other. They are filled together here to keep them in step.
    settings->languageSprites.push_back(Flag(std::string("Flag_") + s.code, s.stripes, s.vertical));
    settings->languageTitles.push_back(s.lang);
  }
  settings->languagePref = [](Transform* parent) {
    BuildScope scope;
    UiNode b = UiBuilder::Button(parent, "Language", "", 20);
    b.Color(Color::white);
    auto* item = b.Add<LanguageUIItem>();
    UiNode mark = UiBuilder::Panel(b, "Active");
    // The mark reaches 8 units past the button on each side while the flag is inset by 6, so only
    // a border shows. Neighbours are 16 apart, so two marks would just meet. It takes no raycasts
    // and leaves the press to the button.
    mark.Stretch(-8, -8, -8, -8).Image("", Color(0.1f, 1, 0.6f, 0.9f)).RaycastTarget(false);
    // Puts the mark behind whatever else the button holds, so it can't cover the flag.
    mark.gameObject()->transform()->SetAsFirstSibling();
    UiNode flag = UiBuilder::Panel(b, "Flag");
    flag.Stretch(6, 6, 6, 6).Image("", Color::white).RaycastTarget(false);
    item->langImg = flag.image();
    item->active = mark.image();
    return item;
  };
  Bar(f.content);
  // gm needs no test of its own, since Build stops earlier when it is null. The manager gets a
  // function that subscribes its callback to Settings::setGraphics and returns the result of
  // Subscribe to whoever calls it.
  if (gm->PerformanceManager)
    gm->PerformanceManager->subscribeSetGraphics = [](std::function<void(int)> apply) {
      return Settings::setGraphics.Subscribe(std::move(apply));
    };
  return settings;
}

// Makes one loading overlay; the three that Build asks for differ only in type and node name. It
// does without Frame, as an overlay has no title and no close button, but it follows the same
// pattern of a root that stays on and a content that is hidden.
void BuildOverlay(UIView* views, V type) {
  UiNode root = UiBuilder::Panel(views->transform(), std::string(EquipViewTypesName(type)) + "Overlay");
  root.Stretch();
  root.gameObject()->transform()->SetAsFirstSibling();
  auto* overlay = root.Add<PreloaderUI>();
  overlay->_equipViewTypes = type;
  UiNode content = UiBuilder::Panel(root, "Content");
  content.Stretch().Image("", Color(0.02f, 0.1f, 0.2f, 1)).RaycastTarget(true);
  overlay->content = content.gameObject();
  overlay->background = content.image();
  UiNode c1 = UiBuilder::Panel(content, "Circle1");
  c1.Pos(0, 60).Size(420, 420).Image("", Color(0.1f, 0.35f, 0.6f, 1));
  // The disc is painted white so that the image colour alone decides its tint. The second circle
  // is smaller and added later, so it appears inside the first.
  c1.image()->SetSprite(Disc("Circle", Color::white));
  UiNode c2 = UiBuilder::Panel(content, "Circle2");
  c2.Pos(0, 60).Size(300, 300).Image("", Color(0.2f, 0.6f, 0.85f, 1));
  c2.image()->SetSprite(Disc("Circle", Color::white));
  overlay->circle1 = c1.rect();
  overlay->circle2 = c2.rect();
  UiNode diver = UiBuilder::Panel(content, "Diver");
  diver.Pos(0, 60).Size(200, 200).Image("", Color::white);
  diver.image()->SetSprite(Resources::LoadSprite("Icons/Person/Person"));
  overlay->diverImage = diver.image();
  overlay->topText = Label(content, "Top", "loading", 56, Color::white).Pos(0, 340).Size(1000, 80).text();
  overlay->bottomText = Label(content, "Bottom", "Please wait", 40, Color::white).Pos(0, -260).Size(1000, 70).text();
  UiNode track = UiBuilder::Panel(content, "Track");
  track.Anchor({0.5f, 0}).Pivot({0.5f, 0}).Pos(0, 80).Size(900, 24).Image("", Color(0.05f, 0.2f, 0.33f, 1));
  UiNode fill = UiBuilder::Panel(track, "Fill");
  fill.Stretch().Image("", kGo);
  // As with the level badge, the bar is cut to the fill amount and isn't resized.
  fill.image()->SetType(Image::Type::Filled);
  fill.image()->SetFillMethod(Image::FillMethod::Horizontal);
  overlay->progress = fill.image();
  content.Active(false);
}

CoinsMagnet* BuildCoins(UIView* views) {
  // Registration has to come before the LoadPrefab calls below, which ask for the same two names.
  Resources::RegisterPrefab("Effects/Coins", [](GameObject& root) {
    auto* ps = root.AddComponent<ParticleSystem>();
    ps->main().startColor = kGold;
    ps->main().startSize = 0.35f;
    ps->main().startSpeed = 1.2f;
    ps->main().startLifetime = 1.2f;
    ps->main().duration = 0.6f;
    // Plays once and waits to be started. At 40 a second for 0.6 seconds a burst has about 24
    // coins, and the last are gone after 0.6 + 1.2 = 1.8 seconds.
    ps->main().loop = false;
    ps->main().playOnAwake = false;
    ps->emission().rateOverTime = 40;
    ps->shape().radius = 0.4f;
  });
  Resources::RegisterPrefab("Effects/Sparks", [](GameObject& root) {
    auto* ps = root.AddComponent<ParticleSystem>();
    ps->main().startColor = Color(1, 1, 0.7f);
    ps->main().startSize = 0.12f;
    ps->main().startSpeed = 3;
    ps->main().startLifetime = 0.5f;
    ps->main().duration = 0.3f;
    ps->main().loop = false;
    ps->main().playOnAwake = false;
    // A rate of 80 over 0.3 seconds also gives about 24 particles, but they live only half a
    // second.
    ps->emission().rateOverTime = 80;
  });
  // Created without a parent, so hiding a view doesn't switch the effect off.
  GameObject* holder = GameObject::Create("CoinsMagnet");
  auto* magnet = holder->AddComponent<CoinsMagnet>();
  magnet->coinsTemplate = Resources::LoadPrefab("Effects/Coins");
  magnet->sparksTemplate = Resources::LoadPrefab("Effects/Sparks");
  // The magnet keeps the template and also gets one ready copy under its own object; the sparks
  // are handled the same way below.
  GameObject* coins = Instantiate(magnet->coinsTemplate, holder->transform());
  coins->SetName("Coins");
  magnet->coinsParticles = coins->GetComponent<ParticleSystem>();
  GameObject* burst = Instantiate(magnet->sparksTemplate, holder->transform());
  burst->SetName("UpgradeBurst");
  magnet->upgradeFX = burst->GetComponent<ParticleSystem>();
  magnet->forceField = GameObject::Create("CoinsPull", holder->transform())->transform();
  // Read once, at this moment, so the main camera has to exist before Build is called and a later
  // change of camera isn't followed.
  magnet->m_Camera = Camera::main();
  views->_coinsMagnet = magnet;
  return magnet;
}

}  // namespace

MenusSceneObjects Build(GameManager* gm) {
  MenusSceneObjects out;
  UIView* views = gm ? gm->UiView.get() : nullptr;
  // With no manager or no UIView the result is returned as it was made, before the payment object
  // or any node has been created.
  if (!views) return out;
  out.payment = PaymentStandIn::Create();
  // Built in reverse of the order wanted among the views, as each is put first.
  BuildOverlay(views, V::FadeScreen);
  BuildOverlay(views, V::SplashGoHunting);
  BuildOverlay(views, V::Preloader);
  // The resulting order from first to last is menu, lakes, store, offer, wheel, settings,
  // preloader, hunting splash and fade screen. Later siblings are drawn on top, so the overlays
  // cover the views and the fade screen covers them all.
  out.settings = BuildSettings(views, gm);
  out.spin = BuildSpin(views);
  BuildOfferView(views);
  out.store = BuildStore(views);
  out.lakes = BuildLakes(views);
  out.menu = BuildMenu(views);
  // Comes after the views but isn't one of them, so its place in the sequence doesn't alter their
  // order; the flight's two ends are set below, when the menu exists.
  out.coins = BuildCoins(views);
  // The default flight of the coin effect: from the free-gold button to the level badge.
  Transform* menuContent = out.menu->content->transform();
  // The path runs through the nodes BuildMenu named "Buttons" and "RewardedMenu". The cast is
  // needed because Find returns a plain Transform, and it gives null if the node isn't a
  // RectTransform.
  out.coins->startUI = dynamic_cast<RectTransform*>(menuContent->Find("Buttons/RewardedMenu"));
  out.coins->endUI = dynamic_cast<RectTransform*>(menuContent->Find("UserLevel"));
  return out;
}

}  // namespace MenusScene
