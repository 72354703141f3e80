/*
 * Decides which navigation buttons the bar offers and opens the views behind them. At each enable
 * it looks up the view it sits in, hides everything, then switches buttons on by play cycle, with
 * the wider set during a hunt. The button handlers go through Open, which does nothing while there
 * is no view registry.
 */
#include "game/screens/menu/MainMenu.h"

#include "engine/platform/Application.h"
#include "game/screens/menu/ScreenAccess.h"
#include "game/screens/store/PaymentStandIn.h"

using namespace Screens;
using V = EquipViewTypes;

namespace {
void SetOn(const Ref<GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
}  // namespace

void MainMenu::OnEnable() {
  currentType = V::None;
  // Climbs from the bar's own object to the root, and the nearest view wins. With no view above,
  // the type stays None.
  for (GameObject* g = gameObject(); g; g = g->transform()->parent() ? g->transform()->parent()->gameObject() : nullptr)
    if (auto* view = g->GetComponent<iSimpleView>()) {
      currentType = view->GetType();
      break;
    }
  // The steps below only switch things on, so a button left from an earlier enable would stay
  // visible without this.
  EnableAll(false);
  const PlayerInfo* p = Profile();
  const int cycle = p ? p->CurrentLevelCycle() : 0;
  const bool store = PaymentStandIn::StoreShown();
  auto unless = [this](const Ref<GameObject>& button, V own) { SetOn(button, currentType != own); };
  // Buttons add up: cycle 2 brings the pond and the shop, 3 the store, 4 the leaderboard and
  // quests, 5 the lakes. Cycle 1 leaves the bar hidden, while 0, also the value without a profile,
  // falls to the default and its wider set.
  switch (cycle) {
    case 1:
      break;
    case 2:
    case 3:
    case 4:
    case 5:
      SetOn(content, true);
      unless(FishingPond, V::FishingPond);
      unless(Shop, V::Shop);
      if (cycle >= 3 && store) SetOn(InAppShop, true);
      if (cycle >= 4) {
        SetOn(leaderboard, true);
        SetOn(Quests, true);
      }
      if (cycle == 5) unless(Lakes, V::Lakes);
      break;
    default:
      EnableAll(true);
      SetOn(leaderboard, true);
      break;
  }
  auto* gm = GameManager::Instance();
  // A hunt shows the bar even in cycle 1.
  if (gm && gm->onHunting) EnableAll(true);
}

void MainMenu::EnableAll(bool disable) {
  SetOn(content, disable);
  if (!disable) {
    for (const Ref<GameObject>* b : {&InAppShop, &FishingPond, &Shop, &Quests, &Lakes, &leaderboard}) SetOn(*b, false);
    return;
  }
  // This branch hides nothing: it relies on an earlier EnableAll(false) for the buttons it skips.
  if (PaymentStandIn::StoreShown() && currentType != V::InAppShop) SetOn(InAppShop, true);
  if (currentType != V::FishingPond) SetOn(FishingPond, true);
  if (currentType != V::Shop) SetOn(Shop, true);
  if (currentType != V::Quest) SetOn(Quests, true);
  if (currentType != V::Lakes) SetOn(Lakes, true);
  if (!Application::isWebPlayer()) SetOn(leaderboard, true);
}

void MainMenu::Open(V type) {
  if (UIView* v = Views()) v->ShowView(type);
}

void MainMenu::ShowMenu() { Open(V::Menu); }
void MainMenu::ShowShop() { Open(V::Shop); }
void MainMenu::ShowFishingPond() { Open(V::FishingPond); }
void MainMenu::ShowSettings() { Open(V::Settings); }
void MainMenu::ShowLakes() { Open(V::Lakes); }
void MainMenu::ShowInAppShop() { Open(V::InAppShop); }
void MainMenu::ShowUpgrades() { Open(V::Upgrade); }
void MainMenu::ShowQuests() { Open(V::Quest); }
void MainMenu::ShowLeaderboard() { Open(V::LeaderBoard); }
void MainMenu::onExit() { Application::Quit(); }
