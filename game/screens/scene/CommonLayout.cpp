/*
 * Builds the two pieces that other ScreensLayouts functions put to use: a framed full-screen view
 * and the row of currency counters. Frame returns three nodes; callers put their view component on
 * the root, which stays on, and give it the content, which starts switched off.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/common/Screens.h"
#include "game/screens/common/UiSkin.h"
#include "game/screens/hud/MoneyUI.h"
#include "game/screens/scene/ScreensLayouts.h"

namespace ScreensLayouts {

ViewFrame Frame(Transform* canvas, const std::string& name, const std::string& titleKey) {
  UiNode root = UiBuilder::Panel(canvas, name).Stretch();
  UiNode content = UiBuilder::Panel(root, "Content").Stretch().Image("", Color(0, 0.03f, 0.07f, 0.72f));
  // The panel fills the screen less a margin, so it is whole on any shape of screen.
  UiNode panel = UiSkin::Panel(content, "Panel").Stretch(48, 36, 48, 36);
  // An empty key leaves the title out, as BuildSplash and BuildVictory ask. Otherwise the title is
  // 360 units narrower than the panel, 180 at each side, which keeps it clear of a corner button.
  if (!titleKey.empty())
    UiSkin::Text(panel, "Title", UiSkin::L(titleKey), 54).Anchor({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -18).Size(-360, 80);
  content.gameObject()->SetActive(false);
  return {root, content, panel};
}

MoneyUI* Money(Transform* parent) {
  UiNode bar = UiBuilder::Panel(parent, "MoneyUI").Stretch().Horizontal(18, {12, 12, 8, 8}, TextAnchor::MiddleRight);
  auto* money = bar.Add<MoneyUI>();
  // Fills count and add through the references and returns the whole group; it is kept for gems
  // and pearls, not for gold.
  auto group = [&](const char* name, const char* picture, Color color, Ref<Text>& count, Ref<GameObject>& add) {
    UiNode g = UiSkin::Panel(bar, name, UiSkin::Colors::panel).Element(250, 70).Horizontal(8, {10, 10, 6, 6}, TextAnchor::MiddleLeft);
    UiSkin::Icon(g, "Icon", picture, 56, Color::white).Element(56, 56);
    UiNode c = UiSkin::Text(g, "Count", "0", 31, TextAnchor::MiddleRight, color).Element(120, 56, 1);
    count = c.text();
    UiNode a = UiSkin::Button(g, "Add", "+", 40, UiSkin::Colors::buy).Element(52, 52);
    add = a.gameObject();
    return g.gameObject();
  };
  group("Gold", "Gold", Color::white, money->moneyCount, money->addGold);
  money->gemsGO = group("Gems", "Gem", UiSkin::Colors::gem, money->gemsCount, money->addGems);
  money->pearlsGO = group("Pearls", "Pearl", UiSkin::Colors::pearl, money->pearlCount, money->addPearl);
  Ref<MoneyUI> self = money;
  // Must run after group, which sets the buttons it looks up.
  auto bind = [&](const Ref<GameObject>& add, int page) {
    if (auto* b = add ? add->GetComponent<::Button>() : nullptr)
      b->onClick.AddListener([self, page] {
        if (self) self->OpenShop(page);
      });
  };
  bind(money->addGold, 1);
  bind(money->addGems, 2);
  bind(money->addPearl, 3);
  return money;
}

}  // namespace ScreensLayouts
