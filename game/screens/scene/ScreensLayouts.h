#pragma once
#include <string>

#include "engine/ui/UiBuilder.h"

class FishInfo;
class FishingPondUI;
class GamePlayUI;
class MoneyUI;
class ShopUI;
class SplashDeathView;
class UpgradeView;
class VictoryView;

/// The screens' layouts, each built under the view registry's canvas; the reference screen is
/// 1920x1080 and every view anchors to the screen's edges, so wider phones and 4:3 tablets keep
/// the panels whole.
namespace ScreensLayouts {
/// The row and cell templates the views copy.
void RegisterTemplates();
/// A full-screen view's root with its hidden content: a dimmed backdrop and a centred panel.
struct ViewFrame {
  UiNode root;
  UiNode content;
  UiNode panel;
};
ViewFrame Frame(Transform* canvas, const std::string& name, const std::string& titleKey);
/// The money panel: gold, gems and pearls with their add buttons.
MoneyUI* Money(Transform* parent);

GamePlayUI* BuildHud(Transform* canvas);
FishInfo* BuildFishInfo(Transform* canvas);
FishingPondUI* BuildFishingPond(Transform* canvas);
ShopUI* BuildShop(Transform* canvas);
UpgradeView* BuildUpgrade(Transform* canvas);
SplashDeathView* BuildSplash(Transform* canvas, bool killed);
VictoryView* BuildVictory(Transform* canvas);
}  // namespace ScreensLayouts
