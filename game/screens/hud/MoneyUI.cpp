#include "game/screens/hud/MoneyUI.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/screens/common/NumberText.h"
#include "game/screens/common/Screens.h"
#include "game/screens/store/InAppShop.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/profile/PlayerInfo.h"
#include "game/shell/views/UIView.h"

namespace {
void Show(const Ref<GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
int FontSize(float size) { return static_cast<int>(std::lround(size)); }
}  // namespace

void MoneyUI::OnEnable() {
  OnMoneyChanged();
  subs_.Add(PlayerInfo::OnMoneyChanged.Subscribe([this] { OnMoneyChanged(); }));
  subs_.Add(PlatformSDKs::OnDataRecieved.Subscribe([this] { OnMoneyChanged(); }));
  subs_.Add(PlatformSDKs::OnDataRecieved.Subscribe([this] { DataRecived(); }));
  startSet = true;
  if (!Screens::InAppsShown()) {
    Show(addGold, false);
    Show(addGems, false);
    Show(gemsGO, false);
    Show(addPearl, false);
  }
}

void MoneyUI::OnDisable() { subs_.Reset(); }

void MoneyUI::DataRecived() {
  Debug::Log("DataRecived");
  OnMoneyChanged();
}

void MoneyUI::OnMoneyChanged() {
  PlayerInfo* profile = Screens::Profile();
  if (!profile) return;
  Text* gold = moneyCount.get();
  if ((prevMoneyVal != profile->Gold() || !startSet) && gold) {
    gold->SetFontSize(FontSize(kHighlightSize));
    gold->SetColor(Color(252 / 255.0f, 237 / 255.0f, 187 / 255.0f, 1));
    Ref<MoneyUI> self = this;
    Ref<Text> counter = moneyCount;
    // A later change restarts the highlight: an earlier tween still running would go on writing
    // the gold it was made for over the new amount.
    Tweens::Kill(this);
    // The tween only carries the highlight: the amount is written at once below, so the counter
    // never counts up, and when the tween ends it writes the gold as it then stands.
    Tweens::To([self] { return self ? self->prevMoneyVal : 0; },
               [self, counter](int v) {
                 if (!self) return;
                 self->prevMoneyVal = v;
                 if (counter) counter->SetText(NumberText::N0(v));
               },
               profile->Gold(), 2.0f)
        .SetTarget(this)
        .OnComplete([self, counter] {
          PlayerInfo* p = Screens::Profile();
          if (!self || !counter || !p) return;
          self->prevMoneyVal = p->Gold();
          counter->SetText(NumberText::N0(p->Gold()));
          counter->SetColor(Color::white);
          counter->SetFontSize(FontSize(kNormalSize));
        });
  }
  prevMoneyVal = profile->Gold();
  if (gold) gold->SetText(NumberText::N0(profile->Gold()));
  if (gemsCount) gemsCount->SetText(NumberText::N0(profile->Gems()));
  if (pearlCount) pearlCount->SetText(NumberText::N0(profile->Pearls()));
  Show(pearlsGO, profile->Pearls() != 0);
  Show(gemsGO, profile->Gems() != 0);
}

void MoneyUI::OpenShop(int page) {
  GameManager* gm = GameManager::Instance();
  UIView* views = gm ? gm->UiView.get() : nullptr;
  if (!views) return;
  views->HideAllView();
  views->ShowView(EquipViewTypes::InAppShop);
  if (auto* store = dynamic_cast<InAppShop*>(views->GetView(EquipViewTypes::InAppShop))) store->ShowPage(page);
}
