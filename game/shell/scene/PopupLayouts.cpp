/*
 * Builds the popup layer from code: a stretched panel with its own canvas and the manager, and
 * under it one view for each popup type. Each builder follows the same path: it makes a stretched
 * view, adds the popup component to it, builds the widgets below, and stores pointers to them in
 * the popup's fields, which is the popup's link to its widgets. The view itself is left active;
 * what is hidden at the start is the content, card or tip inside it, by deactivation, by zero
 * alpha or by both. The order of the builder calls matters, because it decides which view serves a
 * popup type.
 */
#include "game/shell/scene/PopupLayouts.h"

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/shell/popups/ConfirmPopup.h"
#include "game/shell/popups/Congrat.h"
#include "game/shell/popups/DialogPopup.h"
#include "game/shell/popups/LoadingPopup.h"
#include "game/shell/popups/MiddleTipsPopup.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/popups/SimplePopup1.h"
#include "game/shell/popups/TeasingPopup.h"
#include "game/shell/popups/TopPopup.h"

namespace {

using Fit = ContentSizeFitter::FitMode;

const Color kDim{0, 0, 0, 0.55f};
const Color kPanel{0.06f, 0.2f, 0.3f, 0.96f};
const Color kButton{0.95f, 0.65f, 0.15f, 1};
const Color kClose{0.75f, 0.2f, 0.2f, 1};
const Color kStar{1, 0.85f, 0.2f, 1};
// Gems, Rewarded, Gold, Ticket.
const Color kCurrency[] = {{0.3f, 0.8f, 1, 1}, {0.6f, 0.3f, 0.9f, 1}, {1, 0.8f, 0.1f, 1}, {0.9f, 0.4f, 0.4f, 1}};

// Labels are filled by the popups when they open; the builder only needs them to exist.
constexpr const char* kLabel = " ";

// The root of one popup. It carries the popup component and has no image of its own, so it can
// stay active over the whole layer while only its inner part is switched on and off.
UiNode View(Transform* layer, std::string name) {
  UiNode node = UiBuilder::Panel(layer, std::move(name));
  node.Stretch();
  return node;
}

// Darkens what lies behind a window: at alpha 0.55 about 45% of the background's brightness still
// comes through. Callers build it before their panel, so it is the earlier sibling and the panel
// lies over it.
UiNode Dim(Transform* parent) {
  UiNode node = UiBuilder::Panel(parent, "Dim");
  node.Stretch().Image("", kDim);
  return node;
}

// The position is an offset from the parent's middle to the label's middle. The node is only a
// handle that ends with this call; the returned component is what the popups keep.
Text* Label(Transform* parent, std::string name, int size, Vector2 pos, Vector2 extent,
            TextAnchor align = TextAnchor::MiddleCenter) {
  UiNode node = UiBuilder::Label(parent, std::move(name), "", size, align);
  node.Pos(pos.x, pos.y).Size(extent.x, extent.y);
  return node.text();
}

Button* MakeButton(Transform* parent, std::string name, Vector2 pos, Vector2 extent, Color color = kButton) {
  UiNode node = UiBuilder::Button(parent, std::move(name), kLabel, 40);
  node.Pos(pos.x, pos.y).Size(extent.x, extent.y).Color(color);
  return node.button();
}

// Makes a fresh controller on each call, so no two popups share one. The state names are keys and
// differ by popup: "Show" and "Close" for the top bar, "onShow" and "onHide" for the teaser.
// Renaming one here means renaming it wherever it is played.
std::shared_ptr<AnimatorController> Controller(const char* name, const char* a, const char* b) {
  auto controller = std::make_shared<AnimatorController>(name);
  controller->baseLayer().AddState(a, 0.3f, false);
  controller->baseLayer().AddState(b, 0.3f, false);
  return controller;
}

/// The message window shared by the Simple and Confirm popups.
void BuildMessage(UiNode& view, PopupMessageView* popup, bool iconInFrame) {
  // The content holds both the dimming and the panel, so one switch hides the whole window. The
  // popup gets the two separately: the content to show or hide, the panel as its rect.
  UiNode content = UiBuilder::Panel(view, "Content");
  content.Stretch().Alpha(0);
  Dim(content);
  UiNode panel = UiBuilder::Panel(content, "Panel");
  panel.Size(1000, 620).Image("", kPanel);
  popup->content = content.gameObject();
  popup->rect = panel.rect();
  popup->title = Label(panel, "Title", 52, {0, 250}, {900, 80});
  // Either way the icon covers the same 170 by 170 area, 120 above the panel's middle. In the
  // framed form the frame has the place and size and the icon stretches to fill it.
  if (iconInFrame) {
    UiNode frame = UiBuilder::Panel(panel, "IconFrame");
    frame.Pos(0, 120).Size(170, 170);
    popup->icon = UiBuilder::Panel(frame, "Icon").Stretch().Image("").image();
  } else {
    popup->icon = UiBuilder::Panel(panel, "Icon").Pos(0, 120).Size(170, 170).Image("").image();
  }
  popup->message = Label(panel, "Message", 38, {0, -40}, {880, 200});
  // The list order is the button order, left then right. At 400 wide and centred 230 off the
  // middle, they span -430 to -30 and 30 to 430, leaving a gap of 60.
  popup->buttons = {MakeButton(panel, "Button1", {-230, -230}, {400, 110}),
                    MakeButton(panel, "Button2", {230, -230}, {400, 110})};
  // Sits flush in the top right corner: 460 + 40 = 500 and 270 + 40 = 310 are half the panel's
  // width and height. Resizing the panel means moving this too.
  popup->closeButton = MakeButton(panel, "CloseButton", {460, 270}, {80, 80}, kClose);
  content.Active(false);
}

void BuildSimple(Transform* layer) {
  UiNode view = View(layer, "SimplePopup");
  auto* popup = view.Add<SimplePopup1>();
  BuildMessage(view, popup, true);
  // BuildMessage has just set this rect, so it has to run first.
  Transform* panel = popup->rect;
  // The icons share one spot and start inactive, so they are meant to be shown one at a time.
  // Their index in currencyIcons is the index in kCurrency, so the order and the count of 4 must
  // change together.
  for (int i = 0; i < 4; ++i) {
    UiNode icon = UiBuilder::Panel(panel, "Currency" + std::to_string(i));
    icon.Pos(-380, -40).Size(90, 90).Image("", kCurrency[i]).Active(false);
    popup->currencyIcons.push_back(icon.gameObject());
  }
}

void BuildDialog(Transform* layer) {
  UiNode view = View(layer, "DialogPopup");
  auto* popup = view.Add<DialogPopup>();
  UiNode card = UiBuilder::Panel(view, "Card");
  card.Pivot({0, 0.5f}).Size(1000, 300).Image("", kPanel).Alpha(0);
  popup->canvasGroup = card.Get<CanvasGroup>();
  popup->rect = card.rect();
  // The picture spans -450 to -250 and the texts -230 to 470, so they stand side by side on the
  // 1000 wide card with 20 between them.
  popup->picture = UiBuilder::Panel(card, "Picture").Pos(-350, 0).Size(200, 200).Image("").image();
  popup->title = Label(card, "Title", 46, {120, 80}, {700, 80});
  popup->body = Label(card, "Body", 34, {120, -40}, {700, 160});
  // Shown only when it serves the Simple requests, which the message window above takes first.
  card.Active(false);
}

void BuildCongrat(Transform* layer) {
  UiNode view = View(layer, "Congrat");
  auto* popup = view.Add<Congrat>();
  // Pivoted on its left edge: it rests at minus half its width, centred, and swings in from the
  // left and out to the right.
  UiNode card = UiBuilder::Panel(view, "Card");
  card.Pivot({0, 0.5f}).Size(900, 520).Image("", kPanel).Alpha(0);
  popup->canvasGroup = card.Get<CanvasGroup>();
  popup->rect = card.rect();

  // The fish and milestone roots each fill the whole card and overlap, so each can be switched as
  // one block. The two buttons hang on the card itself and stay whichever root is shown.
  UiNode fish = UiBuilder::Panel(card, "Fish");
  fish.Stretch();
  popup->fishRoot = fish.gameObject();
  popup->fishTitle = Label(fish, "FishTitle", 50, {0, 200}, {800, 80});
  popup->fishPicture = UiBuilder::Panel(fish, "FishPicture").Pos(0, 60).Size(320, 160).Image("").image();
  popup->weight = Label(fish, "Weight", 44, {0, -60}, {800, 70});
  UiNode exp = UiBuilder::Panel(fish, "Experience");
  exp.Pos(0, -140).Size(800, 80);
  popup->expPanel = exp.gameObject();
  popup->expText = Label(exp, "ExpText", 36, {-150, 0}, {450, 70}, TextAnchor::MiddleLeft);
  for (int i = 0; i < 3; ++i) {
    UiNode star = UiBuilder::Panel(exp, "Star" + std::to_string(i));
    // The centres fall at 170, 250 and 330, with 16 between the 64 wide stars. The last ends at
    // 362, inside the row's half width of 400, and the text on the left ends at 75.
    star.Pos(170.0f + 80.0f * static_cast<float>(i), 0).Size(64, 64).Image("", kStar);
    popup->stars.push_back(star.image());
  }

  UiNode milestone = UiBuilder::Panel(card, "Milestone");
  milestone.Stretch();
  popup->milestoneRoot = milestone.gameObject();
  popup->milestoneTitle = Label(milestone, "MilestoneTitle", 52, {0, 190}, {820, 80});
  popup->milestoneProgress = Label(milestone, "MilestoneProgress", 40, {0, 70}, {820, 80});
  popup->milestoneReward = Label(milestone, "MilestoneReward", 44, {0, -40}, {820, 80});

  popup->primaryButton = MakeButton(card, "PrimaryButton", {-200, -200}, {360, 100});
  popup->secondaryButton = MakeButton(card, "SecondaryButton", {200, -200}, {360, 100});
}

void BuildLoading(Transform* layer) {
  UiNode view = View(layer, "LoadingPopup");
  auto* popup = view.Add<LoadingPopup>();
  UiNode content = UiBuilder::Panel(view, "Content");
  content.Stretch().Alpha(0);
  Dim(content);
  UiNode panel = UiBuilder::Panel(content, "Panel");
  panel.Size(900, 400).Image("", kPanel);
  popup->content = content.gameObject();
  popup->rect = panel.rect();
  popup->title = Label(panel, "Title", 50, {0, 110}, {800, 80});
  popup->body = Label(panel, "Body", 36, {0, -40}, {800, 160});
  // Flush in the corner again: 410 + 40 = 450 and 160 + 40 = 200 are half of 900 and 400.
  popup->closeButton = MakeButton(panel, "CloseButton", {410, 160}, {80, 80}, kClose);
  content.Active(false);
}

void BuildTip(Transform* layer) {
  UiNode view = View(layer, "MiddleTip");
  // Its own canvas, so that lifting the tip over everything lifts nothing else.
  view.Add<Canvas>();
  auto* popup = view.Add<MiddleTipsPopup>();
  UiNode tip = UiBuilder::Panel(view, "Tip");
  tip.Pos(0, -150).Size(1100, 150).Image("", kPanel).RaycastTarget(false).Alpha(0);
  // With the image no raycast target and the group not blocking, a tip lying over other widgets
  // lets presses through to them.
  tip.Get<CanvasGroup>()->SetBlocksRaycasts(false);
  popup->canvasGroup = tip.Get<CanvasGroup>();
  popup->message = Label(tip, "Message", 40, {0, 0}, {1040, 130});
  tip.Active(false);
}

void BuildTop(Transform* layer) {
  UiNode view = View(layer, "TopPopup");
  auto* popup = view.Add<TopPopup>();
  auto* animator = view.Add<Animator>();
  animator->SetRuntimeAnimatorController(Controller("TopPopup", "Show", "Close"));
  popup->animator = animator;
  UiNode content = UiBuilder::Panel(view, "Content");
  // Anchor and pivot are both at the top middle, so the bar hangs 20 below the top edge and grows
  // downwards. The width stays 1200; the fitter replaces the starting height of 160 with what the
  // rows need.
  content.Anchor({0.5f, 1}).Pivot({0.5f, 1}).Pos(0, -20).Size(1200, 160).Image("", kPanel);
  content.Vertical(12, RectOffset{30, 30, 20, 20}, TextAnchor::UpperCenter).Fit(Fit::Unconstrained, Fit::PreferredSize);
  popup->content = content.gameObject();
  popup->layoutFitter = content.Get<ContentSizeFitter>();
  UiNode icon = UiBuilder::Panel(content, "Icon");
  icon.Image("").Element(90, 90);
  popup->icon = icon.image();
  UiNode message = UiBuilder::Label(content, "Message", "", 38);
  message.Element(-1, -1);
  popup->message = message.text();
  UiNode row = UiBuilder::Panel(content, "Buttons");
  row.Horizontal(30, {}, TextAnchor::MiddleCenter).Element(-1, 90);
  for (const char* name : {"Button1", "Button2"}) {
    UiNode b = UiBuilder::Button(row, name, kLabel, 34);
    b.Color(kButton).Element(300, 90);
    popup->buttons.push_back(b.button());
  }
  content.Active(false);
}

void BuildTeasing(Transform* layer) {
  UiNode view = View(layer, "TeasingPopup");
  auto* popup = view.Add<TeasingPopup>();
  auto* animator = view.Add<Animator>();
  animator->SetRuntimeAnimatorController(Controller("TeasingPopup", "onShow", "onHide"));
  popup->animator = animator;
  UiNode content = UiBuilder::Panel(view, "Content");
  // Pinned to the top right corner: the box ends 40 short of the right edge and reaches from 200
  // to 420 below the top.
  content.Anchor({1, 1}).Pivot({1, 1}).Pos(-40, -200).Size(420, 220).Image("", kPanel);
  popup->content = content.gameObject();
  popup->title = Label(content, "Title", 36, {0, 50}, {380, 70});
  popup->counter = Label(content, "Counter", 64, {0, -40}, {380, 100});
  content.Active(false);
}

void BuildConfirm(Transform* layer) {
  UiNode view = View(layer, "ConfirmPopup");
  // Same window as the Simple popup, with the icon placed straight on the panel and no currency
  // icons.
  BuildMessage(view, view.Add<ConfirmPopup>(), false);
}

}  // namespace

PopupManager* BuildPopupManager(Transform* canvas) {
  UiNode layer = UiBuilder::Panel(canvas, "Popups");
  layer.Stretch();
  // Sorted on its own over the canvas it sits in: a view that is shown moves to the front of its
  // siblings, and that must never bring it over the popups it asked for.
  auto* layerCanvas = layer.Add<Canvas>();
  layerCanvas->SetOverrideSorting(true);
  layerCanvas->SetSortingOrder(kPopupLayerSortingOrder);
  auto* manager = layer.Add<PopupManager>();
  // Registration order: the first view of a type serves it, so the message window comes before
  // the dialog that could serve Simple requests too.
  BuildSimple(layer);
  BuildDialog(layer);
  BuildCongrat(layer);
  BuildLoading(layer);
  BuildTip(layer);
  BuildTop(layer);
  BuildTeasing(layer);
  BuildConfirm(layer);
  return manager;
}
