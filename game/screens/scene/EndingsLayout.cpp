/*
 * Builds the two kinds of ending screen, the death splash and the victory view, on top of the
 * shared Frame. Each function adds its component to the frame's root, then creates the widgets and
 * stores them in the component's fields. Text that depends on the dive or the reward starts empty
 * or as a zero, and the buttons get no click handler here, so both are left to the component that
 * holds them.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/common/Screens.h"
#include "game/screens/common/UiSkin.h"
#include "game/screens/endings/SplashDeathView.h"
#include "game/screens/endings/VictoryView.h"
#include "game/screens/scene/ScreensLayouts.h"

namespace ScreensLayouts {

// One layout serves both deaths: killed chooses the node name, the view type, the panel tint and
// the title colour, and the rest is identical. A change to the widgets below therefore shows on
// both splashes.
SplashDeathView* BuildSplash(Transform* canvas, bool killed) {
  ViewFrame f = Frame(canvas, killed ? "SplashYouWereKilled" : "SplashOxygenRanOut", "");
  auto* view = f.root.Add<SplashDeathView>();
  view->equipViewType = killed ? EquipViewTypes::SplashYouWereKilled : EquipViewTypes::SplashOxygenRanOut;
  view->content = f.content.gameObject();
  f.panel.image()->SetColor(killed ? Color(0.22f, 0.05f, 0.06f, 0.95f) : Color(0.03f, 0.10f, 0.24f, 0.95f));
  view->deathTitleText = UiSkin::Text(f.panel, "DeathTitle", "", 72, TextAnchor::MiddleCenter, killed ? UiSkin::Colors::warn : UiSkin::Colors::gem)
                             .Anchor({0.05f, 0.82f}, {0.95f, 0.96f})
                             .text();
  // The air supply, large, on the left.
  UiNode air = UiSkin::Panel(f.panel, "Air", UiSkin::Colors::panelLight).Anchor({0.05f, 0.3f}, {0.38f, 0.78f});
  UiSkin::Icon(air, "Icon", "Param/oxygen", 110, UiSkin::Colors::gem).Anchor({0.5f, 0.74f});
  view->currentOxygenSecondsText = UiSkin::Text(air, "Seconds", "", 96).Anchor({0, 0.22f}, {1, 0.56f}).text();
  UiSkin::Text(air, "Label", UiSkin::L("SPLASH_AIR_SUPPLY"), 32, TextAnchor::MiddleCenter, UiSkin::Colors::textDim).Anchor({0, 0.04f}, {1, 0.2f});
  // The lake's collection on the right.
  UiNode lake = UiSkin::Panel(f.panel, "LakeProgress", UiSkin::Colors::panelLight).Anchor({0.42f, 0.3f}, {0.95f, 0.78f});
  view->locationProgressTitleText = UiSkin::Text(lake, "Title", "", 40).Anchor({0.04f, 0.8f}, {0.96f, 0.96f}).text();
  // The track is 0.68 of the lake panel wide and stops at 0.74, so the progress text that starts
  // at 0.76 stays beside it.
  UiNode bar = UiBuilder::Panel(lake, "Bar").Anchor({0.06f, 0.62f}, {0.74f, 0.74f}).Image("", Color(0, 0, 0, 0.45f));
  bar.image()->SetSprite(UiSkin::Get("Bar"));
  bar.image()->SetType(Image::Type::Sliced);
  UiNode fill = UiBuilder::Panel(bar, "Fill").Stretch(4, 4, 4, 4).Image("", UiSkin::Colors::buy);
  // With the Filled type the fill amount cuts the picture from one side, so the rectangle keeps
  // its 4-unit inset in the track at every value.
  fill.image()->SetType(Image::Type::Filled);
  fill.image()->SetFillMethod(Image::FillMethod::Horizontal);
  view->progressFillImage = fill.image();
  view->progressText = UiSkin::Text(lake, "Progress", "", 40).Anchor({0.76f, 0.58f}, {0.96f, 0.78f}).text();
  view->remainingToOpenText = UiSkin::Text(lake, "OneLeft", "", 32, TextAnchor::MiddleCenter, UiSkin::Colors::gold).Anchor({0.04f, 0.44f}, {0.96f, 0.58f}).text();
  UiNode next = UiBuilder::Panel(lake, "NextTarget").Anchor({0.04f, 0.04f}, {0.96f, 0.42f});
  view->nextTargetBlock = next.gameObject();
  UiSkin::Text(next, "Label", UiSkin::L("SPLASH_NEXT_TARGET"), 30, TextAnchor::MiddleLeft, UiSkin::Colors::textDim).Anchor({0, 0.6f}, {0.5f, 1});
  UiNode icon = UiBuilder::Panel(next, "Icon").Anchor({0.05f, 0}, {0.4f, 0.6f}).Image("", Color::white).RaycastTarget(false);
  icon.image()->SetPreserveAspect(true);
  view->nextTargetIcon = icon.image();
  view->nextTargetNameText = UiSkin::Text(next, "Name", "", 38, TextAnchor::MiddleLeft).Anchor({0.45f, 0}, {1, 0.6f}).text();
  // The two ways on.
  UiNode retry = UiSkin::Button(f.panel, "Retry", UiSkin::L("SPLASH_RETRY"), 44, UiSkin::Colors::action).Anchor({0.3f, 0.13f}).Size(520, 120);
  view->retryButton = retry.button();
  UiNode more = UiSkin::Button(f.panel, "UpgradeOxygen", UiSkin::L("SPLASH_UPGRADE_O2"), 44, UiSkin::Colors::neutral).Anchor({0.7f, 0.13f}).Size(520, 120);
  view->upgradeOxygenButton = more.button();
  // The highlight recolours the button's own picture. The normal colour stored below is the one
  // the button was built with, so going back to it restores the first look.
  view->upgradeOxygenHighlightTarget = more.image();
  view->upgradeOxygenNormalColor = UiSkin::Colors::neutral;
  view->upgradeOxygenHighlightedColor = UiSkin::Colors::buy;
  view->upgradeOxygenHintText = UiSkin::Text(f.panel, "Hint", "", 30, TextAnchor::MiddleCenter, UiSkin::Colors::gold).Anchor({0.5f, 0.03f}, {0.9f, 0.05f}).Size(0, 44).text();
  return view;
}

VictoryView* BuildVictory(Transform* canvas) {
  ViewFrame f = Frame(canvas, "VictoryView", "");
  // The frame's panel is made fully clear, so the smaller Frame node below is the visible one; the
  // panel still serves as the parent that the glow, frame and crown are placed in.
  f.panel.image()->SetColor(Color(0, 0, 0, 0));
  auto* view = f.root.Add<VictoryView>();
  view->content = f.content.gameObject();
  // The glow turns behind the frame.
  UiNode glow = UiSkin::Icon(f.panel, "Glow", "Gold", 900, Color(1, 0.85f, 0.3f, 0.18f)).Anchor({0.5f, 0.55f});
  view->ImageEffect = glow.rect();
  // Made after the glow and before the crown, as later siblings are drawn over earlier ones. The
  // glow, at 900 units against 700 of height here, still shows past the frame.
  UiNode frame = UiSkin::Panel(f.panel, "Frame", UiSkin::Colors::panel).Anchor({0.5f, 0.5f}).Size(1000, 700);
  view->Frame = frame.rect();
  UiSkin::Text(frame, "Title", UiSkin::L("Victory"), 72, TextAnchor::MiddleCenter, UiSkin::Colors::gold).Anchor({0.05f, 0.78f}, {0.95f, 0.96f});
  UiSkin::Text(frame, "Desc", UiSkin::L("VICTORY_DESC"), 34, TextAnchor::MiddleCenter, UiSkin::Colors::textDim).Anchor({0.05f, 0.64f}, {0.95f, 0.78f});
  UiNode money = UiBuilder::Panel(frame, "FrameMoney").Anchor({0.2f, 0.36f}, {0.8f, 0.62f}).Horizontal(16, {}, TextAnchor::MiddleCenter);
  view->frameMoney = money.gameObject();
  UiSkin::Icon(money, "Icon", "Gold", 130).Element(130, 130);
  view->moneyCount = UiSkin::Text(money, "Amount", "0", 96, TextAnchor::MiddleLeft, UiSkin::Colors::gold).Element(380, 130).text();
  // Takes the same rectangle as the money row, so only one of the two should be on; the item panel
  // starts off and the money on.
  UiNode item = UiBuilder::Panel(frame, "FrameItem").Anchor({0.2f, 0.36f}, {0.8f, 0.62f});
  view->frameItem = item.gameObject();
  item.gameObject()->SetActive(false);
  view->btnClaim = UiSkin::Button(frame, "Claim", UiSkin::L("claim"), 44, UiSkin::Colors::buy).Anchor({0.28f, 0.16f}).Size(400, 120).button();
  UiNode x2 = UiSkin::Button(frame, "ClaimX2", "", 44, UiSkin::Colors::badge).Anchor({0.72f, 0.16f}).Size(400, 120);
  view->btnX2Claim = x2.button();
  view->btnX2ClaimText = UiSkin::Text(x2, "Text", "", 40).Stretch(12, 4, 12, 4).text();
  // The frame reaches 350 units above the centre. With its centre at 400 and a size of 160, the
  // crown runs from 320 to 480 and overlaps the frame's top edge by 30.
  UiNode crown = UiSkin::Icon(f.panel, "Crown", "Gem", 160, UiSkin::Colors::gold).Anchor({0.5f, 0.5f}).Pos(0, 400);
  view->Crown = crown.rect();
  return view;
}

}  // namespace ScreensLayouts
